/*
 * Shows the form of the behaviour board by subject and sends the chosen class and partial to paper
 * or to Excel. Both ways start from the same board request, but a student's record without a place
 * stops the print, while the export asks whether to go on. The period and the class are read from
 * the members when a button is pressed, so the last choice counts.
 */
#include "listings/rules/behaviour_board.h"
#include "core/rules/tables/students.h"
#include "listings/rules/partial_board.h"
#include "listings/screens/board_controls.h"
#include "listings/screens/boards.h"

namespace tavorin {
namespace {

class BehaviourBoard {
public:
    explicit BehaviourBoard(Run& run) : run_{run} {}

    void show()
    {
        Form form{run_.ui, "f_lis_comp", "Comportamiento"};
        // This board also serves the first grade, so the course list starts at "P1" and that
        // button gets a caption of its own.
        form.show(Column{
            label("Comportamiento por Materia").title(),
            boardClassChooser(chosen_, boardCourses("P1"), false, {{"P1", "1ro. (P1)"}}),
            boardTutorBox(run_, chosen_),
            Row{partialChoice(period_), layoutPicker(run_, subjects_, "comp"), stretch},
            Row{button(" Imprimir", [this] { print(); }).primary(),
                button("Enviar a Excel Comportamiento", [this] { toSheet(BehaviourSheet::Partial); }),
                button("Enviar a Excel 3 Parciales de Comp", [this] { toSheet(BehaviourSheet::Quimestre); }),
                stretch},
            Row{Column{label("Tamaño de papel").note(), label("Letter (carta)  279x216 mm").note(),
                       label("A4  297x210 mm").note(), label("Oficio (folio)  330x216 mm").note(),
                       label("Legal  356x216 mm").note()},
                label("Tamaño Papel A4 297x210").note(), stretch, closeButton()}});
    }

private:
    Period period() const { return period_; }

    void print()
    {
        const std::optional<ClassBoard> board = boardOrMessage(
            run_, behaviourBoard(run_, chosen_.cu_aux, chosen_.pa_aux), stopsThePrint(run_.ui));
        if (!board)
            return;
        run_.printLine(QString::number(board->count()));
        // Sorted by num_mat because find looks a student up by that key.
        const View students{run_.open(tables::G_ESTNO), {}, {estno::num_mat}};
        // Reads the student's own behaviour letter for the chosen period from his record, apart
        // from the letters by subject on the board. It holds the view by reference, so the view
        // must live until the table is built.
        const auto ownLetter = [&](const QString& num_mat) {
            return students.find({num_mat})[estno::behaviour(period())];
        };
        boardPrint(run_, "comp", *board, behaviourBoardTable(*board, period(), ownLetter),
                   {.context = chosen_.context(),
                    .trime = partialBoardTitle(period()),
                    .pro_guia = chosen_.pro_guia})
            .missingHint("Enviar a Excel Comportamiento")
            .print();
    }

    // The same period goes to both kinds of sheet; the sheet argument decides between the partial
    // and the three partials of the quimestre.
    void toSheet(BehaviourSheet sheet)
    {
        exportBoard(
            run_, behaviourBoard(run_, chosen_.cu_aux, chosen_.pa_aux), "comportamiento",
            [&](const ClassBoard& board) { return behaviourBoardSheet(run_, board, period(), sheet); });
    }

    Run& run_;
    BoardClass chosen_;
    Period period_;
    // Used by the layout picker alone: the print takes its layout from the number of subjects on
    // the board.
    int subjects_ = 6;
};

} // namespace

void f_lis_comp(Run& run)
{
    BehaviourBoard{run}.show();
}

} // namespace tavorin
