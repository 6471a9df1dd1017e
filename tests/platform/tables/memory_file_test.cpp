/*
 * Values are set in a MemoryFile, written out as bytes, parsed back and compared, with names
 * matched regardless of letter case. Other inputs are laid out byte by byte, to cover entries that
 * the setters here do not produce. Input cut short has to fail with an error that names the file.
 */
#include "platform/tables/memory_file.h"

#include "support/failures.h"
#include "support/printers.h"

namespace tavorin {
namespace {

TEST(MemoryFiles, EveryKindOfValueComesBack)
{
    // One text holds \x1A, the byte that the hand-built files below end with, followed by spaces
    // that must not be trimmed.
    const std::map<QString, Value> values{
        {"texto", "Año \x1A  "},       {"vacio", ""},
        {"corto", QString(254, u'a')}, {"un_texto_largo", QString(70'000, u'ñ')},
        {"numero", -8.2_dec},          {"fecha", QDate{2024, 2, 29}},
        {"sin_fecha", QDate{}},        {"momento", QDateTime{{2026, 12, 9}, {23, 59, 59}}},
        {"verdadero_si", true},        {"falso", false}};
    MemoryFile file;
    for (const auto& [name, value] : values)
        file.set(name.toUpper(), value);

    const MemoryFile read = MemoryFile::parse(file.bytes(), "a.mem");
    for (const auto& [name, value] : values)
        EXPECT_EQ(read.find(name), value) << name.toStdString();
    EXPECT_FALSE(read.find("otro"));
}

TEST(MemoryFiles, EntriesThatWeCannotReadAreKept)
{
    const auto header = [](char type, char length) {
        // The name fills bytes 0 to 10, the type is byte 11, the length byte 16, and zeros pad the
        // header to 32.
        return (QByteArray{"LISTA"}.leftJustified(11, '\0') + type + QByteArray(4, '\0') + length)
            .leftJustified(32, '\0');
    };
    const QByteArray array =
        header('A', 0) + QByteArray::fromHex("02000000") + header('L', 1) + '\1' + header('Q', 2) + "ab";
    MemoryFile file = MemoryFile::parse(array + '\x1A', "a.mem");
    file.set("nuevo", 1);
    // Names ignore case, so this replaces the 1 set just before.
    file.set("NUEVO", 2);
    file.set("otro", 3);
    file.remove("Otro");

    EXPECT_TRUE(file.bytes().startsWith(array));
    const MemoryFile read = MemoryFile::parse(file.bytes(), "a.mem");
    EXPECT_EQ(read.names(), QStringList({"lista", "nuevo"}));
    EXPECT_EQ(read.find("nuevo"), Value{2});
}

// A currency that is set again stays a currency, with every digit; what it cannot hold becomes a
// number.
TEST(MemoryFiles, ACurrencyKeepsEveryDigit)
{
    // The eight value bytes are little-endian: 0x03e8 is 1000, which with four decimals reads as
    // 0.1.
    const QByteArray currency =
        (QByteArray{"PRECIO"}.leftJustified(11, '\0') + "Y" + QByteArray(4, '\0') + "\x15\x04")
            .leftJustified(32, '\0')
        + QByteArray::fromHex("e803000000000000");
    MemoryFile file = MemoryFile::parse(currency + '\x1A', "a.mem");
    EXPECT_EQ(file.find("precio"), Value{0.1_dec});
    // The first price is the largest signed 64-bit count of ten-thousandths. 0.00001 needs a fifth
    // decimal and comes last, so the others are set while the entry is still a Y.
    for (const Decimal price : {Decimal::parse("922337203685477.5807").value(), -0.0001_dec, 0.00001_dec}) {
        file.set("precio", price);
        const QByteArray bytes = file.bytes();
        EXPECT_EQ(MemoryFile::parse(bytes, "a.mem").find("precio"), Value{price}) << price.toDigits();
        EXPECT_EQ(bytes[11], price == 0.00001_dec ? 'N' : 'Y') << price.toDigits();
    }
}

TEST(MemoryFiles, AFileCutAnywhereIsAnErrorThatNamesIt)
{
    MemoryFile file;
    file.set("un_nombre_largo", "texto");
    file.set("numero", 1);
    const QByteArray whole = file.bytes();
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_THAT([&] { MemoryFile::parse(whole.left(length), "a.mem"); },
                    FailsWith(ErrorCode::BadFile, "a.mem"));
}

} // namespace
} // namespace tavorin
