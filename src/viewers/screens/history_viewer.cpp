#include "viewers/screens/history_viewer.h"

#include "core/rules/tables/history.h"
#include "core/screens/period_choice.h"
#include "platform/forms/form.h"
#include "viewers/rules/browsing.h"
#include "viewers/screens/typed_lines.h"

namespace tavorin {

namespace {

// Read-only: the history keeps what came back, and nobody edits it.
void notas_ver_par(Run& run, Period period)
{
    QString cm_aux = "B1 02";
    QString nm_aux = "2015-0001";
    QString cu_aux = "B1";
    QString pa_aux = "A";
    View rows{run.open(tables::history(period))};
    rows.showDeleted(true);
    GridColumns columns;
    for (const AnyField& field : historyColumns(period, rows.table().fields()))
        columns.push_back(rawColumn(field));
    const Grid history = grid(rows, columns).compact().visibleRows(20);

    // Each filter replaces the one before. Without a match the stored order comes back, at the first
    // row or, after the class filter, at none.
    const auto filter = [&rows](Condition where, Order order) {
        rows.setCondition(std::move(where));
        rows.setOrder(std::move(order));
        return !rows.empty();
    };
    const auto unfiltered = [&rows](bool atFirst) {
        rows.setCondition({});
        rows.setOrder({});
        if (!atFirst)
            rows.goToRow(-1);
    };
    const auto subject = [&] {
        if (!filter(beginsWith(mates::cod_mat, cm_aux), {mates::apellid, mates::nombres})) {
            run.ui.stop("No existe filtro: " + cm_aux);
            unfiltered(true);
        }
    };
    const auto student = [&] {
        if (!filter(beginsWith(mates::num_mat, nm_aux), {mates::cod_mat})) {
            run.ui.stop("No existe filtro: " + nm_aux);
            unfiltered(true);
        }
    };
    const auto ofTheClass = [&] {
        if (!filter(ofClass(cu_aux, pa_aux), classFilterOrder(pa_aux))) {
            run.ui.stop("No existe curso / paralelo: " + cu_aux + " " + pa_aux);
            unfiltered(false);
        }
    };

    Form form{run.ui, "notas_ver_par",
              QString{"Ver Notas del Docente %1.Quim. %2.Parcial"}
                  .arg(numberOf(period.quimestre))
                  .arg(period.partial)};
    form.show(Column{
        Row{box("Materia:", {cm_aux, mates::cod_mat}).mask("!9!99!9").named("cm_aux"),
            button("Filtrar", subject),
            box("Matricula:", {nm_aux, mates::num_mat}).mask("9999-9999").named("nm_aux").onEnter([&] {
                if (rows.current())
                    cm_aux = courseAndSpecialty(rows.current()[mates::cod_mat]);
            }),
            button("Filtrar", student), box("curso :", {cu_aux, mates::curso}).mask("!9").named("cu_aux"),
            box("paral :", {pa_aux, mates::paral}).mask("!").named("pa_aux"), button("Filtrar", ofTheClass),
            button("Quitar Filtro", [&] { unfiltered(true); }), stretch},
        history});
}

} // namespace

void notas_ver_pa(Run& run)
{
    Period donde;
    const auto frame = [](Quimestre quimestre) {
        return quimestre == Quimestre::First ? QString{"1er Quimestre"} : QString{"2do Quimestre"};
    };
    Form form{run.ui, "notas_ver_pa", "Ver parametros de Notas"};
    form.show(Column{
        Row{periodButtons(donde, {.fourth = "", .frame = frame}), stretch},
        Row{stretch, button("Continuar", [&] { notas_ver_par(run, donde); }).primary(), closeButton()}});
}

} // namespace tavorin
