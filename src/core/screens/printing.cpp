/*
 * Gathers rows and named values for a printed report, composes them with a layout file, and hands
 * the document to the preview, the printer or a PDF. A Print is built from the run and its rows,
 * extended through chained calls, and then delivered. print(), preview() and toPdf() go through
 * produce(), which checks that the layout exists and turns failures into messages. The free
 * functions make buttons for screens, keep the run's printer, and edit settings inside saved
 * layout files.
 */
#include "core/screens/printing.h"

#include "core/layout_procedures.h"
#include "core/layouts.h"
#include "core/rules/tables/students.h"
#include "core/rules/tables/subjects.h"
#include "core/rules/tables/users.h"
#include "platform/base/files.h"
#include "platform/forms/controls.h"
#include "platform/reports/designer/designer.h"
#include "platform/reports/painting.h"
#include "platform/reports/preview.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace tavorin {
namespace {

ReportData dataOfRun(const Run& run)
{
    ReportData data{.folder = run.folder.path()};
    Scope& scope = data.scope;
    scope.addClock(run.now());
    addProcedures(scope, run);
    for (const QString& name : Settings::names())
        scope.addValue(name, run.settings.find(name).value_or(Value{}), "Institución");
    const Campus& campus = run.campus;
    for (const auto& [name, value] : {std::pair{"fechita", run.fechita},
                                      {"cod_ext_aux", campus.cod_ext},
                                      {"nom_ext_aux", campus.nom_ext},
                                      {"pro_ext_aux", campus.provincia},
                                      {"can_ext_aux", campus.canton},
                                      {"par_ext_aux", campus.parroquia},
                                      {"cas_ext_aux", campus.caserio},
                                      {"nom_secre", run.account.nombre},
                                      {"ini_aux", run.account.inicial}})
        scope.addValue(name, value);
    return data;
}

// Has to run after the table's own fields are in the scope, since the blank stands in for the
// field of the same name. For a related table the prefix carries the dot, as in "est.".
void hidePasswords(Scope& scope, const Table& table, const QString& prefix = {})
{
    for (const AnyField& secret : {secre::clave, secre::clave_hash, secre::passw}) {
        if (table.has(secret))
            scope.addValue(prefix + secret.title(), "");
    }
}

// A faulty layout or a printer that fails is no reason to end the program. Only the first is the
// layout's fault.
bool tellingFailure(Ui& ui, const QString& layout, const std::function<void()>& step)
{
    // LayoutError is handled apart so that its message can name the file; an exception of neither
    // type passes on to the caller.
    try {
        step();
        return true;
    } catch (const LayoutError& error) {
        ui.stop(
            QString{"Error en el archivo de impresión: %1\n\n%2"}.arg(layoutFile(layout), error.message()));
    } catch (const Error& error) {
        ui.stop(error.message());
    }
    return false;
}

void rewrite(Run& run, const QStringList& layouts, const std::function<void(Layout&)>& change)
{
    for (const QString& name : layouts) {
        const QString path = run.folder.path(layoutFile(name));
        if (!files::exists(path))
            continue;
        // Each file has its own guard, so a faulty one is told and the remaining layouts are still
        // changed.
        tellingFailure(run.ui, name, [&] {
            const Layout before = loadLayout(path);
            Layout after = before;
            change(after);
            if (after != before)
                saveLayout(path, after);
        });
    }
}

// The result points into layout.groups, so it is valid only while that layout lives and its groups
// are not moved. Null means that no group's expression begins with num_mat.
LayoutGroup* studentGroup(Layout& layout)
{
    const auto group = std::ranges::find_if(layout.groups, [](const LayoutGroup& each) {
        return each.expression.trimmed().startsWith(estno::num_mat.title(), Qt::CaseInsensitive);
    });
    return group == layout.groups.end() ? nullptr : &*group;
}

bool pickPrinter(Run& run)
{
    QPrinter printer;
    if (!run.printer.isEmpty())
        printer.setPrinterName(run.printer);
    if (!run.ui.choosePrinter(printer))
        return false;
    run.printer = printer.printerName();
    return true;
}

// Built on first use, so that a "mod" button or a missing layout does not pay for it.
auto finder(const Table& table, const AnyField& key)
{
    // The view sits behind a shared pointer, so copies of this lambda share the one opened by the
    // first lookup.
    return [table, key, view = std::make_shared<std::optional<View>>()](const Value& value) {
        if (!*view)
            view->emplace(table, Condition{}, Order{key});
        return (*view)->find({value});
    };
}

} // namespace

