#include "maintenance/rules/table_maintenance.h"

#include "core/rules/tables/all.h"

namespace tavorin {

const std::vector<MaintainedTable>& maintainedTables()
{
    static const std::vector<MaintainedTable> tables{
        {tables::G_ESTNO, "Estudiantes"},
        {tables::G_MATER, "Materias"},
        {tables::G_ESPEC, "Especialidad"},
        {tables::G_MATES, "Notas"},
        {tables::G_INSCRIP, "Inscripciones"},
        {tables::G_PROFESOR, "Docentes"},
        {tables::G_PRO_MAT, ""},
    };
    return tables;
}

QString fileNameOf(const MaintainedTable& table)
{
    return QString::fromLatin1(table.schema.name) + ".dbf";
}

QString recordCountLine(const MaintainedTable& table, int count)
{
    return fileNameOf(table) + " reg.actuales:" + QString::number(count).rightJustified(10);
}

} // namespace tavorin
