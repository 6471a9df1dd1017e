#include "exchange/screens/behaviour_package.h"

#include "core/rules/tables/all.h"
#include "core/screens/documents.h"
#include "exchange/rules/behaviour_package.h"
#include "exchange/screens/package_steps.h"
#include "platform/base/files.h"
#include "platform/forms/form.h"
#include "platform/services/drives.h"

namespace tavorin {
namespace {

class BehaviourSender {
public:
    explicit BehaviourSender(Run& run)
        : run_{run}, tutors_{run.select(tables::G_PROFESOR, profesor::curso != "", {profesor::nombres})}
    {}

    void show()
    {
        using namespace profesor;
        Form form{run_.ui, "comp_carga", "Carga de Nomina para el Comportamiento"};
        const auto chosen = [this] { return period_.partial > 0; };
        form.show(
            Column{grid(tutors_,
                        {column("Cod_pro", cod_pro), column("Tutor", nombres).width(36),
                         column("Ext", cod_ext).under("Tutor 1"), column("Curso", curso).under("Tutor 1"),
                         column("Paral", paral).under("Tutor 1"), column("Ext", cod_ext1).under("Tutor 2"),
                         column("Curso", curso1).under("Tutor 2"), column("Paral", paral1).under("Tutor 2")})
                       .visibleRows(10),
                   Row{packagePeriodButtons(period_, true), stretch},
                   Group{"Cargar a Unidad la Nomina",
                         Row{box("Unidad:", {desti_, TextField{"desti", 2, "U:"}}),
                             button("Cargar Tutor 1", [&] { send(form, Tutorship::First); })
                                 .needsRow(tutors_)
                                 .enabledIf(chosen),
                             button("Cargar Tutor 2", [&] { send(form, Tutorship::Second); })
                                 .needsRow(tutors_)
                                 .enabledIf([this, chosen] {
                                     return chosen() && !tutors_[curso1].trimmed().isEmpty();
                                 }),
                             stretch}},
                   Row{stretch, closeButton()}});
    }

private:
    void send(Form& form, Tutorship tutorship)
    {
        const Record teacher = tutors_.current();
        const QString folder = tutorshipFolder(tutorship);
        const std::optional<DriveFolder> drive =
            packageDrive(run_, desti_, folder, tutorship == Tutorship::First ? 500ms : 1500ms);
        if (!drive || !sourcesAreThere(run_))
            return;
        // No backup: the folder is only emptied.
        const Prepared prepared =
            prepareDriveFolder(run_, *drive, "desea continuar ?", QString{}, [] { return QString{}; });
        if (prepared == Prepared::Declined)
            form.close();
        if (prepared != Prepared::Ready)
            return;

        const StagingFolder staged{run_.scratchFolder};
        writeBehaviourHeader(run_, teacher, tutorship, period_,
                             files::resolve(staged.path(), prof_tmp::fileName));
        writeSettingsCopy(run_, files::resolve(staged.path(), settingsCopyName));
        run_.open(tables::G_EXTEN).copyTo(files::resolve(staged.path(), campusesCopyName));
        writeBehaviourList(run_, TutoredClass::of(teacher, tutorship), period_,
                           files::resolve(staged.path(), behaviourListName));
        const QStringList missing =
            deliverPackage(run_, staged.path(), drive->path(), runTimeFiles(run_, "fendrel.exe"), {});
        run_.ui.inform(withMissing("Creada la información para Profesor\n" + teacher[profesor::nombres]
                                       + "\nen " + drive->path() + " ",
                                   missing),
                       5s);
        form.close();
    }

    Run& run_;
    View tutors_;
    Period period_ = noPeriodYet;
    QString desti_ = "C:";
};

// The class of a returned list: its proof, or its letters into the students' records.
class BehaviourMerge {
public:
    BehaviourMerge(Run& run, const ReturnedPackage& package, const Table& header, Period period,
                   PackageTeacher teacher)
        : run_{run}, package_{package}, header_{header.first()}, period_{period}, teacher_{std::move(teacher)}
    {}

