/*
 * Shows the students in a browser with ordering, filters, column editing and the ways into the
 * edit forms, and in a smaller list for e-mail addresses. Both work through a StudentList, which
 * holds the view and the chosen class, and hand it back when the form closes. In the browser, the
 * quick and full edits first go through takeUpStudent(), which settles the order and row and
 * stamps the change. Deleting and changing class act on the current student directly.
 */
#include "students/screens/student_browser.h"

#include "core/rules/class_lists.h"
#include "core/rules/student.h"
#include "core/rules/tables/students.h"
#include "core/screens/printing.h"
#include "core/screens/school_controls.h"
#include "students/screens/student_edits.h"
#include "students/screens/student_list.h"

namespace tavorin {
namespace {

using namespace estno;

GridColumns browserColumns()
{
    return placementColumns() + GridColumns{column(sexo).mask("U").enterMovesDown(),
                                            column(veces),
                                            column(folio),
                                            column(fec_mat),
                                            column(fec_nac),
                                            column("Cédula", cedula).width(11),
                                            column("Reti", reti)};
}

class StudentBrowser {
public:
    // The sheet is kept by reference, so the function passed in has to outlive the browser.
    StudentBrowser(Run& run, const FullSheet& fullSheet) : run_{run}, fullSheet_{fullSheet} {}

    void show()
    {
        // The photo asks for the code through a function, so it can follow the current row instead
        // of the student on whom the form opened.
        const Item photo = photoBox(run_, [this] { return students_.current()[num_mat]; });
        form_.onClose([this] { students_.handBack(); });
        form_.show(Column{Row{search(), stretch, orders()}, list_.focus(),
                          Row{Column{actions(), columnEdits(), filters()}, photo}});
    }

private:
    Item search()
    {
        return surnameSearch("buscar:", ap_aux_, list_,
                             {{"apellido", [this] { students_.orderBy(byName()); }},
                              {"nombre", [this] {
                                   students_.orderBy({nombres, apellid});
                               }}});
    }

    Item orders()
    {
        const auto by = [this](const char* caption, const Order& order) {
            return button(caption, [this, order] { students_.orderBy(order); });
        };
        return Row{"Ordenar:",
                   by("Curso", {curso, paral, apellid, nombres}),
                   by("Num_mat", {num_mat}),
                   by("Apellidos", byName()),
                   by("Folio", {folio}),
                   by("Fecha", {fec_mat}),
                   by("Reset", {num_mat})};
    }

    Item filterOptions(int& chosen, const QStringList& captions, const std::vector<Condition>& filters)
    {
        // The number chosen is the index into `filters`, so captions and filters must stand in the
        // same order and count from 0: "No Mat." is 2 and gives !enrolled(). The lambda copies the
        // filters but refers to `chosen`, which is why the callers pass members.
        const auto filter = [this, &chosen, filters] { students_.filterBy(filters.at(chosen)); };
        return Row{Choice{chosen}.onChoose(filter).numbered(captions, 0)};
    }

    Item filters()
    {
        const Item byEnrolment =
            filterOptions(enrolmentChosen_, {"Todos", "Si Mat.", "No Mat."}, {{}, enrolled(), !enrolled()});
        // "Otros" takes in whatever is neither F nor M, so students with no sex entered turn up
        // there too.
        const Item bySex = filterOptions(sexChosen_, {"Todos", "Femenino", "Masculino", "Otros"},
                                         {{}, sexo == "F", sexo == "M", sexo != "F" && sexo != "M"});
        const auto showClass = [this] { students_.showClass(classOrder(run_.settings)); };
        return Group{"",
                     Row{classFilter(students_.chosen.cu_aux, students_.chosen.pa_aux, showClass), stretch,
                         captioned("Matrícula:", byEnrolment)},
                     Row{students_.campusFilter(), stretch, captioned("Sexo:", bySex)}};
    }

    Item columnEdits()
    {
        const auto opening = [this](const char* caption, const AnyField& field) {
            // The column is unlocked on request and then given the focus, so a stray key in the
            // list doesn't change these fields beforehand.
            return button(caption, [this, field] { list_.unlock(field).focus(field); });
        };
        return Row{"Modificar Columna", opening("Sexo", sexo), opening("Cédula", cedula),
                   opening("Folio", folio), opening("Fecha Matric.", fec_mat)};
    }

