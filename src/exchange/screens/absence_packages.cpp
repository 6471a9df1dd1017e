#include "exchange/screens/absence_packages.h"

#include "core/rules/mails.h"
#include "core/rules/tables/all.h"
#include "core/screens/mailing.h"
#include "exchange/rules/absence_package.h"
#include "exchange/rules/package_mail.h"
#include "exchange/screens/package_steps.h"
#include "platform/base/files.h"
#include "platform/forms/form.h"
#include "platform/services/drives.h"
#include "platform/tables/memory_file.h"

namespace tavorin {
namespace {

constexpr auto packageFolder = "G_Faltas";
constexpr FormOptions onlyByItsButton{.escape = false, .closeBox = false};

struct CourseGroup {
    QString title;
    std::vector<std::pair<QString, QString>> courses; // caption and code
};

const std::vector<CourseGroup>& courseGroups()
{
    static const std::vector<CourseGroup> groups{
        {"Primaria",
         {{"2do. Grado (P2)", "P2"},
          {"3er. Grado (P3)", "P3"},
          {"4to. Grado (P4)", "P4"},
          {"5to. Grado (P5)", "P5"},
          {"6to. Grado (P6)", "P6"},
          {"7mo. Grado (P7)", "P7"}}},
        {"Básica", {{"8vo. Grado (B1)", "B1"}, {"9no. Grado (B2)", "B2"}, {"10mo. Grado (B3)", "B3"}}},
        {"Bachillerato", {{"1er. Curso (D1)", "D1"}, {"2do. Curso (D2)", "D2"}, {"3er. Curso (D3)", "D3"}}}};
    return groups;
}

// The sender file of an absence package carries the user's account whatever it is: so its program reads it.
void writeSenderFile(const Run& run, const Record& teacher, const QString& path)
{
    MemoryFile file;
    file.set("em_codi", teacher[profesor::cod_pro]);
    file.set("em_pr_n", teacher[profesor::nombres]);
    file.set("em_prof", teacher[profesor::email].trimmed());
    file.set("em_mail", run.account.email);
    file.set("em_pass", run.account.passw);
    file.set("em_secr", run.account.nombre);
    file.save(path);
}

// What both senders share: the period, the drive and the way to it.
class AbsenceSender {
public:
    explicit AbsenceSender(Run& run) : run_{run} {}

protected:
    Period period() const { return period_; }

    // The package on the drive; `teacher` is the recipient, whose sender file goes with it.
    void toDrive(Form& form, const Condition& classes, const Record& teacher)
    {
        const std::optional<Drive> drive = findDrive(desti_, run_.configuration.drives);
        if (!drive)
            return run_.ui.stop("No existe la unidad " + desti_);
        if (!sourcesAreThere(run_))
            return;
        const DriveFolder folder{drive->root, packageFolder};
        const Prepared prepared =
            prepareDriveFolder(run_, folder, "desea Sobrescribir ?", g_faltas::fileName, [&] {
                std::optional<Period> old;
                try {
                    old = absencePeriodOf(DataFolder{folder.path()}.open(g_faltas::fileName));
                } catch (const Error&) {
                }
                return absenceBackupName(old);
            });
        if (prepared == Prepared::Declined)
            form.close();
        if (prepared != Prepared::Ready)
            return;

        const StagingFolder staged{run_.scratchFolder};
        writeAbsenceFile(run_, classes, period(), files::resolve(staged.path(), g_faltas::fileName));
        writeSettingsCopy(run_, files::resolve(staged.path(), settingsCopyName));
        std::vector<SupportFile> after;
        if (teacher) {
            writeSenderFile(run_, teacher, files::resolve(staged.path(), senderFileName));
            after.push_back({zipLibraryName, zipLibraryFile(run_)});
        }
        const QStringList missing =
            deliverPackage(run_, staged.path(), folder.path(), runTimeFiles(run_, "dobrena.exe"), after);
        run_.ui.inform(
            withMissing("Creada la información para Inspección\n\nen " + folder.path() + " ", missing), 1s);
        form.close();
    }

    Run& run_;
    QString desti_ = "C:";
    Period period_ = noPeriodYet;
};

class CoursesSender : AbsenceSender {
public:
    explicit CoursesSender(Run& run)
        : AbsenceSender{run}, teachers_{run.select(tables::G_PROFESOR, {}, {profesor::nombres})}
    {}

