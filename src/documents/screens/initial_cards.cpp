/*
 * Builds the form that prints report cards for a class of the initial levels or the first grade
 * and opens their layouts for editing. InitialClass holds the chosen class, its student list and
 * its grade records, and the buttons here read them when pressed. A print fetches the records of
 * the class, narrows them to the students wanted and hands them back to InitialClass with the
 * layout name.
 */
#include "core/rules/class_lists.h"
#include "core/rules/tables/grade_records.h"
#include "documents/screens/card_controls.h"
#include "documents/screens/initial_class.h"
#include "documents/screens/report_cards.h"

namespace tavorin {
namespace {

class InitialCards {
public:
    explicit InitialCards(Run& run) : run_{run} {}

    void show()
    {
        Form form{run_.ui, "f_libreta_i", "Libretas Inicial 1 - Inicial 2 - 1er Grado"};
        form.onClose([this] { class_.handBack(); });
        form.show(Column{class_.controls(list_),
                         Row{quimestreGroup(first_), quimestreGroup(second_), finalGroup()},
                         Row{printerRow(run_, list_), stretch, closeButton()}});
    }

private:
    Item quimestreGroup(CardChoice& card)
    {
        Items row = buttons(card);
        row.push_back(cardButton(list_, "set print", [&] { resetFormA(card.group); }));
        return Group{quimestreTitle(card), quimestreOptions(card, CardVariant::C), Row{row}};
    }

    Item finalGroup()
    {
        return Group{"Final", Column{Choice{final_.donde}.numbered({"Forma A", "Forma B", "Forma C"})},
                     stretch, Row{buttons(final_)}};
    }

    Items buttons(const CardChoice& card)
    {
        return {cardButton(list_, "1x1", [&] { print(card, inicial::num_mat == students_[estno::num_mat]); }),
                cardButton(list_, "todos", [&] { print(card, {}); }), cardButton(list_, "mod", [&] {
                    class_.printRecords(card.initialLayout(), class_.records()).design();
                })};
    }

    void resetFormA(CardGroup group)
    {
        QStringList layouts;
        for (const CardChoice& card : cardsOf(group, CardVariant::A))
            layouts << card.initialLayout();
        resetPrinter(run_, layouts);
    }

    // Fetches the records afresh for each print, because keepForPrinting narrows the vector in
    // place and the print then takes it over by move.
    void print(const CardChoice& card, const Condition& whose) const
    {
        std::vector<Record> records = class_.records();
        if (records.empty())
            class_.sayThatItHasNoRecords();
        else if (keepForPrinting(run_.ui, records, listed(run_.settings) && whose))
            class_.printRecords(card.initialLayout(), std::move(records)).print();
    }

    Run& run_;
    InitialClass class_{run_};
    // Refers into class_, so it must stay declared below class_ and above list_: members are
    // initialised in this order.
    View& students_ = class_.students();
    Grid list_ = cardStudentList(students_, InitialClass::columns("Curso"));

    CardChoice first_{CardGroup::FirstQuimestre};
    CardChoice second_{CardGroup::SecondQuimestre};
    CardChoice final_{CardGroup::Final};
};

} // namespace

void f_libreta_i(Run& run)
{
    run.restoreSettings();
    InitialCards{run}.show();
}

} // namespace tavorin
