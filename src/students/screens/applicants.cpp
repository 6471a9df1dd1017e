/*
 * Runs the applicants' screen: a list with its class, payment and order controls, the buttons that
 * add, edit and delete, and the print, spreadsheet and student-check outputs. One object holds a
 * single view of the table, and its controls work on that view, so the print and the export
 * receive the view as the last control left it. Payment sets a filter, while a class sets a
 * condition together with an order. The chosen class is kept in a copy of the run's context and
 * written back when the form closes.
 */
#include "students/screens/applicants.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/applicants.h"
#include "core/screens/documents.h"
#include "core/screens/school_controls.h"
#include "core/screens/spreadsheets.h"
#include "platform/forms/batch.h"
#include "students/rules/applicants.h"
#include "students/screens/applicant_form.h"

namespace tavorin {
namespace {

using namespace inscrip;

class Applicants {
public:
    explicit Applicants(Run& run) : run_{run}
    {
        // The boxes start on B1 and A whatever class the context held. As show() hands chosen_
        // back on closing, the run's class becomes B1 A even when the user picks nothing.
        chosen_.cu_aux = "B1";
        chosen_.pa_aux = "A";
    }

    void show()
    {
        form_.onClose([this] { run_.context = chosen_; });
        form_.show(Column{Row{paymentFilter(), stretch, orders()}, list_.focus(), edits(), outputs()});
    }

private:
    Item paymentFilter()
    {
        const Choice payment = Choice{payment_}.onChoose(
            [this] { applicants_.setFilter(payment_ == u"Todos" ? Condition{} : pago == payment_); });
        return Row{payment.literal({"Todos", "PAGADO", "COBRAR", "ESPERA"})};
    }

    Item orders()
    {
        const auto by = [this](const char* caption, const Order& order) {
            return button(caption, [this, order] { orderBy(order); });
        };
        // "Quitar" sets the same order as "Num_ins". These buttons leave the second argument of
        // orderBy() empty, so each also drops the class condition.
        return Row{"Ordenar", by("Num_ins", {num_ins}), by("Apellidos", byName()),
                   by("Curso", {curso, paral, apellid, nombres}), by("Quitar", {num_ins})};
    }

    Item edits()
    {
        return Row{button("Agregar", [this] { add(); }).primary(),
                   button("Modificar", [this] { f_inscrip1(run_, applicants_.current()); }).needsRow(list_),
                   button("Eliminar", [this] { remove(); }).needsRow(list_), stretch,
                   classFilter(
                       chosen_.cu_aux, chosen_.pa_aux, [this] { showClass(); }, "Curso:", "Paralelo:")};
    }

    Item outputs()
    {
        return Row{Row{Choice{layout_}.literal({"nom_ins", "nom_ins1"})},
                   printButtons([this] { return report(); }),
                   stretch,
                   button("Chequea Matriculados", [this] { checkStudents(); }),
                   button("Enviar", [this] { exportAndClose(); }),
                   closeButton()};
    }

    // The condition is replaced even when the caller gives none: after showClass(), a call with an
    // order alone brings back the applicants of the other classes. The payment filter isn't
    // touched here.
    void orderBy(Order order, Condition among = {})
    {
        applicants_.setCondition(std::move(among));
        applicants_.setOrder(std::move(order));
    }

    void showClass()
    {
        // A class without rows is reported and then undone by the second orderBy(), so the user
        // isn't left with an empty condition. chosen_ still holds the course that was not found.
        orderBy(byName(), inCourseOrClass(chosen_.cu_aux, chosen_.pa_aux));
        if (!applicants_.empty())
            return;
        run_.ui.stop("No existe curso : " + chosen_.cu_aux, 5s);
        orderBy({num_ins});
    }

    void add()
    {
        // Lifts the class condition first, since the new applicant need not belong to the class on
        // show.
        orderBy({num_ins});
        const Record applicant = addApplicant(run_);
        if (!applicant)
            return run_.ui.stop("El número de inscripción no puede pasar de 9999");
        f_inscrip1(run_, applicant);
        // A negative row means that the view doesn't hold the applicant, as when the payment
        // filter leaves him out; the list then stays where it is.
        if (applicants_.rowOf(applicant) >= 0)
            applicants_.goTo(applicant);
    }

    void remove()
    {
        if (run_.ui.prompt({.text = "Seguro de Eliminar Alumno ? " + applicants_[apellid],
                            .buttons = Buttons::OkCancel,
                            .preselected = Answer::Yes}))
            applicants_.current().markDeleted();
        list_.focus();
    }

    Print report() { return applicantList(run_, layout_, payment_, applicants_); }

    void checkStudents()
    {
        runBatch(run_.ui, {.work = [this](Progress& progress) {
                     markExistingStudents(applicants_, run_.open(tables::G_ESTNO), progress);
                 }});
    }

    void exportAndClose()
    {
        // Declared outside the inner block because the batch fills it and showWorkbook() needs it
        // later. The block ends the waiting message before the workbook is shown.
        Workbook book;
        {
            const Waiting waiting{run_.ui, "Un momento por favor, exportando a Excel...!"};
            runBatch(run_.ui, {.work = [&](Progress& progress) {
                         book = applicantsWorkbook(run_.settings, applicants_, progress);
                     }});
        }
        showWorkbook(run_, book, "inscripciones");
        form_.close();
    }

    // The order of these members matters: chosen_ and applicants_ are initialised from run_, and
    // list_ from applicants_.
    Run& run_;
    Context chosen_ = run_.context; // handed back as the screen closes
    View applicants_ = run_.select(tables::G_INSCRIP, {}, {num_ins});
    QString payment_ = "Todos";
    QString layout_ = "nom_ins";

    Grid list_ =
        grid(applicants_,
             {column("Num_Ins", num_ins), column("Cédula", cedula), column("Apellidos", apellid),
              column("Nombres", nombres), column(curso), column(paral), column(sexo), column(fec_nac),
              column("Pago", pago).width(8), column("Hno.", hno), column("Matri", matri)})
            .visibleRows(18);
    Form form_{run_.ui, "f_inscrip", "Inscripciones"};
};

} // namespace

void f_inscrip(Run& run)
{
    Applicants{run}.show();
}

Print applicantList(Run& run, const QString& layout, const QString& payment, const View& applicants)
{
    // The list is headed by another word than the stored one: "PAGADO" prints as "Talento". A
    // payment text that isn't a key here gives an empty heading, because a lookup in a const QHash
    // returns a default value.
    static const QHash<QString, QString> headings{
        {"Todos", "Total"}, {"PAGADO", "Talento"}, {"COBRAR", "Normal"}, {"ESPERA", "Espera"}};
    return ClassList{.tal_aux = headings[payment]}.print(run, layout, applicants);
}

} // namespace tavorin
