#include "exchange/rules/package.h"

#include "core/rules/indexes.h"
#include "core/rules/mails.h"
#include "core/rules/settings.h"
#include "core/rules/tables/all.h"
#include "platform/base/files.h"
#include "platform/base/shown_text.h"
#include "platform/tables/code_page.h"
#include "platform/tables/memory_file.h"

#include <QDir>
#include <QFileInfo>

namespace tavorin {
namespace {

QString padded(const QString& text, int width)
{
    return text.leftJustified(width, u' ', true);
}

} // namespace

Fields prof_tmp::gradeFields()
{
    using namespace pro_mat;
    return {cod_ext, cod_mat, curso, paral, nom_mat, descrip, cod_pro, nom_pro, grupo, tr, parcial};
}

Fields prof_tmp::initialFields()
{
    using namespace pro_mat;
    return {cod_ext, cod_mat, resized(nom_mat, 25), paral, descrip, cod_pro, nom_pro, tr, parcial};
}

QString periodText(Period period)
{
    return quimestreCaption(period.quimestre) + "; " + periodCaption(period);
}

QString backupFolderName(const QString& packageFolder, std::optional<Period> period)
{
    if (!period)
        return packageFolder + ".respaldo";
    const QString quimestre = QString{"_%1Q"}.arg(numberOf(period->quimestre));
    if (period->isExam())
        return packageFolder + quimestre + ".respaldo";
    return packageFolder + quimestre + QString{"_%1P.respaldo"}.arg(period->partial);
}

std::optional<Period> periodOf(const Table& header)
{
    const Record first = header.first();
    if (!first || !header.has(prof_tmp::tr) || !header.has(prof_tmp::parcial)
        || first.value(prof_tmp::tr).isBlank() || first.value(prof_tmp::parcial).isBlank())
        return std::nullopt;
    const int quimestre = first.fitting(prof_tmp::tr).value_or(0);
    const int partial = first.fitting(prof_tmp::parcial).value_or(0);
    if (quimestre < 1 || quimestre > 2 || partial < 1 || partial > 4)
        return std::nullopt;
    return Period{Quimestre{quimestre}, partial};
}

std::optional<QString> classFileName(const QString& cod_ext, const QString& cod_mat, const QString& letter)
{
    const QString code = padded(cod_mat, 7);
    QString name;
    if (code[2] == u' ')
        name = cod_ext.trimmed() + code.left(2) + '_' + (code[5] != u' ' ? code.mid(3, 4) : code.mid(3, 2))
               + letter.trimmed();
    else
        name = cod_ext.trimmed() + code.trimmed() + letter.trimmed();
    const bool leavesFolder = name.contains(u'/') || name.contains(u'\\') || name.contains("..");
    if (leavesFolder || !files::isPlainName(name))
        return std::nullopt;
    return name + ".dbf";
}

ClassChoice ClassChoice::ofAssignment(const Record& row, Sexes sexes)
{
    const QString parallel = row[pro_mat::paral];
    return {.cod_ext = row[pro_mat::cod_ext],
            .curso = row[pro_mat::cod_mat].leftJustified(7).left(2),
            .paral = parallel,
            .grupo = parallel.trimmed().isEmpty() ? row[pro_mat::grupo] : QString{},
            .sexes = sexes};
}

std::vector<Record> classStudents(DataFolder& folder, const Settings& settings, const ClassChoice& choice)
{
    using namespace estno;
    Condition where = ofClass(choice);
    const bool withdrawnIn =
        choice.sexes == Sexes::Todos && choice.withdrawnBySetting && settings[it::reti] == 1;
    if (!withdrawnIn)
        where = where && reti == Code<Withdrawal>{};
    if (choice.sexes != Sexes::Todos)
        where = where && sexo == (choice.sexes == Sexes::Femenino ? "F" : "M");
    Order order{apellid, nombres};
    if (settings.isYes(it::sexo))
        order.insert(order.begin(), sexo);
    return folder.select(tables::G_ESTNO, where, order).records();
}

Condition ofClass(const ClassChoice& choice)
{
    using namespace estno;
    const Condition where =
        cod_ext == choice.cod_ext && curso == choice.curso && matri == Enrolment::Enrolled;
    return where
           && (choice.paral.trimmed().isEmpty() && !choice.grupo.trimmed().isEmpty() ? grupo == choice.grupo
                                                                                     : paral == choice.paral);
}

RecordsByKey::RecordsByKey(DataFolder& folder, const Schema& schema)
    : seek_{folder.open(schema),
            {mates::cod_mat, mates::num_mat},
            indexFileOf(folder, schema, {mates::cod_mat, mates::num_mat})}
{}

Record RecordsByKey::find(const QString& cod_mat, const QString& num_mat) const
{
    return seek_.find({cod_mat, num_mat});
}

void writeSettingsCopy(const Run& run, const QString& path)
{
    MemoryFile copy = MemoryFile::load(run.folder.path(Settings::fileName));
    copy.set("it_e_puer", QString{});
    copy.remove(Settings::sealedPasswordName);
    copy.save(path);
}

SenderFile SenderFile::of(const Run& run, const QString& teacherAddress, bool mailed)
{
    SenderFile file{.em_secr = run.account.nombre, .em_prof = teacherAddress.trimmed()};
    if (mailed || isOfProvider(run.configuration, run.account.email)) {
        file.em_mail = run.account.email;
        file.em_pass = run.account.passw;
    } else {
        file.em_mail = file.em_pass = " ";
    }
    return file;
}

void SenderFile::save(const QString& path) const
{
    MemoryFile file;
    if (em_falt)
        file.set("em_falt", *em_falt);
    file.set("em_secr", em_secr);
    file.set("em_prof", em_prof);
    file.set("em_mail", em_mail);
    file.set("em_pass", em_pass);
    file.save(path);
}

std::vector<SupportFile> runTimeFiles(const Run& run, const QString& program)
{
    // The engine's own libraries are those that start-up brought from `arch` beside the others.
    QStringList names{"ayuda.txt", "msvcr70.dll", "msvcr71.dll"};
    for (const QString& name : files::namesIn(run.scratchRoot))
        if (name.endsWith(".dll", Qt::CaseInsensitive) && !names.contains(name, Qt::CaseInsensitive))
            names += name;
    std::vector<SupportFile> support;
    for (const QString& name : names)
        support.push_back({name, files::resolve(run.scratchRoot, name)});
    support.push_back({program, run.folder.path("arch/" + program)});
    return support;
}

QString crestFile(const Run& run)
{
    return run.folder.path("iconos/escudo.jpg");
}

QString zipLibraryFile(const Run& run)
{
    return run.folder.path(zipLibraryName);
}

QString DriveFolder::path() const
{
    return files::resolve(root, folder);
}

std::optional<Period> oldPackagePeriod(const DriveFolder& drive)
{
    DataFolder old{drive.path()};
    try {
        return periodOf(old.open(prof_tmp::fileName));
    } catch (const Error&) {
        return std::nullopt;
    }
}

bool backUpAndEmpty(const DriveFolder& drive, const QString& marker, const QString& backupName,
                    const Tell& tell)
{
    const QString folder = drive.path();
    const QStringList names = files::namesIn(folder);
    const bool hasPackage = std::ranges::any_of(
        names, [&](const QString& name) { return name.compare(marker, Qt::CaseInsensitive) == 0; });
    if (hasPackage) {
        const QString backup = files::resolve(drive.root, backupName);
        try {
            files::makeFolder(backup);
            for (const QString& name : names)
                files::copy(files::resolve(folder, name), files::resolve(backup, name));
        } catch (const Error&) {
            tell("Ocurrio error al respaldar", Tone::Stop);
            return false;
        }
    }
    for (const QString& name : names)
        files::remove(files::resolve(folder, name));
    return true;
}

QString ReturnedPackage::path(const QString& name) const
{
    return files::resolve(folder, name);
}

bool ReturnedPackage::has(const QString& name) const
{
    return QFileInfo{path(name)}.isFile();
}

QString ReturnedPackage::origin() const
{
    return zip.isEmpty() ? folder : zip;
}

QString ReturnedPackage::shown(const QString& name) const
{
    if (zip.isEmpty())
        return path(name);
    return name.isEmpty() ? zip : zip + " (" + name + ")";
}

namespace {

// The columns of a header that tell whose it is and which classes it claims: of text, and each once.
bool tellsOf(const Table& header, const Fields& fields)
{
    return std::ranges::all_of(fields, [&](const AnyField& field) {
        return header.hasOfType(field) && header.columnsNamed(field) == 1;
    });
}

} // namespace

std::variant<PackageTeacher, QString> packageTeacher(DataFolder& folder, const Table& header,
                                                     const QString& shownHeader, bool classFiles)
{
    const View rows{header};
    if (rows.empty())
        return PackageTeacher{};
    if (!tellsOf(header, {profesor::cod_pro}))
        return "El archivo " + shownHeader + " no indica el docente";
    if (classFiles
        && (!tellsOf(header, {pro_mat::cod_ext, pro_mat::cod_mat, pro_mat::paral})
            || (header.has(pro_mat::grupo) && !tellsOf(header, {pro_mat::grupo}))))
        return "El archivo " + shownHeader + " no indica las asignaturas";
    const QString code = rows.at(0)[profesor::cod_pro];
    for (const Record& row : rows)
        if (row[profesor::cod_pro] != code)
            return "El archivo " + shownHeader + " trae asignaturas de más de un docente";
    const Record teacher = folder.open(tables::G_PROFESOR).first(profesor::cod_pro == code);
    if (!teacher)
        return "No existe el docente con cédula " + shownOnOneLine(code) + " que indica el archivo "
               + shownHeader;
    return PackageTeacher{code, teacher[profesor::nombres]};
}

HeaderClaims::HeaderClaims(DataFolder& folder, const ReturnedPackage& package, const Table& header, Line line)
    : line_{std::move(line)}, grouped_{header.has(pro_mat::grupo)}
{
    const auto teacher = packageTeacher(folder, header, package.shown(prof_tmp::fileName), true);
    if (const QString* refused = std::get_if<QString>(&teacher)) {
        refusal_ = *refused;
        return;
    }
    for (const Record& assignment :
         folder.select(tables::G_PRO_MAT, pro_mat::cod_pro == std::get<PackageTeacher>(teacher).cod_pro))
        load_.push_back({assignment[pro_mat::cod_ext], assignment[pro_mat::cod_mat],
                         assignment[pro_mat::paral], assignment[pro_mat::grupo]});
}

HeaderClaims::Assignment HeaderClaims::of(const Record& row) const
{
    return {row[pro_mat::cod_ext], row[pro_mat::cod_mat], row[pro_mat::paral],
            grouped_ ? row[pro_mat::grupo] : QString{}};
}

bool HeaderClaims::take(const Record& row, const std::optional<QString>& fileName)
{
    const Assignment claimed = of(row);
    const bool inLoad = std::ranges::any_of(load_, [&](Assignment assignment) {
        if (!grouped_)
            assignment.grupo.clear();
        return assignment == claimed;
    });
    const QString folded = fileName.value_or(QString{}).toCaseFolded();
    const bool again = fileName && taken_.contains(folded);
    if (inLoad && !again) {
        if (fileName)
            taken_ << folded;
        return true;
    }
    QString named = "La asignatura " + claimed.cod_mat + " paralelo " + claimed.paral;
    if (claimed.paral.isEmpty() && !claimed.grupo.isEmpty())
        named += " grupo " + claimed.grupo;
    named = shownOnOneLine(named);
    line_(again ? named + " no está otra vez en la carga horaria del docente: " + shownOnOneLine(*fileName)
                      + " ya se descargó"
                : named + " no está en la carga horaria del docente");
    return false;
}

std::optional<PackageRefusal> sectionAndYearRefusal(const Settings& settings, const ReturnedPackage& package)
{
    const QString path = package.path(settingsCopyName);
    std::optional<MemoryFile> copy;
    try {
        copy = MemoryFile::load(path);
    } catch (const Error&) {
        return PackageRefusal{"No se puede leer el archivo " + package.shown(settingsCopyName), true};
    }
    const auto text = [&](const char* name) {
        const std::optional<Value> value = copy->find(name);
        return value && value->kind() == Value::Kind::Text ? std::optional{value->as<QString>()}
                                                           : std::nullopt;
    };
    const std::optional<QString> section = text("it_seccion");
    const std::optional<QString> year = text("it_anolec");
    const auto differs = [](const std::optional<QString>& theirs, const QString& ours) {
        return !theirs || theirs->trimmed() != ours.trimmed();
    };
    if (differs(section, settings[it::seccion]) || differs(year, settings[it::anolec]))
        return PackageRefusal{"Ojo chequear Sección o Año Lectivo !!!\n"
                              + shownOnOneLine(section.value_or("")) + "\n"
                              + shownOnOneLine(year.value_or(""))};
    return std::nullopt;
}

std::optional<QString> UnpackedZip::refusal(const QString& zipPath, bool blanksAllowed)
{
    if (!blanksAllowed && zipPath.contains(u' '))
        return "NO debe contener espacios la carpeta\nque contiene el archivo ZIP\no el archivo ZIP\n"
               + zipPath;
    if (zipPath.trimmed().isEmpty() || !QFileInfo{zipPath}.isFile())
        return missingArchive().text;
    return std::nullopt;
}

UnpackedZip::UnpackedZip(const Run& run, const QString& zipPath) : zip_{zipPath}, place_{run.scratchFolder}
{
    const ZipResult result = Zip{.ArchivoZip = zipPath,
                                 .DirectorioDestino = place_.path(),
                                 .Freshen = false,
                                 .bounds = returnedPackageBounds}
                                 .Descomprimir();
    if (result.refusal)
        throw Error{result.refusal->text, ErrorCode::BadFile};
    files_ = result.files;
}

namespace {

// Other readers of a table take the last of two columns of one name, and ours the first: such a
// file means two things.
bool namesOnce(const Table& table, const AnyField& field)
{
    return table.columnsNamed(field) <= 1;
}

bool holdsAsMergeReads(const Table& table, const ReturnedColumns& columns)
{
    const auto ofType = [&](const AnyField& field) { return table.hasOfType(field); };
    const auto once = [&](const AnyField& field) { return namesOnce(table, field); };
    return std::ranges::all_of(columns.required, ofType)
           && std::ranges::all_of(columns.optional,
                                  [&](const AnyField& field) { return !table.has(field) || ofType(field); })
           && std::ranges::all_of(columns.required, once) && std::ranges::all_of(columns.optional, once)
           && std::ranges::all_of(columns.taken, once);
}

} // namespace

std::optional<Table> openReturnedFile(const QString& path, const ReturnedColumns& columns)
{
    if (!QFileInfo{path}.isFile())
        return std::nullopt;
    try {
        Table table = Table::parse(files::read(path), QFileInfo{path}.fileName());
        if (!holdsAsMergeReads(table, columns))
            return std::nullopt;
        return table;
    } catch (const Error&) {
        return std::nullopt;
    }
}

namespace {

bool fitAsShown(const Record& row, const Table& table, const Fields& fields, bool (*shown)(QStringView))
{
    return std::ranges::all_of(fields, [&](const AnyField& field) {
        const QString text = row.value(field).text();
        const AnyField* into = table.field(field.title());
        return shown(text) && (!into || std::ssize(code_page::encode(text)) <= into->width);
    });
}

bool showsOverLines(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) {
        return c == u'\r' || c == u'\n' || c == u'\t' || code_page::shows(QStringView{&c, 1});
    });
}

} // namespace

