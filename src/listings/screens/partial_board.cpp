/*
 * Prints the partial averages of a class or sends them to one of three spreadsheets. The controls
 * fill chosen_ and period_, and both ways out read them at the press of a button. print gathers a
 * board, stops if there is none and lays it out as a table. toSheet leaves the handling of the
 * board to exportBoard and supplies the function that makes the sheet from it.
 */
#include "listings/rules/partial_board.h"
#include "core/rules/tables/grade_records.h"
#include "listings/screens/board_controls.h"
#include "listings/screens/boards.h"

namespace tavorin {
namespace {

class PartialBoard {
public:
    explicit PartialBoard(Run& run) : run_{run} {}

    void show()
    {
        Form form{run_.ui, "f_lis_rend_p", "Rendimiento por Parciales"};
        form.show(Column{label("Cuadros de Rendimiento Parciales").title(),
                         boardClassChooser(chosen_, boardCourses()),
                         Row{partialChoice(period_), layoutPicker(run_, subjects_, "juntapar"), stretch},
                         boardTutorBox(run_, chosen_),
                         Row{button("Imprimir", [this] { print(); }).primary(), stretch,
                             label("Tamaño Papel A4 297x210").note()},
                         exports(), Row{legend(), stretch, closeButton()}});
    }

private:
    Item exports()
    {
        const auto exportButton = [this](const QString& caption, const QString& hint, PartialSheet sheet) {
            // sheet is captured by value, so the button keeps its own kind after exportButton has
            // returned.
            return Row{button(caption, [this, sheet] { toSheet(sheet); }), label(hint).note()};
        };
        return Column{exportButton("Enviar a Excel Promedio", "Prom., Comp.", PartialSheet::Averages),
                      exportButton("Enviar a Excel Detallado", "Tarea, Ac.In. Ac.Gr. Lecc. Eva. Pro. Comp",
                                   PartialSheet::Detailed),
                      exportButton("Evaluación y Promedio", "Eval. Prom.", PartialSheet::Evaluation)};
    }

    static Item legend()
    {
        return Column{label("Variables:").note(), label("mat = materias cuantitativas").note(),
                      label("sum_tot = suma").note(), label("valor = truncar(valor1/5,2)").note()};
    }

    Period period() const { return period_; }

    void print()
    {
        const std::optional<ClassBoard> board =
            boardOrMessage(run_, partialBoard(run_, chosen_.cu_aux, chosen_.pa_aux), stopsThePrint(run_.ui));
        if (!board)
            return;
        // Table and title both take period(), so the heading names the partial whose marks are
        // printed.
        boardPrint(run_, "juntapar", *board, partialBoardTable(*board, period()),
                   {.context = chosen_.context(),
                    .trime = partialBoardTitle(period()),
                    .pro_guia = chosen_.pro_guia})
            .print();
    }

    void toSheet(PartialSheet sheet)
    {
        // sheet is used twice: partialBoard receives it when the board is gathered and
        // partialBoardSheet when it is laid out. Both must get the same kind, or a sheet would be
        // built from a board gathered for another one.
        exportBoard(run_, partialBoard(run_, chosen_.cu_aux, chosen_.pa_aux, sheet), "junta-parcial",
                    [this, sheet](const ClassBoard& board) {
                        return partialBoardSheet(run_, board, period(), sheet);
                    });
    }

    Run& run_;
    BoardClass chosen_;
    Period period_;
    int subjects_ = 6;
};

} // namespace

void f_lis_rend_p(Run& run)
{
    PartialBoard{run}.show();
}

} // namespace tavorin
