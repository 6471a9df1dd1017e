/*
 * Shows the subject list, the change of a subject's code and the list of specialties, each as a
 * form over views of the run's tables. The first two are classes whose members tie boxes and grid
 * to shared state, while the specialties use locals captured by reference. Work on grades, codes
 * and curricula is left to the subject rules; the code here asks the questions, keeps the current
 * row in sight and sets filters and order.
 */
#include "settings/screens/subjects.h"

#include "core/rules/course.h"
#include "core/rules/subject_code.h"
#include "core/rules/tables/subjects.h"
#include "core/screens/printing.h"
#include "core/screens/school_controls.h"
#include "platform/forms/look.h"
#include "settings/rules/subjects.h"

namespace tavorin {

namespace {

using mater::cod_mat;
using mater::nom_mat;

// Lifts the filter if it hides the record.
void bringIntoSight(View& list, const Record& record)
{
    // A negative row means that the view does not contain the record at present, so the filter has
    // to go before the list can move to it.
    if (list.rowOf(record) < 0)
        list.setFilter({});
    list.goTo(record);
}

Item legend(const QString& title, const QString& lines)
{
    return Group{title, label(lines).note()};
}

// A code taken apart, each piece beside its meaning.
Item codeLegend(const QString& title, const std::vector<std::pair<QString, QString>>& pieces)
{
    // The pieces joined in their order give the sample code in the title: B, 1, A and 01 become
    // B1A01.
    QString code;
    std::vector<Items> lines;
    for (const auto& [piece, meaning] : pieces) {
        code += piece;
        lines.push_back({label(piece).heading(), label(meaning).note()});
    }
    return Group{title, Row{Column{label(code).title()}, " ", Matrix{lines}}};
}

class SubjectsForm {
public:
    explicit SubjectsForm(Run& run) : run_{run} {}

    void show()
    {
        // Takes the whole table rather than the view, and runs before the list is shown.
        completeMarkCounts(subjects_.table());
        form_.onClose([this] {
            if (control_mat_)
                run_.ui.inform("Ha realizado cambios en Asignaturas\nEjecutar proceso:\n"
                               "ACADEMICO / Genera Materia-Estudiante");
        });
        form_.show(Column{list_, legends(), courses(), filters(), buttons()});
    }

private:
    GridColumn typed(const QString& heading, const AnyField& field)
    {
        return column(heading, field).editableIf([this] { return control_mat_; });
    }

    // The rule is called only once the grid is open for typing, not while the user merely walks
    // through the list. When it returns a complaint, the user is brought back to the subject that
    // was left, even if the filter hides it by now.
    RecordAction checkedBy(std::optional<QString> (*rule)(const Record&))
    {
        return [this, rule](const Record& subject) {
            if (const auto complaint = control_mat_ ? rule(subject) : std::nullopt) {
                run_.ui.stop(*complaint);
                bringIntoSight(subjects_, subject);
            }
        };
    }

    // The handlers keep their own copy of the flag, since they run after this call has returned.
    // Bold marks the heading whose order is in force.
    GridColumn ordering(const GridColumn& column, bool byNumber)
    {
        return column.onHeaderClick([=, this] { order(byNumber); }).boldIf([=, this] {
            return byNumber_ == byNumber;
        });
    }

    Grid subjectGrid()
    {
        using namespace mater;
        const auto visit = [this](const Record& subject) { describeSubject(subject, specialties_); };
        // The columns made with typed() open together once edit() has run, whereas curso, h_falta
        // and descrip are not opened at all. The description is renewed on a change of cell too,
        // not just of row.
        return grid(subjects_,
                    {column("Grado Curso", curso),
                     ordering(typed("Cod_mat", cod_mat).width(9).onLeave(checkedBy(applyCodeRules)), false),
                     typed("Área", area).width(26), ordering(typed("Nº", orden).width(3), true),
                     typed("Asignatura (Nom_mat)", nom_mat).width(36), typed("Horas seman", horas),
                     column("10% Calculo", h_falta), typed("S/N", cuan),
                     typed("Nume ros\n  SI   NO", nume).under("Presentar"),
                     typed("Promo ción\n  SI   NO", promocion).under("Presentar"), typed("S/N P1", subg),
                     typed("Prom S/N", pr_su), typed("3/5", n_subp).onLeave(checkedBy(applyMarkCountRule)),
                     column("Especialidad", descrip).width(23)})
            .compact()
            .rowColour([](const Record& subject) { return subject[n_subp] == 3 ? colours::red : QColor{}; })
            .onRowChange(visit)
            .onCellChange(visit);
    }

