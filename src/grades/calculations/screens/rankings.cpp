/*
 * Ranks students by average on three screens: the best of a campus by course, the best graduates,
 * and the flag bearers. On each, calculating stores a table in an optional, and the reports and
 * workbooks then sort, filter or cut that table without calculating again. Print buttons are
 * enabled only once there is a ranking, and a new calculation discards or replaces the earlier
 * one. The first screen keeps its state in local variables; the other two are modeless and keep it
 * in a struct held by the form, because their functions return while the window is still open.
 */
#include "grades/calculations/screens/rankings.h"

#include "core/rules/course.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/students.h"
#include "core/rules/tables/subjects.h"
#include "core/screens/document_viewer.h"
#include "core/screens/documents.h"
#include "core/screens/printing.h"
#include "core/screens/school_controls.h"
#include "core/screens/spreadsheets.h"
#include "grades/calculations/rules/rankings.h"
#include "platform/forms/batch.h"
#include "platform/forms/form.h"

namespace tavorin {

using namespace estno;

void mej_pro(Run& run)
{
    QString course;           // blank: "Mejor promedio del Plantel"
    bool oneParallel = false; // "Escoger paralelo"
    QString par_aux = "A";
    int can_aux = 45;
    int moment = 1;
    std::optional<Table> ranking; // by the last calculation of this visit
    bool calculating = false;
    // Set only when a ranking succeeds, so the title names the moment that was ranked even if
    // another is selected afterwards.
    QString opt_au1 = " ";

    const auto calculate = [&] {
        calculating = true;
        // The old ranking goes first, so a stopped or incomplete calculation leaves nothing to
        // print instead of leaving the earlier results.
        ranking.reset();
        std::optional<Ranking> made;
        const Batch batch{.work =
                              [&](Progress& progress) {
                                  made = rankBestAverages(run.folder, run.campus.cod_ext,
                                                          static_cast<RankedMoment>(moment), progress);
                                  if (!made->complete)
                                      progress.announce("");
                              },
                          .notice = [](Decimal) { return QString{"Ok!  Calculado"}; },
                          .noticeTimeout = 10s,
                          .stoppable = true};
        const BatchEnd end = runBatch(run.ui, batch);
        calculating = false;
        // Done alone is not enough: the batch can run to its end while the ranking reports itself
        // incomplete, and such a table is not kept.
        if (end == BatchEnd::Done && made && made->complete) {
            ranking = made->table;
            opt_au1 = momentText(static_cast<RankedMoment>(moment));
        }
    };
    const auto report = [&] {
        // The empty table lets "mod" open the layout before anything has been calculated.
        const Table rows = ranking.value_or(Table::inMemory(mejpro::fields(), "g_mej_pro"));
        Condition taken;
        QString title = "Mejor promedio del Plantel";
        // Course and parallel narrow the stored ranking at print time, so changing them needs no
        // new calculation. The parallel counts only within a chosen course.
        if (!course.isEmpty()) {
            taken = curso == course;
            if (oneParallel)
                taken = taken && paral == par_aux;
            title = niv_(run.settings, course); // the course name as its setting holds it
        }
        std::vector<Record> best = ranked(rows, mejpro::aprov, taken);
        // The count is raised to 0 before the cast, because -1 as a size_t would be huge and keep
        // every row. With 60 students and a count of 45, the first 45 remain.
        if (best.size() > static_cast<std::size_t>(std::max(can_aux, 0)))
            best.resize(std::max(can_aux, 0));
        return StudentDocument{.titulo = title + opt_au1}.print(run, "mej_pro1", rows, best);
    };
    // Before any calculation there is nothing to empty.
    const auto empty = [&] {
        // An empty table is assigned rather than no table, so printing stays enabled and gives a
        // list without students.
        if (ranking)
            ranking = Table::inMemory(mejpro::fields(), "g_mej_pro");
    };

    // Built before the choices because the parallel choice below takes its focusing action.
    const Box parallel =
        box("", {par_aux, paral}).mask("U").named("par_aux").shownIf([&] { return oneParallel; });
    const Choice courses = Choice{course}.onChoose([&] {
        if (course.isEmpty())
            oneParallel = false;
    });
    const Choice parallels = Choice{oneParallel}.onChoose([&, toBox = parallel.focusing()] {
        if (oneParallel)
            toBox();
    });
    const QStringList codes = coursesBetween("P2", "D3");
    // The position of a caption becomes the number that is cast to RankedMoment, so this order
    // must match that enum. The rows of the form pick the same items by index, 0 to 9.
    const Items moments = Choice{moment}.numbered({"1er Parcial", "2do Parcial", "3er Parcial", "1er Parcial",
                                                   "2do Parcial", "3er Parcial", "1er Quimestre",
                                                   "2do Quimestre", "1er+2do Quim.", "Nota Final"});

    Form form{run.ui, "mej_pro", "Calcular Mejores Promedios"};
    form.show(Column{
        button("Calcular Mejores Promedios", empty).named("heading"),
        coursePicker(courses, codes, {{"P3", "3er. (P3)"}}),
        Row{courses.option("Mejor promedio del Plantel", QString{}), stretch},
        Row{parallels.option("Todos los paralelos", false), parallels.option("Escoger paralelo", true),
            parallel, box("Nro. de Alumnos", {can_aux, IntField{"can_aux", 2}}), stretch},
        Row{Group{"Quimestre 1", Row{moments[0], moments[1], moments[2]}},
            Group{"Quimestre 2", Row{moments[3], moments[4], moments[5]}}, stretch},
        Row{moments[6], moments[7], moments[8], moments[9], stretch},
        label("Calcula solo materias que entran a promedio").note(),
        label("No calcula Materias de SubGrupo").note(),
        Row{button("Calcular", calculate).primary(),
            button(" Imprimir", [&] { report().print(); }).enabledIf([&] { return ranking && !calculating; }),
            button("mod", [&] { report().design(); }), stretch, closeButton()}});
}

namespace {

QString specialtyName(Run& run, const Record& student)
{
    // The key is the course code followed by the student's specialty code, joined without a
    // separator.
    return run.open(tables::G_ESPEC)
        .first(tavorin::espec::simbolo == student[curso] + student[estno::espec])[tavorin::espec::descrip];
}

// Outlives mej_bach, since the form keeps it for the handlers. It holds the run by reference, so
// the run must outlive the form.
struct BestGraduateScreen {
    Run& run;
    std::optional<Table> ranking;
    QString pa_aux;
    QString esp_aux;
};

Print bestGraduatesReport(BestGraduateScreen& screen, const QString& layout, std::vector<Record> rows)
{
    const Table table = screen.ranking.value_or(Table::inMemory(mejba::fields()));
    return StudentDocument{.context = {.cu_aux = "D3", .pa_aux = screen.pa_aux}, .esp_aux = screen.esp_aux}
        .print(screen.run, layout, table, std::move(rows));
}

} // namespace

void mej_bach(Run& run)
{
    Form& form = Form::modeless(run.ui, "mej_bach", "Mejor Bachiller", {.escape = false});
    BestGraduateScreen& screen = form.keep(BestGraduateScreen{.run = run});
    const auto calculate = [&screen] {
        Run& run = screen.run;
        screen.ranking.reset();
        // The first enrolled D3 student, by parallel and then by name, supplies the parallel and
        // the specialty that the reports carry in their heading data.
        const Record first = run.folder
                                 .select(tables::G_ESTNO, curso == "D3" && matri == Enrolment::Enrolled,
                                         {curso, paral, apellid, nombres})
                                 .at(0);
        screen.pa_aux = first[paral];
        screen.esp_aux = specialtyName(run, first);
        run.restoreSettings();
        BestGraduates best = rankBestGraduates(run.folder);
        // A parallel named here means that the ranking stopped at a grade above 10. Returning now
        // leaves the ranking blank, so the buttons that depend on it stay disabled. The test is
        // for null, so a parallel that is empty but not null would also stop it.
        if (!best.stoppedAt.isNull())
            return run.ui.stop("Aun existen notas > de 10\nParalelo:" + best.stoppedAt);
        screen.ranking = best.table;
        run.ui.inform("Ok!  Calculado");
    };
    const auto ready = [&screen] { return screen.ranking.has_value(); };
    const auto best40 = [&screen] {
        std::vector<Record> rows = ranked(*screen.ranking, not_def);
        // The printed list ends at 40: 55 graduates give 40 rows, and 12 give all 12.
        if (rows.size() > 40)
            rows.resize(40);
        return bestGraduatesReport(screen, "mej_bac", rows);
    };
    const auto bySpecialtyReport = [&screen] {
        // With no ranking the report receives no rows, so its layout can still be opened.
        return bestGraduatesReport(screen, "mej_bac1",
                                   screen.ranking ? bestBySpecialty(*screen.ranking) : std::vector<Record>{});
    };
    const auto exportBest = [&screen, &form] {
        // The workbook receives the full ranking, not the 40 rows of the printed list. With 97
        // rows the screen then closes, and with 98 it stays open.
        const std::vector<Record> rows = ranked(*screen.ranking, not_def);
        showWorkbook(screen.run, bestGraduatesSheet(rows, false), "mejor-bachiller");
        // A list that ends before the sheet's last row closes the screen.
        if (rows.size() < 98)
            form.close();
    };
    const auto exportBySpecialty = [&screen, &form] {
        // A grade of exactly 8 is included and 7.99 is not. This filter belongs to the workbook;
        // the printed report takes its rows from bestBySpecialty.
        const Condition eightOrMore = [](const Record& row) { return row[not_def] >= 8_grade; };
        showWorkbook(screen.run, bestGraduatesSheet(bySpecialty(*screen.ranking, eightOrMore), true),
                     "mejor-bachiller-especialidad");
        form.close();
    };

    form.show(
        Column{label("Calculando Mejor Bachiller").title(), label("Requisitos").heading(),
               label("1. Notas de 2do a 10mo (promedio Básica)"),
               label("2. Notas de 1ro 2do 3ro (promedio Bachillerato)"), label("3. Notas de Monografía"),
               label("4. Notas del INEVAL"), Row{button("Calcular Truncar", calculate).primary(), stretch},
               Row{button("Mejor Bachiller", [=] { best40().print(); }).enabledIf(ready),
                   button("mod", [=] { best40().design(); }),
                   button("Enviar a Excel", exportBest).enabledIf(ready), stretch},
               Row{button("Mejor Bachiller x Esp.", [=] { bySpecialtyReport().print(); }).enabledIf(ready),
                   button("mod", [=] { bySpecialtyReport().design(); }),
                   button("Enviar a Excel", exportBySpecialty).enabledIf(ready), stretch},
               Row{stretch, closeButton()}});
}

namespace {

// Both groups of buttons share this state and its single ranking. The two arrays are indexed by
// the value of FlagBearerYears, which must therefore be 0 or 1.
struct FlagBearerScreen {
    Run& run;
    QString ex_aux;
    QString no_aux = "Todas";
    // Read each time a report is built, so a new count applies to the next print without
    // recalculating. The workbook does not use it.
    int can_aux = 32;
    int dec_aux = 2;
    std::optional<Table> ranking;
    std::optional<FlagBearerYears> ranked; // whose ranking it is
    std::array<bool, 2> printable{};
    std::array<bool, 2> exportable{};
};

QString flagBearerLayout(FlagBearerYears years)
{
    return years == FlagBearerYears::FromEighth ? "abande" : "abande1";
}

Print flagBearersReport(FlagBearerScreen& screen, FlagBearerYears years)
{
    const Table table = screen.ranking.value_or(Table::inMemory(gabande::fields(years, screen.dec_aux)));
    // The sort field is looked up by name because the table's fields depend on the years and the
    // decimals. Both sets of years must therefore include nota6.
    std::vector<Record> rows = ranked(table, *table.field(u"nota6"));
    if (rows.size() > static_cast<std::size_t>(std::max(screen.can_aux, 0)))
        rows.resize(std::max(screen.can_aux, 0));
    return StudentDocument{
        .cod_ext_au1 = screen.ex_aux, .nom_ext_aux = screen.no_aux, .dec_aux = screen.dec_aux}
        .print(screen.run, flagBearerLayout(years), table, rows)
        .messageTimeout(8s);
}

Item variant(FlagBearerScreen& screen, FlagBearerYears years, const QString& text)
{
    const int own = static_cast<int>(years);
    const auto calculate = [&screen, years, own] {
        // Both groups lose printing at once, because the ranking they share is about to be
        // replaced and the other group would print it with its own layout.
        screen.printable = {};
        screen.exportable[own] = false;
        screen.run.restoreSettings();
        screen.ranking = rankFlagBearers(screen.run.folder, years, screen.ex_aux, screen.dec_aux);
        screen.ranked = years;
        screen.run.ui.prompt({.text = "Ok!  Calculado"});
        // If the preview returns false, this group's print and export stay disabled although the
        // ranking has been stored.
        if (!flagBearersReport(screen, years).messageTimeout(10s).preview())
            return;
        screen.printable[own] = true;
        screen.exportable[own] = true;
        screen.exportable[1 - own] = false;
    };
    const auto print = [&screen, years] { flagBearersReport(screen, years).print(); };
    const auto exported = [&screen] {
        // Uses the years stored with the ranking instead of this group's own. The other group may
        // have replaced the ranking while this button stayed enabled, and the sheet must match the
        // table it is given.
        showWorkbook(screen.run, flagBearersSheet(screen.run.settings, *screen.ranking, *screen.ranked),
                     "abanderados");
    };
    return Group{
        text, Row{button("Calcular", calculate).primary(),
                  button(" Imprimir", print).enabledIf([&screen, own] { return screen.printable[own]; }),
                  button("enviar Excel", exported).enabledIf([&screen, own] {
                      return screen.exportable[own] && screen.ranking.has_value();
                  }),
                  button("mod", [&screen, years] { flagBearersReport(screen, years).design(); }), stretch}};
}

} // namespace

void abande(Run& run)
{
    Form& form = Form::modeless(run.ui, "abande", "Abanderados", {.escape = false});
    // Comes before the decimals are read below, so that they follow the restored settings.
    run.restoreSettings();
    // The ranking starts with 3 decimals when the setting is 2, and with 2 for any other setting.
    // The box on the form can change it before calculating.
    FlagBearerScreen& screen =
        form.keep(FlagBearerScreen{.run = run, .dec_aux = run.settings[it::dec] == 2 ? 3 : 2});
    const auto campusChosen = [&screen](const ListRow& campus) {
        screen.no_aux = campus.cells.value(1);
        // The stored ranking was made for the earlier campus, so printing waits for a new
        // calculation.
        screen.printable = {};
    };
    const auto reset = [&screen] {
        screen.ex_aux = "";
        screen.no_aux = "Todas";
        screen.printable = {};
        screen.exportable[1] = false;
    };
    form.show(Column{
        label("Calculando Abanderado").title(),
        Row{campusList(run, "Extensión:", {screen.ex_aux, cod_ext}).onPick(campusChosen),
            readOut(
                "", [&screen] { return screen.no_aux; }, 30)
                .named("no_aux"),
            button("Reset", reset), stretch},
        Row{box("Cantidad de alumnos a Imprimir", {screen.can_aux, IntField{"can_aux", 3}}),
            box("Decimales en el promedio Final dec_aux", {screen.dec_aux, IntField{"dec_aux", 1}}), stretch},
        variant(screen, FlagBearerYears::FromEighth, "8vo,9no,10mo-Básica 1ro,2do-Bachillerato"),
        variant(screen, FlagBearerYears::FromSecond,
                "2do,3ro,4to,5to,6to,7mo, 8vo,9no,10mo-Básica 1ro,2do-Bachillerato"),
        Row{button("Ver Reglamento LOEI", [&run] { verReglamento(run, 45); }),
            label("Pag. 45 CAPÍTULO VII. DEL ABANDERADO Y DEL JURAMENTO A LA BANDERA").note(), stretch},
        Row{stretch, closeButton()}});
}

} // namespace tavorin