    Item actions()
    {
        // Ties each of these buttons to a row in the list, so the methods behind them can rely on
        // a current student.
        const auto onStudent = [this](const char* caption, void (StudentBrowser::*action)()) {
            return button(caption, [this, action] { (this->*action)(); }).needsRow(list_);
        };
        return Row{
            onStudent("Editar", &StudentBrowser::editQuickly).enabled(!run_.settings.isYes(it::bloqueo)),
            onStudent("Edita Todo", &StudentBrowser::editInFull).enabled(run_.account.isAdministrator()),
            onStudent("Curso Especialidad Paralelo", &StudentBrowser::editClass),
            onStudent("Elimina", &StudentBrowser::remove),
            stretch,
            previewButtons([this] { return report(); }),
            closeButton()};
    }

    Print report() { return Print{run_, "alumnos", students_.view()}.messageTimeout(10s); }

    Record takeUpStudent()
    {
        // The record is taken before the order changes, because the current row may then be
        // another student; goTo() brings the list back to him. The stamp is set before the edit
        // form opens, so it is there even if the user changes nothing.
        const Record student = students_.current();
        students_.orderByCode();
        students_.goTo(student);
        stampChange(run_, student);
        return student;
    }

    void editQuickly()
    {
        // Called for its effects alone: the quick edit gets the view, not the record, and so
        // stands on the row reached here.
        takeUpStudent();
        if (quickEdit_)
            quickEdit_->close();
        quickEdit_ = &f_e_mod(run_, form_, students_.view());
        quickEdit_->onClose([this] { quickEdit_ = nullptr; });
    }

    void editInFull() { fullSheet_(run_, takeUpStudent()); }

    void editClass()
    {
        // The account that matches supportCode edits the three class columns in the list itself.
        // The others get the form, and the course and parallel last shown there become those of
        // the class filter.
        if (run_.account.inicial == run_.configuration.supportCode)
            list_.unlock(curso).unlock(estno::espec).unlock(paral).focus(curso);
        else
            students_.chosen = f_e_edit(run_, students_.current(), students_.chosen);
    }

    void remove()
    {
        const Record student = students_.current();
        list_.focus();
        if (!run_.ui.ask("Seguro de Eliminar Alumno ?" + student[num_mat] + student[apellid], Answer::Yes))
            return;
        // Read again after the answer, so that enrolment is judged on the record as it now stands
        // and not as it was when the question appeared. An enrolled student isn't deleted.
        student.reload();
        if (enrolled()(student))
            return run_.ui.stop("Primero debe anular matricula");
        // The stamp goes on while the record is still undeleted.
        stampChange(run_, student);
        student.markDeleted();
    }

    Run& run_;
    const FullSheet& fullSheet_;
    // Has to stay above ap_aux_ and list_, which are initialised from it.
    StudentList students_{run_, {num_mat}};
    QString ap_aux_ = students_.current()[apellid].left(20);
    int enrolmentChosen_ = 0;
    int sexChosen_ = 0;
    // Null while no quick edit is open.
    Form* quickEdit_ = nullptr;

    Grid list_ = students_.grid(browserColumns()).visibleRows(18);
    Form form_{run_.ui, "f_e_ver", "Estudiantes"};
};

} // namespace

void f_e_ver(Run& run, const FullSheet& f_am_cr2)
{
    StudentBrowser{run, f_am_cr2}.show();
}

void f_e_email(Run& run)
{
    StudentList students{run, {}};
    GridColumns columns = placementColumns();
    columns.push_back(column("eMail", ema_e).editable().enterMovesDown());
    // Unlike the browser, this list passes enrolled() too, so picking a class leaves out those who
    // are not enrolled.
    const auto showClass = [&] { students.showClass(classOrder(run.settings), enrolled()); };

    Form form{run.ui, "f_e_email", "Estudiantes"};
    form.onClose([&] { students.handBack(); });
    form.show(Column{students.grid(columns).visibleRows(20),
                     Row{classFilter(students.chosen.cu_aux, students.chosen.pa_aux, showClass),
                         button("Reset", [&] { students.orderByCode(); }), stretch, students.campusFilter(),
                         stretch, closeButton()}});
}

} // namespace tavorin
