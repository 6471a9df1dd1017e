/*
 * Assigns subjects to teachers, on one form teacher by teacher and on another over the whole
 * table. In the first, the current teacher filters the assignments, and cm_aux_ carries a subject
 * code between the assignment grid, the course picker and the drop-down until add() looks up its
 * record. The second sorts, filters, tidies and deletes rows, and tells its caller through its
 * result whether the table is to be reindexed once the form is gone. Both work on G_PRO_MAT, and
 * the rules for adding and removing assignments lie in functions called from here.
 */
#include "settings/screens/assignments.h"

#include "core/rules/course.h"
#include "core/rules/indexes.h"
#include "core/rules/tables/staff.h"
#include "core/screens/printing.h"
#include "core/screens/school_controls.h"
#include "settings/rules/personnel.h"
#include "settings/screens/subjects.h"

namespace tavorin {

using namespace pro_mat;

namespace {

Item assignmentButtons(Run& run, const View& assignments)
{
    return previewButtons([&run, &assignments] { return Print{run, "pro_mat", assignments}; });
}

// Captions by course code for the picker. The count runs on from the P courses to the B courses,
// so P7 is the 7th grade and B1 the 8th, and starts again at D1.
std::map<QString, QString> courseCaptions()
{
    return {{"I1", "Inicial 1"},  {"I2", "Inicial 2"},  {"P1", "1er. grado"}, {"P2", "2do. grado"},
            {"P3", "3er. grado"}, {"P4", "4to. grado"}, {"P5", "5to. grado"}, {"P6", "6to. grado"},
            {"P7", "7mo. grado"}, {"B1", "8vo. grado"}, {"B2", "9no. grado"}, {"B3", "10mo. grado"},
            {"D1", "1er. curso"}, {"D2", "2do. curso"}, {"D3", "3er. curso"}};
}

// The form's state lives in the members, and the callbacks reach it through `this`. The object
// must therefore last until show() returns, which it does only after the form is closed.
class TeachingLoadForm {
public:
    explicit TeachingLoadForm(Run& run) : run_{run} {}

    void show()
    {
        // Filters for the first teacher before anything is drawn, or the grid would open with the
        // assignments of every teacher.
        showAssignments();
        form_.onClose([this] { refreshAssignments(run_.folder); });
        form_.show(Column{Row{teacherList_, Column{teacherBoxes(), assignmentGrid()}}, courses(),
                          Row{adding(), removing()},
                          Row{stretch, assignmentButtons(run_, assignments_), closeButton()}});
    }

private:
    Item teacherBoxes()
    {
        const auto shown = [this](const AnyField& field) {
            return box("", {teachers_, field}).skipped().onEnter([this] { teacherList_.focus(); });
        };
        return Row{shown(cod_pro), shown(profesor::nombres).wide()};
    }

    Item assignmentGrid()
    {
        // Campus and parallel can be amended in place, while subject and course change by removing
        // the assignment and adding another. Moving through the cells copies the subject code to
        // cm_aux_, so the same subject can be given again in another parallel.
        return grid(assignments_, {column("Ext", cod_ext).mask("X").editable(), column("Código", cod_mat),
                                   column("Curso", curso), column("Paral", paral).editable(),
                                   column("Asignatura", nom_mat), column("Especialidad", descrip)})
            .compact()
            .visibleRows(10)
            .onCellChange([this](const Record& assignment) { cm_aux_ = assignment[cod_mat]; });
    }

    Item courses()
    {
        // Choosing B1 leaves the subjects whose code starts with "B1", such as "B1 01". cm_aux_
        // then moves to the first of them, since the code it held may belong to another course.
        const auto narrow = [this] {
            subjects_.setFilter(startsWith(cod_mat, course_));
            cm_aux_ = subjects_[cod_mat];
            subjectList_.focus();
        };
        return coursePicker(Choice{course_}.onChoose(narrow), allCourses(), courseCaptions());
    }