    Item legends() const
    {
        return Row{legend("S/N", "S= no entra a promedio\nN= promediable"),
                   legend("Sub Grupos", "S = Si contiene componentes     N = No contiene componentes\n"
                                        "P1= Componente de Materia"),
                   legend("3/5", "Parametros por parcial"),
                   Group{"10%", Row{box("Semanas", {run_.settings, it::semana}).readOnly(),
                                    box("Porcentaje", {run_.settings, it::sem_po}).readOnly()}}};
    }

    Item courses()
    {
        return coursePicker(Choice{course_}.onChoose([this] { showBeginningWith(course_); }), allCourses(),
                            {{"P1", "1er. (P1)"}});
    }

    Item filters()
    {
        const auto level = [this](const char* caption, const QString& letter) {
            return button(caption, [=, this] { showBeginningWith(letter); });
        };
        return Row{level("Inicial 1 y 2", "I"),
                   level("desde 1ro. a 7mo.", "P"),
                   level("8vo. 9no. 10mo.", "B"),
                   level("Bachillerato", "D"),
                   stretch,
                   box("Filtrar Asig.", {symbol_, TextField{"filtro", 3, "U9!"}}).onEnter([this] {
                       // Offers the first three characters of the current subject's code: on B1A01
                       // the box holds B1A, and "Filtrar" then lists the subjects that begin so.
                       symbol_ = subjects_[cod_mat].left(3);
                   }),
                   button("Filtrar", [this] { filterBySubjectCode(run_.ui, subjects_, symbol_); }),
                   button("reset", [this] { subjects_.setFilter({}); })};
    }

    Item buttons()
    {
        const auto list = [this] { return Print{run_, "materias", subjects_}.messageTimeout(5s); };
        return Row{button("Agregar", [this] { add(); }),
                   button("Modificar", [this] { edit(subjects_.current()); }).needsRow(subjects_),
                   button("Eliminar", [this] { remove(subjects_.current()); }).needsRow(subjects_),
                   button("Calcular 10%", [this] { calculateAllowedAbsences(subjects_, run_.settings); }),
                   button("Importar Área", [this] { fillEmptyAreas(subjects_); }),
                   button("Importar Malla", [this] { importCourse(); }),
                   stretch,
                   printButtons(list),
                   closeButton()};
    }

    void showBeginningWith(const QString& beginning) { subjects_.setFilter(startsWith(cod_mat, beginning)); }

    void order(bool byNumber)
    {
        // Remembered because a new order can move the subject to another row; goTo() returns to it
        // afterwards.
        const Record current = subjects_.current();
        // Numbers are compared within one symbol: subjects are grouped by symbolOfSubject() first
        // and sorted by orden second, so equal numbers under two symbols do not mix.
        const SortKey symbol{[](const Record& subject) { return symbolOfSubject(subject[cod_mat]); }};
        subjects_.setOrder(byNumber ? Order{symbol, mater::orden} : Order{cod_mat});
        subjects_.goTo(current);
        byNumber_ = byNumber;
    }

    void add()
    {
        // A null record means that no further code was left. Otherwise the new subject goes
        // through edit(), which opens the grid for typing.
        if (const Record subject = appendSubjectAfter(subjects_.table(), subjects_.current()))
            edit(subject);
        else
            run_.ui.stop("No hay más códigos después de " + subjects_[cod_mat]);
    }

    void edit(const Record& subject)
    {
        // The flag must be set before the focus moves, because nom_mat takes typing only while it
        // is true. Nothing in the class clears it, so closing the form afterwards shows the
        // reminder even if no cell was changed.
        order(false);
        bringIntoSight(subjects_, subject);
        control_mat_ = true;
        list_.focus(nom_mat);
    }

