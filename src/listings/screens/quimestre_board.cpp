/*
 * Prints the quimestre or year averages of a class, or sends them to one of four kinds of
 * spreadsheet. Gathering the board takes just the class; the period comes in afterwards through
 * choice(), which print uses for the table and title and the sheet buttons for the sheet. The
 * period also decides which of the sheet buttons are enabled.
 */
#include "listings/rules/quimestre_board.h"
#include "core/screens/period_choice.h"
#include "listings/screens/board_controls.h"
#include "listings/screens/boards.h"

namespace tavorin {
namespace {

class QuimestreBoard {
public:
    explicit QuimestreBoard(Run& run) : run_{run} {}

    void show()
    {
        Form form{run_.ui, "f_lis_rend_q", "Rendimiento Acumulativo"};
        // The summary and detailed sheets need a single quimestre and the 1Q 2Q sheet needs the
        // year, so this test and its negation enable them; "Enviar a Excel Promedio" has no
        // condition and serves both.
        const auto ofQuimestre = [this] { return !period_.isYear(); };
        form.show(Column{
            label("Cuadros de Rendimiento Quimestrales").title(),
            label("Ojo, este cuadro no sirve para subir notas a la web del Ministerio").alert(),
            boardClassChooser(chosen_, boardCourses()), boardTutorBox(run_, chosen_),
            Row{Group{"", Row{quimestreButtons(period_, "Promedio Quim.")}},
                layoutPicker(run_, subjects_, "juntaqui"), stretch},
            Row{button("Imprimir", [this] { print(); }).primary(),
                label("Calcular NOTAS / Imprimir 1.(1Q. 2Q. Prom)").note(), stretch},
            Row{sheetButton("Enviar a Excel Resumido", QuimestreSheet::Summary).enabledIf(ofQuimestre),
                sheetButton("Enviar a Excel Detallado", QuimestreSheet::Detailed).enabledIf(ofQuimestre),
                sheetButton("Enviar a Excel Promedio", QuimestreSheet::Grades),
                sheetButton("Enviar a Excel 1Q 2Q Pro", QuimestreSheet::Year).enabledIf([=] {
                    return !ofQuimestre();
                }),
                stretch},
            label("Si no se presenta la impresión correcta, envie a Excel Resumido").note(),
            label("Ojo, este cuadro no sirve para subir notas a la web del Ministerio").alert(),
            label("para la web: Listados / Ministerio / Promoción - Hoja - Registro").note(),
            Row{Column{label("Variables:").note(), label("mat = materias cuantitativas").note(),
                       label("sum_tot = suma").note(), label("valor = truncar(valor1/5,2)").note()},
                Column{label("Tamaño de papel").note(), label("Letter (carta)  279x216 mm").note(),
                       label("A4  297x210 mm").note(), label("Oficio (folio)  330x216 mm").note(),
                       label("Legal  356x216 mm").note()},
                Column{label("Tamaño Papel A4 297x210").note(), label("Tamaño Papel Oficio 320x216").note()},
                stretch, closeButton()}});
    }

private:
    QuimestreChoice choice() const
    {
        // A default QuimestreChoice stands for the year; otherwise the quimestre held in period_
        // is passed on, which is Quimestre::First when the screen opens.
        if (period_.isYear())
            return {};
        return {period_.quimestre};
    }

    Button sheetButton(const QString& caption, QuimestreSheet sheet)
    {
        return button(caption, [this, sheet] {
            // The board and choice() are both evaluated at the press, so the sheet follows the
            // class and period selected then and not those at the time the form was built.
            exportBoard(run_, quimestreBoard(run_, chosen_.cu_aux, chosen_.pa_aux), "junta-quimestre",
                        [this, sheet](const ClassBoard& board) {
                            return quimestreBoardSheet(run_, board, choice(), sheet);
                        });
        });
    }

    void print()
    {
        const std::optional<ClassBoard> board = boardOrMessage(
            run_, quimestreBoard(run_, chosen_.cu_aux, chosen_.pa_aux), stopsThePrint(run_.ui));
        if (!board)
            return;
        run_.printLine(QString::number(board->count()));
        // Table and title both come from choice(), so the heading matches the marks below it.
        boardPrint(run_, "juntaqui", *board, quimestreBoardTable(*board, choice()),
                   {.context = chosen_.context(), .trime = choice().title(), .pro_guia = chosen_.pro_guia})
            .print();
    }

    Run& run_;
    BoardClass chosen_;
    Period period_ = Period::exam(Quimestre::First); // a whole quimestre, or the year
    int subjects_ = 6;
};

} // namespace

void f_lis_rend_q(Run& run)
{
    QuimestreBoard{run}.show();
}

} // namespace tavorin
