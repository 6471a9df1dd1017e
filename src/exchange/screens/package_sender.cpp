#include "exchange/screens/package_sender.h"

#include "core/rules/mails.h"
#include "core/rules/tables/all.h"
#include "core/screens/mailing.h"
#include "exchange/rules/initial_package.h"
#include "exchange/rules/package_mail.h"
#include "exchange/rules/supplementary_package.h"
#include "exchange/screens/package_steps.h"
#include "platform/base/files.h"
#include "platform/forms/form.h"
#include "platform/services/drives.h"
#include "platform/services/zip.h"
#include "platform/tables/memory_file.h"

namespace tavorin {
namespace {

inline constexpr IntField Marca{"marca", 1};

// What tells one package kind from another on its way out.
struct SenderKind {
    QString form;
    QString caption;
    QString heading;
    QString folder;      // on the drive
    QString mailFolder;  // in the scratch files
    PackageMail mail;    // "G_Datos.zip", "pelindra"
    Fields header;       // the header table's columns ahead of the period
    GridColumns columns; // of the assignments, after "Marca"
    bool gradeOptions;   // the sex option, "Con Faltas", the teacher code and the crest
    QString folderQuestion;
    std::chrono::milliseconds spaceNotice;
    std::function<bool(const QString& cod_mat)> markedAtStart;
    std::function<void(Run&, const Table& header, Period, Sexes, bool drive, const QString& staged,
                       const Tell&)>
        writeClassFiles;
    QString note = "Marca= materias que se carga al flash, sin marca omite la carga de la materia";
    std::optional<ExamKind> exam; // the supletorio and remedial packages: no period, no mail, no backup
    bool movable = true;
};

bool isOfInitialLevels(const QString& code)
{
    return code.startsWith("I1") || code.startsWith("I2") || code.startsWith("P1");
}

const SenderKind& gradeSender()
{
    using namespace pro_mat;
    static const SenderKind kind{
        .form = "nota_carga",
        .caption = "Carga de Notas al Docente (USB / eMail) desde 2do Grado a 3ro de Bachillerato",
        .heading = "Cargar Asignaturas desde 2do Grado a 3ro de Bachillerato",
        .folder = "G_Notas",
        .mailFolder = "G_datos",
        .mail = {"G_Notas", "G_Datos.zip", "pelindra"},
        .header = prof_tmp::gradeFields(),
        .columns = {column("Ext", cod_ext), column("Cod_mat", cod_mat), column("Curso", curso),
                    column("Paral", paral), column("Asignatura", nom_mat), column("Espec", descrip)},
        .gradeOptions = true,
        .folderQuestion = "desea Crear una nueva y respaldar la anterior?",
        .spaceNotice = 300ms,
        .markedAtStart = [](const QString& code) { return !isOfInitialLevels(code); },
        .writeClassFiles = writeGradeClassFiles,
        .movable = false};
    return kind;
}

const SenderKind& initialSender()
{
    using namespace pro_mat;
    static const SenderKind kind{.form = "nota_carga_ini",
                                 .caption = "Carga de Notas al Docente de Inicial y 1er. Grado",
                                 .heading = "Cargar Asignaturas Inicial y 1er. Grado",
                                 .folder = "G_Inicial",
                                 .mailFolder = "G_datos_I",
                                 .mail = {"G_Inicial", "G_Datos_I.zip", "tamerin"},
                                 .header = prof_tmp::initialFields(),
                                 .columns = {column("Ext", cod_ext), column("Cod_mat", cod_mat),
                                             column("Nom_mat", nom_mat), column("Paral", paral)},
                                 .gradeOptions = false,
                                 .folderQuestion = "desea Sobrescribir ?",
                                 .spaceNotice = 500ms,
                                 .markedAtStart = isOfInitialLevels,
                                 .writeClassFiles = [](Run& run, const Table& header, Period period, Sexes,
                                                       bool, const QString& staged, const Tell&) {
                                     writeInitialClassFiles(run, header, period, staged);
                                 }};
    return kind;
}

const SenderKind& supplementarySender(ExamKind exam)
{
    using namespace pro_mat;
    const auto kindOf = [](ExamKind exam) {
        return SenderKind{
            .form = "suple_carga",
            .caption = "Carga de Supletorio / Remedial al Docente (USB / eMail)",
            .heading = "Cargar a Unidad para Ingreso de Supletorios o Remedial",
            .folder = supplementaryFolder(exam),
            .mail = {supplementaryFolder(exam), "", supplementaryProgram(exam).chopped(4)},
            .header = suple_tmp::headerFields(),
            .columns = {column("Ext", cod_ext), column("Cod_mat", cod_mat), column("Curso", curso),
                        column("Paral", paral), column("Grupo", grupo), column("Asignatura", nom_mat),
                        column("Espec", descrip)},
            .gradeOptions = false,
            .folderQuestion = "desea Sobrescribir ?",
            .spaceNotice = 300ms,
            .markedAtStart =
                [](const QString& code) { return !code.startsWith("P0") && !code.startsWith("P1"); },
            .writeClassFiles =
                [exam](Run& run, const Table& header, Period, Sexes sexes, bool, const QString& staged,
                       const Tell& tell) { writeSupplementaryFiles(run, header, exam, sexes, staged, tell); },
            .note = "Marca= materias que se carga al flash, sin marca omite la descarga de la materia",
            .exam = exam};
    };
    static const SenderKind supletorio = kindOf(ExamKind::Supletorio);
    static const SenderKind remedialExam = kindOf(ExamKind::Remedial);
    return exam == ExamKind::Supletorio ? supletorio : remedialExam;
}

// The assignment grid's rows: "Marca", then the header table's columns but the period.
Fields markedRows(const Fields& header)
{
    Fields fields{Marca};
    for (const AnyField& field : header)
        if (field.key != prof_tmp::tr.key && field.key != prof_tmp::parcial.key && field.key != Marca.key)
            fields.push_back(field);
    return fields;
}

class PackageSender {
public:
    PackageSender(Run& run, const SenderKind& kind)
        : run_{run}, kind_{kind}, teachers_{run.select(tables::G_PROFESOR, {}, {profesor::nombres})},
          assignments_{Table::inMemory(markedRows(kind.header), "MiCursor")}
    {
        lookUp({});
    }

