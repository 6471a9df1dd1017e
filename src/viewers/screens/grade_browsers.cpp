#include "viewers/screens/grade_browsers.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/all.h"
#include "viewers/rules/browsing.h"
#include "viewers/rules/raw_tables.h"
#include "viewers/screens/typed_lines.h"

namespace tavorin {

namespace {

struct BrowserDesign {
    QString name;
    QString caption;
    Schema table;
    Order studentOrder; // of "Num_mat"
    bool partialCopy;
    QStringList fields;
};

// The seven copies of a partial into another of its quimestre; the second quimestre has no copy of
// its second partial into its first.
struct CopyButton {
    Period from;
    Period to;
};

QString copyCaption(const CopyButton& copy)
{
    return periodOrdinal(copy.from.partial) + " --> " + periodOrdinal(copy.to.partial) + " Parcial";
}

class GradeBrowser {
public:
    GradeBrowser(Run& run, BrowserDesign design) : run_{run}, design_{std::move(design)}
    {
        const Record first = view_.at(0);
        // The whole code, blanks and all, so that a composite subject does not take its components.
        cm_aux_ = first ? first[mates::cod_mat].leftJustified(mates::cod_mat.width) : QString{};
        nm_aux_ = first ? first[mates::num_mat] : QString{};
        if (support_)
            view_.showDeleted(true);
    }

    void show()
    {
        GridColumns columns;
        if (support_)
            columns = {markerColumn(view_), deletedColumn(view_, [this] { return editing_; })};
        for (const AnyField& field : fieldsNamed(view_.table(), design_.fields)) {
            GridColumn shown = rawColumn(field);
            if (field.name.starts_with("f") && field.type == FieldType::Number)
                shown = shown.blankZero();
            columns.push_back(shown.editableIf([this] { return editing_; }));
        }
        const Grid records = grid(view_, columns).compact().visibleRows(24);
        TypedLines typed{run_, view_, records, [this] { ownOrder(); }};
        const Action toGrid = records.focusing();

        Items copies;
        if (design_.partialCopy) {
            for (const Quimestre quimestre : quimestres) {
                Items buttons;
                for (const CopyButton& copy : copyButtons(quimestre))
                    buttons.push_back(button(copyCaption(copy), [this, copy] {
                                          copyPartial(copy);
                                      }).enabledIf([this] { return copyable_; }));
                copies.push_back(Group{quimestreCaption(quimestre), Items{Row{buttons}}});
            }
        }

        Form form{run_.ui, design_.name, design_.caption, {.maximised = true}};
        form.onClose([this] { run_.context = chosen_; }); // the class stays chosen for the next screens
        form.show(Column{
            Row{Group{"Materia:",
                      Row{box("", padded(cm_aux_, mates::cod_mat)).mask("!9!99!9").named("cm_aux"),
                          button("Filtrar", [this] { bySubject(); })}},
                Group{
                    "Matricula:",
                    Row{box("", {nm_aux_, mates::num_mat}).mask("9999-9999").named("nm_aux").onEnter([this] {
                            if (view_.current())
                                cm_aux_ = courseAndSpecialty(view_[mates::cod_mat]);
                        }),
                        button("Filtrar", [this] { byStudent(); })}},
                Group{"", Row{box("curso :", {chosen_.cu_aux, mates::curso}).mask("!9").named("cu_aux"),
                              box("paral :", {chosen_.pa_aux, mates::paral}).mask("!").named("pa_aux"),
                              button("Filtrar", records.focusingAfter([this] { byClass(); }))}},
                stretch},
            Row{Group{
                    "Ordenar por",
                    Row{button("Curso", records.focusingAfter([this] { reorder(ownOrder_); })),
                        button("Num_mat", records.focusingAfter([this] { reorder(design_.studentOrder); }))}},
                button("Quitar Filtro", records.focusingAfter([this] {
                    ownOrder();
                    view_.goToRow(0);
                })),
                typed.filterLine(), typed.commandLine(), stretch},
            Row{button("Eliminar Materia", [this] { deleteCurrent(); }).needsRow(records),
                button("modifica datos",
                       [this, toGrid] {
                           editing_ = true;
                           toGrid();
                       })
                    .shownIf([this] { return support_; }),
                stretch},
            Column{copies}, records});
    }

private:
    static std::vector<CopyButton> copyButtons(Quimestre q)
    {
        std::vector<CopyButton> buttons{{{q, 1}, {q, 2}}, {{q, 1}, {q, 3}}, {{q, 2}, {q, 3}}};
        if (q == Quimestre::First)
            buttons.push_back({{q, 2}, {q, 1}});
        return buttons;
    }

