#include "exchange/screens/package_return.h"

#include "core/rules/tables/all.h"
#include "core/screens/documents.h"
#include "exchange/rules/initial_package.h"
#include "exchange/screens/package_steps.h"
#include "exchange/screens/returned_files.h"
#include "platform/base/files.h"
#include "platform/base/shown_text.h"
#include "platform/forms/form.h"
#include "platform/services/drives.h"

namespace tavorin {
namespace {

// What tells one package kind from another on its way back.
struct ReturnKind {
    QString folder; // on the drive
    QString form;   // of the merge
    QString caption;
    QString zipKind; // the file dialog's name for its zips
    bool specialty;  // the merge screen shows the specialty of each assignment
    std::function<Skipped(Run&, const ReturnedPackage&, const Table&, const Tell&)> merge;
    std::function<QString(const Settings&, Period)> proofLayout;
    std::function<void(Run&, const Table& file, const Record& header, Period)> view; // may be empty
    std::optional<ExamKind> exam; // the supletorio and remedial packages, which name no period
    bool movable = true;
};

const ReturnKind& gradeReturn()
{
    static const ReturnKind kind{.folder = "G_Notas",
                                 .form = "nota_descargar",
                                 .caption = "Notas (Descarga)",
                                 .zipKind = "NOTAS",
                                 .specialty = true,
                                 .merge = mergeGradePackage,
                                 .proofLayout = gradeProofLayout,
                                 .view = viewReturnedFile,
                                 .movable = false};
    return kind;
}

const ReturnKind& initialReturn()
{
    static const ReturnKind kind{
        .folder = "G_Inicial",
        .form = "nota_descargar_i",
        .caption = "Notas (Descarga) INICIAL y 1er. GRADO",
        .zipKind = "NOTA INICIAL",
        .specialty = false,
        .merge = mergeInitialPackage,
        .proofLayout = [](const Settings&, Period period) { return initialProofLayout(period); }};
    return kind;
}

const ReturnKind& supplementaryReturn(ExamKind exam)
{
    const auto kindOf = [](ExamKind exam) {
        return ReturnKind{
            .folder = supplementaryFolder(exam),
            .form = "suple_descargar",
            .caption = "Supletorios (Descarga)",
            .specialty = true,
            .merge =
                [exam](Run& run, const ReturnedPackage& package, const Table& header, const Tell& tell) {
                    return mergeSupplementaryPackage(run, package, header, exam, tell);
                },
            .proofLayout = [exam](const Settings&,
                                  Period) { return exam == ExamKind::Supletorio ? "d_suple" : "d_remed"; },
            .exam = exam};
    };
    static const ReturnKind supletorio = kindOf(ExamKind::Supletorio);
    static const ReturnKind remedialExam = kindOf(ExamKind::Remedial);
    return exam == ExamKind::Supletorio ? supletorio : remedialExam;
}

std::optional<QString> returnedFileName(const ReturnKind& kind, const Record& header)
{
    if (kind.exam)
        return supplementaryFileName(header);
    const QString letter = kind.specialty ? gradeFileLetter(header) : header[pro_mat::paral];
    return classFileName(header[pro_mat::cod_ext], header[pro_mat::cod_mat], letter);
}

// The assignments of a package that passed its checks: print one, view one, or merge them all.
class MergeScreen {
public:
    MergeScreen(Run& run, const ReturnKind& kind, const ReturnedPackage& package, const Table& header,
                Period period, PackageTeacher teacher)
        : run_{run}, kind_{kind}, package_{package}, rows_{header}, period_{period}, teacher_{
                                                                                         std::move(teacher)}
    {}

    void show()
    {
        using namespace pro_mat;
        Form form{run_.ui, kind_.form, kind_.caption, {.movable = kind_.movable}};
        form_ = &form;
        GridColumns columns{column("Ext", cod_ext), column("cod_mat", cod_mat), column("nom_mat", nom_mat),
                            column("Par", paral)};
        if (kind_.specialty)
            columns.push_back(column("Espec", descrip));
        const auto current = [this](const TextField& field) {
            return [this, field] { return rows_[field]; };
        };
        Items details{readOut("Nombre:", current(nom_mat), 30), readOut("Paralelo:", current(paral), 1)};
        if (kind_.specialty)
            details.push_back(readOut("Especialidad:", current(descrip), 30));
        details.push_back(readOut("Cod_mat:", current(cod_mat), 7));
        details.push_back(readOut("Cod_ext:", current(cod_ext), 3));
        Items buttons = mainButtons();
        if (kind_.view)
            buttons.push_back(button("Ver Notas", [this] { view(); }).needsRow(rows_));
        buttons.push_back(stretch);
        buttons.push_back(closeButton());
        Items facts{Group{"Docente", readOut("Codigo:", teacher_.cod_pro, 10),
                          readOut("Nombre:", teacher_.nombres, 40)}};
        if (!kind_.exam)
            facts.push_back(Group{"Quimestre", readOut("", periodOrdinal(numberOf(period_.quimestre)), 4),
                                  readOut("", partialCaption(), 12)});
        form.show(Column{Row{facts, stretch}, grid(rows_, columns).visibleRows(8), Group{"", Column{details}},
                         Row{buttons}});
    }

private:
    // The supplementary packages show the buttons of both exams, those of the other one disabled.
    Items mainButtons()
    {
        if (!kind_.exam)
            return {button("Descargar", [this] { merge(); }).primary(),
                    button("Imprimir", [this] { print(); }).needsRow(rows_)};
        Items buttons;
        for (const ExamKind exam : {ExamKind::Supletorio, ExamKind::Remedial}) {
            const QString name = exam == ExamKind::Supletorio ? "Supletorio" : "Remedial";
            const bool ours = exam == *kind_.exam;
            buttons.push_back(
                button("Descargar " + name, [this] { merge(); }).enabledIf([ours] { return ours; }));
            buttons.push_back(button(" Imp. " + name, [this] { print(); }).needsRow(rows_).enabledIf([ours] {
                return ours;
            }));
        }
        return buttons;
    }