    void show()
    {
        Form form{run_.ui, kind_.form, kind_.caption, {.movable = kind_.movable}};
        form_ = &form;
        const Grid list = grid(teachers_, {column("Docentes", profesor::nombres).width(40)})
                              .visibleRows(7)
                              .onRowChange([this](const Record&) { choose(); });
        GridColumns columns{column("Marca", Marca).checkBox(1, 0)};
        columns.insert(columns.end(), kind_.columns.begin(), kind_.columns.end());
        const Grid marks = grid(assignments_, columns).visibleRows(10);
        form.show(
            Column{Row{Column{box("Buscar Docente", {search_, TextField{"buscar", 20, "!"}}).onTyping([this] {
                                  lookUp(search_);
                              }),
                              list},
                       teacherFacts()},
                   label(kind_.heading).heading(), marks, label(kind_.note).note(),
                   Row{choices(), options(), stretch}, Row{buttons(), stretch, closeButton()}});
    }

private:
    Item teacherFacts()
    {
        Items facts{readOut(
                        "Docente", [this] { return teacher()[profesor::nombres]; }, 40),
                    readOut(
                        kind_.exam ? "email" : "eMail", [this] { return teacher()[profesor::email]; }, 40),
                    readOut(
                        "Cédula", [this] { return teacher()[profesor::cod_pro]; }, 10)};
        if (!kind_.exam)
            facts.push_back(readOut(
                "Remitente", [this] { return run_.account.email; }, 40));
        facts.push_back(stretch);
        return Column{facts};
    }

