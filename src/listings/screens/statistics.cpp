/*
 * Prints the school's statistics and the birthday list, and exports the browsed students to a
 * spreadsheet. A report takes a Table that the statistics namespace derives from the student
 * table, sorts it in a View and joins it to a named layout through StudentDocument. The screens
 * keep the user's choices in members or locals that the controls write and the reports read at the
 * press of a button. layoutButtons pairs a print with a designer that works on an empty table. The
 * functions ending in Sample build the same reports with fixed choices.
 */
#include "listings/screens/statistics.h"

#include "core/rules/tables/reference_lists.h"
#include "core/screens/calendar.h"
#include "core/screens/documents.h"
#include "core/screens/printing.h"
#include "core/screens/school_controls.h"
#include "listings/rules/statistics.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/forms/form.h"
#include "platform/services/xls_writer.h"

#include <QDir>
#include <QPrinterInfo>

namespace tavorin {
namespace {

using namespace estno;
using namespace std::chrono_literals;

// Without rows, for the designer: the layout's names are those of the rows' table.
Print designOf(Run& run, const QString& layout, const Schema& rows)
{
    return StudentDocument{.context = run.context}.print(run, layout, Table::inMemory(rows.fields()), {});
}

// "Imprimir" and "mod" for a layout that is chosen on the screen. Only the print gathers its rows.
Item layoutButtons(
    Run& run, std::function<QString()> layout, const Schema& rows, std::function<Print()> report,
    bool previewOnly, Predicate enabled = [] { return true; })
{
    // report is called here and not earlier, so the rows are gathered at each press with the
    // choices of that moment. previewOnly is fixed by the caller: ages, birthdays and the browser
    // preview, the others print.
    const auto print = [=] { previewOnly ? report().preview() : report().print(); };
    const auto design = [&run, layout, rows] { designOf(run, layout(), rows).design(); };
    return Row{button("Imprimir", print).enabledIf(enabled), button("mod", design)};
}

// A statistic of the browsed copy, of its campus or of the class it is narrowed to.
Print browsedReport(Run& run, const View& rows, const QString& campus, const QString& layout)
{
    return StudentDocument{.context = run.context, .cod_ext_au1 = campus}
        .print(run, layout, rows)
        .messageTimeout(10s);
}

Print agesReport(Run& run, QDate fec_cal, int form)
{
    const Table ages = statistics::agesOn(run.open(tables::G_ESTNO), fec_cal);
    // Form 1 sorts by curso, espec, veces, sexo and then anis for "n_basica"; the other form sorts
    // by anis alone for "n_basica1". Order and layout hang on the same test and have to change
    // together.
    const Order order =
        form == 1 ? Order{curso, espec, veces, sexo, statistics::anis} : Order{statistics::anis};
    return StudentDocument{.context = run.context, .fec_cal = fec_cal}
        .print(run, form == 1 ? "n_basica" : "n_basica1", View{ages, {}, order})
        .messageTimeout(8s);
}

const QString resultsTitle = "Estadistica sobre alumnado Aprobado / Reprobado";

Print resultsReport(Run& run, const QString& level)
{
    const Table students = statistics::results(run.open(tables::G_ESTNO), level, false);
    return StudentDocument{.context = run.context, .titulo = resultsTitle}
        .print(run, "e_ap_re", View{students, {}, {curso, espec, sexo, ap_re}})
        .messageTimeout(10s);
}

// byParallel is 1 for "Por curso" and 2 for "Por curso y paralelo"; both use the same rows in the
// same order and differ in the layout.
Print makeUpsReport(Run& run, const QString& level, int byParallel)
{
    const Table students = statistics::results(run.open(tables::G_ESTNO), level, true);
    return StudentDocument{.context = run.context, .titulo = resultsTitle}
        .print(run, byParallel == 1 ? "e_ap_re2" : "e_ap_re3",
               View{students, {}, {curso, paral, espec, ap_re}})
        .messageTimeout(10s);
}

// The first group prints for the campus in campus_, where blank stands for the whole school; the
// second group does not look at campus_ and previews enrolmentOfEveryCampus.
class EnrolmentStatistics {
public:
    explicit EnrolmentStatistics(Run& run) : run_{run} {}

