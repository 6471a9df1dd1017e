/*
 * Holds the controls and the steps that the board screens share. The controls write into the
 * BoardClass, period or count that the screen owns, so those must outlive the form. boardOrMessage
 * turns a request into a board or a message, and its caller supplies the answer to a record
 * without a place. exportBoard wraps that in the wait notice and shows the workbook, while
 * boardPrint matches a board already built with its layout.
 */
#include "listings/screens/board_controls.h"

#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/tables/students.h"
#include "core/screens/period_choice.h"
#include "core/screens/school_controls.h"
#include "core/screens/spreadsheets.h"
#include "listings/layouts/boards.h"
#include "listings/rules/headings.h"
#include "platform/forms/batch.h"

namespace tavorin {

Item boardClassChooser(BoardClass& chosen, const QStringList& courses, bool toParallel,
                       const std::map<QString, QString>& captions)
{
    const Box course = box("Grado/Curso :", {chosen.cu_aux, estno::curso}).mask("!9").named("cu_aux");
    const Box parallel = box("Paralelo :", {chosen.pa_aux, estno::paral}).mask("!").named("pa_aux");
    // The buttons and the course box share chosen.cu_aux, so a button fills the box before the
    // cursor moves on.
    const Choice picked =
        Choice{chosen.cu_aux}.startsBlank().onChoose(toParallel ? parallel.focusing() : course.focusing());
    return Column{coursePicker(picked, courses, captions), Row{course, parallel, stretch}};
}

Items partialChoice(Period& chosen)
{
    return periodButtons(chosen, {.fourth = {}, .frame = [](Quimestre quimestre) {
                                      return periodOrdinal(numberOf(quimestre)).chopped(1) + " Quimestre";
                                  }});
}

Box boardTutorBox(Run& run, BoardClass& chosen, const QString& caption)
{
    // The lookup runs on entry and uses the class of that moment; a name typed by hand is replaced
    // when the box is entered again.
    return box(caption, {chosen.pro_guia, TextField{"pro_guia", 25}}).wide().onEnter([&run, &chosen] {
        chosen.pro_guia = tutorOf(run, chosen.cu_aux, chosen.pa_aux);
    });
}

QStringList boardCourses(const QString& first)
{
    const QStringList all = allCourses();
    // The added 1 keeps "D3" itself in the list: with the first course at position 1 and "D3" at
    // 12, the length is 12. Both codes must be in allCourses.
    return all.mid(all.indexOf(first), all.indexOf("D3") - all.indexOf(first) + 1);
}

Surplus stopsThePrint(Ui& ui)
{
    return [&ui](const Record&, const Record& student) {
        ui.stop(surplusStop(student));
        // False ends the build, and the board comes back marked as stopped.
        return false;
    };
}

Surplus asksToGoOn(Ui& ui)
{
    return [&ui](const Record&, const Record& student) {
        // The answer to the question is the result: yes leaves the record off and goes on, no
        // stops the build.
        return ui.prompt({.text = surplusQuestion(student), .icon = Icon::Stop, .buttons = Buttons::YesNo});
    };
}

std::optional<ClassBoard> boardOrMessage(Run& run, const BoardRequest& request, const Surplus& surplus)
{
    run.restoreSettings();
    ClassBoard board = buildBoard(run, request, surplus);
    // Tested before empty because the surplus handler has already spoken to the user; a second
    // message about a missing class would be wrong here.
    if (board.stopped)
        return std::nullopt;
    if (board.empty()) {
        run.ui.stop(noSuchClass(request.curso, request.paral));
        return std::nullopt;
    }
    return board;
}

Item layoutPicker(Run& run, int& subjects, const QString& family, const QString& designCaption)
{
    QStringList captions;
    // Thirteen captions, "06" to "18", which the matrix below spreads over rows of 5, 5 and 3 by
    // fixed index. A change to either limit needs a change to those rows.
    for (int count = fewestBoardSubjects; count <= mostBoardSubjects; ++count)
        captions << QString::number(count).rightJustified(2, u'0');
    // Numbering starts at the fewest subjects, so the first option stores 6 and not 1.
    const Items options = Choice{subjects}.numbered(captions, fewestBoardSubjects);
    // The family is copied because the button is pressed after this function has returned; the
    // count is held by reference so that the designer opens the layout chosen by then.
    const auto design = [&run, &subjects, family] { boardSample(run, family, subjects).design(); };
    return Group{"# Materias",
                 Matrix{{options[0], options[1], options[2], options[3], options[4]},
                        {options[5], options[6], options[7], options[8], options[9]},
                        {options[10], options[11], options[12]}},
                 Row{button(designCaption, design), stretch}};
}

Print boardPrint(Run& run, const QString& family, const ClassBoard& board, const Table& table,
                 CouncilBoard document)
{
    document.esp_aux = board.esp_aux;
    // Zero stands for "not given". The layout below still follows the full count of the board,
    // even when the document brings a smaller one.
    if (document.mat_i == 0)
        document.mat_i = board.count();
    return document.print(run, boardLayout(family, board.count()), table).messageTimeout(5s);
}

void exportBoard(Run& run, const BoardRequest& request, const QString& name,
                 const std::function<Workbook(const ClassBoard&)>& sheet)
{
    // Kept outside the block so that the notice is gone before the workbook opens; an early return
    // inside the block closes the notice too.
    std::optional<Workbook> book;
    {
        const Waiting waiting{run.ui, "Un momento por favor, exportando a Excel...!"};
        const std::optional<ClassBoard> board = boardOrMessage(run, request, asksToGoOn(run.ui));
        if (!board)
            return;
        book = sheet(*board);
    }
    showWorkbook(run, *book, name);
}

} // namespace tavorin