    Item adding()
    {
        return Group{
            "Agregar Materia a Docente",
            Row{subjectList_, readOut(
                                  "", [this] { return subject()[nom_mat]; }, 30)
                                  .named("nom_aux")},
            box("Paralelo", {par_aux_, paral}),
            withCampusName(run_,
                           campusList(run_, "Extensión / Sección", {cod_ext_au1_, cod_ext}).dropsOnEntry()),
            Row{stretch, button("Agregar Materia", [this] { add(); }).needsRow(teachers_).primary()}};
    }

    Item removing()
    {
        const auto shown = [this](const char* caption, const AnyField& field) {
            return box(caption, {assignments_, field}).readOnly();
        };
        return Group{"Borrar Materia a Docente", Row{assignmentList(), shown("Paralelo:", paral)},
                     shown("Nombre:", nom_mat), shown("Especialidad:", descrip),
                     Row{stretch, button("Borrar Materia", [this] { remove(); }).needsRow(assignments_)}};
    }

    // One subject may come in several parallels, so a pick goes by its place in the list.
    DropDown assignmentList()
    {
        // The code is replaced as the row's value by its position. If "B1 01" is assigned in
        // parallels A and B, both rows would carry the same value, whereas places 0 and 1 tell
        // them apart.
        const auto rows = [this] {
            std::vector<ListRow> rows = rowsOf(assignments_, {cod_mat, paral, nom_mat});
            for (int place = 0; ListRow & row : rows)
                row.value = place++;
            return rows;
        };
        // Reads a subject code but is written with a place, which goToRow takes as a row of
        // assignments_. The rows must therefore be listed in the order of that view.
        const Binding current{cod_mat, [this] { return assignments_[cod_mat]; },
                              [this](const Value& place) { assignments_.goToRow(place.as<int>()); }};
        return dropDown("Codigo:", current, rows).width(8).visibleRows(15);
    }

    // The one that the list shows, which may come from an assignment of another course.
    Record subject() const { return subjects_.table().first(taught_ && cod_mat == cm_aux_); }

    // The condition is built from the teacher who is current at the time of the call, so it has to
    // be set again at each change of teacher.
    void showAssignments() { assignments_.setFilter(cod_pro == teachers_[cod_pro]); }

    // A teacher without assignments leaves cm_aux_ as it was, so the subject last shown stays
    // ready to be added. The campus offered becomes the teacher's own.
    void followTeacher(const Record& teacher)
    {
        showAssignments();
        if (!assignments_.empty())
            cm_aux_ = assignments_[cod_mat];
        cod_ext_au1_ = teacher[cod_ext];
    }

    // Nothing is added when no taught subject has the code in cm_aux_.
    void add()
    {
        if (const Record chosen = subject())
            assignSubject(assignments_.table(), teachers_.current(), chosen, par_aux_, cod_ext_au1_);
        showAssignments();
    }

    void remove()
    {
        // Taken once, so that the question and the removal concern the same assignment.
        const Record assignment = assignments_.current();
        if (!run_.ui.ask("Seguro de Eliminar materia ?\n" + assignment[cod_mat] + u' ' + assignment[nom_mat]
                         + u'\n' + assignment[curso] + " paralelo: " + assignment[paral]))
            return;
        removeAssignment(assignment);
        showAssignments();
    }

