/*
 * Shows the students who are not enrolled and enrols them one by one or all the marked ones
 * together, without giving a folio. The list screen owns the view, the date and the filter; for a
 * single student it opens a second form, which works on his record and answers whether he was
 * enrolled. The single way passes through placementRefusal(), the batch does not. Both use the
 * date in the list screen's box.
 */
#include "enrolment/screens/automatic_enrolment.h"

#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/tables/students.h"
#include "core/rules/tables/subjects.h"
#include "core/screens/school_controls.h"
#include "enrolment/rules/placement.h"
#include "enrolment/screens/enrolment_controls.h"
#include "platform/forms/batch.h"
#include "students/screens/person_controls.h"

namespace tavorin {
namespace {

using namespace estno;

constexpr auto caption = "Matrícula Automática";

// The form for one student. Its boxes are bound to `student_` itself, so the checks read the
// record, whereas the type sits in `mat_ord_` and reaches the record through enrolDirectly().
class OneStudent {
public:
    OneStudent(Run& run, const Record& student, QDate f_mat) : run_{run}, student_{student}, f_mat_{f_mat} {}

    // Answers whether he was enrolled.
    bool show()
    {
        form_.show(Column{Row{person(), stretch, photoBox(run_, student_[num_mat])}, course(), placement(),
                          enrolmentTypePicker(mat_ord_),
                          withCampusName(run_, campusList(run_, "Extensión:", {student_, cod_ext})),
                          Row{label("El folio se quedará almacenado solo cuando termine su matrícula").note(),
                              stretch, button(" Matricular", [this] { enrol(); }).primary(), closeButton()}});
        // Read after the form has closed; it stays false when the user leaves without enrolling.
        return enrolled_;
    }

private:
    Item person()
    {
        return Column{box("Número de Matrícula :", {student_, num_mat}).readOnly(),
                      box("Apellidos :", {student_, apellid}).readOnly(),
                      box("Nombres :", {student_, nombres}).readOnly(), sexBox(run_.ui, student_, "M"),
                      course_.onLeave([this] { testCourse(); })};
    }

    Item course()
    {
        const Choice picked = Choice{{student_, curso}}.onChoose(course_.focusing());
        if (student_[curso] == u"P0")
            picked.startsBlank();
        return coursePicker(picked, courses_);
    }

    Item placement()
    {
        // Passed as a function, so the name can be worked out again after the course or the
        // specialty changes.
        const auto specialty = [this] { return specialtyName(specialties_, student_); };
        return Group{"Matrícula",
                     Row{box("Paralelo :", {student_, paral}),
                         box("Especialidad :", {student_, estno::espec}),
                         readOut("", specialty, 36).wide().named("esp1")},
                     timesBox(student_)};
    }

    void testCourse()
    {
        const QString code = student_[curso];
        if (code.isEmpty() || courses_.contains(code))
            return;
        // The complaint comes for any code outside the list, but the focus returns only when the
        // code is neither primary nor secondary. The user may thus leave the box with a doubtful
        // code, and enrol() still has placementRefusal() to stop him.
        complainOfCourse(run_.ui, code);
        if (!isPrimary(code) && !isSecondary(code))
            course_.focus();
    }

    void enrol()
    {
        // A refusal leaves the form open and the enrolment unwritten, so the user can correct the
        // box and try again.
        if (const auto refusal = placementRefusal(specialties_, student_))
            return run_.ui.stop(*refusal);
        enrolDirectly(run_, student_, mat_ord_, f_mat_);
        enrolled_ = true;
        run_.ui.prompt({.text = "Matricula procesada", .timeout = 2s});
        form_.close();
    }

    // The order of these members matters: the initialisers further down read `run_` and
    // `student_`, and the form's box for the course needs both.
    Run& run_;
    Record student_;
    QDate f_mat_;
    Table specialties_ = run_.open(tables::G_ESPEC);
    QStringList courses_ = coursesBetween("P1", "D3") << "P0";
    QString mat_ord_ = enrolmentTypeOf(student_);
    bool enrolled_ = false;

    Box course_ = box("Grado/Curso :", {student_, curso});
    Form form_{run_.ui, "matri_auto1", caption, {.closeBox = false}};
};

// The list screen. One view, `students_`, feeds the grid, the search and the buttons; the filters
// replace its condition and order rather than build another view.
class AutomaticEnrolment {
public:
    explicit AutomaticEnrolment(Run& run) : run_{run} {}

