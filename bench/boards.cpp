#include "harness.h"

#include "support/printed.h"

namespace tavorin {
namespace {

// A class of 40 with 18 subjects, every grade of the year in place.
void prepareFullClass(School& school)
{
    school.addArtwork();
    addLayouts(school.run, {"juntaqui18"});
    std::vector<Record> subjects;
    for (int number = 1; number <= 18; ++number)
        subjects.push_back(school.addSubject("D1X" + QString::number(number).rightJustified(2, u'0'),
                                             "ASIGNATURA DE PRUEBA " + QString::number(number)));
    for (int number = 0; number < 40; ++number) {
        const Record student = school.addStudent("ALUMNO " + QString::number(number), "DE PRUEBA", "D1XZ");
        for (int at = 0; at < 18; ++at) {
            const Grade grade = Grade::fromHundredths(600 + 20 * at + 7 * number);
            school.addGrades(student, subjects[static_cast<std::size_t>(at)],
                             {{mates::nota1, grade},
                              {mates::nota2, grade},
                              {mates::pro_not, grade},
                              {mates::pro_def, grade}});
        }
    }
}

// Runs the screen of the final board on the full class, timing only what `timed` does on it.
void onFinalBoard(benchmark::State& state, const std::function<void(School&, Screen&)>& timed,
                  const Check& check)
{
    const auto run = [&](School& school) {
        state.PauseTiming();
        school.user.expectForm("f_lis_rend", [&](Screen& screen) {
            screen.fill("Grado/Curso :", "D1").fill("Paralelo :", "Z");
            state.ResumeTiming();
            timed(school, screen);
            state.PauseTiming();
        });
        school.choose("LISTADOS", "Resumen final");
        state.ResumeTiming();
    };
    timeOnCopies(state, run, prepareFullClass, check);
}

// From "Imprimir promedio definitivo" through the preview and the printer prompt to the PDF.
void boardPdf(benchmark::State& state)
{
    onFinalBoard(
        state,
        [](School& school, Screen& screen) {
            school.user.expectForm("ver_repo");
            school.user.expectPrinter(school.path("../board.pdf"));
            screen.click("Imprimir promedio definitivo");
        },
        [](School& school) { return printedPages(school.path("../board.pdf"), 1); });
}

// The five workbooks of the final board, each written and handed to the desktop.
void boardXlsx(benchmark::State& state)
{
    onFinalBoard(
        state,
        [](School&, Screen& screen) {
            for (const char* button :
                 {"Excel Detallado 8º a 3º (1)", "Excel Detallado 2º a 7º (1)", "Enviar a Excel Resumido",
                  "Excel Detallado 2º a 7º (2)", "Excel Detallado 8º a 3º (2)"})
                screen.click(button);
        },
        [](School& school) -> std::string {
            // Each with a row for every student of the class.
            const QStringList& opened = school.user.opened;
            if (opened.size() != 5)
                return QString{"%1 workbooks were saved, and should be 5"}.arg(opened.size()).toStdString();
            for (const QString& workbook : opened)
                if (std::string failure = savedRows(workbook, 40); !failure.empty())
                    return failure;
            return {};
        });
}

} // namespace

BENCHMARK(boardPdf)->Name("board_pdf")->Apply(atBothSizes);
BENCHMARK(boardXlsx)->Name("board_xlsx")->Apply(atBothSizes);

} // namespace tavorin
