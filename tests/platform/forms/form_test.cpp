/*
 * Drives forms, their controls and batches through a scripted User who stands in for the person at
 * the screen. A script is registered under the form's key before `show`, which runs it against the
 * open Screen; what the form stored or fired is checked inside the script or after `show` returns.
 * Handlers leave their mark in a list of events, so the tests can check order and repetition as
 * well as outcome. Two groups stand apart from the shared fixture, for window placement and for
 * lifetime.
 */
#include "platform/forms/batch.h"
#include "platform/forms/form.h"
#include "support/printers.h"
#include "support/user.h"

#include <QCoreApplication>

namespace tavorin {

using testing::ElementsAre;

namespace {

constexpr TextField name{"nombre", 20, "!"};
constexpr TextField code{"codigo", 9, "9999-9999"};
constexpr DateField born{"fec_nac"};

class Forms : public testing::Test {
protected:
    void show(const Item& content, const User::Script& script)
    {
        user.expectForm("prueba", script);
        form.show(content);
    }

    // The action captures the fixture and writes to `events` when it fires, not when the control
    // is built.
    Action note(const QString& event)
    {
        return [this, event] { events << event; };
    }

    // The user is declared before the form that is built on it, so it is also destroyed after it.
    User user;
    Form form{user, "prueba", "Prueba"};
    // The table is a temporary here; later tests get it back through `person.table()`.
    Record person = Table::inMemory({name, code, born}).append();
    QStringList events;
};

} // namespace

TEST_F(Forms, BoxesStoreWhenLeftAndNeverWriteBackWhatTheyOnlyShowed)
{
    show(Column{box("Nombre", {person, name}), box("Código", {person, code}), box("Nació", {person, born})},
         [&](Screen& screen) {
             screen.type("ana maría");
             EXPECT_EQ(person[name], "");
             screen.type("\n");
             EXPECT_EQ(person[name], "ANA MARÍA");

             // The record changes behind the box, which still shows the old text. Leaving a box
             // that was not edited must not write that text over the new value.
             person.set(code, "2026-0007");
             // Tab leaves the code box, and 31/02/2012 is then refused: the focus stays in place
             // and a notice tells why.
             screen.type("\t31022012\n");
             EXPECT_EQ(person[code], "2026-0007");
             EXPECT_TRUE(screen.hasFocus("Nació"));
             EXPECT_THAT(user.notices, ElementsAre("Fecha no válida"));

             // After the last box is filled the focus comes round to the first, so "rosa" goes
             // into Nombre. Escape closes the form but still stores what was typed.
             screen.fill("Nació", "1/3/2012").type("rosa").press(Qt::Key_Escape);
             EXPECT_FALSE(screen.isOpen());
         });
    EXPECT_EQ(person[born], QDate(2012, 3, 1));
    EXPECT_EQ(person[name], "ROSA");
}

TEST_F(Forms, EnterAndLeaveFireOnceWhateverTakesTheFocus)
{
    // The handler opens another form, which takes the focus in the middle of a move. That must not
    // make the boxes report entering or leaving again.
    const auto lookUp = [&] {
        events << "left name";
        Form{user, "otra", "Otra"}.show(closeButton());
    };
    show(Column{box("Nombre", {person, name}).onEnter(note("in name")).onLeave(lookUp),
                box("Código", {person, code}).onEnter(note("in code")).onLeave(note("left code")),
                button("Grabar", note("saved"))},
         [&](Screen& screen) {
             user.expectForm("otra");
             // The second click lands on the box that already has the focus, so it fires nothing.
             screen.click("Código").click("Código").click("Grabar");
         });
    EXPECT_THAT(events, ElementsAre("in name", "left name", "in code", "left code", "saved"));
}

TEST_F(Forms, ARefusingBoxKeepsTheUserAndHisClickDoesNothing)
{
    const Box codeBox = box("Código", {person, code});
    // The handle is const and the result is dropped: `onLeave` acts on the control behind the
    // handle, which is the same one that the form shows later.
    codeBox.onLeave([&] {
        if (person.isBlank(code))
            codeBox.focus();
    });
    show(Column{codeBox, box("Nombre", {person, name}).accepts([](const Value& v) { return v != "NADIE"; }),
                button("Grabar", note("saved")), closeButton()},
         [&](Screen& screen) {
             // The first click finds the code blank, so the focus goes back and the button does
             // nothing. "NADIE" is then refused by `accepts`, which empties the box and spoils the
             // second click as well.
             screen.click("Grabar").type("20260001\nnadie").click("Grabar");
             EXPECT_TRUE(screen.hasFocus("Nombre"));
             EXPECT_EQ(screen.text("Nombre"), "");
             EXPECT_THAT(events, ElementsAre());

             // The first Enter leaves Nombre for the button and the second one presses it.
             screen.type("luis\n\n");
             EXPECT_THAT(events, ElementsAre("saved"));
             // A box that refuses to be left empty must not keep the user from closing the form.
             screen.fill("Código", "").click("Salir");
             EXPECT_FALSE(screen.isOpen());
         });
}

TEST_F(Forms, OptionsAreOneStopAndMayShowNothingChosen)
{
    // Options are numbered from 1, so 0 means that none is chosen and 2 is Mamá.
    int livesWith = 0;
    bool ticked = false;
    const Choice choice = Choice{livesWith}.onChoose(note("chosen"));
    show(Column{Row{choice.numbered({"Padres", "Mamá", "Papá"})},
                checkBox("Visto", ticked).enabledIf([&] { return livesWith == 2; }),
                box("Nombre", {person, name})},
         [&](Screen& screen) {
             EXPECT_FALSE(screen.isChecked("Padres"));
             // One Enter passes the whole group of options, and the tick box is skipped because it
             // is disabled while nothing is chosen.
             EXPECT_TRUE(screen.type("\n").hasFocus("Nombre"));
             // Tab comes round to the options and the arrow chooses Mamá, which enables the tick
             // box in time for Enter to stop at it and the blank to tick it.
             screen.type("\t").press(Qt::Key_Right).type("\n ");
             EXPECT_TRUE(screen.isChecked("Mamá"));
             EXPECT_TRUE(ticked);
             screen.click("Papá").click("Papá");
             EXPECT_TRUE(screen.isChecked("Papá"));
             EXPECT_FALSE(screen.isEnabled("Visto"));
         });
    EXPECT_EQ(livesWith, 3);
    EXPECT_EQ(events.size(), 3);
}

// Two controls that move to each other hold nothing of each other, so what they capture goes with
// the form.
TEST_F(Forms, ControlsMoveToEachOtherWithoutKeepingEachOther)
{
    // Watches the token that a handler captures. If the two boxes owned each other, neither would
    // be freed and the token would outlive the block.
    std::weak_ptr<int> captured;
    {
        const auto token = std::make_shared<int>();
        captured = token;
        const Box first = box("Nombre", {person, name}).onLeave([token] {});
        const Box second = box("Código", {person, code});
        // `focusingAfter` runs the action first and then moves the focus, so one click gives both
        // the event and the new place.
        const Button back = button("Volver", first.focusingAfter(note("pressed")));
        second.onKey(Qt::Key_F4, first.focusing());
        first.onKey(Qt::Key_F4, second.focusing());
        user.expectForm("otra", [&](Screen& screen) {
            EXPECT_TRUE(screen.press(Qt::Key_F4).hasFocus("Código"));
            EXPECT_TRUE(screen.press(Qt::Key_F4).hasFocus("Nombre"));
            EXPECT_TRUE(screen.click("Código").click("Volver").hasFocus("Nombre"));
        });
        Form{user, "otra", "Otra"}.show(Column{first, second, back});
    }
    EXPECT_THAT(events, ElementsAre("pressed"));
    EXPECT_TRUE(captured.expired());
}

TEST_F(Forms, ListsDropOnEntryAndStoreOnlyWhatIsPicked)
{
    show(Tabs{{"Uno", box("Código", {person, code})},
              {"Dos",
               Column{dropDown("Nombre", {person, name}, listOf({"ANA", "LUIS", "ROSA"})).dropsOnEntry(),
                      box("Nació", {person, born})},
               note("page two")}},
         [&](Screen& screen) {
             // Enter in the only box of the first page turns to the second, whose list drops as
             // the focus arrives.
             EXPECT_THAT(screen.type("\n").openList(), ElementsAre("ANA", "LUIS", "ROSA"));
             // The list was dropped but nothing was picked in it, so Enter moves on and the name
             // stays empty.
             EXPECT_TRUE(screen.type("\n").hasFocus("Nació"));
             EXPECT_EQ(person[name], "");

             screen.press(Qt::Key_Backtab).type("r\n");
             EXPECT_EQ(person[name], "ROSA");
             // With the list open, Escape closes only the list; the form stays and the picked name
             // is kept.
             screen.pick("Nombre", "LUIS").click("Nombre").press(Qt::Key_Escape);
             EXPECT_TRUE(screen.isOpen());
             EXPECT_EQ(screen.text("Nombre"), "LUIS");
             EXPECT_TRUE(screen.turnTo("Uno").hasFocus("Código"));
         });
    EXPECT_THAT(events, ElementsAre("page two"));
}

TEST_F(Forms, AFormBesideAnotherStoresIntoTheRecordThatItShowed)
{
    const Record second = person.table().append();
    View people{person.table()};
    // The box is bound to the view and not to a record, so it follows the row that the grid stands
    // on.
    const auto edit = [&] { Form::beside(form, "ficha", "Ficha").show(box("Nombre", {people, name})); };
    show(Column{grid(people, {column(name)}), button("Editar", edit)}, [&](Screen& screen) {
        screen.click("Editar");
        user.modeless("ficha").type("ana");
        // Nothing has left the box when the row changes. "ana" must go to the record that was
        // showing when it was typed, not to the one that the view moves to.
        screen.clickCell(1, "nombre");
        user.modeless("ficha").type("luis");
        // Closing the main form takes the one beside it along, and the name still being typed
        // there is stored first.
        screen.closeBox();
        EXPECT_FALSE(user.hasModeless("ficha"));
    });
    EXPECT_EQ(person[name], "ANA");
    EXPECT_EQ(second[name], "LUIS");
}

// A form that may not be moved goes back to its place; any other stays where it was dragged.
TEST(FormPlace, OnlyAMovableFormStaysWhereItWasDragged)
{
    for (const bool movable : {true, false}) {
        SCOPED_TRACE(movable ? "movable" : "not movable");
        User user;
        Form form{user, "prueba", "Prueba", {.movable = movable}};
        user.expectForm("prueba", [&](Screen& screen) {
            const QPoint placed = screen.window().pos();
            screen.window().move(placed + QPoint{40, 30});
            // The move has to be processed before the position is read, so that a fixed form has
            // had the chance to go back.
            QCoreApplication::processEvents();
            const QPoint expected = movable ? placed + QPoint{40, 30} : placed;
            EXPECT_EQ(screen.window().pos(), expected);
        });
        form.show(button("Salir", [&] { form.close(); }));
    }
}

TEST(FormPlace, TheFrameHasOnlyTheBoxesTheFormAsksFor)
{
    User user;
    Form form{user, "prueba", "Prueba", {.closeBox = false, .maximiseBox = false}};
    user.expectForm("prueba", [&](Screen& screen) {
        const Qt::WindowFlags flags = screen.window().windowFlags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
        // The options do not mention a minimise box, and it must be absent as well.
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    });
    form.show(button("Salir", [&] { form.close(); }));
}

TEST_F(Forms, WhatAHandlerThrowsReachesTheGateway)
{
    show(button("Fallar", [] { throw Error{"Disco lleno"}; }), [&](Screen& screen) {
        // The error is announced before the click, since it arrives while the click is being
        // handled. It must be caught on the way, because exceptions may not cross Qt's event
        // handling.
        user.expectError("Disco lleno");
        screen.click("Fallar");
    });
}

TEST_F(Forms, ABatchAsksFirstAndAnnouncesOnlyFinishedWork)
{
    const Batch batch{.question = "¿Seguro?",
                      .work =
                          [&](Progress& progress) {
                              // `step` answers false once the user has stopped the batch, so work
                              // goes on only while it answers true.
                              if (progress.step(0, 1, [] { return QString{"uno"}; }))
                                  events << "worked";
                          },
                      .notice = [](Decimal) { return "Ok!"; },
                      .stoppable = true};
    user.expectQuestion("¿Seguro?", Answer::No);
    EXPECT_EQ(runBatch(user, batch), BatchEnd::Declined);

    user.expectQuestion("¿Seguro?", Answer::Yes);
    user.expectMessage("Ok!");
    EXPECT_EQ(runBatch(user, batch), BatchEnd::Done);

    // Escape now stops the batch at its first step. No message is expected, and "worked" is still
    // there just once, from the run that finished.
    user.pressesEscape = true;
    user.expectQuestion("¿Seguro?", Answer::Yes);
    EXPECT_EQ(runBatch(user, batch), BatchEnd::Stopped);
    EXPECT_THAT(events, ElementsAre("worked"));
}

} // namespace tavorin

