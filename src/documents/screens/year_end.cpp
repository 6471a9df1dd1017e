/*
 * Runs the year-end screen of a class: the user chooses course, paralelo and campus, filters the
 * list, calculates behaviour or grades, and prints from the list. One YearEnd, local to
 * certificado, carries the choice, the list and the flags that enable the buttons, and the
 * functions here and YearEndDocuments work on it by reference. "Filtrar Paral" comes first,
 * because the calculations and several prints stay disabled until it has found a class.
 */
#include "documents/screens/year_end.h"

#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/tables/students.h"
#include "core/screens/school_controls.h"
#include "documents/screens/subject_check.h"
#include "documents/screens/year_end_documents.h"
#include "grades/calculations/rules/behaviour.h"
#include "grades/calculations/screens/calculation_form.h"
#include "platform/forms/look.h"

namespace tavorin {

namespace {

// Replaces the condition and the order but not the filter, so a selection such as the approved
// students goes on narrowing the new list.
void list(YearEnd& screen, const Condition& students, const Order& order = byName())
{
    screen.students.setCondition(students);
    screen.students.setOrder(order);
}

// Says so when nobody qualifies.
bool classExists(const YearEnd& screen, const Condition& students)
{
    if (screen.students.table().first(students))
        return true;
    screen.run.ui.stop(noSuchClass(screen.chosen.cu_aux, screen.chosen.pa_aux), 3s);
    return false;
}

// The selection is lifted first, so that the whole class is listed. classFound then decides which
// buttons work; when nobody matches, the list falls back to all enrolled students by name.
void filterClass(YearEnd& screen)
{
    selectStudents(screen, Selection::All);
    screen.classFound = classExists(screen, studentsOf(screen.chosen));
    screen.offersContinuousPromotion = screen.classFound;
    if (screen.classFound)
        list(screen, studentsOf(screen.chosen), {estno::paral, estno::apellid, estno::nombres});
    else
        list(screen, enrolled());
    // The proposed model follows the course, but a class of either kind starts with continuous
    // promotion allowed if it was found. Choosing a model by hand sets that flag anew.
    screen.promotionModel =
        isBachillerato(screen.chosen.cu_aux) ? PromotionModel::Bachiller1 : PromotionModel::Basica1;
}

// False means that the batch did not reach its end, and the callers then leave the list as it is.
bool calculate(Run& run, const QString& question, CalculationWork work)
{
    if (runBatch(run.ui, calculationBatch(run, question, std::move(work))) != BatchEnd::Done)
        return false;
    run.ui.notice("Listo");
    return true;
}

// Behaviour is worked out for the class on every campus, whichever is chosen.
void calculateBehaviour(YearEnd& screen)
{
    const Condition placed = inClass(screen.chosen.cu_aux, screen.chosen.pa_aux);
    const auto work = [&](const Calculation& calculation) { calculateClassBehaviour(calculation, placed); };
    // The search comes before the question, so the user isn't asked to confirm a calculation for a
    // class without students. The list then narrows to the chosen students even though the
    // calculation took in more.
    if (classExists(screen, enrolled() && placed)
        && calculate(screen.run, "Seguro de Calcular Comportamiento", work))
        list(screen, studentsOf(screen.chosen) && placed);
}

// This calculation needs a single paralelo, so an empty one is refused before anything is searched
// or asked. After a finished run the list goes back to its first row.
void calculateGrades(YearEnd& screen)
{
    if (screen.chosen.pa_aux.isEmpty())
        return screen.run.ui.stop("Ingrese el paralelo que desea calcular");
    const auto work = [&](const Calculation& calculation) {
        calculateClassYear(calculation, screen.chosen, screen.run.settings);
    };
    if (classExists(screen, studentsOf(screen.chosen))
        && calculate(screen.run, "Seguro de Calcular \neste Paralelo ?", work))
        screen.students.goToRow(0);
}

// Typing a course or paralelo changes only the choice; the list follows when "Filtrar Paral" is
// pressed. Picking a campus also copies its name from the second cell of the row, for the box
// beside it and for the documents. "Quitar filtro" and "Reset" both list all enrolled students,
// and leave classFound and the selection untouched.
Item classChooser(YearEnd& screen)
{
    const auto listAll = [&] { list(screen, enrolled()); };
    return Row{box("Curso:", {screen.chosen.cu_aux, estno::curso}).mask("!9"),
               box("Paral:", {screen.chosen.pa_aux, estno::paral}).mask("!"),
               campusList(screen.run, "Extensión:", {screen.chosen.ex_aux, estno::cod_ext})
                   .onPick([&](const ListRow& campus) { screen.no_aux = campus.cells[1]; }),
               readOut(
                   "", [&] { return screen.no_aux; }, 26),
               button("Filtrar Paral", [&] { filterClass(screen); }).primary(),
               button("Quitar filtro", listAll),
               button("Reset", listAll),
               stretch};
}

Item studentList(View& students)
{
    using namespace estno;
    // Every result but Approved is shaded, one not yet filled in included.
    const auto shade = [](const Record& student) {
        return student[ap_re] == Result::Approved ? QColor{Qt::white} : colours::setApart;
    };
    return grid(students,
                {column("Ext", cod_ext), column("Num_Mat", num_mat),
                 fullNameColumn("Apellidos / Nombres").width(33), column("CEP", 4, classCode),
                 column("Comp 1Q", comp1), column("Comp 2Q", comp2), column("Comp Gen", compor),
                 column("Aprov 1Q", aprov1q).blankZero(), column("Aprov 2Q", aprov2q).blankZero(),
                 column("Prom. Quim.", aprov_q).blankZero(), column("Rec", recup), column("Sup", suple),
                 column("Rem", remed), column("Gra", graci), column("Aprov", aprov).blankZero(),
                 column("Ap", ap_re), column("Ap2", ap_su), column("Fal tas", faltas)})
        .rowShade(shade)
        .visibleRows(10);
}

Item calculations(YearEnd& screen)
{
    // The action is copied into the click handler, since it is a parameter that ends with this
    // call. The screen is held by reference, so the button sees classFound as it is at the time.
    const auto group = [&](const char* title, const char* caption, void (*action)(YearEnd&),
                           const char* note) {
        return Group{title, Row{button(caption, [&screen, action] { action(screen); }).enabledIf([&] {
                                    return screen.classFound;
                                }),
                                label(note).note(), stretch}};
    };
    return Row{
        group("Calcular Comportamiento", "Calcular Comp.", calculateBehaviour, "Quimestre = 3er Parcial"),
        group("Calcular Notas", "Calcular Notas", calculateGrades, "Aprovechamiento, Promedios")};
}

} // namespace

void certificado(Run& run)
{
    run.restoreSettings();
    // The choice starts at B1 "A", but the list starts with all enrolled students of the campus.
    // classFound is still false, so the class must be filtered before it can be calculated.
    YearEnd screen{.run = run,
                   .chosen = {.cu_aux = "B1", .pa_aux = "A", .ex_aux = run.campus.cod_ext},
                   .no_aux = run.campus.nom_ext,
                   .students = run.select(tables::G_ESTNO, enrolled() && inCampus(run), byName())};
    // It keeps references to the screen and its list, so it has to be declared after them and must
    // not outlive them.
    YearEndDocuments documents{screen};
    const auto checkSubjects = [&] { certif_ver(run, screen.students.current()); };

    Form form{run.ui, "certificado", "Certificado Promoción / Hoja de Calificaciones"};
    // The class stays chosen for the next screens; the campus is the screen's own.
    form.onClose([&] { run.context = {screen.chosen.cu_aux, screen.chosen.pa_aux, run.context.doc_aux}; });
    form.show(Column{classChooser(screen), studentList(screen.students),
                     label("A=aprobado N=falta-nota I=retirado R=reprobado S=Supletorio").note(),
                     calculations(screen), documents.controls(),
                     Row{documents.exportButton(),
                         button("Ver todas las notas", checkSubjects).needsRow(screen.students), stretch,
                         closeButton()}});
}

} // namespace tavorin