    void show()
    {
        // Registered before the form is shown, so that the class chosen here is handed back
        // however the form is closed.
        form_.onClose([this] { run_.context = chosen_; });
        const auto filter = [this] {
            // When showClass() answers false, the list falls back to everyone who is waiting, by
            // name.
            if (!showClass(run_.ui, students_, chosen_.cu_aux, chosen_.pa_aux, byName(), !enrolled()))
                listWaiting(byName());
        };
        const SearchButton search{"busca", [this] { listWaiting(byName()); }};
        form_.show(Column{label("Proceso para Matricula Automatica de los estudiantes que van desde 2do "
                                "Grado a 3ro de Bachillerato")
                              .heading(),
                          Row{orders(), stretch, states()},
                          Row{classFilter(chosen_.cu_aux, chosen_.pa_aux, filter, "año :", "paral :"),
                              stretch, surnameSearch("buscar Apellido:", ap_aux_, list_, {search})},
                          list_.onRowChange([this](const Record&) { moved_ = true; }).focus(), enrolment(),
                          Row{stretch, closeButton()}});
    }

private:
    void list(Condition who, Order order)
    {
        students_.setCondition(std::move(who));
        students_.setOrder(std::move(order));
    }

    void listWaiting(Order order) { list(!enrolled(), std::move(order)); }

    Item orders()
    {
        const auto by = [this](const char* name, const Order& order) {
            // `order` is captured by value, because the button runs long after orders() has
            // returned.
            return button(name, [this, order] { listWaiting(order); });
        };
        return Row{"Ordenar:", by("Curso+Paral", {curso, paral, apellid, nombres}), by("Num_mat", {num_mat}),
                   by("Apellid+Nombres", byName()), by("Quitar filtro", byName())};
    }

    Item states()
    {
        const Choice state = Choice{showsEnrolled_}.onChoose(
            [this] { list(showsEnrolled_ ? enrolled() : !enrolled(), byName()); });
        return Row{state.option("NO Matriculados", false), state.option("SI Matriculados", true)};
    }

    Item enrolment()
    {
        const auto oneCaption = [this] {
            // The code appears on the button only after the user has moved through the list:
            // "Matricular: 2030-0017" instead of " Matricular".
            return moved_ && students_.current() ? "Matricular: " + students_[num_mat] : " Matricular";
        };
        return Group{"",
                     Row{withCalendar(run_, box("Fecha de Matricula", {f_mat_, fec_mat})), stretch,
                         button(oneCaption, [this] { enrolOne(); })
                             .named("matricular")
                             .primary()
                             .needsRow(list_)
                             .enabledIf([this] { return !showsEnrolled_; })},
                     Row{"Matricular a todos los estudiantes que Mat_Auto=SI", stretch,
                         button(" Matricular Mat_Auto=SI", [this] { enrolMarked(); })}};
    }

    void enrolOne()
    {
        const Record student = students_.current();
        // Taken before the form opens, because once enrolled the student no longer meets the
        // list's condition and the rows after him may move up.
        const Record next = students_.at(students_.currentRow() + 1);
        // The list may be older than the table, so the form starts from what is stored now.
        student.reload();
        // The form must come first in this test. With `next` in front, the last student of the
        // list, who has none after him, could not be enrolled.
        if (OneStudent{run_, student, f_mat_}.show() && next)
            students_.goTo(next);
        list_.focus(apellid);
    }

    void enrolMarked()
    {
        const auto work = [this](Progress& progress) {
            // This changes what the grid shows, including marked students already enrolled. Whom
            // to enrol is decided by enrolMarkedStudents() with a selection of its own.
            list(markedForAutomaticEnrolment(), {curso});
            enrolMarkedStudents(run_, f_mat_, progress);
        };
        runBatch(run_.ui, {.question = "Seguro de Procesar a todos los estudiantes ?", .work = work});
    }

    Run& run_;
    Context chosen_ = run_.context; // handed back as the screen closes
    // Declared before the grid, which is built on it.
    View students_ = run_.select(tables::G_ESTNO, !enrolled(), byName());
    QString ap_aux_;
    // Starts as today and can be changed in the box; each enrolment takes the value that stands
    // there when it begins.
    QDate f_mat_ = run_.today();
    // While true, the button for enrolling a single student is disabled.
    bool showsEnrolled_ = false;
    bool moved_ = false;

    Grid list_ = grid(students_, {column(num_mat), column("Apellid", apellid), column("Nombres", nombres),
                                  column(curso), column(estno::espec), column(paral), column(matri),
                                  column(veces).blankZero(), column("Mat Auto", mat_auto)});
    Form form_{run_.ui, "matri_auto", caption};
};

} // namespace

void matri_auto(Run& run)
{
    // Without the permission the screen is not even built, so no table is opened for it.
    if (mayEnrol(run))
        AutomaticEnrolment{run}.show();
}

} // namespace tavorin