    void show()
    {
        Form form{run_.ui, "falta_carga", "Enviar Archivo por eMail", onlyByItsButton};
        const auto current = [this](const TextField& field) {
            return [this, field] { return teachers_[field]; };
        };
        Items groups;
        for (std::size_t group = 0, course = 0; group < courseGroups().size(); ++group) {
            Items boxes;
            for (const auto& [caption, code] : courseGroups()[group].courses)
                boxes.push_back(checkBox(caption, ticked_.at(course++)));
            groups.push_back(Group{courseGroups()[group].title, Column{boxes}});
        }
        const auto ready = [this] { return period_.partial > 0; };
        form.show(Column{
            Row{label(run_.campus.nom_ext).heading(), stretch, readOut("Remitente", run_.account.email, 40)},
            grid(teachers_,
                 {column("Docente", profesor::nombres).width(36), column("Email", profesor::email)})
                .visibleRows(8),
            Row{readOut("Docente", current(profesor::nombres), 40),
                readOut("eMail", current(profesor::email), 40),
                readOut("Código", current(profesor::cod_pro), 10), stretch},
            Row{groups}, Row{packagePeriodButtons(period_, false), stretch},
            Row{box("Unidad USB", {desti_, TextField{"desti", 2, "U:"}}),
                button("enviar faltas por eMail", [&] { byMail(form); }).enabledIf(ready),
                button("Cargar", [&] { toDrive(form, chosenCourses(), teachers_.current()); })
                    .enabledIf(ready),
                stretch, closeButton()}});
    }

private:
    Condition chosenCourses() const
    {
        QStringList codes;
        std::size_t course = 0;
        for (const CourseGroup& group : courseGroups())
            for (const auto& entry : group.courses)
                if (ticked_.at(course++))
                    codes << entry.second;
        return [codes](const Record& record) { return codes.contains(record[mates::curso]); };
    }

    void byMail(Form& form)
    {
        const Record teacher = teachers_.current();
        if (const auto refusal = teacherAddressRefusal(teacher[profesor::email]))
            return run_.ui.stop(*refusal);
        if (!checkSender(run_)
            || !run_.ui.prompt({.text = "Seguro de enviar Base de Faltas por eMail?",
                                .icon = Icon::Question,
                                .buttons = Buttons::YesNo}))
            return;
        // The connection is looked for only once the zip is made; the folder goes whatever happens.
        const MailFolder mailed{run_, "G_datos"};
        writeAbsenceFile(run_, chosenCourses(), period(),
                         files::resolve(mailed.folder(), g_faltas::fileName));
        writeSettingsCopy(run_, files::resolve(mailed.folder(), settingsCopyName));
        writeSenderFile(run_, teacher, files::resolve(mailed.folder(), senderFileName));
        run_.ui.notice("comprimiendo información en zip");
        printFileCount(run_, "Comprimiendo archivo ZIP ",
                       zipFolder(mailed.folder(), mailed.zip(), "Tavorin Ardemo"));
        run_.ui.notice("Listo creado el archivo : " + mailed.zip());
        if (!checkConnection(run_))
            return;
        const Mail mail = packageMail(
            run_, teacher[profesor::email],
            absenceMailBody(run_, teacher[profesor::nombres], absenceMailText(period())), mailed.zip());
        sendUserMail(run_, mail, mail.attachments.back(),
                     {.text =
                          "! Error, si su internet tiene proxi, ese el error\n\nUsted a cambiado nombre de "
                          "cuenta o clave\nir a menú Utilitarios/Clave",
                      .icon = Icon::Stop});
        form.close();
    }

    View teachers_;
    std::array<bool, 12> ticked_{};
};

class ParallelsSender : AbsenceSender {
public:
    using AbsenceSender::AbsenceSender;

