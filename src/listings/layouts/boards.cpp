/*
 * Describes the printed class boards and registers one layout for each family and number of
 * subjects. A layout function receives the number of subjects and gives a paper::Board, whose
 * `columns` callback makes the cells of one subject group; fields are named by a prefix and the
 * group's number. boardLayout makes the names under which the layouts are registered and found.
 * boardSample fills a layout from a real class, with sampleTable choosing the table that has the
 * fields of that family.
 */
#include "listings/layouts/boards.h"

#include "core/layouts/templates.h"
#include "core/rules/class_lists.h"
#include "core/rules/tables/students.h"
#include "core/screens/documents.h"
#include "listings/rules/behaviour_board.h"
#include "listings/rules/final_board.h"
#include "listings/rules/headings.h"
#include "listings/rules/limit_board.h"
#include "listings/rules/makeup_lists.h"
#include "listings/rules/partial_board.h"

namespace tavorin {
namespace {

using namespace paper;

QString inGroup(const QString& prefix, int group)
{
    // Prefix "n" and group 3 give "n3"; the board's table must have a field of exactly that name.
    return prefix + QString::number(group);
}

TableColumn gradeColumn(const Text& heading, const QString& prefix, int group, double characters = 4.6)
{
    return {heading, grade(inGroup(prefix, group)), characters};
}

TableColumn letterColumn(const Text& heading, const QString& prefix, int group)
{
    return {heading, Text{"{" + inGroup(prefix, group) + "}"}.centered(), 3};
}

// The student's mean over the subjects that his board counted.
TableColumn meanOfCounted()
{
    // The test keeps a student with no counted subject from a division by zero and gives him 0.
    // With a sum of 50 over 6 subjects the cell shows 8.33.
    return TableColumn{"Prom.", grade("iif(mat > 0, Truncar(sum_tot / mat, 2), 0)"), 5.5}.strong();
}

Block councilFacts()
{
    // Shared by the three boards that go before the council; the limit and make-up boards name no
    // tutor, neither here nor among the signatures.
    return classFacts({{"Especialidad", "{esp_aux}", 2}, {"Tutor", "{pro_guia}", 2}});
}

// Those who answer for the board before the class council.
Block councilSignatures()
{
    return signatures({{"{pro_guia}", "DOCENTE TUTOR"}, rector(), secretary()});
}

Block qualitativeNote()
{
    return note("Las asignaturas cualitativas no entran en el promedio.");
}

Layout partialBoard(int subjects)
{
    return paper::Board{.title = "Junta de Curso",
                        .subtitle = "{trime}",
                        .above = councilFacts(),
                        .subjects = subjects,
                        .columns = [](int group) -> Columns {
                            // Each subject takes 4.6 and 3 characters, so every further subject
                            // widens the board by 7.6.
                            return {gradeColumn("Nota", "n", group), letterColumn("Comp", "d", group)};
                        },
                        .after = {meanOfCounted()},
                        .below = Block{qualitativeNote(), councilSignatures()}};
}

// The quimestre board and the final board print it; in the first `n1` and `n2` are partials, in the
// second the quimestres. Past twelve subjects only the grade itself has room.
Layout quimestreBoard(int subjects)
{
    constexpr int mostWithParts = 12;
    // Compared inside the template when the board is printed, so the final board must pass exactly
    // this text as `trime`. The heading of the grade column is then "Def"; with any other text it
    // is "Nota".
    const QString final = "trime = 'Nota Definitiva'";
    const auto heading = [&](const QString& ofYear, const QString& ofQuimestre) {
        return Text{QString{"{iif(%1, '%2', '%3')}"}.arg(final, ofYear, ofQuimestre)};
    };
    return paper::Board{.title = "Junta de Curso",
                        .subtitle = "{trime}",
                        .above = councilFacts(),
                        .subjects = subjects,
                        .columns = [=](int group) -> Columns {
                            const TableColumn grade =
                                gradeColumn(heading("Def", "Nota"), "n", group).strong();
                            // At 4.6 characters a column, 12 subjects with three columns each take
                            // 165.6 characters. With 13 subjects only the grade column is left and
                            // they take 59.8.
                            if (subjects > mostWithParts)
                                return {grade};
                            return {gradeColumn(heading("1Q", "P1"), "n1", group),
                                    gradeColumn(heading("2Q", "P2"), "n2", group), grade};
                        },
                        .after = {meanOfCounted()},
                        .below = Block{qualitativeNote(), councilSignatures()}};
}

Layout behaviourBoard(int subjects)
{
    // Letters have no mean, so the row ends with `comp1` in place of the average that the grade
    // boards print.
    return paper::Board{.title = "Comportamiento por Materia",
                        .subtitle = "{trime}",
                        .above = councilFacts(),
                        .subjects = subjects,
                        .columns = [](int group) -> Columns { return {letterColumn("Comp", "d", group)}; },
                        .after = {TableColumn{"Propio", Text{"{comp1}"}.centered(), 5}.strong()},
                        .below = Block{legend("Comportamiento", {{"A", "Muy satisfactorio"},
                                                                 {"B", "Satisfactorio"},
                                                                 {"C", "Poco satisfactorio"},
                                                                 {"D", "Mejorable"},
                                                                 {"E", "Insatisfactorio"}}),
                                       councilSignatures()}};
}

Layout limitBoard(int subjects)
{
    // One layout serves both directions: `donde2` equal to 1 gives the title for grades at or
    // below the limit, any other value the one for grades at or above it.
    return paper::Board{.title =
                            "Notas {iif(donde2 = 1, 'menores o iguales', 'mayores o iguales')} a {menor_a:2}",
                        .subtitle = "{trime}",
                        .above = classFacts({{"Especialidad", "{esp_aux}", 2}}),
                        .subjects = subjects,
                        // A grade that passed shows even when it is 0, which means that it is missing.
                        .columns = [](int group) -> Columns {
                            const QString grade = inGroup("n", group);
                            // For group 3, `n3` is printed only when `s3` holds, and in red when
                            // reprobada(n3) does. The flag decides and not the grade, because a 0
                            // could not be told from an empty cell.
                            const Text shown = number(grade, 2).when(inGroup("s", group));
                            return {{"Nota", shown.redWhen("reprobada(" + grade + ')'), 5}};
                        },
                        .below = signatures({rector(), secretary()})};
}

Layout makeUpBoard(int subjects)
{
    return paper::Board{
        .title = "Cuadro {titulo}",
        .subtitle = "Año Lectivo {it_anolec}",
        .above = classFacts({{"Especialidad", "{esp_aux}", 2}}),
        .subjects = subjects,
        .columns = [](int group) -> Columns {
            // The cells hold signs and not grades, so they are printed as text. A sign that the
            // rules add also needs its line in the legend below.
            return {TableColumn{"Valor", Text{"{" + inGroup("su", group) + "}"}.centered(), 5}};
        },
        .below = Block{
            legend(
                "Signos",
                {{"*", "Falta nota"}, {"Su", "Supletorio"}, {"Re", "Remedial"}, {"G", "Examen de gracia"}}),
            signatures({rector(), secretary()})}};
}

// The board table that each family prints, as its screen makes it.
Table sampleTable(const QString& family, const ClassBoard& board)
{
    // The names must match those in addBoardLayouts. The last return takes whatever is not named
    // before it, which there is "suple"; a new family without a branch of its own would be given
    // the make-up table, whose fields its layout does not use.
    if (family == u"juntapar")
        return partialBoardTable(board, {});
    if (family == u"juntaqui")
        return finalBoardTable(board);
    if (family == u"comp")
        return behaviourBoardTable(board, {}, [](const QString&) { return QString{}; });
    if (family == u"menor")
        return limitBoardTable(board, LimitChoice{});
    return makeUpBoardTable(board, MakeUpList::SupletorioCandidates, Variant::Sign);
}

} // namespace

Print boardSample(Run& run, const QString& family, int subjects)
{
    using namespace estno;
    // The first enrolled student by course and parallel only serves to find a class; the sample
    // then shows that whole class.
    const Record first =
        View{run.open(tables::G_ESTNO), enrolled(), {curso, paral, apellid, nombres}}.current();
    ClassBoard board = buildBoard(run, {.curso = first[curso], .paral = first[paral], .order = byName()},
                                  [](const Record&, const Record&) { return true; });
    // Set before sampleTable works on the board, so that a class with fewer subjects than the
    // layout has groups can still be used for it.
    board.fewest = subjects;
    // The same fixed texts serve each family, and a layout prints those it refers to. As `trime`
    // is a partial's caption, the quimestre board's sample shows the headings "P1", "P2" and
    // "Nota", not those of the final board.
    return CouncilBoard{.context = {first[curso], first[paral]},
                        .trime = "1er. Quimestre 1er.Parcial",
                        .esp_aux = board.esp_aux,
                        .pro_guia = tutorOf(run, first[curso], first[paral]),
                        .titulo = titleOf(MakeUpList::SupletorioCandidates),
                        .mat_i = board.count(),
                        .menor_a = passMark}
        .print(run, boardLayout(family, subjects), sampleTable(family, board));
}

QString boardLayout(const QString& family, int subjects)
{
    // A class with fewer subjects than the smallest layout uses that one. The number is padded to
    // two digits, so 12 subjects give "juntapar12" and a one-digit number gets a leading 0.
    // Registration and printing both have to take the name from here, or a layout would not be
    // found.
    return family + QString::number(std::max(subjects, fewestBoardSubjects)).rightJustified(2, u'0');
}

void addBoardLayouts(Layouts& layouts)
{
    // The names are string literals, so the pointers that the sample callbacks copy stay good
    // after this function returns.
    const std::pair<const char*, Layout (*)(int)> families[]{{"juntapar", partialBoard},
                                                             {"juntaqui", quimestreBoard},
                                                             {"comp", behaviourBoard},
                                                             {"menor", limitBoard},
                                                             {"suple", makeUpBoard}};
    // Both limits are included. Only a callback is stored for each name, and the layout itself is
    // made when that is called.
    for (const auto& [family, board] : families)
        for (int subjects = fewestBoardSubjects; subjects <= mostBoardSubjects; ++subjects)
            layouts[boardLayout(family, subjects)] = {
                [board, subjects] { return board(subjects); },
                {.family = Family::CouncilBoard, .sample = [family, subjects](Run& run, const QString&) {
                     return boardSample(run, family, subjects);
                 }}};
}

} // namespace tavorin
