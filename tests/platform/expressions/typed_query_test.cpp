/*
 * Checks filters, orders and commands that a user types against a table. Each reader compiles the
 * text for the table's fields and gives either a value or a refusal in words; a View then applies
 * the filter and order, and `carryOut` applies the command to the records it is handed. The tests
 * name records by number, 1 to 3, so they depend on the order in which the fixture appends them.
 */
#include "platform/expressions/typed_query.h"

#include "platform/expressions/expression.h"
#include "platform/tables/view.h"
#include "support/printers.h"

namespace tavorin {
namespace {

using testing::ElementsAre;

constexpr TextField apellid{"apellid", 12};
constexpr TextField nombres{"nombres", 12};
constexpr TextField curso{"curso", 2};
constexpr TextField espec{"espec", 1};
// One digit wide: 9 fits and 10 does not, which the test of a command that is too large relies on.
constexpr IntField veces{"veces", 1};

class TypedQuery : public testing::Test {
protected:
    TypedQuery()
    {
        add("PAZMIÑO", "ANA", "D1", "A", 0);
        add("PAZ", "ZOILA", "D1", "A", 1);
        add("ABAD", "LUIS", "B1", "", 2);
    }

    void add(const char* surname, const char* name, const char* course, const char* specialty, int times)
    {
        students.append([&](const Record& student) {
            student.set(apellid, surname);
            student.set(nombres, name);
            student.set(curso, course);
            student.set(espec, specialty);
            student.set(veces, times);
        });
    }

    QStringList listed(const QString& filter, const QString& order) const
    {
        // A refused text leaves `value` empty, so the inner `value()` throws and the test fails
        // instead of listing unfiltered records.
        QStringList names;
        for (const Record& student : View{students, typedFilter(filter, students).value.value(),
                                          typedOrder(order, students).value.value()})
            names << student[nombres];
        return names;
    }