    void show()
    {
        Form form{run_.ui, "falta_carga1", "Cargar Archivo para Faltas", onlyByItsButton};
        static const std::vector<std::pair<QString, QStringList>> levels{
            {"Básica Elemental", {"2do. (P2)", "3er. (P3)", "4to. (P4)"}},
            {"Básica Media", {"5to. (P5)", "6to. (P6)", "7mo. (P7)"}},
            {"Básica Superior", {"8vo. (B1)", "9no. (B2)", "10mo. (B3)"}},
            {"Bachillerato", {"1ro. (D1)", "2do. (D2)", "3ro. (D3)"}}};
        const Choice course = Choice{cu_aux_}.startsBlank();
        Items groups;
        for (const auto& [title, captions] : levels) {
            Items options;
            for (const QString& caption : captions)
                options.push_back(course.option(caption, caption.section(u'(', 1).chopped(1)));
            groups.push_back(Group{title, Column{options}});
        }
        Items letters;
        for (int letter = 0; letter < 15; ++letter)
            letters.push_back(checkBox(QString{QChar{u'A' + letter}}, ticked_.at(letter)).asButton());
        form.show(Column{label(run_.campus.nom_ext).heading(), label("Cargar a Unidad el Grado o Curso"),
                         Row{groups}, Group{"Selección de Paralelos", Row{letters}},
                         Row{packagePeriodButtons(period_, false), stretch},
                         Row{box("Unidad USB", {desti_, TextField{"desti", 2, "U:"}}),
                             button("Cargar", [&] { toDrive(form, chosenClasses(), {}); }).enabledIf([this] {
                                 return period_.partial > 0 && !cu_aux_.isEmpty();
                             }),
                             stretch, closeButton()}});
    }

private:
    Condition chosenClasses() const
    {
        QStringList parallels;
        for (int letter = 0; letter < 15; ++letter)
            if (ticked_.at(letter))
                parallels << QString{QChar{u'A' + letter}};
        return mates::curso == cu_aux_ && Condition{[parallels](const Record& record) {
                   return parallels.contains(record[mates::paral]);
               }};
    }

    QString cu_aux_;
    std::array<bool, 15> ticked_{};
};

// The checks and the merge of a returned absence file in a folder. False keeps the user where he is.
bool mergeReturned(Run& run, const ReturnedPackage& package)
{
    const QString path = package.shown(g_faltas::fileName);
    if (!package.has(g_faltas::fileName)) {
        run.ui.stop("No hay ARCHIVO  " + path);
        return false;
    }
    const std::optional<Table> file = openReturnedAbsenceFile(package.path(g_faltas::fileName));
    if (!file) {
        run.ui.stop("No se puede leer el archivo " + path);
        return false;
    }
    const std::optional<Period> period = absencePeriodOf(*file);
    if (!period) {
        run.ui.stop("El archivo " + path + " no indica el período");
        return false;
    }
    if (!run.ui.prompt({.text = "Seguro de descargar \n" + absenceConfirmation(*period),
                        .icon = Icon::Question,
                        .buttons = Buttons::YesNo,
                        .title = "Ardemo V,"}))
        return false;
    if (const auto refusal = sectionAndYearRefusal(run.settings, package)) {
        run.ui.prompt({.text = refusal->text});
        return false;
    }
    const int missing = mergeAbsenceFile(run, *file, *period);
    run.ui.prompt({.text = withSkipped("Información descargada", 0, missing), .timeout = 1s});
    return true;
}

} // namespace

void falta_carga(Run& run)
{
    CoursesSender{run}.show();
}

void falta_carga1(Run& run)
{
    ParallelsSender{run}.show();
}

void falta_descarga(Run& run)
{
    Form form{run.ui, "falta_descarga", "Faltas (Descargar Archivo)"};
    QString desti = "C:";
    const auto receive = [&] {
        const std::optional<Drive> drive = findDrive(desti, run.configuration.drives);
        const QString folder =
            drive ? files::resolve(drive->root, packageFolder) : desti + '/' + packageFolder;
        if (!files::exists(folder))
            return run.ui.stop("No existe la carpeta " + folder);
        clearAttributes(folder);
        if (mergeReturned(run, {folder}))
            form.close();
    };
    form.show(Column{label("Descargar Archivos de Faltas").heading(),
                     box("Unidad origuen USB", {desti, TextField{"desti", 2, "U:"}}),
                     Row{button("Descargar", receive).primary(), stretch, closeButton()}});
}

void falta_descarga_email(Run& run)
{
    Form form{run.ui, "falta_descarga_email", "Faltas (Descargar Archivo)", onlyByItsButton};
    QString desti;
    const auto receive = [&] {
        const auto unpacked = unpackReceived(run, desti.trimmed(), true);
        if (!unpacked)
            return;
        if (const ReturnedPackage package = unpacked->package(); !package.has(senderFileName))
            return run.ui.stop("No hay ARCHIVO  " + package.shown("G_memo.mem"));
        if (mergeReturned(run, unpacked->package()))
            form.close();
    };
    form.show(Column{label("Descargar Archivos de Faltas bajados del Email").heading(),
                     zipChooser(run, desti, "Archivo ZIP origuen:", "FALTAS"),
                     Row{button("Descargar", receive).primary(), stretch, closeButton()}});
}

} // namespace tavorin