    void show()
    {
        using namespace profesor;
        Form form{run_.ui, "comp_descargar", "Comportamiento (Descarga)"};
        const QString partial =
            period_.isExam() ? QString{"Exámen"} : periodOrdinal(period_.partial) + "Parcial";
        form.show(Column{
            Row{Group{"Docente", readOut("Codigo:", teacher_.cod_pro, 10),
                      readOut("Nombre:", teacher_.nombres, 40)},
                Group{"Quimestre", readOut("", periodOrdinal(numberOf(period_.quimestre)), 4),
                      readOut("", partial, 12)},
                stretch},
            Group{"", Row{readOut("Curso:", header_[curso], 2), readOut("Paralelo:", header_[paral], 1),
                          readOut("Cod_ext:", header_[cod_ext], 3), stretch}},
            Row{button(" Imprimir", [this] { print(); }), button("Descargar", [&] { merge(form); }).primary(),
                stretch, closeButton()}});
    }

private:
    std::optional<Table> list() const
    {
        const QString path = package_.path(behaviourListName);
        std::optional<Table> list = openReturnedFile(path, {.required = {estno::num_mat}});
        if (!list)
            run_.ui.prompt({.text = "Existe error en la carpeta origen\n" + path, .icon = Icon::Question});
        return list;
    }

    void print()
    {
        const std::optional<Table> rows = list();
        if (!rows)
            return;
        const Table campuses = run_.open(tables::G_EXTEN);
        const ClassSheet sheet{.context = {header_[profesor::curso], header_[profesor::paral], {}},
                               .nom_ext_au1 = campuses.first(
                                   extensiones::cod_ext == header_[profesor::cod_ext])[extensiones::nom_ext]};
        sheet.print(run_, behaviourProofLayout(period_), View{*rows}).print();
    }

    void merge(Form& form)
    {
        const std::optional<Table> rows = list();
        if (!rows)
            return;
        const int skipped = mergeBehaviourList(run_, *rows, period_);
        run_.ui.prompt({.text = withSkipped("Proceso terminado", 0, skipped), .timeout = 1s});
        form.close();
    }

    Run& run_;
    ReturnedPackage package_;
    Record header_;
    Period period_;
    PackageTeacher teacher_;
};

bool receive(Run& run, const QString& letter, Tutorship tutorship)
{
    const std::optional<Drive> drive = findDrive(letter, run.configuration.drives);
    const QString folder = tutorshipFolder(tutorship);
    const ReturnedPackage package{drive ? files::resolve(drive->root, folder) : letter + '/' + folder};
    if (!files::exists(package.folder)) {
        run.ui.stop("No existe la carpeta " + package.folder);
        return false;
    }
    clearAttributes(package.folder);
    const QString headerPath = package.path(prof_tmp::fileName);
    if (!package.has(prof_tmp::fileName)) {
        run.ui.stop("No hay ARCHIVO  " + headerPath);
        return false;
    }
    std::optional<Table> header;
    try {
        header = DataFolder{package.folder}.open(prof_tmp::fileName);
    } catch (const Error&) {
        run.ui.stop("No se puede leer el archivo " + headerPath);
        return false;
    }
    if (const auto refusal = sectionAndYearRefusal(run.settings, package)) {
        run.ui.prompt({.text = refusal->text});
        return false;
    }
    const std::optional<Period> period = periodOf(*header);
    if (!period) {
        run.ui.stop("El archivo " + headerPath + " no indica el período");
        return false;
    }
    // The list merges by student code, whatever class the header names: only its teacher is checked.
    const auto teacher = packageTeacher(run.folder, *header, headerPath, false);
    if (const QString* refusal = std::get_if<QString>(&teacher)) {
        run.ui.stop(*refusal);
        return false;
    }
    BehaviourMerge{run, package, *header, *period, std::get<PackageTeacher>(teacher)}.show();
    return true;
}

} // namespace

void comp_carga(Run& run)
{
    BehaviourSender{run}.show();
}

void comp_descarga(Run& run)
{
    Form form{run.ui, "comp_descarga", "Comportamiento (Descargar Archivo)", {.closeBox = false}};
    QString desti = "C:";
    const auto process = [&](Tutorship tutorship) {
        return [&, tutorship] {
            if (receive(run, desti, tutorship))
                form.close();
        };
    };
    form.show(Column{label("Descargar Archivos de Comportamiento").heading(),
                     box("Unidad origuen :", {desti, TextField{"desti", 2, "U:"}}),
                     Row{button("Procesar Tutor 1", process(Tutorship::First)).primary(),
                         button("Procesar Tutor 2", process(Tutorship::Second)), stretch, closeButton()}});
}

} // namespace tavorin
