/*
 * Builds the boards of one crowded class straight from its records, with no screen, writes each to
 * a PDF and measures the result. The fixture supplies eighteen subjects and six students with a
 * grade in every cell; the test gathers them into one ClassBoard, derives a table for each family
 * from it and prints that table through the layout for eighteen subjects.
 */
#include "core/rules/tables/grade_records.h"
#include "core/screens/documents.h"
#include "documents/certificate_school.h"
#include "listings/rules/behaviour_board.h"
#include "listings/rules/final_board.h"
#include "listings/rules/limit_board.h"
#include "listings/rules/makeup_lists.h"
#include "listings/rules/partial_board.h"
#include "listings/rules/quimestre_board.h"

namespace tavorin {
namespace {

// A class of bachillerato with eighteen subjects of the longest names, which every board must fit on
// one page of its paper, as a council signs it.
class FullBoards : public CertificateSchool {
protected:
    FullBoards()
    {
        static const char* const names[]{
            "EDUCACIÓN CULTURAL Y ARTÍSTICA Y DESARROLLO HUMANO", "LENGUA Y LITERATURA", "MATEMÁTICA",
            "EMPRENDIMIENTO Y GESTIÓN DE PROYECTOS ESCOLARES", "HISTORIA Y CIENCIAS SOCIALES DEL ECUADOR"};
        // Padding the number to two digits keeps the codes in the same order as text and as
        // numbers: D1A02 comes before D1A10. The five names are dealt out in turn by number % 5,
        // and only the last subject has "S" in cuan.
        for (int number = 1; number <= 18; ++number) {
            const QString code = "D1A" + QString::number(number).rightJustified(2, u'0');
            subjects.push_back(
                addSubject(code, names[number % 5], {{mater::cuan, number == 18 ? "S" : "N"}}));
        }
        for (int number = 0; number < 6; ++number) {
            const Record student = addStudent(number == 0 ? QString{longestSurnames}
                                                          : "MORA VERA " + QString{QChar{u'A' + number}},
                                              number == 0 ? QString{longestNames} : "ANA", "D1AA");
            for (int at = 0; at < 18; ++at) {
                // Runs from 5.00 (first subject, first student) to 500 + 22 × 17 + 15 × 5 = 949,
                // or 9.49. Only 7 of the 108 grades exceed 9.00, so a board of grades up to 9 is
                // still almost full.
                const Grade grade = Grade::fromHundredths(500 + 22 * at + 15 * number);
                addGrades(student, subjects[static_cast<std::size_t>(at)],
                          {{mates::partial({}), grade},
                           {mates::behaviour(Period{}), "B"},
                           {mates::nota1, grade},
                           {mates::nota2, grade},
                           {mates::pro_not, grade},
                           {mates::pro_def, grade},
                           {mates::nota1ex, grade}});
            }
        }
        add(tables::G_ESPEC, {{espec::simbolo, "D1A"}, {espec::descrip, "CIENCIAS"}});
    }

    // In the order of creation, so that index 0 is D1A01; the loop over the grades relies on it.
    std::vector<Record> subjects;
};

TEST_F(FullBoards, EveryFamilyFitsItsPageAtEighteenSubjects)
{
    addLayouts(run, {"juntapar18", "juntaqui18", "comp18", "menor18", "suple18"});
    const auto surplus = [](const Record&, const Record&) { return true; };
    const ClassBoard board = buildBoard(run, {.curso = "D1", .paral = "A", .order = {}}, surplus);
    // Stops here if a subject is missing: a narrower table would fit the page and the checks below
    // would prove nothing.
    ASSERT_EQ(board.count(), 18);
    const CouncilBoard document{
        .context = {"D1", "A"}, .esp_aux = board.esp_aux, .pro_guia = "Lic. ROSA PAZ"};
    // Takes the document by value, prints it and reads the file back before returning. That order
    // matters, because the file is named after the layout: the second "juntaqui18" replaces the
    // PDF of the first.
    const auto printed = [&](const QString& layout, const Table& table, CouncilBoard with) {
        const bool ok = with.print(run, layout, table).toPdf(run.folder.path(layout + ".pdf"));
        EXPECT_TRUE(ok) << layout.toStdString();
        const Printed pdf = Printed::fromFile(run.folder.path(layout + ".pdf"));
        EXPECT_EQ(pdf.pages(), 1) << layout.toStdString();
        EXPECT_GT(pdf.millimetres().width(), pdf.millimetres().height()) << "landscape";
        EXPECT_TRUE(pdf.has(longestSurnames)) << layout.toStdString();
        return pdf;
    };
    // Each board starts from a fresh copy of the common document, so a title or limit set for one
    // does not turn up in the next.
    CouncilBoard partial = document;
    partial.trime = partialBoardTitle({});
    printed("juntapar18", partialBoardTable(board, {}), partial);
    CouncilBoard final = document;
    final.trime = "Nota Definitiva";
    printed("juntaqui18", finalBoardTable(board), final);
    CouncilBoard quimestre = document;
    quimestre.trime = QuimestreChoice{Quimestre::First}.title();
    printed("juntaqui18", quimestreBoardTable(board, {Quimestre::First}), quimestre);
    // The function passed in answers "A" whatever the text, so the table does not depend on a
    // scale of behaviour marks. The heading is that of the partial board.
    printed("comp18", behaviourBoardTable(board, {}, [](const QString&) { return QString{"A"}; }), partial);
    CouncilBoard limit = document;
    // The limit is given twice, here for the document and below for the choice of grades; the two
    // must agree, or the page would announce a limit other than the one applied.
    limit.menor_a = 9_grade;
    printed("menor18", limitBoardTable(board, {.limit = 9_grade}), limit);
    CouncilBoard makeUp = document;
    makeUp.titulo = titleOf(MakeUpList::SupletorioCandidates);
    printed("suple18", makeUpBoardTable(board, MakeUpList::SupletorioCandidates, Variant::Mean), makeUp);
}

} // namespace
} // namespace tavorin
