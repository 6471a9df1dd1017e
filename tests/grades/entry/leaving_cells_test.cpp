#include "core/rules/tables/all.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "support/failures.h"
#include "support/gradebook.h"
#include "support/processes.h"

#include <unistd.h>

namespace tavorin {
namespace {

using enum Quimestre;

constexpr Period first{First, 1};

// Leaving a cell stores what was typed and what the cell's rule works out from it. Each case types
// into one cell of a real grid, reached from the menu, and leaves it; the record holds what the rules
// would work out from it, so that leaving the next cell changes nothing more.
class LeavingACell : public Gradebook {
public:
    using Typing = void (LeavingACell::*)();

    LeavingACell()
    {
        const Record alba =
            addStudent("ALBA ROSA", "ANA", "B1A", {{estno::behaviour({First, 3}), "C"}, {estno::comp1, "C"}});
        addStudent("CANO PAZ", "ANA", "P1A");
        addGrades(alba, addSubject("B1 01", "MATEMATICA"),
                  components(first, {Grade{}, 7.5_grade, 9.25_grade, 6_grade, 10_grade})
                      + partialsAndExam(Second, {8.25_grade, 7.1_grade, 9_grade, Grade{}})
                      + FieldValues{{mates::partial(first), Grade{}},
                                    {mates::nota2, Grade{}},
                                    {mates::unjustified({First, 2}), 2},
                                    {mates::unjustified({First, 3}), 1},
                                    {mates::unjustified(First), 3},
                                    {mates::justified(First), 0}});
        addInitialGrades(run.open(tables::G_ESTNO).record(2), addSubject("P1 01", "EXPRESION ORAL"),
                         {{inicial::code(first), "EP"}});
        // Records beside the typed ones, which another desktop may write while a cell is typed.
        addGrades(alba, addSubject("B1 02", "LENGUA"));
        addInitialGrades(run.open(tables::G_ESTNO).record(2), addSubject("P1 02", "EXPRESION CORPORAL"));
    }

    // Types into the cell and leaves it with Tab; `beforeLeaving` plays another desktop meanwhile.
    Screen& typeAndLeave(Screen& grid, const QString& text)
    {
        grid.type(text);
        if (beforeLeaving)
            beforeLeaving();
        return grid.press(Qt::Key_Tab);
    }

    void typeComponent()
    {
        inClassGrid("1er. Parcial", "nota11", [this](Screen& grid) { typeAndLeave(grid, "8"); });
    }

    void typeExam()
    {
        inClassGrid("Examen#2", "nota_e2", [this](Screen& grid) { typeAndLeave(grid, "8,55"); });
    }

    void typeAbsences()
    {
        user.expectForm("falta_p", [&](Screen& chooser) {
            user.expectForm("fal_1p",
                            [this](Screen& grid) { typeAndLeave(grid, "3").press(Qt::Key_Escape); });
            chooser.click("Continuar").click("Salir");
        });
        choose("ACADEMICO", "Ingreso de Faltas", "por Materia, por Parcial");
    }

    void typeInitialCode()
    {
        user.expectForm("nota_i", [&](Screen& launcher) {
            launcher.click("1er. Grado (P1)").pick("Codigo materia:", "P1 01").click("1er. Parcial");
            user.expectForm("nota_i11",
                            [this](Screen& grid) { typeAndLeave(grid, "zz").press(Qt::Key_Escape); });
            launcher.click("Continuar");
        });
        choose("ACADEMICO", "Notas Inicial y 1º Grado", "Notas Parcial / Exámen / Final");
    }

    void typeBehaviourLetter()
    {
        user.expectForm("comp", [&](Screen& launcher) {
            user.expectForm("comp11",
                            [this](Screen& grid) { typeAndLeave(grid, "b").press(Qt::Key_Escape); });
            launcher.click("3er. Parcial").click("Continuar");
        });
        choose("ACADEMICO", "Ingreso de Comportamiento", "Parciales / Quimestre");
    }

    // Anything that the user is told of a write that failed makes the typing fail.
    void typeTold(Typing type)
    {
        user.takesWhatComes = true;
        user.takesErrors = true;
        user.prompts.clear();
        user.errors.clear();
        (this->*type)();
        for (const Prompt& prompt : user.prompts)
            user.errors << prompt.text;
        if (!user.errors.isEmpty())
            throw Error{user.errors.join('\n')};
    }

    void expectNothingMixed(StepCutter cut, const std::function<void(Typing)>& type = {});
    std::function<void()> beforeLeaving;