    QString partialCaption() const
    {
        return period_.isExam() ? QString{"Exámen"} : periodOrdinal(period_.partial) + "Parcial";
    }

    // The returned file of the current row, after saying so when it cannot be read.
    std::optional<Table> returnedFile() const
    {
        const std::optional<QString> name = returnedFileName(kind_, rows_.current());
        std::optional<Table> file = name ? openReturnedFile(package_.path(*name), {}) : std::nullopt;
        if (!file)
            run_.ui.prompt({.text = "Existe error en la carpeta origen\n"
                                    + QString{kind_.exam ? "ubicar en una carpeta mas corta\n" : ""}
                                    + shownOnOneLine(package_.shown(name.value_or(""))),
                            .icon = Icon::Question});
        return file;
    }

    void print()
    {
        const std::optional<Table> file = returnedFile();
        if (!file)
            return;
        const View rows{*file, kind_.exam ? satTheExam(*kind_.exam) : Condition{}};
        printReturnedFile(run_, kind_.proofLayout(run_.settings, period_), rows, rows_.current(),
                          kind_.specialty ? 1s : 8s);
    }

    void view()
    {
        if (const std::optional<Table> file = returnedFile())
            kind_.view(run_, *file, rows_.current(), period_);
    }

    void merge()
    {
        const Skipped skipped = kind_.merge(run_, package_, rows_.table(), tellOf(run_));
        run_.ui.inform(withSkipped("Descargada toda la informacion de\n" + teacher_.nombres
                                       + "\n desde: " + package_.origin() + " ",
                                   skipped.files, skipped.rows),
                       kind_.specialty ? 1s : 0s);
        form_->close();
    }