    void remove(const Record& subject)
    {
        const QString name = u'\n' + subject[cod_mat] + u' ' + subject[nom_mat];
        // Anything but a yes here leaves everything as it is. Refusing the second question still
        // removes the subject but keeps its grades, which are looked up by the subject's code.
        if (!run_.ui.ask("Seguro de Eliminar Materia ?" + name, Answer::Yes))
            return;
        if (run_.ui.ask("Eliminar tambien NOTAS ?" + name, Answer::Yes))
            deleteGradesOf(run_.folder, subject[cod_mat]);
        subject.markDeleted();
        list_.focus();
    }

    void importCourse()
    {
        if (!run_.folder.has(standardCatalogue)) {
            run_.ui.stop("No se encontro base de materias!!!", 2s);
        } else if (!course_.isEmpty()) {
            importCurriculum(run_.folder, course_);
            // A negative current row is raised to 0, so that the list lands on its first row after
            // the import.
            subjects_.goToRow(std::max(subjects_.currentRow(), 0));
        }
    }

    // Members are initialised in the order written here: the views need run_, and the grid is
    // built from subjects_, so it must stay below it.
    Run& run_;
    Table specialties_ = run_.open(tables::G_ESPEC);
    View subjects_ = run_.select(tables::G_MATER, {}, {cod_mat});
    bool control_mat_ = false; // The grid is open for typing, so the grade records may be out of date.
    bool byNumber_ = false;
    QString course_;
    QString symbol_;
    Grid list_ = subjectGrid();
    Form form_{run_.ui, "mater_ver", "Materias"};
};

// Moves one subject from an old code to a new one. findOld() and testNew() each check one box,
// refresh the name shown beside it and report whether the code will do. change() calls both
// itself, so it does not depend on the user having passed through the boxes.
class CodeChangeForm {
public:
    explicit CodeChangeForm(Run& run) : run_{run} {}

    void show()
    {
        form_.show(
            Column{label("Cambia Codigo a Materia y Estudiantes").title(),
                   codeLegend("", {{"B", "B=Basica  D=Bachillerato  P=Primaria"},
                                   {"1", "Año"},
                                   {"A", "Inicial Especialidad"},
                                   {"01", "Secuencia"}}),
                   Row{oldCode_, readOut(
                                     "", [this] { return nom_aux_; }, 40)
                                     .named("nom_aux")},
                   Row{codeBox("Nuevo Codigo de Materia", cod_nue_).onEnter([this] { findOld(); }),
                       readOut(
                           "", [this] { return nom_au1_; }, 40)
                           .named("nom_au1")},
                   label("Este proceso lo realiza solo cuando ya ha ejecutado la Relación Materia-Estudiante")
                       .note(),
                   Row{stretch,
                       button("Cambia Codigo", [this] { change(); }).onEnter([this] { testNew(); }).primary(),
                       closeButton()}});
    }

private:
    static Box codeBox(const QString& caption, QString& code)
    {
        return box(caption, {code, cod_mat}).mask("!9!99!9").width(8);
    }

    bool findOld()
    {
        const Record subject = subjects_.find({cod_ant_});
        nom_aux_ = subject ? subject[nom_mat] : "No existe Materia";
        if (!subject)
            oldCode_.focus();
        return static_cast<bool>(subject);
    }

    bool testNew()
    {
        // A new code is usable when it is filled in and no subject holds it. As cod_nue_ starts as
        // a copy of cod_ant_, going on without typing, say with B1A01 in both boxes, ends in
        // "Codigo ya existe".
        const Record holder = subjects_.find({cod_nue_});
        const bool usable = !holder && !cod_nue_.isEmpty();
        nom_au1_ = usable ? "Ok!" : holder[nom_mat];
        if (!usable) {
            run_.ui.stop(holder ? "Codigo ya existe" : "Falta el nuevo codigo");
            oldCode_.focus();
        }
        return usable;
    }

