#include "listings/screens/student_query.h"

#include "core/rules/procedures.h"
#include "core/rules/student.h"
#include "core/rules/tables/grade_records.h"
#include "core/screens/school_controls.h"
#include "listings/rules/statistics.h"
#include "listings/rules/student_query.h"
#include "platform/base/dates.h"
#include "platform/forms/form.h"

namespace tavorin {
namespace {

using namespace estno;

View studentSet(Run& run, QueryMode mode)
{
    const Table students = run.open(tables::G_ESTNO);
    if (mode == QueryMode::Observations)
        return View{students, matri == Enrolment::Enrolled, {num_mat}};
    // A copy of this run's own, so that nothing done here reaches the table or another user.
    const Table copy = Table::inMemory(students.fields(), "g_estno");
    copy.appendFrom(students);
    return View{copy, {}, {apellid}};
}

void gradesOf(Run& run, const Record& student)
{
    using namespace mates;
    View grades{run.open(tables::G_MATES),
                mates::num_mat == student[estno::num_mat] && subg != SubjectGroup::Composite,
                {cod_mat}};
    const Record first = grades.at(0);
    const QString result = resultText(student);
    Form form{run.ui, "alu_notas", "Consultas"};
    const auto grade = [](const char* heading, const AnyField& field) {
        return column(heading, field).blankZero();
    };
    const auto count = grade;
    GridColumns columns{column("Asignaturas", nom_mat)};
    for (const Quimestre quimestre : quimestres) {
        columns.push_back(grade(quimestre == Quimestre::First ? "1Q" : "2Q", quimestreGrade(quimestre)));
        for (const Period period : partialsOf(quimestre))
            columns.push_back(grade(qPrintable("P" + QString::number(period.partial)), partial(period)));
        columns.push_back(grade("Ex", exam(quimestre)));
        columns.push_back(count("Inj", unjustified(quimestre)));
        columns.push_back(count("Just", justified(quimestre)));
    }
    const QString placement =
        first ? first[curso] + " " + first[estno::espec] + " " + first[paral] : QString{};
    form.show(Column{Row{readOut("Alumno", first[mates::num_mat], 10), readOut("", first[apellid], 30),
                         readOut("", first[nombres], 30)},
                     Row{readOut("", result, 16).named("apro_repro"), readOut("CEP:", placement, 7),
                         readOut("", first ? nivel_(run.settings, student) : QString{}, 40).named("nivel")},
                     grid(grades, columns).visibleRows(16), Row{stretch, closeButton()}});
}

class StudentQuery {
public:
    StudentQuery(Run& run, QueryMode mode) : run_{run}, set_{studentSet(run, mode)}
    {
        shown_ = set_.current();
    }

    void show()
    {
        Form form{run_.ui, "alu_consulta", "Consultas"};
        const Item notesButton = button("NOTAS", [this] { gradesOf(run_, shown_); }).enabledIf([this] {
            return shown_ && shown_[matri] == Enrolment::Enrolled;
        });
        form.show(
            Row{Column{searchBox(), list_},
                Column{Row{student(), Column{photoBox(run_, [this] { return shown_[num_mat]; }), stretch}},
                       Tabs{{"Origen y domicilio", Column{birthAndOrigin(), home()}},
                            {"Padres", parents()},
                            {"Observaciones", notes()}},
                       Row{stretch, notesButton, closeButton()}}});
    }

private:
    // Read-only, and always of the student shown, whatever the search has moved to.
    Binding shown(const AnyField& field)
    {
        return {field, [this, field] { return shown_.value(field); }, [](const Value&) {}};
    }
    Box view(const QString& caption, const AnyField& field) { return box(caption, shown(field)).readOnly(); }

    Binding stored(const AnyField& field)
    {
        return {field, [this, field] { return shown_.value(field); },
                [this, field](const Value& value) { shown_.setValue(field, value); }};
    }

    Item searchBox()
    {
        const auto seek = [this] { set_.seekPrefix(search_.trimmed()); };
        return box("Buscar Alumno", {search_, TextField{"buscar", 20, "!"}}).onTyping(seek);
    }

    Grid studentList()
    {
        const auto choose = [this](const Record& row) { showStudent(row); };
        return grid(set_, {column("Apellidos", apellid).width(18), column("Num_Mat", num_mat)})
            .onCellChange(choose)
            .onActivate(choose)
            .visibleRows(24);
    }

