/*
 * Shows the form that picks a class, a period and the performance bands, and exports the averages
 * of that class to a workbook. The form's boxes write straight into the members of one object, and
 * the export reads those members when its button is pressed. The bands come from the run's folder
 * at the start and go back there when "grabar" is pressed.
 */
#include "listings/screens/averages.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/students.h"
#include "core/screens/period_choice.h"
#include "core/screens/spreadsheets.h"
#include "listings/rules/averages_board.h"
#include "listings/screens/board_controls.h"
#include "platform/forms/batch.h"

namespace tavorin {
namespace {

class Averages {
public:
    explicit Averages(Run& run) : run_{run}, bands_{PerformanceBands::load(run.folder.path())} {}

    void show()
    {
        Form form{run_.ui, "lis_promedios", "Listado de Promedios con Criterio", {.escape = false}};
        form.show(Column{
            boardClassChooser(chosen_, boardCourses(), true), Row{periodChoice(), bandEditor(), stretch},
            Column{label("2do y 3er Grado - 3 materias").note(),
                   label("4to a 10mo Grado - 4 materias").note(),
                   label("Bachillerato todas las materias").note()},
            Row{button("Enviar a Excel Promedio", [this] { toSheet(); }).primary(), stretch, closeButton()}});
    }

private:
    // The whole quimestre stands where the exam would, as the fourth option of each.
    Items periodChoice()
    {
        // With quimestreFirst set, the fourth option carries the caption of the quimestre, while
        // the value behind it is still an exam period.
        return periodButtons(
            period_, {.quimestreFirst = quimestreCaption, .frame = [](Quimestre) { return QString{}; }});
    }

    Item bandEditor()
    {
        std::vector<Items> lines{{"CRITERIO", "desde", "hasta"}};
        // Indexed by band, so there must be a name for each band that is loaded; five are given
        // here.
        static const char* const names[]{"li_pr_a", "li_pr_p", "li_pr_c", "li_pr_m", "li_pr_o"};
        for (std::size_t at = 0; at < bands_.bands.size(); ++at) {
            // A reference, not a copy: the boxes edit bands_ itself, so an export uses the limits
            // on screen even when they have not been saved.
            PerformanceBands::Band& band = bands_.bands[at];
            const QString name = names[at];
            lines.push_back({box("", {band.label, TextField{"li_pr", 20}}).named(name),
                             box("", {band.from, GradeField{"li_pr_1"}}).mask("99.99").named(name + '1'),
                             box("", {band.to, GradeField{"li_pr_2"}}).mask("99.99").named(name + '2')});
        }
        return Group{"", Column{Matrix{lines},
                                Row{stretch, button("grabar", [this] { bands_.save(run_.folder.path()); })}}};
    }

    void toSheet()
    {
        // Declared outside the block so that the workbook outlives the wait notice, which ends
        // with the block, before the workbook is shown.
        std::optional<Workbook> book;
        {
            const Waiting waiting{run_.ui, "Un momento por favor, exportando a Excel...!"};
            const std::optional<ClassBoard> board =
                boardOrMessage(run_, averagesBoard(chosen_.cu_aux, chosen_.pa_aux), asksToGoOn(run_.ui));
            if (!board)
                return;
            // boardOrMessage has already answered for a stopped or empty board; this catches a
            // board without a single subject.
            if (board->count() == 0)
                return run_.ui.stop(noSuchClass(chosen_.cu_aux, chosen_.pa_aux));
            book = averagesSheet(run_, *board, period_, bands_);
        }
        showWorkbook(run_, *book, "promedios");
    }

    Run& run_;
    BoardClass chosen_;
    PerformanceBands bands_;
    // Starts on the fourth option of the first quimestre, as periodChoice offers it.
    Period period_ = Period::exam(Quimestre::First);
};

} // namespace

void lis_promedios(Run& run)
{
    Averages{run}.show();
}

} // namespace tavorin
