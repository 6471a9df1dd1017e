#include "core/rules/setup/new_folder.h"

#include "core/rules/accounts.h"
#include "core/rules/setup/curriculum.h"
#include "core/rules/tables/all.h"
#include "platform/base/files.h"

#include <QRegularExpression>

namespace tavorin {
namespace {

constexpr auto provinces =
    "AZUAY,BOLÍVAR,CAÑAR,CARCHI,CHIMBORAZO,COTOPAXI,EL ORO,ESMERALDAS,GALÁPAGOS,GUAYAS,"
    "IMBABURA,LOJA,LOS RÍOS,MANABÍ,MORONA SANTIAGO,NAPO,ORELLANA,PASTAZA,PICHINCHA,"
    "SANTA ELENA,SANTO DOMINGO,SUCUMBÍOS,TUNGURAHUA,ZAMORA CHINCHIPE";
constexpr auto ethnicGroups = "MESTIZA,INDÍGENA,AFROECUATORIANA,MONTUBIA,BLANCA,OTRA";

// It travels in the teachers' packages, to be read on any desktop.
constexpr auto helpForTeachers = "TAVORIN - Archivos para docentes\r\n\r\n"
                                 "1. Abra el programa de esta carpeta e ingrese sus notas.\r\n"
                                 "2. No cambie el nombre de la carpeta ni el de sus archivos.\r\n"
                                 "3. Cierre el programa antes de retirar la memoria USB.\r\n"
                                 "4. Entregue la carpeta completa en la secretaria del plantel.\r\n";

// Nothing when the file was there already.
std::optional<Table> createIfMissing(DataFolder& folder, const Schema& schema, const QString& subfolder = {})
{
    const QString fileName = subfolder + QString::fromStdString(std::string{schema.name}) + ".dbf";
    if (folder.has(fileName))
        return std::nullopt;
    return folder.create(fileName, schema.fields());
}

void appendNames(const Table& table, const TextField& field, const QString& names)
{
    for (const QString& name : names.split(u','))
        table.append([&](const Record& record) { record.set(field, name); });
}

void createTables(DataFolder& folder)
{
    if (const auto campuses = createIfMissing(folder, tables::G_EXTEN))
        campuses->append([](const Record& campus) {
            campus.set(extensiones::cod_ext, "001");
            campus.set(extensiones::nom_ext, "MATRIZ");
        });
    if (const auto groups = createIfMissing(folder, tables::G_ETNIA))
        appendNames(*groups, etnias::etnia, ethnicGroups);
    if (const auto subjects = createIfMissing(folder, {"g_mater_sta", mater::fields}, "reconstruye/"))
        appendStandardCurriculum(*subjects);

    // The rebuild takes its empty tables, and the list of provinces, from `reconstruye`.
    for (const QString subfolder : {"", "reconstruye/"}) {
        if (const auto list = createIfMissing(folder, tables::G_PROVINCIA, subfolder))
            appendNames(*list, provincias::provincia, provinces);
        for (const Schema& schema : tables::all())
            createIfMissing(folder, schema, subfolder);
    }
}

void createSettings(const DataFolder& folder, const NewSchool& school)
{
    Settings settings = settingsOfNewSchool();
    settings.set(it::nombre, school.name);
    settings.set(it::anolec, school.year);
    settings.save(folder);
}

bool hasAccount(DataFolder& folder)
{
    return folder.has(tables::G_SECRE) && folder.open(tables::G_SECRE).first();
}

void createAdministrator(DataFolder& folder, const QString& password)
{
    // The account must not reach the file without its password, or nobody could ever log in.
    const Record account = Table::inMemory(secre::fields()).append();
    account.set(secre::inicial, "ADM");
    account.set(secre::nombre, "Administrador");
    account.set(secre::tipo, AccountKind::Administrator);
    account.set(secre::gen, true);
    for (const QString& course : secre::flaggedCourses())
        account.set(*secre::courseFlag(course), true);
    setPassword(account, password);

    const Table accounts = openAccounts(folder);
    accounts.append([&](const Record& stored) { stored.copyFrom(account); });
    accounts.sync();
}

} // namespace

bool isSchoolYear(const QString& text)
{
    const auto years = QRegularExpression{R"(\A(\d{4})-(\d{4})\z)"}.match(text);
    return years.hasMatch() && years.captured(1).toInt() + 1 == years.captured(2).toInt();
}

bool isUsablePassword(const QString& text)
{
    return !text.trimmed().isEmpty() && text.size() <= secre::clave.width;
}

bool needsSchoolData(DataFolder& folder)
{
    return !folder.has(Settings::fileName) || !hasAccount(folder);
}

void setUpDataFolder(DataFolder& folder, const NewSchool& school)
{
    for (const char* subfolder : {"imp", "iconos", "fotos", "arch", "respaldo", "reconstruye", "Manuales"})
        files::makeFolder(folder.path(subfolder));
    if (!folder.has("arch/ayuda.txt"))
        files::write(folder.path("arch/ayuda.txt"), helpForTeachers);
    writeDefaultConfiguration(folder.path());
    createTables(folder);
    if (!hasAccount(folder))
        createAdministrator(folder, school.password);
    if (!folder.has(Settings::fileName))
        createSettings(folder, school);
}

} // namespace tavorin