Print::Print(Run& run, const QString& layout, const View& rows)
    : Print{run, layout, rows.table(), rows.records()}
{}

Print::Print(Run& run, const QString& layout, const Record& row) : Print{run, layout, row.table(), {row}} {}

Print::Print(Run& run, const QString& layout, const Table& table, std::vector<Record> rows)
    : run_{run}, layout_{layout}, data_{dataOfRun(run)}
{
    data_.rows = std::move(rows);
    data_.scope.addFields(table);
    hidePasswords(data_.scope, table);
    if (!layout.isEmpty())
        data_.scope.addValue("refo", layoutFile(layout));
}

Print& Print::with(const QString& name, const Value& value)
{
    data_.scope.addValue(name, value);
    return *this;
}

Print& Print::related(const QString& alias, const Table& table, std::function<Record(const Record&)> find)
{
    data_.scope.addRelated(alias, table, std::move(find));
    hidePasswords(data_.scope, table, alias + u'.');
    return *this;
}

Print& Print::related(const QString& alias, const Table& table, const Record& forEveryRow)
{
    return related(alias, table, [forEveryRow](const Record&) { return forEveryRow; });
}

Print& Print::related(const QString& alias, const Table& table, const AnyField& sameField)
{
    return related(alias, table, [sameField, find = finder(table, sameField)](const Record& row) {
        return find(row.value(sameField));
    });
}

Print& Print::withStudent()
{
    return related("est", run_.open(tables::G_ESTNO), estno::num_mat);
}

Print& Print::withSpecialty()
{
    const Table specialties = run_.open(tables::G_ESPEC);
    // The key is both fields joined: curso "D1" with espec "X" looks up "D1X".
    return related("esp", specialties, [find = finder(specialties, espec::simbolo)](const Record& row) {
        return find(row[estno::curso] + row[estno::espec]);
    });
}

Print& Print::where(const Condition& condition)
{
    // The negated condition erases the rows that fail it. Call this before next() when the count
    // should cover only matching rows.
    std::erase_if(data_.rows, !condition);
    return *this;
}

Print& Print::next(int count, const Record& first)
{
    std::vector<Record>& rows = data_.rows;
    // With rows A, B, C, D and first C, A and B go; a count of 5 is then clamped to the 2 left, so
    // resize never adds blank records. If first is not among the rows, find gives the end and
    // nothing remains.
    rows.erase(rows.begin(), std::ranges::find(rows, first));
    rows.resize(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(rows)));
    return *this;
}

Print& Print::longDates(bool yes)
{
    longDates_ = yes;
    return *this;
}

Print& Print::missingAs(const QString& noun)
{
    noun_ = noun;
    return *this;
}

Print& Print::messageTimeout(std::chrono::seconds timeout)
{
    timeout_ = timeout;
    return *this;
}

Print& Print::missingHint(const QString& hint)
{
    hint_ = hint;
    return *this;
}

bool Print::layoutExists() const
{
    if (run_.folder.has(layoutFile(layout_)))
        return true;
    run_.ui.stop("No existe " + noun_ + " de impresión: " + layoutFile(layout_) + "\n\n" + hint_, timeout_);
    return false;
}

bool Print::print() const
{
    return show(true);
}

