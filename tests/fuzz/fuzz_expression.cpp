/*
 * Fuzz target that takes its input as UTF-8 text and tries it first as a command, then as an
 * expression under two scopes, over one sample row built once and shared by later inputs. Results
 * are not compared: it looks for crashes and for exceptions that escape.
 */
#include "platform/expressions/expression.h"
#include "platform/expressions/typed_query.h"

using namespace tavorin;

namespace {

Record sampleRow()
{
    constexpr TextField name{"nombre", 12};
    constexpr DecimalField mark{"nota", 5, 2};
    constexpr DateField born{"nacido"};
    return Table::inMemory({name, mark, born, BoolField{"activo"}}).append([&](const Record& record) {
        record.set(name, "Ñusta");
        record.set(mark, 7.65_dec);
        record.set(born, {2012, 2, 29});
    });
}

Scope scopeOf(const Table& table, Scope::Texts texts)
{
    Scope scope{texts};
    scope.addFields(table);
    // The clock is fixed, so an input that reads the date or time gives the same result on each
    // run.
    scope.addClock({QDate{2026, 12, 9}, QTime{10, 30}});
    return scope;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Record row = sampleRow();
    static const Scope scopes[] = {scopeOf(row.table(), Scope::Texts::Printed),
                                   scopeOf(row.table(), Scope::Texts::Stored)};
    const QString text = QString::fromUtf8(QByteArrayView{data, static_cast<qsizetype>(size)});
    // A command is read over the row's table and carried out on a copy of the row, whatever it says.
    const Typed<Command> command = typedCommand(text, row.table());
    if (command.value) {
        const Table copy = Table::inMemory(row.table().fields());
        copy.appendFrom(row.table());
        carryOut(*command.value, {copy.record(1)});
    }
    for (const Scope& scope : scopes) {
        // Caught inside the loop, so a text refused under one scope is still tried under the
        // other.
        try {
            const Expression expression{text, scope};
            expression(row).text();
            expression().text();
        } catch (const ExpressionError&) {
        }
    }
    return 0;
}