    void change()
    {
        if (!findOld() || !run_.ui.ask(cod_ant_ + " -> " + cod_nue_ + "\nSeguro de Cambiar ?"))
            return;
        // Another desktop may have changed either code while the question stood.
        if (!findOld() || !testNew())
            return;
        changeSubjectCode(run_.folder, cod_ant_, cod_nue_,
                          [this](const QString& num_mat) { run_.printLine("Procesando " + num_mat); });
        run_.ui.inform("Ok! proceo terminado");
        form_.close();
    }

    Run& run_;
    // Subjects with an empty code are left out, so an empty old code does not find one.
    View subjects_ = run_.select(tables::G_MATER, cod_mat != "", {cod_mat});
    // Starts as the code of the subject the view opens on. The declarations must keep their order,
    // because the new code and the box below read this one.
    QString cod_ant_ = subjects_[cod_mat];
    QString cod_nue_ = cod_ant_;
    QString nom_aux_ = ".....";
    QString nom_au1_ = ".....";
    Box oldCode_ = codeBox("Codigo Anterior de Materia", cod_ant_);
    Form form_{run_.ui, "mater_cambia", "Materias", {.closeBox = false}};
};

} // namespace

void filterBySubjectCode(Ui& ui, View& list, const QString& beginning)
{
    // Blanks around the text are cut off, so "B1 " still finds B1A01. The filter has to be set
    // first, since the emptied list is what tells that nothing matches.
    list.setFilter(startsWith(cod_mat, beginning.trimmed()));
    if (!list.empty())
        return;
    ui.stop("No existe filtro: " + beginning.trimmed());
    list.setFilter({});
}

void mater_ver(Run& run)
{
    SubjectsForm{run}.show();
}

void mater_cambia(Run& run)
{
    CodeChangeForm{run}.show();
}

void espec_ver(Run& run)
{
    using namespace espec;
    View specialties = run.select(tables::G_ESPEC, {}, {simbolo});
    // The campus box starts with the first campus, but the list stays unfiltered until one is
    // picked.
    QString ex_aux = run.open(tables::G_EXTEN).first()[cod_ext];
    QString campusName;
    const Grid list =
        grid(specialties,
             {column("Ext", cod_ext).mask("X").editable(), column("Simbolo", simbolo).editable(),
              column("Descripción (descrip)", descrip).editable(), column("Detalle", detalle).editable()});

    // The filter reads ex_aux, to which the campus box is bound, while the name comes from the
    // last cell of the picked row.
    const auto showCampus = [&](const ListRow& campus) {
        specialties.setFilter(cod_ext == ex_aux);
        campusName = campus.cells.last();
    };
    const auto add = [&] {
        // Read before the append, so that the new specialty starts with the symbol of the row the
        // user stood on. Its campus is 001: if the list is filtered to 002, the record would be
        // hidden, and bringIntoSight() lifts the filter.
        const QString symbol = specialties[simbolo];
        bringIntoSight(specialties, specialties.table().append([&](const Record& specialty) {
            specialty.set(simbolo, symbol);
            specialty.set(cod_ext, "001");
        }));
        list.focus(simbolo);
    };
    const auto remove = [&] {
        if (run.ui.confirm("Seguro de Eliminar Especialidad ?" + specialties[simbolo] + u' '
                           + specialties[descrip]))
            specialties.current().markDeleted();
    };
    const auto report = [&] { return Print{run, "espec", specialties}; };

    Form form{run.ui, "espec_ver", "Especialidades"};
    form.show(Column{
        list,
        Row{Group{"", Row{campusList(run, "Extensión / Sección :", {ex_aux, cod_ext}).onPick(showCampus),
                          readOut(
                              "", [&] { return campusName; }, 24)
                              .named("nom_ext"),
                          button("Reset", [&] { specialties.setFilter({}); })}},
            codeLegend("Simbolo", {{"D", "D=Bachillerato"}, {"1", "Curso"}, {"A", "Inicial Especialidad"}})},
        Row{button("Agregar", add), button("Borrar", remove).needsRow(list), stretch, printButtons(report),
            closeButton()}});
}

} // namespace tavorin