    // As another desktop reads the file.
    QString onDisk(const Schema& table, const Fields& fields) const
    {
        return held(DataFolder{path()}.open(table).record(1), fields);
    }

private:
    void inClassGrid(const QString& period, const QString& form, const User::Script& script)
    {
        user.expectForm("nota", [&](Screen& launcher) {
            launcher.click("8vo. (B1)").pick("Codigo materia:", "B1 01").click(period);
            user.expectForm(form, [&](Screen& grid) {
                script(grid);
                grid.press(Qt::Key_Escape);
            });
            launcher.click("Continuar");
        });
        choose("ACADEMICO", "Notas 2º Grado a 3º Bachiller", "Notas Parciales / Exámen");
    }
};

struct TypedCell {
    const char* what;
    LeavingACell::Typing type;
    const Schema& table;
    Fields fields; // the typed one first
    QString before;
    QString after;
};

// The averages by the rules of the school: (8 + 7.5 + 9.25 + 6 + 10) / 5 = 8.15; 8.11 x 0.8 cut to
// 6.48 and 8.55 x 0.2 cut to 1.71 give 8.19; 3 + 2 + 1 absences make 6.
const TypedCell typedCells[]{
    {"a component and the partial average",
     &LeavingACell::typeComponent,
     tables::G_MATES,
     {mates::component(first, 1), mates::partial(first)},
     "0 0",
     "8 8.15"},
    {"an exam and the quimestre grade",
     &LeavingACell::typeExam,
     tables::G_MATES,
     {mates::nota2ex, mates::nota2},
     "0 0",
     "8.55 8.19"},
    {"an absence count and its total",
     &LeavingACell::typeAbsences,
     tables::G_MATES,
     {mates::unjustified(first), mates::unjustified(First)},
     "0 3",
     "3 6"},
    {"an initial level's code that the scale blanks",
     &LeavingACell::typeInitialCode,
     tables::G_INICIAL,
     {inicial::code(first)},
     "EP",
     "_"},
    {"a third partial's letter and the quimestre's",
     &LeavingACell::typeBehaviourLetter,
     tables::G_ESTNO,
     {estno::behaviour({First, 3}), estno::comp1},
     "C C",
     "B B"},
};

// Alone, and with news of another desktop in the table when the cell is left: that desktop writes
// another record, on a medium of its own, which no step of ours cuts short.
void LeavingACell::expectNothingMixed(StepCutter cut, const std::function<void(Typing)>& type)
{
    const FolderFiles files{path()};
    for (const bool news : {false, true}) {
        for (const TypedCell& cell : typedCells) {
            SCOPED_TRACE(std::string{cell.what} + (news ? ", beside another desktop" : ""));
            const QString table =
                QString::fromLatin1(cell.table.name.data(), qsizetype(cell.table.name.size()));
            beforeLeaving = [&] {
                if (!news)
                    return;
                const files::StepWatch elsewhere{[](const QString&) {}};
                DataFolder{path()}.open(cell.table).record(2).set(estno::apellid, "OTRO ESCRITORIO");
            };
            expectEachRecordBeforeOrAfter(
                cut, path(table + ".dbf"), [&] { files.restore(); },
                [&] { type ? type(cell.type) : typeTold(cell.type); });
        }
    }
    beforeLeaving = {};
}

TEST_F(LeavingACell, StoresTheTypedValueWithWhatItWorksOut)
{
    const FolderFiles files{path()};
    for (const TypedCell& cell : typedCells) {
        SCOPED_TRACE(cell.what);
        files.restore();
        EXPECT_EQ(onDisk(cell.table, cell.fields), cell.before);
        typeTold(cell.type);
        EXPECT_EQ(onDisk(cell.table, cell.fields), cell.after);
    }
}

// A process forked after a window was painted would wait for ever on Qt's painting threads, which
// it lacks: the typing run through to learn what it leaves has a process of its own too.
TEST_F(LeavingACell, AKillAtAnyStepLeavesEachRecordAsBeforeOrAfter)
{
    const pid_t test = ::getpid();
    expectNothingMixed(killAtEachStep, [&](Typing type) {
        if (::getpid() != test)
            return typeTold(type);
        ChildProcess whole{[&] { typeTold(type); }};
        if (!whole.succeeds())
            throw Error{"La escritura entera no terminó."};
    });
}

TEST_F(LeavingACell, AFullDiskAtAnyStepLeavesEachRecordAsBeforeOrAfter)
{
    expectNothingMixed(fillDiskAtEachStep);
}

TEST_F(LeavingACell, AFailingStepLeavesEachRecordAsBeforeOrAfter)
{
    expectNothingMixed(failEachStep);
}

TEST_F(LeavingACell, AMediumTurnedReadOnlyAtAnyStepLeavesEachRecordAsBeforeOrAfter)
{
    expectNothingMixed(turnReadOnlyAtEachStep);
}

} // namespace
} // namespace tavorin