    // The table's own order, all its records: a typed filter stays.
    void ownOrder()
    {
        view_.setCondition({});
        view_.setOrder(ownOrder_);
        copyable_ = false;
    }

    void reorder(const Order& order)
    {
        const Record current = view_.current();
        view_.setCondition({});
        view_.setOrder(order);
        view_.goTo(current);
        copyable_ = false;
    }

    bool narrow(Condition where, Order order)
    {
        view_.setCondition(std::move(where));
        view_.setOrder(std::move(order));
        return !view_.empty();
    }

    // A code of the box is padded to a whole code and takes that subject alone; the course and
    // specialty that the student box leaves in it take every subject of the class.
    void bySubject()
    {
        const bool parallel = !chosen_.pa_aux.trimmed().isEmpty();
        Condition where = beginsWith(mates::cod_mat, cm_aux_);
        if (parallel)
            where = where && mates::paral == chosen_.pa_aux;
        const bool found = narrow(where, {mates::apellid, mates::nombres});
        copyable_ = found && parallel;
        if (!found) {
            run_.ui.stop("No existe filtro: " + cm_aux_);
            ownOrder();
        }
    }

    void byStudent()
    {
        copyable_ = false;
        if (!narrow(mates::num_mat == nm_aux_, {mates::cod_mat})) {
            run_.ui.stop("No existe filtro: " + nm_aux_);
            ownOrder();
        }
    }

    void byClass()
    {
        copyable_ = false;
        if (!narrow(inCourseOrClass(chosen_.cu_aux, chosen_.pa_aux), classFilterOrder(chosen_.pa_aux))) {
            run_.ui.stop("No existe curso / paralelo: " + chosen_.cu_aux + " " + chosen_.pa_aux);
            ownOrder();
        }
    }

    void deleteCurrent()
    {
        const Record record = view_.current();
        if (run_.ui.ask("Desea eliminar materia ?\n" + record[mates::cod_mat] + record[mates::nom_mat]))
            record.markDeleted();
    }

    void copyPartial(const CopyButton& copy)
    {
        run_.ui.inform("Sacar Respaldos antes de esta operación");
        const QString q = QString::number(numberOf(copy.from.quimestre));
        if (!run_.ui.ask("Seguro de copiar notas del " + q + ".Quimestre\n" + periodOrdinal(copy.from.partial)
                         + " al " + periodOrdinal(copy.to.partial) + " Parcial ?"))
            return;
        tavorin::copyPartial(view_.records(), copy.from, copy.to);
        run_.ui.inform("Listo copiado");
    }

    Run& run_;
    Context chosen_ = run_.context;
    BrowserDesign design_;
    Order ownOrder_{mates::cod_mat, mates::num_mat};
    View view_{run_.open(design_.table), {}, ownOrder_};
    const bool support_ = run_.account.inicial == run_.configuration.supportCode;
    bool editing_ = false;
    bool copyable_ = false;
    QString cm_aux_;
    QString nm_aux_;
};

} // namespace

void notas_ver(Run& run)
{
    GradeBrowser{run,
                 {.name = "notas_ver",
                  .caption = "Ver Notas (G_mates.dbf)",
                  .table = tables::G_MATES,
                  .studentOrder = {mates::num_mat},
                  .partialCopy = true,
                  .fields = gradeBrowserFields()}}
        .show();
}

void notas_ver_i(Run& run)
{
    // The initial levels have no order by student: "Num_mat" gives the table's own.
    GradeBrowser{run,
                 {.name = "notas_ver_i",
                  .caption = "Ver Notas (G_inicial.dbf)",
                  .table = tables::G_INICIAL,
                  .studentOrder = {mates::cod_mat, mates::num_mat},
                  .partialCopy = false,
                  .fields = initialBrowserFields()}}
        .show();
}

} // namespace tavorin
