/*
 * Shows the student table as a grid whose order and filter can be changed from several places. The
 * option buttons and the Espec. and Paral boxes only rewrite two texts, cu_aux and pa_aux; the
 * view changes when "Ordenado y Filtrado" parses both and applies them together. The three
 * fixed-order buttons skip the texts and set the view directly, and the typed lines filter or
 * alter the same view. Printing uses that view as it stands at the moment, in the chosen one of
 * three layouts.
 */
#include "viewers/screens/student_browser.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/all.h"
#include "core/screens/documents.h"
#include "platform/expressions/typed_query.h"
#include "viewers/rules/raw_tables.h"
#include "viewers/screens/typed_lines.h"

namespace tavorin {

namespace {

// A composed filter may grow longer than it was preset: its box cuts nothing.
const TextField composedText{"pa_aux", 254};
const TextField orderText{"cu_aux", 60};

// Indexed by the chosen form less one: forma 2 prints with listado_gen2.
const QStringList listLayouts{"listado_gen", "listado_gen2", "listado_gen3"};

GridColumns studentColumns(const Table& students)
{
    // Ext and the four columns added last name their fields directly; those between are looked up
    // by name in the table and go through rawColumn.
    GridColumns columns{column("Ext", estno::cod_ext).width(4)};
    QStringList names{"num_mat", "apellid", "nombres", "curso", "espec",
                      "paral",   "matri",   "mat_ord", "veces", "sexo"};
    // Gives pri2 to pri7, and the next loop nota1 to nota8: the two series do not cover the same
    // numbers.
    for (int year = 2; year <= 7; ++year)
        names << "pri" + QString::number(year);
    for (int year = 1; year <= 8; ++year)
        names << "nota" + QString::number(year);
    names << "not_def"
          << "folio"
          << "reti"
          << "fec_ret"
          << "ap_re"
          << "pro_gra";
    for (const AnyField& field : fieldsNamed(students, names))
        columns.push_back(rawColumn(field));
    columns.push_back(column("Fec_mat", estno::fec_mat));
    columns.push_back(column("Mat_condic", estno::mat_condic));
    columns.push_back(column("Fec_cambio", estno::fec_cambio));
    columns.push_back(column("Ini_cambio", estno::ini_cambio));
    return columns;
}

} // namespace

// The boxes, options and lambdas refer to the locals below, so these must live as long as the form
// does.
void f_lis_gen(Run& run)
{
    QString cu_aux = "apellid+nombres";
    QString pa_aux = "curso='D1'.and.espec='A'.and.matri='S'";
    QString es_aux;
    QString para_aux;
    QString course = "B1";
    int orderKind = 1;
    int forma = 1;
    const bool support = run.account.inicial == run.configuration.supportCode;

    View students = run.select(tables::G_ESTNO, {}, {estno::num_mat});
    GridColumns columns;
    // Only the support account gets the pointer and the deletion flag, and the flag is for reading
    // alone here: its predicate answers false for each record.
    if (support)
        columns = {markerColumn(students), deletedColumn(students, [] { return false; })};
    for (const GridColumn& shown : studentColumns(students.table()))
        columns.push_back(shown);
    const Grid list = grid(students, columns).compact().visibleRows(22);

    // After a filter without matches: the students enrolled this year, by code.
    const auto fallback = [&] {
        // The condition goes too, because compose may have just set one that matches nothing.
        students.setCondition({});
        students.setOrder({estno::num_mat});
        students.setFilter(enrolled());
    };
    TypedLines typed{run, students, list, fallback};

    // Makes the action for a button. The order is captured by value, since the parameter is gone
    // by the time the button is pressed; the view is captured by reference. A composed condition
    // is dropped, so the order applies without it.
    const auto fixedOrder = [&](Order order) {
        return list.focusingAfter([&students, order] {
            students.setCondition({});
            students.setOrder(order);
            students.goToRow(0);
        });
    };
    // Does nothing while either text is blank. Both texts are parsed before the view is touched,
    // so a refusal of one never leaves the other half applied.
    const auto compose = [&] {
        if (cu_aux.trimmed().isEmpty() || pa_aux.trimmed().isEmpty())
            return;
        const Typed<Order> order = typedOrder(cu_aux, students.table());
        const Typed<Condition> where = typedFilter(pa_aux, students.table());
        // When both texts are refused, the message is the one about the order.
        if (!order.value || !where.value)
            return run.ui.stop(order.value ? where.refusal : order.refusal);
        students.setCondition(*where.value);
        students.setOrder(*order.value);
        // Whether something matches is known only after the condition is set, so the view is
        // changed first and brought back by fallback if it turns out empty.
        if (students.empty()) {
            run.ui.stop("No existe filtro : " + cu_aux + " " + pa_aux, std::chrono::seconds{5});
            fallback();
        }
        students.goToRow(0);
    };
    // Replaces the whole filter text, so a parallel or anything typed into the box by hand is lost
    // and has to be entered again.
    const auto rewriteCourse = [&] { pa_aux = courseCondition(course, es_aux); };

    const auto report = [&] {
        // The heading's class comes from the current record, not from the course option: curso D1
        // with espec A looks for the specialty D1A, and two blanks stand in when there is none.
        const Record current = students.current();
        const QString esp_aux = current[estno::curso] + current[estno::espec];
        const Record specialty = run.open(tables::G_ESPEC).first(espec::simbolo == esp_aux);
        run.restoreSettings();
        return StudentDocument{.context = run.context,
                               .esp_aux = esp_aux,
                               .des_aux = specialty ? specialty[espec::descrip] : QString{"  "}}
            .print(run, listLayouts[forma - 1], students);
    };

    // Changes the text only; the rows keep their order until the compose button is pressed.
    const Choice orders = Choice{orderKind}.onChoose(
        [&] { cu_aux = orderKind == 1 ? "apellid+nombres" : "sexo+apellid+nombres"; });
    const Choice courses = Choice{course}.onChoose(rewriteCourse);
    const Choice kinds{forma};
    Form form{run.ui, "f_lis_gen", "Listado General (G_estno.dbf)", {.maximised = true}};
    form.show(Column{
        Row{Group{"Ordenado por", Row{button("Curso", fixedOrder({estno::curso, estno::paral, estno::apellid,
                                                                  estno::nombres})),
                                      button("Num_mat", fixedOrder({estno::num_mat})),
                                      button("Apellid + Nombres", fixedOrder(byName()))}},
            Group{"", label("Ordena por el primer cuadro y deja los registros que cumplen el segundo").note(),
                  Row{box("Ordenado por", {cu_aux, orderText}).width(40).named("cu_aux"),
                      label("cu_aux").note()},
                  Row{box("Filtrado por", {pa_aux, composedText}).width(40).named("pa_aux"),
                      label("pa_aux").note()},
                  button("Ordenado y Filtrado", compose)},
            stretch},
        Row{Group{"",
                  Row{orders.option("Apellidos + Nombres", 1), orders.option("Sexo + Apellid + Nombres", 2)}},
            stretch},
        Row{Group{"",
                  Row{courses.option("Octavo", QString{"B1"}), courses.option("Noveno", QString{"B2"}),
                      courses.option("Décimo", QString{"B3"}), courses.option("1ro. Bach.", QString{"D1"}),
                      courses.option("2do. Bach.", QString{"D2"}),
                      courses.option("3ro. Bach.", QString{"D3"})}},
            box("Espec.:", {es_aux, estno::espec}).mask("U").named("es_aux").onLeave(rewriteCourse),
            box("Paral:", {para_aux, estno::paral}).mask("U").named("para_aux").onLeave([&] {
                // Starts from the present text instead of rebuilding it from the course, so the
                // parallel has to come after the course and the specialty.
                pa_aux = withParallel(pa_aux, para_aux);
            }),
            stretch},
        Row{typed.filterLine(), typed.commandLine(), stretch}, list,
        Row{Group{"", Row{kinds.numbered({"forma 1", "forma 2", "forma 3"})}},
            previewButtons([&] { return report(); }), stretch, closeButton()}});
}

} // namespace tavorin
