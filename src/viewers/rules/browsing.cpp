#include "viewers/rules/browsing.h"

#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/history.h"

namespace tavorin {

Condition beginsWith(const Field<QString>& field, const QString& value)
{
    return [field, value](const Record& record) {
        return record[field].leftJustified(field.width).startsWith(value);
    };
}

Condition ofClass(const QString& curso, const QString& paral)
{
    Condition where = beginsWith(mates::curso, curso);
    if (!paral.trimmed().isEmpty())
        where = where && beginsWith(mates::paral, paral);
    return where;
}

Order classFilterOrder(const QString& paral)
{
    if (paral.trimmed().isEmpty())
        return {mates::paral, mates::apellid, mates::nombres};
    return {mates::apellid, mates::nombres};
}

QString courseAndSpecialty(const QString& cod_mat)
{
    return cod_mat.leftJustified(3).left(3);
}

Fields historyColumns(Period period, const Fields& tableFields)
{
    Fields columns = tableFields;
    if (period != Period{Quimestre::First, 1})
        return columns;
    const auto leftOut = [](const AnyField& field) {
        for (const AnyField& dropped :
             {AnyField{mates::cod_ext}, AnyField{estno::matri}, AnyField{mates::n_parc},
              AnyField{mates::n_subp}, AnyField{mates::n_subp2}})
            if (dropped.key == field.key)
                return true;
        return false;
    };
    std::erase_if(columns, leftOut);
    columns.insert(columns.begin(), mates::cod_ext);
    return columns;
}

} // namespace tavorin