    // Members are initialised in the order of declaration, and several read earlier ones:
    // subjects_ needs run_ and taught_, cm_aux_ needs subjects_, and the two lists need the views
    // and cm_aux_. Moving a line up can make it read a member that does not exist yet.
    Run& run_;
    // Leaves out composite subjects and records without a code, both in the list and in the lookup
    // by subject().
    Condition taught_ = mater::subg != SubjectGroup::Composite && cod_mat != "";
    View teachers_ = run_.select(tables::G_PROFESOR, {}, {profesor::nombres});
    View assignments_ = run_.select(tables::G_PRO_MAT, {}, {cod_mat, paral});
    View subjects_ = run_.select(tables::G_MATER, taught_, {cod_mat});
    QString course_;
    QString cm_aux_ = subjects_[cod_mat];
    QString par_aux_ = "A";
    QString cod_ext_au1_ = run_.campus.cod_ext;
    Grid teacherList_ = grid(teachers_, {column("DOCENTES", profesor::nombres)})
                            .compact() // in the type of the assignments beside it
                            .visibleRows(10)
                            .onRowChange([this](const Record& teacher) { followTeacher(teacher); });
    DropDown subjectList_ =
        dropDown("Código Materia", {cm_aux_, cod_mat}, listOf(subjects_, {cod_mat, nom_mat, curso, descrip}))
            .width(8)
            .visibleRows(30)
            .dropsOnEntry();
    Form form_{run_.ui, "f_pro_mat", "Docentes - Materias", {.escape = false, .closeBox = false}};
};

// True when it was left through "Eliminar Errores".
bool browseAssignments(Run& run)
{
    // The places match the numbered choices on the form, counted from 0: cedula, surname, then
    // subject with parallel. A new order must be added at the same place in both.
    const std::array<Order, 3> orders{
        {{cod_pro, cod_mat, paral}, {nom_pro, cod_mat, paral}, {cod_mat, paral}}};
    // The choice changes just this number. The rows are sorted again when "Ordenar" is pressed.
    int order = 0;
    View assignments = run.select(tables::G_PRO_MAT, {}, orders[order]);
    QString cm_aux = "B1 01";
    bool wantsPacking = false;
    Form form{run.ui, "f_pro_mat_ver", "Docentes - Materias"};

    const auto organise = [&] {
        organiseAssignments(run.folder, assignments);
        run.ui.prompt({.text = "Proceso terminado", .icon = Icon::Information, .timeout = 1500ms});
        assignments.goToRow(0);
    };
    // Answering no moves on to the next row, so repeated presses walk through the table. On the
    // last of 5 rows, at place 4, the smaller of 5 and 4 keeps it there.
    const auto remove = [&] {
        if (run.ui.ask("Seguro de Eliminar\n" + assignments[cod_mat] + u'\n' + assignments[nom_mat]))
            assignments.current().markDeleted();
        else
            assignments.goToRow(std::min(assignments.currentRow() + 1, assignments.size() - 1));
    };
    const auto removeErrors = [&] {
        if (run.ui.ask("Seguro de Eliminar todos los errores"))
            deleteErrorRows(assignments);
        wantsPacking = true;
        form.close();
    };

    form.show(
        Column{grid(assignments, {column("Ext", cod_ext), column(cod_mat), column("Curso", curso),
                                  column(paral), column(grupo), column(nom_mat), column(cod_pro),
                                  column(nom_pro), column("Especialidad", descrip)})
                   .visibleRows(20),
               Row{Row{Choice{order}.numbered({"Cedula", "Apellidos", "Cod_mat+Paral"}, 0)},
                   button("Ordenar", [&] { assignments.setOrder(orders[order]); }), stretch,
                   box("Filtro Materia", {cm_aux, TextField{"cm_aux", 5, "!9!99"}}),
                   button("Filtrar", [&] { filterBySubjectCode(run.ui, assignments, cm_aux); }),
                   button("Quitar filtro", [&] { assignments.setFilter({}); })},
               Row{button("Organizar", organise), button("Eliminar Registro", remove).needsRow(assignments),
                   button("Eliminar Errores", removeErrors), stretch, assignmentButtons(run, assignments),
                   closeButton()}});
    return wantsPacking;
}

} // namespace

void f_pro_mat(Run& run)
{
    TeachingLoadForm{run}.show();
}

// The reindexing waits until browseAssignments has returned, because its own view of G_PRO_MAT is
// gone by then. A failure is reported as another user being active.
void f_pro_mat_ver(Run& run)
{
    if (!browseAssignments(run))
        return;
    if (reindex(run.folder, tables::G_PRO_MAT))
        run.ui.inform("Proceso ok", 1s);
    else
        run.ui.stop("No se puede realizar este proceso, otro usuario activo", 5s);
}

} // namespace tavorin
