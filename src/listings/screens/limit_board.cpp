/*
 * Asks for a class, a grading period and a grade limit, and prints the board of averages on the
 * chosen side of that limit. The controls write into chosen_ and choice_, which print reads when
 * the button is pressed. print gathers the board first, stops if there is none, lists the missing
 * records on the screen, and then builds the table from that board and choice_.
 */
#include "listings/rules/limit_board.h"
#include "core/rules/tables/students.h"
#include "listings/screens/board_controls.h"
#include "listings/screens/boards.h"

namespace tavorin {
namespace {

class LimitBoard {
public:
    explicit LimitBoard(Run& run) : run_{run} {}

    void show()
    {
        Form form{run_.ui, "f_lis_mayor", "Cuadro de Promedios con Notas < a", {.closeBox = false}};
        // One Choice serves the three groups, so the nine options exclude one another: 1 to 4 are
        // the first quimestre, 5 to 8 the second and 9 the final average.
        const Choice option{choice_.option};
        // first is the number of the opening partial; with 5 the partials are 5, 6 and 7 and the
        // quimestre itself is 8.
        const auto quimestre = [&](const QString& title, int first) {
            return Group{title, option.option("1er. Parcial", first),
                         option.option("2do. Parcial", first + 1), option.option("3er. Parcial", first + 2),
                         option.option(title, first + 3)};
        };
        form.show(Column{
            label("Cuadros de Promedios con").title(),
            Row{box("Grado/Curso:", {chosen_.cu_aux, estno::curso}).mask("!9").named("cu_aux"),
                box("Paralelo:", {chosen_.pa_aux, estno::paral}).mask("!").named("pa_aux"), stretch},
            Row{quimestre("1er. Quimestre", 1), quimestre("2do. Quimestre", 5),
                Group{"", option.option("Promedio Final", 9)}, stretch},
            Row{Group{"Notas", Row{Choice{choice_.direction}.numbered({"<= menor", ">= mayor"})},
                      box("Menor o Mayor a:", {choice_.limit, GradeField{"menor_a"}}).mask("99.99")},
                Column{layoutPicker(run_, subjects_, "menor", "modifica"), label("menor##.FRX").note()},
                stretch},
            Row{button("Imprimir", [this] { print(); }).primary(), stretch, closeButton()}});
    }

private:
    void print()
    {
        run_.printLine("espere ...");
        const std::optional<ClassBoard> board =
            boardOrMessage(run_, limitBoard(chosen_.cu_aux, chosen_.pa_aux), stopsThePrint(run_.ui));
        if (!board)
            return;
        for (const QString& line : missingRecords(*board))
            run_.printLine(line);
        run_.printLine(QString::number(board->count()));
        boardPrint(run_, "menor", *board, limitBoardTable(*board, choice_),
                   {.context = chosen_.context(),
                    .trime = choice_.title(),
                    .menor_a = choice_.limit,
                    .donde2 = choice_.direction})
            .print();
    }

    Run& run_;
    BoardClass chosen_;
    LimitChoice choice_;
    int subjects_ = 6;
};

} // namespace

void f_lis_mayor(Run& run)
{
    LimitBoard{run}.show();
}

} // namespace tavorin
