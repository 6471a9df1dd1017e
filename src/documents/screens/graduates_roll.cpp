/*
 * Keeps the roll of graduates in a table of its own and lets one desktop at a time edit, number,
 * date and print it and write it back to the student records. takeRoll opens and locks the table,
 * and its result must be held for as long as editRoll runs. The editor's actions share one view of
 * that table, and the print values sit in one RollPrint that the print dialog edits in place.
 * Apart from emptying the whole table, a row is removed in two steps: it is marked first, and
 * leaves when the table is packed.
 */
#include "documents/screens/graduates_roll.h"

#include "core/rules/class_lists.h"
#include "core/screens/documents.h"
#include "core/screens/printing.h"
#include "documents/rules/graduation.h"
#include "documents/rules/year_end_documents.h"
#include "documents/screens/graduation.h"
#include "platform/forms/form.h"
#include "platform/tables/change_each.h"

namespace tavorin {

using namespace nogra;

// There are two ways in: an existing table is opened with tryOpen, a missing one is created.
// Failing to open and failing to lock both fall through to the same message and an empty result.
// On success the lock moves into the HeldRoll, so it lasts as long as the caller keeps that
// object.
std::optional<HeldRoll> takeRoll(Run& run)
{
    if (std::optional<Table> table = run.folder.has(tables::G_NO_GRA)
                                         ? run.folder.tryOpen(tables::G_NO_GRA)
                                         : run.folder.openOrCreate(tables::G_NO_GRA)) {
        if (Exclusive held{*table})
            return HeldRoll{*table, std::move(held)};
    }
    run.ui.stop("La nómina de graduados está abierta en otro equipo.\nIntente cuando la cierren.");
    return std::nullopt;
}

namespace {

QString countQuestion(const Table& roll, const QString& question)
{
    // The count is padded on the left to ten places: 35 records give eight spaces and "35".
    return "G_NO_GRA.dbf:" + QString::number(roll.recordCount()).rightJustified(10) + '\n' + question;
}

bool askAboutRecords(Run& run, const Table& roll, const QString& question)
{
    return run.ui.prompt(
        {.text = countQuestion(roll, question), .icon = Icon::Question, .buttons = Buttons::YesNo});
}

// What the print dialog prints with; the initials are a copy for this print.
struct RollPrint {
    int form = 0;
    int n_g_ho = 1;
    int n_g_de = 1;
    QString n_g_ti = QString{"BACHILLER"}.leftJustified(50);
    QString n_g_tt = QString{"EN CIENCIAS"}.leftJustified(50);
    QString n_g_es;
    QString fechita;
    QString initials;
};

Print rollReport(Run& run, const View& rows, const RollPrint& print)
{
    const GraduationDocument roll{.n_g_ho = print.n_g_ho,
                                  .n_g_de = print.n_g_de,
                                  .n_g_ti = print.n_g_ti,
                                  .n_g_tt = print.n_g_tt,
                                  .n_g_es = print.n_g_es,
                                  .ini_aux = print.initials,
                                  .fechita = print.fechita};
    // The editor shows marked rows so that they can be unmarked; this condition keeps them off the
    // paper.
    return roll.print(run, print.form == 0 ? "nom_grad" : "nom_gradc", rows)
        .where([](const Record& row) { return !row.isDeleted(); })
        .messageTimeout(10s);
}

// print belongs to editRoll and is taken by reference, so what is typed here is still there the
// next time this dialog opens from the same editor.
void acta_nom1(Run& run, const View& rows, RollPrint& print)
{
    const auto report = [&] { return rollReport(run, rows, print); };
    Form form{run.ui, "acta_nom1", "Nomina de Graduados"};
    const Choice layout{print.form};
    form.show(Column{Row{layout.option("Forma 1", 0), layout.option("Forma 2", 1), stretch},
                     Row{box("Hoja", {print.n_g_ho, IntField{"n_g_ho", 4}}),
                         box("de", {print.n_g_de, IntField{"n_g_de", 4}}), stretch},
                     box("Titulo", {print.n_g_ti, TextField{"n_g_ti", 50, "!"}}),
                     box("Tipo de Titulo", {print.n_g_tt, TextField{"n_g_tt", 40, "!"}}),
                     box("Especialización", {print.n_g_es, TextField{"n_g_es", 50, "!"}}),
                     box("Fecha", {print.fechita, TextField{"fechita", 60}}),
                     box("Iniciales", {print.initials, TextField{"ini_aux", 4, "!"}}),
                     Row{button("Imprimir",
                                [&] {
                                    report().print();
                                    form.close();
                                })
                             .primary(),
                         button("mod", [&] { report().design(); }), stretch, closeButton()}});
}

} // namespace

Print rollSample(Run& run, const QString& layout)
{
    const View graduates = run.select(tables::G_ESTNO, graduating(),
                                      {estno::curso, estno::paral, estno::apellid, estno::nombres});
    const View rows{rollOf(graduates), {}, {apellid}};
    changeEach(rows, writeGradeInWords);
    // The specialty comes from the first graduate in class order, not from the first row of the
    // roll, which is sorted by surname.
    const RollPrint print{.form = layout == "nom_gradc" ? 1 : 0,
                          .n_g_es = specialtyDescription(run, graduates.at(0)).leftJustified(50),
                          .fechita = run.fechita,
                          .initials = run.account.inicial};
    return rollReport(run, rows, print);
}

void editRoll(Run& run, HeldRoll& roll, const RollEditing& editing)
{
    View rows{roll.table, {}, editing.order};
    // Marked rows stay in the list, so the check box can take the mark off again until a pack
    // removes them.
    rows.showDeleted(true);
    int ini_acta = 1;
    QDate fe_aux = run.today();
    QDate fec_aux = rows.at(0)[fec_gra];
    // Goes up with the first added row and is not lowered again: from then on the columns that
    // depend on it can be edited in the existing rows too.
    bool added = false;
    int order = -1;
    RollPrint print{.n_g_es = editing.n_g_es, .fechita = run.fechita, .initials = run.account.inicial};
    changeEach(rows, writeGradeInWords);

    const auto whenAdded = [&] { return added; };
    const Grid list =
        grid(rows,
             {column("Marca de borrado", BoolField{"borrado"},
                     [](const Record& row) { return row.isDeleted(); })
                  .checkBox()
                  .storedBy([](const Record& row, const Value& on) {
                      on.flag() ? row.markDeleted() : row.recall();
                  }),
              column("acta", n_acta).editable(), column("apellid", apellid).width(20).editableIf(whenAdded),
              column("nombres", nombres).width(20).editableIf(whenAdded),
              column("sex", sexo).editableIf(whenAdded), column("fecha", fec_gra).editable(),
              column("cedula", cedula).editable(), column("nota", not_def).mask("99.99").editable(),
              column("nota_letras", nota_l).width(30).editableIf(whenAdded),
              column("c/e/p", cep).editableIf(whenAdded)})
            .onCellChange(writeGradeInWords);

    const Order byEspec{espec, apellid, nombres};
    // The option numbers below are positions in this array, so both must change together. order
    // starts at -1, which no option has, and is used as an index only after a choice.
    const std::array<Order, 4> orders{Order{apellid, nombres}, Order{cep, apellid, nombres},
                                      Order{sexo, apellid, nombres}, byEspec};
    const Choice orderChoice = Choice{order}.startsBlank().onChoose([&] { rows.setOrder(orders[order]); });
    const auto back = list.focusing();
    // numberActs gets the rows as they are sorted at this moment, hence the reminder to sort
    // first.
    const auto numberThem = [&] {
        if (!run.ui.prompt({.text = "Debe 1ro. ordenar\nSeguro de numerar ?",
                            .icon = Icon::Question,
                            .buttons = Buttons::YesNo}))
            return;
        numberActs(rows, ini_acta);
        rows.goToRow(0);
        back();
    };
    const auto dateThem = [&] {
        if (!run.ui.ask("Seguro de Actualizar todas las fechas?"))
            return;
        changeEach(rows, [&](const Record& row) { row.set(fec_gra, fe_aux); });
        rows.goToRow(0);
    };
    const auto removeDated = [&] {
        if (!askAboutRecords(run, roll.table, "Seguro de Quitar con fecha?"))
            return;
        // Marks the rows of that date, then packs. Rows ticked by hand before are still marked at
        // that point and leave the table with them.
        changeEach(rows, [&](const Record& row) {
            if (row[fec_gra] == fec_aux)
                row.markDeleted();
        });
        roll.table.pack();
    };
    const auto addBlank = [&] {
        // Set before the append, so the columns that depend on it can already be edited when the
        // focus reaches the new row.
        added = true;
        list.append([&](const Record& row) {
            row.set(n_acta, "000");
            row.set(fec_gra, run.today());
        });
        list.focus(n_acta);
    };
    // zap takes out all the rows at once, marked or not, without the marking step.
    const auto empty = [&] {
        if (askAboutRecords(run, roll.table, "Seguro de Eliminar todos los registros?"))
            roll.table.zap();
    };
    const auto removeMarked = [&] {
        if (askAboutRecords(run, roll.table, "Seguro de Eliminar registros marcados?"))
            roll.table.pack();
    };
    const auto save = [&] {
        // From the menu no student list is open: then every student may be reached.
        if (editing.students)
            writeBackToStudents(rows, *editing.students);
        else
            writeBackToStudents(rows, run.select(tables::G_ESTNO));
        rows.goToRow(0);
        run.ui.inform("Ok, grabado el No. de acta", 3s);
    };

    Form form{run.ui, "acta_nom", "Nomina de graduados"};
    form.show(Column{
        Row{label("Ordenado Por:"), orderChoice.option("Apellidos", 0),
            orderChoice.option("Espec+Paral+Apellido", 1), orderChoice.option("Sexo+Apellido", 2),
            orderChoice.option("Espec+Apellido", 3), stretch},
        list.visibleRows(16),
        Row{button("Numerar Actas", numberThem), box("Inicio", {ini_acta, IntField{"ini_acta", 4}}),
            box("Fecha  dd/mm/aaaa", {fe_aux, DateField{"fe_aux"}}), button("Actualiza a todo", dateThem),
            label("Eliminar"), box("", {fec_aux, DateField{"fec_aux"}}).named("fec_aux"),
            button("ordenar", removeDated), stretch},
        Row{button("agregar 1 en blanco", addBlank), button("Limpiar Tabla", empty),
            button("Borrar Marcados", removeMarked), button("Grabar", save),
            label("Grabar No. Acta y fecha").note(), stretch,
            button("Imprimir", [&] { acta_nom1(run, rows, print); }), closeButton()}});
}

void acta_nom(Run& run)
{
    // This test has to come before takeRoll, which would create the missing table and lead to an
    // empty editor instead of this message.
    if (!run.folder.has(tables::G_NO_GRA)) {
        run.ui.prompt({.text = "1ro. debe generar la nomina", .icon = Icon::Question});
        return;
    }
    std::optional<HeldRoll> roll = takeRoll(run);
    if (!roll)
        return;
    editRoll(run, *roll, {.order = {n_acta}, .n_g_es = QString{"FISICO MATEMATICAS"}.leftJustified(50)});
}

} // namespace tavorin