bool lettersFit(const Record& row, const Table& table, const Fields& letters)
{
    return fitAsShown(row, table, letters, code_page::shows);
}

bool textsFit(const Record& row, const Table& table, const Fields& texts)
{
    return fitAsShown(row, table, texts, showsOverLines);
}

ReturnedRows::ReturnedRows(Run& run, const Schema& records, const Tell& tell)
    : run_{run}, tell_{tell}, records_{run.folder, records}, students_{run.folder.open(tables::G_ESTNO),
                                                                       {estno::num_mat},
                                                                       indexFileOf(run.folder,
                                                                                   tables::G_ESTNO,
                                                                                   {estno::num_mat})}
{}

void ReturnedRows::beginFile(const Record& header, const ClassChoice& ofTheClass)
{
    cod_mat_ = header[pro_mat::cod_mat];
    ofTheClass_ = ofClass(ofTheClass);
    boxes_ = 0;
}

Record ReturnedRows::recordOf(const Record& returned, const std::function<QString()>& box, Tone tone)
{
    const Record record = records_.find(returned[mates::cod_mat], returned[mates::num_mat]);
    if (!record) {
        unknown(returned, box, tone);
        return {};
    }
    if (returned[mates::cod_mat] != cod_mat_)
        return {};
    const Record student = students_.find({returned[estno::num_mat]});
    return student && ofTheClass_(student) ? record : Record{};
}

void ReturnedRows::tellUnknown(const Record& returned, const QString& box, Tone tone)
{
    unknown(
        returned, [&] { return box; }, tone);
}

void ReturnedRows::unknown(const Record& returned, const std::function<QString()>& box, Tone tone)
{
    if (boxes_ < inBoxes) {
        ++boxes_;
        tell_(box(), tone);
    } else {
        run_.printLine("no encuentro " + keyShown(returned));
    }
}

QString keyShown(const Record& returned)
{
    return shownOnOneLine(returned[mates::cod_mat].leftJustified(7) + returned[mates::num_mat]);
}

QString unknownRowBox(const Record& returned)
{
    return "hay un error en : " + keyShown(returned);
}

QString withSkipped(const QString& notice, int files, int rows)
{
    QString text = notice;
    if (files > 0)
        text += QString{"\nArchivos omitidos: %1"}.arg(files);
    if (rows > 0)
        text += QString{"\nFilas omitidas: %1"}.arg(rows);
    return text;
}

} // namespace tavorin
