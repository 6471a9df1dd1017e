/*
 * Holds two ways to edit a student: a quick form beside the browser, bound to the browser's view,
 * and a form that changes course, specialty and parallel together. The quick form's boxes write to
 * the student's fields, except the code, which goes through a rules function that may refuse it.
 * The class form gathers its choices in members and stores them in one call when the user
 * confirms.
 */
#include "students/screens/student_edits.h"

#include "core/rules/course.h"
#include "core/rules/procedures.h"
#include "core/rules/subject_code.h"
#include "core/rules/tables/students.h"
#include "core/rules/tables/subjects.h"
#include "core/screens/school_controls.h"
#include "students/rules/student_edits.h"

namespace tavorin {
namespace {

class ClassEdit {
public:
    ClassEdit(Run& run, const Record& student, Context chosen)
        : run_{run}, student_{student}, chosen_{std::move(chosen)}
    {
        // Overwrites just the course and parallel; the rest of the caller's context goes back as
        // it came.
        chosen_.cu_aux = student[estno::curso];
        chosen_.pa_aux = student[estno::paral];
        // A student without a specialty gets the first one by symbol as standing_, only to give
        // offered() a record to go by; es_aux_ stays empty. If he has one that isn't found in the
        // table, the text keeps its initial form of course and code.
        if (es_aux_.isEmpty())
            standing_ = View{specialties_, {}, {espec::simbolo}}.current();
        else if (const Record own = specialtyOf(specialties_, student))
            take(own);
    }

    Context show()
    {
        // Built once, before the form is shown, so the heading keeps the class the student came
        // with while the boxes change.
        const QString placement =
            QString{"%1 \"%2\" %3"}.arg(nivel_(run_.settings, student_).trimmed(), chosen_.pa_aux, esp1_);
        form_.show(Column{Row{box("Num-Mat", {student_, estno::num_mat}).readOnly(),
                              box("Apellidos", {student_, estno::apellid}).readOnly(),
                              box("Nombres", {student_, estno::nombres}).readOnly()},
                          label(placement).heading(), course(), parallel(), specialty(),
                          Row{stretch, save_, closeButton()}});
        // Returned after "Grabar" and after a plain close alike, so the context follows the boxes
        // and not what was stored.
        return chosen_;
    }

private:
    Item course()
    {
        // The box and the picker share chosen_.cu_aux, so a typed code and a picked one end in the
        // same place.
        const Box code = box("Grado/Curso", {chosen_.cu_aux, estno::curso});
        const Choice picked = Choice{chosen_.cu_aux}.startsBlank().onChoose(code.focusing());
        return Column{coursePicker(picked, allCourses(), {{"P1", "1er. (P1)"}}), code};
    }

    Item parallel()
    {
        const Box letter = box("Paralelo", {chosen_.pa_aux, estno::paral});
        const Choice picked = Choice{chosen_.pa_aux}.onChoose(letter.focusing());
        return Row{letter, Row{picked.literal(QString{"A B C D E F G H I J K L M N O P"}.split(u' '))}};
    }

    Item specialty()
    {
        // A function and not a fixed list, because the specialties on offer depend on the course
        // now in the box.
        const auto rows = [this] { return rowsOf(offered(), {espec::simbolo, espec::descrip}); };
        const DropDown list =
            pickList("Especialidades", rows).dropsOnEntry().onPick([this](const ListRow& row) {
                take(offered().find({row.value}));
                save_.focus();
            });
        // standing_ is left alone, as offered() still needs it to tell whether campuses count.
        const auto clear = [this] { es_aux_ = esp1_ = {}; };
        return Row{readOut(
                       "Especialidad", [this] { return esp1_; }, 40),
                   list, button("Borrar Especialidad", clear)};
    }

    // A school that keeps its specialties without a campus offers them everywhere.
    View offered() const
    {
        // The one record in standing_ decides for the whole table: if its campus is blank, an
        // empty campus is passed on, otherwise the student's.
        const QString campus = standing_.isBlank(espec::cod_ext) ? QString{} : student_[estno::cod_ext];
        return specialtiesOffered(specialties_, chosen_.cu_aux, campus);
    }

    // Sets the three members together, so that the code to be stored, the text shown and the
    // record behind them agree. A code X with description Y is shown as "X: Y".
    void take(const Record& specialty)
    {
        standing_ = specialty;
        es_aux_ = specialtyOfSymbol(specialty[espec::simbolo]);
        esp1_ = es_aux_ + ": " + specialty[espec::descrip];
    }

    void save()
    {
        // Declining returns to the open form with the choices kept.
        if (!run_.ui.ask("Seguro de cambiar ?"))
            return;
        // The three values go in one call, in the order course, specialty, parallel. After "Borrar
        // Especialidad" the specialty passed is empty.
        changeClass(run_.folder, student_, {chosen_.cu_aux, es_aux_, chosen_.pa_aux});
        form_.close();
    }

    // Initialised in this order: es_aux_ reads student_, esp1_ reads both, and specialties_ reads
    // run_.
    Run& run_;
    Record student_;
    Context chosen_;
    QString es_aux_ = student_[estno::espec];
    QString esp1_ = student_[estno::curso] + es_aux_;
    Table specialties_ = run_.open(tables::G_ESPEC);
    Record standing_; // the specialty last chosen; without one, the first there is

    Button save_ = button("Grabar", [this] { save(); }).primary();
    Form form_{run_.ui, "f_e_edit", "Editar: Curso, Especialidad, Paralelo"};
};

} // namespace

Form& f_e_mod(Run& run, Form& browser, View& students)
{
    using namespace estno;
    // Bound to the view and not to one record, so the boxes follow the browser's current row.
    const auto field = [&](const QString& caption, const AnyField& which) {
        return box(caption, {students, which});
    };
    // Gives true only when changeStudentCode() returned no refusal; otherwise the user sees the
    // reason and the typed code isn't accepted.
    const auto changeCode = [&run, &students](const Value& code) {
        const auto refusal = changeStudentCode(run.folder, students.current(), code.text());
        if (refusal)
            run.ui.stop(*refusal);
        return !refusal;
    };

    // The form stays open after this function returns, so what its callbacks hold by reference,
    // `run` and `students`, has to outlive it.
    Form& form = Form::beside(browser, "f_e_mod", "Modifica Estudiante");
    form.show(Row{Column{field("Num_mat :", num_mat).mask("!").accepts(changeCode),
                         field("Apellidos :", apellid), field("Nombres :", nombres),
                         Row{field("Sexo :", sexo), label("F:Femenino M:Masculino").note()},
                         field("Matriculado :", matri).readOnly(), field("Veces :", veces),
                         field("Folio :", folio), withCalendar(run, field("Fecha Matricula :", fec_mat)),
                         withCalendar(run, field("Fecha nacimiento :", fec_nac)),
                         field("Lugar nacimiento :", lug_nac), field("Cod_ext :", cod_ext)},
                  Column{photoBox(run, [&students] { return students[num_mat]; }), stretch, closeButton()}});
    return form;
}

Context f_e_edit(Run& run, const Record& student, Context chosen)
{
    // Comes before ClassEdit is built, because its constructor and members copy the course,
    // parallel and specialty from the record.
    student.reload();
    return ClassEdit{run, student, std::move(chosen)}.show();
}

} // namespace tavorin