    void show()
    {
        Form form{run_.ui, "estadistica", "Estadistica de matriculados"};
        const auto layout = [this] {
            // kind_ counts from 1 and the list from 0, so "Resumido", which is 2, gives
            // "e_matric1". at needs an index from 0 to 2, so a fourth option needs a fourth
            // layout.
            return QStringList{"e_matric", "e_matric1", "e_matric2"}.at(kind_ - 1);
        };
        const auto everyCampus = [this](const char* caption, const char* layout) {
            // The parameter layout hides the function of that name above. It points to a literal,
            // so copying the pointer is enough for the handler.
            return Row{button(caption, [=, this] { enrolmentOfEveryCampus(run_, layout).preview(); }),
                       button("mod", [=, this] { designOf(run_, layout, tables::G_ESTNO).design(); })};
        };
        form.show(Column{
            Group{"Alumnos Matriculados", Row{Choice{kind_}.numbered({"Detallado", "Resumido", "Otro"})},
                  layoutButtons(
                      run_, layout, tables::G_ESTNO, [=, this] { return ofCampus(layout()); }, false)},
            Row{withCampusName(
                    run_, campusList(run_, "Extensión:", {campus_, extensiones::cod_ext}).visibleRows(25)),
                label("blanco para todo").note()},
            Group{"Todas las extensiones", everyCampus("Detallado", "e_matric4"),
                  everyCampus("Resumen", "e_matric5"), everyCampus("Ampliada", "e_matric6")},
            Row{stretch, closeButton()}});
    }

private:
    // The level is written into the table first, as far as nobody holds it; the rows carry it anyway.
    Print ofCampus(const QString& layout)
    {
        // A false result just brings up the warning; the report is built in either case.
        if (!writeLevelOrders(run_.open(tables::G_ESTNO)))
            run_.ui.prompt({.text = "Hay usuarios en el sistema", .icon = Icon::Warning, .title = "Error"});
        const View rows{
            statistics::enrolment(run_.open(tables::G_ESTNO), campus_), {}, {ord, curso, paral, espec}};
        return StudentDocument{.context = run_.context, .cod_ext_au1 = campus_}
            .print(run_, layout, rows)
            .messageTimeout(6s);
    }

    Run& run_;
    int kind_ = 1;
    QString campus_ = "   ";
};

// rows_ is narrowed in two separate ways: the condition holds the class and the filter holds the
// campus. An order button clears the first and keeps the second, while "quitar" does the reverse.
// The grid, the previews and the spreadsheet read this one view.
class StatisticsBrowser {
public:
    explicit StatisticsBrowser(Run& run)
        : run_{run}, rows_{statistics::enrolledCopy(run.open(tables::G_ESTNO), run.today())}
    {
        const Record first = rows_.at(0);
        cu_aux_ = first[curso];
        pa_aux_ = first[paral];
        campus_ = first[cod_ext];
    }

    void show()
    {
        Form form{run_.ui,
                  "estadistica_ver",
                  "Estadisticas de estudiantes matriculados",
                  {.closeBox = false, .movable = false}};
        form.show(
            Column{list_, Row{orders(), stretch, previewButtons([this] { return report("alumnos"); })},
                   Row{classFilter(cu_aux_, pa_aux_, [this] { filterClass(); }),
                       button("Quitar filtro", [this] { ordered({num_mat}); }), stretch, campusFilter()},
                   Row{statistics(), stretch,
                       Column{button("Excel", [this] { toSpreadsheet(); }),
                              readOut("Impresora Predeterminada", QPrinterInfo::defaultPrinterName(), 28)
                                  .named("impresora")}},
                   Row{stretch, closeButton()}});
    }

private:
    Grid browser()
    {
        return grid(rows_,
                    {column("Ext", cod_ext), column("Num_Mat", num_mat),
                     fullNameColumn("Apellidos - Nombres"), column("curso", curso), column("espec", espec),
                     column("paral", paral), column("matri", matri), column("sexo", sexo),
                     column("veces", veces), column("folio", folio).blankZero(), column("fec_mat", fec_mat),
                     column("cedula", cedula), column("mat ord", mat_ord), column("ap_re", ap_re),
                     column("edad", statistics::edad).blankZero(), column("represe", represe)})
            .compact()
            .visibleRows(16);
    }

    Item orders()
    {
        const auto by = [this](const char* caption, Order order) {
            return button(caption, [this, order] { ordered(order); });
        };
        return Row{"Ordenar:",
                   by("Ext+Curso+Paral", {cod_ext, curso, paral, apellid, nombres}),
                   by("Num_mat", {num_mat}),
                   by("Nombre", {apellid, nombres}),
                   by("Curso+Ape", {curso, apellid, nombres}),
                   by("Folio", {folio}),
                   by("Fecha", {fec_mat})};
    }

    // An order brings every row back, within the campus filter.
    void ordered(Order order)
    {
        rows_.setCondition({});
        rows_.setOrder(std::move(order));
    }

