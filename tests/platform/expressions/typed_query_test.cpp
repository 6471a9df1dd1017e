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
    EXPECT_THAT(listed("curso='D1'.and.espec='A'", "apellid+nombres"), ElementsAre("ZOILA", "ANA"));
    EXPECT_THAT(listed("", "espec+str(veces,1)+apellid"), ElementsAre("LUIS", "ANA", "ZOILA"));
    EXPECT_THAT(listed("apellid='PAZ' or espec=' '", "-veces"), ElementsAre("LUIS", "ZOILA"));
}

TEST_F(TypedQuery, RefusesWhatSomeRecordCannotTake)
{
    EXPECT_THAT(typedFilter("curso", students).refusal, Mentions("condición"));
    EXPECT_THAT(typedOrder("curso+veces", students).refusal, Mentions("sumar un texto con un número"));
    // What a double can hold, and no more: a count of 2 times 5 x 10^308 overflows.
    const QString scale = QString(300, u'0') + "*1" + QString(8, u'0');
    EXPECT_FALSE(typedFilter("veces*5" + scale + ">0", students).value);

    const Condition large = typedFilter("veces*2" + scale + ">0", students).value.value();
    students.record(3).set(veces, 9);
    EXPECT_EQ(students.count(large), 1);
}

TEST_F(TypedQuery, LayoutsSeeTrimmedTextsAndRelatedRecords)
{
    Scope scope;
    scope.addFields(students);
    scope.addRelated("otro", students,
                     [&](const Record& row) { return row.number() == 1 ? students.record(2) : Record{}; });
    const Expression line{"apellid + ' ' + nombres + '/' + Otro.Nombres + otro.veces", scope};
    EXPECT_EQ(line(students.record(1)), Value{"PAZMIÑO ANA/ZOILA1"});
    EXPECT_EQ(line(students.record(3)), Value{"ABAD LUIS/0"});
    EXPECT_EQ(line(), Value{" /0"});
}

} // namespace
} // namespace tavorin