    Items choices()
    {
        if (kind_.exam)
            return {};
        return packagePeriodButtons(period_, true);
    }

    Item options()
    {
        if (!kind_.gradeOptions && !kind_.exam)
            return stretch;
        const Item sexes = Group{"", Column{Choice{sexes_}.numbered({"Todos", "Femenino", "Masculino"})}};
        if (kind_.exam)
            return sexes;
        return Column{sexes, checkBox("Con Faltas", con_falta_)};
    }

    // The button of the other exam stays on the screen, disabled.
    Items buttons()
    {
        if (const auto exam = kind_.exam) {
            const auto ofMode = [exam](ExamKind kind) { return [exam, kind] { return *exam == kind; }; };
            return {
                box("Unidad USB:", {desti_, TextField{"desti", 2, "U:"}}),
                button("Cargar Supletorio", [this] { toDrive(); }).enabledIf(ofMode(ExamKind::Supletorio)),
                button("Cargar Remedial", [this] { toDrive(); }).enabledIf(ofMode(ExamKind::Remedial))};
        }
        const auto chosen = [this] { return period_.partial > 0; };
        return {box("Unidad USB", {desti_, TextField{"desti", 2, "U:"}}),
                button("Cargar", [this] { toDrive(); }).enabledIf(chosen),
                button(" Enviar Notas eMail", [this] { byMail(); }).enabledIf(chosen)};
    }

    Record teacher() const { return teachers_.current(); }
    Period period() const { return period_; }

    // The first name from the text on, as the search of an order finds it.
    void lookUp(const QString& text)
    {
        const QString sought = text.trimmed();
        for (int row = 0; row < teachers_.size(); ++row)
            if (teachers_.at(row)[profesor::nombres].left(sought.size()) >= sought) {
                teachers_.goToRow(row);
                break;
            }
        choose();
    }

    // Every rebuild brings the marks back to those of the package kind.
    void choose()
    {
        cod_aux_ = teacher()[profesor::cod_pro];
        for (const Record& row : View{assignments_.table()})
            row.markDeleted();
        const View rows = run_.select(tables::G_PRO_MAT, pro_mat::cod_pro == cod_aux_);
        for (const Record& assignment : rows)
            assignments_.table().append([&](const Record& row) {
                row.copyFrom(assignment);
                row.set(Marca, kind_.markedAtStart(assignment[pro_mat::cod_mat]) ? 1 : 0);
            });
        assignments_.refresh();
        assignments_.goToRow(0);
    }

    void tell(const QString& text, Tone tone) const { tellUser(run_.ui, text, tone); }

    // The marked rows, each with the chosen period.
    void writeHeader(const QString& staged) const
    {
        const Table header = DataFolder{staged}.create(prof_tmp::fileName, kind_.header);
        for (const Record& row : View{assignments_.table(), Marca == 1})
            header.append([&](const Record& line) {
                line.copyFrom(row);
                if (!kind_.exam) {
                    line.set(prof_tmp::tr, numberOf(period().quimestre));
                    line.set(prof_tmp::parcial, period().partial);
                }
            });
        header.sync();
    }

    void stage(const QString& staged, bool drive) const
    {
        writeHeader(staged);
        writeSettingsCopy(run_, files::resolve(staged, settingsCopyName));
        run_.open(tables::G_EXTEN).copyTo(files::resolve(staged, campusesCopyName));
        const Table header = DataFolder{staged}.open(prof_tmp::fileName);
        kind_.writeClassFiles(run_, header, period(), sexes_, drive, staged,
                              [this](const QString& text, Tone tone) { tell(text, tone); });
        if (kind_.exam) {
            // Only the account of a sender of the provider goes, and nothing else of him.
            if (isOfProvider(run_.configuration, run_.account.email)) {
                MemoryFile file;
                file.set("em_mail", run_.account.email);
                file.set("em_pass", run_.account.passw);
                file.save(files::resolve(staged, senderFileName));
            }
            return;
        }
        SenderFile sender = SenderFile::of(run_, teacher()[profesor::email], !drive);
        if (kind_.gradeOptions)
            sender.em_falt = con_falta_;
        sender.save(files::resolve(staged, senderFileName));
    }