    void showStudent(const Record& student) { shown_ = student; }

    // Leaving the birth date seeks the search text again, and shows its first match.
    void refresh()
    {
        set_.seekPrefix(search_.trimmed());
        if (const Record found = set_.current())
            shown_ = found;
    }

    Item student()
    {
        const auto age = [this]() -> QString {
            const auto years = ageOn(shown_[fec_nac], run_.today(), 365.20_dec, 1);
            return years ? years->toString(1).rightJustified(4) : QString{};
        };
        return Group{
            "",
            Row{view("Alumno", num_mat), readOut(
                                             "", [this] { return enrolmentText(shown_); }, 15)
                                             .named("matriculado")},
            Row{view("Apellidos", apellid).width(20)},
            Row{view("Nombres", nombres).width(20)},
            Row{view("sexo", sexo), view("curso", curso), view("paral", paral), view("espec", estno::espec)},
            Row{readOut(
                    "", [this] { return nivel_(run_.settings, shown_); }, 40)
                    .named("nivel")},
            Row{view("FOLIO", folio).blankZero(),
                readOut(
                    "Fecha de Matrícula", [this] { return longDate(shown_[fec_mat]); }, 24)
                    .named("fec_mat")},
            Row{view("Cedula", cedula), readOut(
                                            "", [this] { return withdrawalText(shown_); }, 24)
                                            .named("retiro")},
            Row{box("Fecha  Nacimiento", {TextField{"fec_nac", 24},
                                          [this] { return longDate(shown_[fec_nac]); }, [](const Value&) {}})
                    .visited()
                    .onLeave([this] { refresh(); }),
                readOut("edad", age, 5).named("edad"), "años"}};
    }

    Item birthAndOrigin()
    {
        return Group{"", Row{view("Lugar", lug_nac), view("Provincia", provinc)},
                     Row{view("Nacionalidad", naciona)}, Row{view("Plantel que proviene", plantel).wide()}};
    }

    Item civilState(const Binding& binding, const QStringList& captions)
    {
        return Row{Choice{binding}.numbered(captions)};
    }

    Item parents()
    {
        return Group{
            "",
            Row{view("Padre", n_padre).wide(), view("Nacionalidad", nac_pad)},
            Row{view("Profesión", pro_pad), view("Celular", telefo_p)},
            civilState(stored(estado_p), {"Soltero", "Casado", "Divorciado", "Viudo", "Unión Libre"}),
            Row{view("Madre", n_madre).wide(), view("Nacionalidad", nac_mad)},
            Row{view("Profesión", pro_mad), view("Celular", telefo_m)},
            civilState(stored(estado_m), {"Soltera", "Casada", "Divorciada", "Viuda", "Unión Libre"}),
            captioned("Vive con",
                      civilState(stored(vivecon), {"Padres (ambos)", "Solo Mamá", "Solo Papá", "Otros"}))};
    }

    Item home()
    {
        return Group{"",
                     Row{view("Representa.", represe).wide()},
                     Row{view("Cedula", ced_rep), view("Celular", tel_rep)},
                     Row{view("Dirección", direcc1).width(36)},
                     Row{view("Dirección", direcc2).width(36)},
                     Row{view("Ciudad", ciudad), view("Parroquia", parroquia)},
                     Row{"Teléfono", view("Convencional", telefo1), view("Otro", telefo2)},
                     Row{view("Otro / Celular", telefo3), view("Celular", tel_est)}};
    }

    // Entering any of these fills an empty cross street with the address.
    Box note(const QString& caption, const AnyField& field)
    {
        return view(caption, field).visited().onEnter([this] {
            if (shown_)
                fillCrossStreet(shown_);
        });
    }

    Item notes()
    {
        return Group{"", Column{note("", observa).width(30), note("", observa1).width(30),
                                note("", observa2).width(30), note("Deporte", deporte1).width(20),
                                note("Arte", arte1).width(20), note("Hermano", hermano).width(20),
                                note("Email", email).width(40)}};
    }

    Run& run_;
    View set_;
    Record shown_;
    QString search_;
    const Grid list_ = studentList();
};

} // namespace

void alu_consulta(Run& run, QueryMode mode)
{
    StudentQuery{run, mode}.show();
}

} // namespace tavorin