    void filterClass()
    {
        const bool whole = pa_aux_.trimmed().isEmpty();
        rows_.setCondition(whole ? Condition{curso == cu_aux_} : curso == cu_aux_ && paral == pa_aux_);
        rows_.setOrder(whole ? Order{paral, apellid, nombres} : Order{apellid, nombres});
        if (!rows_.empty())
            return;
        run_.ui.prompt({.text = "No existe curso / paralelo: " + cu_aux_ + " " + pa_aux_,
                        .icon = Icon::Stop,
                        .title = "Ardemo V."});
        // The class may have come up empty because of the campus filter; clearing it lets rows of
        // other campuses in again.
        rows_.setFilter({});
    }

    Item campusFilter()
    {
        const auto narrow = [this](const ListRow&) { rows_.setFilter(cod_ext == campus_); };
        return Row{
            campusList(run_, "Filtrar Ext", {campus_, extensiones::cod_ext}).visibleRows(30).onPick(narrow),
            button("quitar", [this] { rows_.setFilter({}); })};
    }

    // The name does not get in the way of statistics::browsed below: a name before :: is looked up
    // among namespaces and types, not functions.
    Item statistics()
    {
        // chosen_ runs from 1 to 4 and becomes part of the name, so 3 gives "estadist3"; a further
        // option needs a layout named to match.
        const auto layout = [this] { return "estadist" + QString::number(chosen_); };
        const auto locked = [this] {
            return run_.settings.isYes(it::bloqueo) && !run_.account.isAdministrator();
        };
        return Group{"", Row{Choice{chosen_}.numbered({"Estadist1", "Estadist2", "Estadist3", "Estadist4"})},
                     layoutButtons(
                         run_, layout, statistics::browsed, [=, this] { return report(layout()); }, true,
                         [=] { return !locked(); })};
    }

    Print report(const QString& layout) { return browsedReport(run_, rows_, campus_, layout); }

    void toSpreadsheet()
    {
        // Headings and values both walk copyFields() in the same order, which keeps the columns
        // under their headings.
        QStringList headings;
        for (const AnyField& field : statistics::copyFields())
            headings << field.title();
        SheetRows sheet;
        for (const Record row : rows_) {
            std::vector<Value> values;
            // A blank edad goes out as an empty value instead of what the row stores for it; the
            // other fields are written as they are, blank or not.
            for (const AnyField& field : statistics::copyFields())
                values.push_back(field.key == statistics::edad.key && row.isBlank(field) ? Value{}
                                                                                         : row.value(field));
            sheet.push_back(std::move(values));
        }
        // The folder has to exist before the file is written. The file name is fixed, so a second
        // export goes to the same g_estno.xls.
        files::makeFolder(run_.scratchFolder);
        writeXls(run_.scratchFolder + "/g_estno.xls", headings, sheet);
        run_.ui.prompt({.text = "Enviado a Excel: " + files::native(run_.scratchFolder + "/g_estno"),
                        .title = "Ardemo V."});
    }