    void toDrive()
    {
        if ((kind_.gradeOptions || kind_.exam) && teacher()[profesor::cod_pro].trimmed().isEmpty())
            return run_.ui.stop("Cédula de Docente erronea !!!");
        const std::optional<DriveFolder> drive = packageDrive(run_, desti_, kind_.folder, kind_.spaceNotice);
        if (!drive || !sourcesAreThere(run_))
            return;
        // The supplementary packages keep no backup: their folder is only emptied.
        const QString marker = kind_.exam ? QString{} : QString{prof_tmp::fileName};
        const Prepared prepared = prepareDriveFolder(run_, *drive, kind_.folderQuestion, marker, [&] {
            return backupFolderName(kind_.folder, oldPackagePeriod(*drive));
        });
        if (prepared == Prepared::Declined)
            form_->close();
        if (prepared != Prepared::Ready)
            return;

        const StagingFolder staged{run_.scratchFolder};
        stage(staged.path(), true);
        std::vector<SupportFile> before = runTimeFiles(run_, kind_.mail.program + ".exe");
        if (kind_.gradeOptions)
            before.push_back({"escudo.jpg", crestFile(run_)});
        std::vector<SupportFile> after{{zipLibraryName, zipLibraryFile(run_)}};
        if (kind_.exam && !files::exists(files::resolve(staged.path(), senderFileName)))
            after.clear();
        const QStringList missing = deliverPackage(run_, staged.path(), drive->path(), before, after);
        run_.ui.inform(withMissing("Creada la información para Profesor\n" + teacher()[profesor::nombres]
                                       + "\nen " + drive->path() + " ",
                                   missing),
                       5s);
        form_->close();
    }

    void byMail()
    {
        if (const auto refusal = teacherAddressRefusal(teacher()[profesor::email]))
            return run_.ui.stop(*refusal);
        if (!checkSender(run_)
            || !run_.ui.prompt({.text = "Seguro de enviar Base de Notas por eMail?",
                                .icon = Icon::Question,
                                .buttons = Buttons::YesNo})
            || !checkConnection(run_, "No encuentro conección a internet"))
            return;

        // The folder holds the user's own account for the teacher's program: it goes once the mail was tried.
        const MailFolder mailed{run_, kind_.mailFolder};
        stage(mailed.folder(), false);
        run_.ui.notice("comprimiendo información en zip");
        printFileCount(run_, "Comprimiendo archivo ZIP ",
                       zipFolder(mailed.folder(), mailed.zip(), "Tavorin Ardemo"));
        run_.ui.notice("Listo creado el archivo : " + mailed.zip());
        const Mail mail =
            packageMail(run_, teacher()[profesor::email],
                        packageMailBody(run_, kind_.mail, teacher()[profesor::nombres], periodText(period())),
                        mailed.zip());
        sendUserMail(run_, mail, mail.attachments.back(),
                     {.text = mailRefusalCauses, .icon = Icon::Stop, .title = "Error de Envío por Email"});
        form_->close();
    }

    Run& run_;
    const SenderKind& kind_;
    View teachers_;
    View assignments_;
    Form* form_ = nullptr;

    QString search_;
    QString cod_aux_;
    QString desti_ = "C:";
    Period period_ = noPeriodYet;
    Sexes sexes_ = Sexes::Todos;
    bool con_falta_ = false;
};

} // namespace

void nota_carga(Run& run)
{
    PackageSender{run, gradeSender()}.show();
}

void nota_carga_ini(Run& run)
{
    PackageSender{run, initialSender()}.show();
}

void suple_carga(Run& run, ExamKind exam)
{
    PackageSender{run, supplementarySender(exam)}.show();
}

} // namespace tavorin