    Run& run_;
    const ReturnKind& kind_;
    ReturnedPackage package_;
    View rows_;
    Period period_;
    PackageTeacher teacher_;
    Form* form_ = nullptr;
};

enum class Opened { Merged, Refused, Unreadable };

// The checks that every way back makes before the merge screen opens. Unless it merged, the user stays
// where he is. `unreadable` says what to show when the header table or the settings copy cannot be read.
Opened openPackage(Run& run, const ReturnKind& kind, const ReturnedPackage& package, const QString& noHeader,
                   const std::function<void(const QString& path)>& unreadable = {})
{
    const auto cannotRead = [&](const QString& path) {
        if (unreadable)
            unreadable(path);
        else
            run.ui.stop("No se puede leer el archivo " + path);
        return Opened::Unreadable;
    };
    if (!files::exists(package.folder)) {
        run.ui.stop("No existe la carpeta \n" + package.folder);
        return Opened::Refused;
    }
    const QString headerPath = package.shown(prof_tmp::fileName);
    if (!package.has(prof_tmp::fileName)) {
        run.ui.stop(noHeader + headerPath);
        return Opened::Refused;
    }
    std::optional<Table> header;
    try {
        header = DataFolder{package.folder}.open(prof_tmp::fileName);
    } catch (const Error&) {
        return cannotRead(headerPath);
    }
    if (const auto refusal = sectionAndYearRefusal(run.settings, package)) {
        if (refusal->unreadable)
            return cannotRead(package.shown(settingsCopyName));
        run.ui.prompt({.text = refusal->text});
        return Opened::Refused;
    }
    const std::optional<Period> period = periodOf(*header);
    if (!kind.exam && !period && header->recordCount() > 0) {
        run.ui.stop("El archivo " + headerPath + " no indica el período");
        return Opened::Refused;
    }
    const auto teacher = packageTeacher(run.folder, *header, headerPath, true);
    if (const QString* refusal = std::get_if<QString>(&teacher)) {
        run.ui.stop(*refusal);
        return Opened::Refused;
    }
    MergeScreen{run, kind, package, *header, period.value_or(Period{}), std::get<PackageTeacher>(teacher)}
        .show();
    return Opened::Merged;
}

QString driveFolder(Run& run, const QString& letter, const QString& folder)
{
    const std::optional<Drive> drive = findDrive(letter, run.configuration.drives);
    const QString path = drive ? files::resolve(drive->root, folder) : letter + '/' + folder;
    if (files::exists(path))
        clearAttributes(path);
    return path;
}

void fromDriveOrFolder(Run& run, const ReturnKind& kind, bool withFolder, const QString& caption)
{
    Form form{
        run.ui, kind.folder == "G_Notas" ? "nota_descarga" : "nota_descarga_i", caption, {.closeBox = false}};
    QString desti = "C:";
    QString folder;
    const auto fromDrive = [&] {
        if (openPackage(run, kind, {driveFolder(run, desti, kind.folder)},
                        withFolder ? "No existe archivo " : "No hay ARCHIVO  ")
            == Opened::Merged)
            form.close();
    };
    const auto fromFolder = [&] {
        if (folder.contains(u' '))
            return run.ui.stop("NO debe contener espacios la carpeta\n" + folder);
        QString path = folder.trimmed();
        while (path.endsWith(u'/') || path.endsWith(u'\\'))
            path.chop(1);
        const auto misnamed = [&](const QString&) {
            run.ui.stop("Nombre de carpeta erronea\ncolocar en una carpeta mas corta y sin espacios");
            folder = "C:";
        };
        if (openPackage(run, kind, {path}, "No existe archivo ", misnamed) == Opened::Merged)
            form.close();
    };
    const Box driveBox = box(withFolder ? "Unidad origuen del USB" : "Unidad origuen USB",
                             {desti, TextField{"desti", 2, "U:"}});
    if (!withFolder) {
        form.show(Column{label("Descargar Archivos de Notas").heading(), driveBox,
                         Row{button("Procesar", fromDrive).primary(), stretch, closeButton()}});
        return;
    }
    const Box folderBox = box("", {folder, TextField{"carpeta", 120}}).wide();
    form.show(Column{
        Group{"1. Carpeta origuen G_NOTAS", Row{driveBox, button("Ver Información", fromDrive), stretch}},
        Group{"2. Buscar carpeta origuen", Row{folderBox,
                                               button("buscar",
                                                      [&] {
                                                          if (const auto chosen = run.ui.chooseFolder(
                                                                  "Carpeta origen", run.folder.path()))
                                                              folder = *chosen;
                                                          folderBox.focus();
                                                      }),
                                               button("Ver Información", fromFolder)}},
        Row{stretch, closeButton()}});
}

void fromZip(Run& run, const ReturnKind& kind, const QString& form, const QString& heading)
{
    Form window{run.ui, form, "Notas (Descargar Archivo)", {.closeBox = false}};
    QString desti;
    const auto open = [&] {
        const auto unpacked = unpackReceived(run, desti.trimmed());
        if (unpacked && openPackage(run, kind, unpacked->package(), "No hay ARCHIVO  ") == Opened::Merged)
            window.close();
    };
    window.show(Column{label(heading).heading(), zipChooser(run, desti, "Archivo ZIP :", kind.zipKind),
                       Row{button("Ver Información", open).primary(), stretch, closeButton()}});
}

void fromSupplementaryDrive(Run& run, ExamKind exam)
{
    Form form{run.ui,
              "suple_descarga",
              "Supletorio / Remedial (Descargar Archivo USB)",
              {.escape = false, .closeBox = false}};
    QString desti = "C";
    const ReturnKind& kind = supplementaryReturn(exam);
    const auto receive = [&] {
        if (openPackage(run, kind, {driveFolder(run, desti + ':', kind.folder)}, "No hay ARCHIVO  ")
            == Opened::Merged)
            form.close();
    };
    form.show(Column{label("Descargar Archivos").heading(),
                     box("Unidad origuen del USB :", {desti, TextField{"desti", 1, "U"}}),
                     Row{button("Procesar", receive).primary(), stretch, closeButton()}});
}

} // namespace

void nota_descarga(Run& run)
{
    fromDriveOrFolder(run, gradeReturn(), true, "Descargar Archivos de Notas");
}

void nota_descarga_email(Run& run)
{
    fromZip(run, gradeReturn(), "nota_descarga_email", "Descargar Archivos de Notas bajados del Email");
}

void nota_descarga_i(Run& run)
{
    fromDriveOrFolder(run, initialReturn(), false, "Notas (Descargar Archivo) INICIAL y 1er. GRADO");
}

void nota_descarga_imail(Run& run)
{
    fromZip(run, initialReturn(), "nota_descarga_imail",
            "Descargar Archivos de Nota Inicial bajados del Email");
}

void suple_descarga(Run& run, ExamKind exam)
{
    fromSupplementaryDrive(run, exam);
}

} // namespace tavorin