    Table students = Table::inMemory({apellid, nombres, curso, espec, veces});
};

TEST_F(TypedQuery, SeesTextsAsTheyAreStored)
{
    // Stored texts keep the blanks that fill their width. "PAZ" and its blanks come before
    // "PAZMIÑO", so ZOILA is first; with trimmed texts "PAZZOILA" would come after "PAZMIÑOANA".
    EXPECT_THAT(listed("curso='D1'.and.espec='A'", "apellid+nombres"), ElementsAre("ZOILA", "ANA"));
    EXPECT_THAT(listed("", "espec+str(veces,1)+apellid"), ElementsAre("LUIS", "ANA", "ZOILA"));
    // Equality is of the whole text and not of its start, so 'PAZ' does not bring in PAZMIÑO, and
    // a single blank matches an empty specialty.
    EXPECT_THAT(listed("apellid='PAZ' or espec=' '", "-veces"), ElementsAre("LUIS", "ZOILA"));
}

TEST_F(TypedQuery, RefusesWhatSomeRecordCannotTake)
{
    EXPECT_THAT(typedFilter("curso", students).refusal, Mentions("condición"));
    EXPECT_THAT(typedOrder("curso+veces", students).refusal, Mentions("sumar un texto con un número"));
    // What a double can hold, and no more: a count of 2 times 5 x 10^308 overflows.
    const QString scale = QString(300, u'0') + "*1" + QString(8, u'0');
    // The filter is refused while it is being read because the record that has veces = 2 would
    // reach 10^309.
    EXPECT_FALSE(typedFilter("veces*5" + scale + ">0", students).value);

    const Condition large = typedFilter("veces*2" + scale + ">0", students).value.value();
    // With the factor 2, the filter was accepted at veces = 2, but 9 now takes it to 18 x 10^308.
    // That record simply does not match, record 1 gives 0, and only record 2 is counted.
    students.record(3).set(veces, 9);
    EXPECT_EQ(students.count(large), 1);
}

TEST_F(TypedQuery, LayoutsSeeTrimmedTextsAndRelatedRecords)
{
    Scope scope;
    scope.addFields(students);
    // Only the first record has a related one. For the others the empty Record must read as empty
    // text and 0, not fail.
    scope.addRelated("otro", students,
                     [&](const Record& row) { return row.number() == 1 ? students.record(2) : Record{}; });
    const Expression line{"apellid + ' ' + nombres + '/' + Otro.Nombres + otro.veces", scope};
    EXPECT_EQ(line(students.record(1)), Value{"PAZMIÑO ANA/ZOILA1"});
    EXPECT_EQ(line(students.record(3)), Value{"ABAD LUIS/0"});
    // Called without a record, the fields read as empty too, so just the fixed blank, the slash
    // and a zero remain.
    EXPECT_EQ(line(), Value{" /0"});
}

// What the records hold, one line each: surname, course, times, and "*" when deleted.
QString heldBy(const Table& table)
{
    QStringList lines;
    // Records are numbered from 1, and deleted ones still count and can be read.
    for (int number = 1; number <= table.recordCount(); ++number) {
        const Record record = table.record(number);
        lines << record[apellid] + " " + record[curso] + " " + QString::number(record[veces])
                     + (record.isDeleted() ? "*" : "");
    }
    return lines.join(", ");
}

TEST_F(TypedQuery, ACommandChangesOnlyTheRecordsItIsGiven)
{
    const struct {
        const char* command;
        const char* held;
    } cases[] = {
        {"replace veces with veces+1", "PAZMIÑO D1 1, PAZ D1 2, ABAD B1 2"},
        {"REPLACE ALL curso WITH 'D2', veces WITH iif(veces > 0, 9, 0)", "PAZMIÑO D2 0, PAZ D2 9, ABAD B1 2"},
        {"repl curso with left(apellid, 2)", "PAZMIÑO PA 0, PAZ PA 1, ABAD B1 2"},
        {"delete", "PAZMIÑO D1 0*, PAZ D1 1*, ABAD B1 2"},
        {"dele all", "PAZMIÑO D1 0*, PAZ D1 1*, ABAD B1 2"},
    };
    for (const auto& [command, held] : cases) {
        SCOPED_TRACE(command);
        // Each command starts from a fresh copy, as the changes of one would spoil what the next
        // expects.
        Table copy = Table::inMemory(students.fields());
        copy.appendFrom(students);
        const Typed<Command> typed = typedCommand(command, copy);
        ASSERT_TRUE(typed.value) << typed.refusal.toStdString();
        // Record 3 is left out on purpose: "all" in a command must not reach past the records
        // handed over. An empty text from `carryOut` means success.
        EXPECT_EQ(carryOut(*typed.value, {copy.record(1), copy.record(2)}), "");
        EXPECT_EQ(heldBy(copy), held);
    }

    students.record(2).markDeleted();
    EXPECT_EQ(carryOut(typedCommand("recall", students).value.value(), {students.record(2)}), "");
    EXPECT_FALSE(students.record(2).isDeleted());
}

TEST_F(TypedQuery, ACommandOutsideTheGrammarOrThatSomeRecordCannotTakeChangesNothing)
{
    const struct {
        const char* command;
        const char* refusal;
    } cases[] = {
        {"zap", "Solo se admiten replace, delete y recall"},
        {"delete for veces > 0", "Sobra texto"},
        {"replace", "Falta el nombre de un campo"},
        {"replace sueldo with 1", "No existe el campo o valor «sueldo»"},
        {"replace veces 1", "Falta «with»"},
        {"replace veces with", "Falta el valor"},
        {"replace veces with 'uno'", "El valor no es del tipo del campo «veces»"},
        {"replace curso with veces", "El valor no es del tipo del campo «curso»"},
        {"replace veces with 1,", "Falta el nombre de un campo"},
        {"replace veces with run('del')", "No existe"},
        {"replace veces with 1; zap", "comando no es válido"},
        {"replace veces with (1", "comando no es válido"},
    };
    const QString before = heldBy(students);
    for (const auto& [command, refusal] : cases) {
        SCOPED_TRACE(command);
        const Typed<Command> typed = typedCommand(command, students);
        EXPECT_FALSE(typed.value);
        EXPECT_THAT(typed.refusal, Mentions(refusal));
    }
    // The type is right, so the command is accepted as typed; the width is checked only when it is
    // carried out. Record 1 would become 8, which fits, but record 3 would become 10, so the
    // results must be checked before the first write.
    const Typed<Command> tooLarge = typedCommand("replace veces with veces + 8", students);
    EXPECT_THAT(carryOut(tooLarge.value.value(), {students.record(1), students.record(3)}),
                Mentions("no cabe en el registro 3"));
    EXPECT_EQ(heldBy(students), before) << "the first record was not written either";
}

} // namespace
} // namespace tavorin
