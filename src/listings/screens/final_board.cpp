/*
 * Shows the form of the final grades of a class and sends them to a print or to one of five
 * sheets. The print stops at a record that has no place; the exports ask whether to leave it off.
 * Class and tutor live in one BoardClass that the boxes edit, and the board is built from it
 * afresh at each press.
 */
#include "listings/rules/final_board.h"
#include "core/rules/tables/students.h"
#include "core/screens/spreadsheets.h"
#include "listings/screens/board_controls.h"
#include "listings/screens/boards.h"

namespace tavorin {
namespace {

class FinalBoard {
public:
    explicit FinalBoard(Run& run) : run_{run} {}

    void show()
    {
        Form form{run_.ui, "f_lis_rend", "Rendimiento Acumulativo"};
        form.show(
            Column{label("Cuadros de Rendimiento Final").title(), boardClassChooser(chosen_, boardCourses()),
                   boardTutorBox(run_, chosen_),
                   Row{button("Imprimir promedio definitivo", [this] { print(); }).primary(), stretch},
                   Row{Column{sheetButton("Excel Detallado 8º a 3º (1)", FinalSheet::Detailed),
                              sheetButton("Excel Detallado 2º a 7º (1)", FinalSheet::DetailedPrimary)},
                       Column{sheetButton("Enviar a Excel Resumido", FinalSheet::Summary)},
                       Column{sheetButton("Excel Detallado 2º a 7º (2)", FinalSheet::FinalPrimary),
                              sheetButton("Excel Detallado 8º a 3º (2)", FinalSheet::Final)},
                       stretch},
                   label("Para este Reporte: debe tener notas de Recuperación, Supletorio, Remedial").note(),
                   Row{legend(), stretch, closeButton()}});
    }

private:
    // The names a designer can use in the layout; "ii" stands in the names as the place of the
    // subject's number.
    static Item legend()
    {
        return Column{label("Variables:").note(), label("mat = materias cuantitativas").note(),
                      label("sum_tot = suma").note(),
                      label("N1&ii N2&ii PRO&ii REC&ii SUP&ii REM&ii DEF&ii").note()};
    }

    Button sheetButton(const QString& caption, FinalSheet sheet)
    {
        // The sheet is copied into the handler because the parameter is gone by the time the
        // button is pressed.
        return button(caption, [this, sheet] { toSheet(sheet); });
    }

    void print()
    {
        // An empty result means that the user has already had the message, so the print just ends.
        const std::optional<ClassBoard> board =
            boardOrMessage(run_, finalBoard(chosen_.cu_aux, chosen_.pa_aux), stopsThePrint(run_.ui));
        if (!board)
            return;
        run_.printLine(QString::number(board->count()));
        // The document gets the count of quantitative subjects, while boardPrint picks the layout
        // by all of them: with 12 subjects of which 10 are quantitative, the layout is the one for
        // 12 and mat_i is 10. A count of 0 would be replaced by the full one.
        boardPrint(run_, "juntaqui", *board, finalBoardTable(*board),
                   {.context = chosen_.context(),
                    .trime = "Nota Definitiva",
                    .pro_guia = chosen_.pro_guia,
                    .mat_i = quantitativeCount(*board)})
            .missingHint("Enviar a Excel")
            .print();
    }

    void toSheet(FinalSheet sheet)
    {
        // Table, view and lambda are locals held by reference. That holds because exportBoard
        // calls the sheet function before it returns.
        const Table students = run_.open(tables::G_ESTNO);
        // Ordered by num_mat so that find can reach a student by his code.
        const View byCode{students, {}, {estno::num_mat}};
        // Fetches the behaviour from the student's record for the sheet to place beside his
        // grades.
        const auto compor = [&byCode](const QString& num_mat) {
            return byCode.find({num_mat})[estno::compor];
        };
        exportBoard(run_, finalBoard(chosen_.cu_aux, chosen_.pa_aux), "junta-final",
                    [&](const ClassBoard& board) { return finalBoardSheet(run_, board, sheet, compor); });
    }

    Run& run_;
    BoardClass chosen_;
};

} // namespace

void f_lis_rend(Run& run)
{
    FinalBoard{run}.show();
}

} // namespace tavorin