    Run& run_;
    View rows_;
    QString cu_aux_;
    QString pa_aux_;
    QString campus_;
    int chosen_ = 1;
    // Declared after rows_, since browser() hands that view to the grid while the members are
    // being initialised.
    const Grid list_ = browser();
};

// The date of the age statistics and of the birthday list, with its calendar.
Item dateOfList(Run& run, QDate& fec_cal, const QString& caption)
{
    // The box is bound to the caller's variable, which has to outlive the form; f_edades and
    // f_cumple keep it as a local until show returns.
    return Row{withCalendar(run, box(caption, {fec_cal, DateField{"fec_cal"}})),
               label("dd / mm / aaaa").note()};
}

} // namespace

Print enrolmentOfEveryCampus(Run& run, const QString& layout)
{
    // The empty campus asks for the whole school, and cod_ext comes right after curso in the order
    // so that the campuses of a course stand next to one another.
    const View rows{statistics::enrolment(run.open(tables::G_ESTNO), {}), {}, {curso, cod_ext, paral, espec}};
    return StudentDocument{.context = run.context}.print(run, layout, rows).messageTimeout(6s);
}

Print browsedSample(Run& run, const QString& layout)
{
    // The same rows as a freshly opened StatisticsBrowser, before a class or campus is chosen,
    // with the campus of the first row.
    const View rows{statistics::enrolledCopy(run.open(tables::G_ESTNO), run.today())};
    return browsedReport(run, rows, rows.at(0)[cod_ext], layout);
}

Print agesSample(Run& run, const QString& layout)
{
    // agesReport picks the layout from the number, so the names must agree with those there:
    // "n_basica" gives 1, and another name ends up as "n_basica1".
    return agesReport(run, run.today(), layout == "n_basica" ? 1 : 2);
}

Print resultsSample(Run& run, const QString& layout)
{
    // The level is fixed at "P". "e_ap_re" takes the results report, "e_ap_re2" becomes 1, and
    // other names become 2 and so print "e_ap_re3".
    if (layout == "e_ap_re")
        return resultsReport(run, "P");
    return makeUpsReport(run, "P", layout == "e_ap_re2" ? 1 : 2);
}

void estadistica(Run& run)
{
    EnrolmentStatistics{run}.show();
}

void estadistica_ver(Run& run)
{
    StatisticsBrowser{run}.show();
}

void f_edades(Run& run)
{
    QDate fec_cal = run.today();
    int form = 1;
    // Serves the designer button alone; the print picks its layout in agesReport, so the two tests
    // on form must stay alike.
    const auto layout = [&form] { return form == 1 ? QString{"n_basica"} : QString{"n_basica1"}; };
    const auto report = [&] { return agesReport(run, fec_cal, form); };
    Form screen{run.ui, "f_edades", "Estadistica por Edades", {.closeBox = false}};
    screen.show(
        Column{label("Estadistica por edades").title(), dateOfList(run, fec_cal, "Fecha a Calcular"),
               Row{Choice{form}.numbered({"Forma 1", "Forma 2"})},
               Row{layoutButtons(run, layout, statistics::ageTable, report, true), stretch, closeButton()}});
}

void f_ap_re(Run& run)
{
    QString level = "P";
    int byParallel = 1;
    const auto results = [&] { return resultsReport(run, level); };
    const auto makeUpsLayout = [&] { return byParallel == 1 ? QString{"e_ap_re2"} : QString{"e_ap_re3"}; };
    // Gives no Print when the file is busy, after telling the user. Other errors are thrown on, so
    // that they are not reported as another user in the system.
    const auto makeUps = [&]() -> std::optional<Print> {
        try {
            return makeUpsReport(run, level, byParallel);
        } catch (const Error& error) {
            if (error.code() != ErrorCode::FileBusy)
                throw;
            run.ui.prompt({.text = "Otro usuario en el sistema, no se puede continuar",
                           .icon = Icon::Stop,
                           .title = "Ardemo V."});
            return std::nullopt;
        }
    };
    const Choice levels{level};
    Form form{run.ui, "f_ap_re", "Estadistica Aprob. / Reprob. / Retir.", {.closeBox = false}};
    form.show(Column{
        label("Estadistica de Estudiantes").title(),
        Row{levels.option("Basica de Primero a Septimo", "P"),
            levels.option("Basica de Octavo a Decimo", "B"), levels.option("Bachillerato", "D")},
        Group{"Aprobado / Reprobado / Retirados / Supletorio",
              layoutButtons(
                  run, [] { return QString{"e_ap_re"}; }, statistics::resultTable, results, false)},
        Group{"Total-Estudiantes Aprobados Reprobados Supletorio Remedial",
              Row{Choice{byParallel}.numbered({"Por curso", "Por curso y paralelo"})},
              Row{button("Imprimir",
                         [&] {
                             // When makeUps comes back empty it has already shown its message, so
                             // nothing more is said here.
                             if (const auto print = makeUps())
                                 print->print();
                         }),
                  button("mod", [&] { designOf(run, makeUpsLayout(), statistics::makeUpTable).design(); })}},
        Row{stretch, closeButton()}});
}

void f_cumple(Run& run)
{
    QDate fec_cal = run.today();
    const auto report = [&] {
        // fec_cal serves twice, to pick the students and as a value of the document, so the list
        // and its date agree.
        const Table students = statistics::birthdays(run.open(tables::G_ESTNO), fec_cal);
        return StudentDocument{.context = run.context, .fec_cal = fec_cal}
            .print(run, "cumple", View{students, {}, {curso, paral, apellid}})
            .messageTimeout(8s);
    };
    Form form{run.ui, "f_cumple", "Cumpleaños", {.closeBox = false}};
    form.show(Column{label("Lista Estudiantes en Cumpleaños").title(),
                     dateOfList(run, fec_cal, "Fecha a emitir"),
                     Row{layoutButtons(
                             run, [] { return QString{"cumple"}; }, statistics::birthdayTable, report, true),
                         stretch, closeButton()}});
}

} // namespace tavorin