namespace tavorin {

// Two controls whose handlers hold each other, and a grid whose rows colour by a captured view, keep
// nothing alive once their form is gone, though they were written without `focusing()`.
TEST(FormLifetime, ControlsThatReferToEachOtherLetGoWhenTheirFormIsGone)
{
    User user;
    std::weak_ptr<int> held;
    {
        auto token = std::make_shared<int>(0);
        held = token;
        View rows{Table::inMemory({TextField{"nombre", 20}})};
        rows.table().append();
        Form form{user, "prueba", "Prueba"};
        Box first = box("Uno", {rows, TextField{"nombre", 20}});
        // Captures a handle to the first box, and the handler given to that box next captures this
        // button, which closes a ring of owners.
        const Button second = button("Dos", [first, token] { first.focus(); });
        first = first.onLeave([second, token] { (void)second; });
        const Grid list =
            grid(rows, {column("Nombre", TextField{"nombre", 20})}).rowColour([token](const Record&) {
                return QColor{};
            });
        user.expectForm("prueba");
        form.show(Column{first, second, list});
        // Gives up the test's own share, so that from here on only the handlers and the row colour
        // keep the token alive.
        token.reset();
        EXPECT_FALSE(held.expired()); // the handles are still in scope, and so is the form
    }
    // The handles went first and the form after them, as they were declared later. The ring can
    // therefore only have been broken by the end of the form.
    EXPECT_TRUE(held.expired());
}

} // namespace tavorin