bool Print::preview() const
{
    return show(false);
}

bool Print::toPdf(const QString& path) const
{
    // Qualified because the member toPdf hides the free function of that name.
    return produce([&](const Document& document) { files::write(path, tavorin::toPdf(document)); });
}

void Print::design() const
{
    modi_repo(run_.ui, run_.folder.path(layoutFile(layout_)), "Modifica Reporte - " + layoutFile(layout_),
              data_);
}

Layout Print::load() const
{
    Layout layout = loadLayout(run_.folder.path(layoutFile(layout_)));
    for (const auto& named : bandsOf(layout)) {
        for (LayoutItem& item : named.band->items) {
            // Or-ing can only switch these formats on, so a layout that asks for them itself keeps
            // them. The change stays in memory: design() works from the file's path, not from this
            // copy.
            item.format.decimalComma |= run_.decimalComma;
            item.format.longDate |= longDates_;
        }
    }
    return layout;
}

bool Print::show(bool promptAlways) const
{
    return produce([&](const Document& document) {
        // ver_repo stands first so that the preview is shown for print() too; with promptAlways
        // the printer prompt follows whatever the preview returned.
        if (ver_repo(run_.ui, document, "Ver Reporte - " + layoutFile(layout_)) || promptAlways)
            printAfterPrompt(run_.ui, document, run_.printer);
    });
}

bool Print::produce(const std::function<void(const Document&)>& deliver) const
{
    // Loading, composing and delivering all run inside the guard, so an Error from any of them
    // becomes a message and false.
    return layoutExists()
           && tellingFailure(run_.ui, layout_, [&] { deliver(compose(load(), data_, layout_)); });
}

Item printButtons(std::function<Print()> report, const QString& caption)
{
    // report is called at each click, so each click gets a newly made Print.
    return Row{button(caption, [report] { report().print(); }),
               button("mod", [report] { report().design(); })};
}

Item previewButtons(std::function<Print()> report)
{
    return Row{button("Imprimir", [report] { report().preview(); }),
               button("mod", [report] { report().design(); })};
}

QString printerName(const Run& run)
{
    return run.printer.isEmpty() ? QPrinterInfo::defaultPrinterName() : run.printer;
}

void choosePrinter(Run& run)
{
    pickPrinter(run);
}

void resetPrinter(Run& run, const QStringList& layouts)
{
    if (run.ui.ask("Resetear a Impresora Predeterminada") && pickPrinter(run))
        rewrite(run, layouts, [](Layout& layout) { layout.page.printer.clear(); });
}

bool cardsStartNewPage(const Run& run, const QString& layout)
{
    try {
        Layout card = loadLayout(run.folder.path(layoutFile(layout)));
        const LayoutGroup* group = studentGroup(card);
        return group && group->newPage;
    } catch (const Error&) {
        return true; // What is wrong with it is told when it is printed.
    }
}

void setCardsStartNewPage(Run& run, const QStringList& layouts, bool newPage)
{
    // A layout without such a group stays equal, so rewrite does not save it.
    rewrite(run, layouts, [newPage](Layout& layout) {
        if (LayoutGroup* group = studentGroup(layout))
            group->newPage = newPage;
    });
}

void reportPreviewer(Run& run)
{
    // Checked before preview() so that a missing page is told in these words, not in those of
    // layoutExists().
    if (!run.folder.has(layoutFile(previewerPage))) {
        run.ui.stop("No existe la aplicación del Visor de Reportes: " + layoutFile(previewerPage), 5s);
        return;
    }
    previewerSheet(run).preview();
}

Print previewerSheet(Run& run)
{
    // One empty record gives the sheet a single row though its table is given no fields. with()
    // returns a reference to the temporary, which is copied into the result before the temporary
    // ends.
    return Print{run, previewerPage, Table::inMemory({}), {Record{}}}.with("nom_impresora", printerName(run));
}

} // namespace tavorin
