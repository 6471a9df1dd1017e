/*
 * Checks the procedures that layouts can call: course names, grade scales, date differences,
 * identity checks, numbers in words, photos and truncation. Most are called directly, with fresh
 * settings that a test changes when it needs other names or limits. The last two tests go through
 * expressions instead: a scope receives the table's fields and then the procedures, and each text
 * is compiled against it and evaluated on a record.
 */
#include "core/rules/procedures.h"

#include "core/layout_procedures.h"
#include "core/photos.h"
#include "core/rules/number_words.h"
#include "core/rules/tables/all.h"
#include "core/warnings.h"
#include "platform/base/files.h"
#include "platform/expressions/expression.h"
#include "support/school.h"

#include <QImage>

namespace tavorin {
namespace {

TEST(Procedures, NameCourses)
{
    Settings settings;
    settings.set(it::ofCourse("I1")->shortName, "Ini.1 ");
    settings.set(it::ofCourse("B1")->longName, "Octavo ");
    // The blanks at the end are dropped before the noun is added, giving "2do. Grado". The long
    // name of B1, by contrast, comes back with its blank.
    settings.set(it::ofCourse("P2")->shortName, "2do.  ");
    EXPECT_EQ(niv_(settings, "B1"), "Octavo ");
    EXPECT_EQ(niv_c(settings, "B3"), "10mo.");
    // The letter of the course picks the noun: Grado for P and B, Curso for D, none for I. P0 and
    // DD match no course and give "error ".
    for (const auto& [course, name] : std::map<QString, QString>{{"I1", "Ini.1 "},
                                                                 {"P2", "2do. Grado"},
                                                                 {"B1", "8vo. Grado"},
                                                                 {"D1", "1er. Curso"},
                                                                 {"P0", "error "},
                                                                 {"DD", "error "},
                                                                 {"", "error "}})
        EXPECT_EQ(nivel_c(settings, course), name);
    EXPECT_EQ(niv_(settings, "P0"), "error ");
}

TEST(Procedures, ReadTheScales)
{
    Settings settings;
    // Capitals A to E run from 10 down to 6. Anything else counts as 1, a small "a" included.
    EXPECT_THAT((std::vector{c_val("A"), c_val("E"), c_val("a"), c_val(""), c_val("F")}),
                testing::ElementsAre(10, 6, 1, 1, 1));
    // The way back needs an exact value: 10 gives A and 7 gives D, while 9.5 is not rounded to a
    // letter and 5 lies below the scale.
    EXPECT_EQ(c_CHR(10) + c_CHR(9.5_dec) + c_CHR(7) + c_CHR(5), "A D ");
    EXPECT_EQ(comp_(settings, "B") + comp_(settings, "X"), "satisfactorio ");
    EXPECT_THAT(compor_(settings, "E"), Mentions("No cumple"));

    // With this level starting at 1, a grade of 0.5 falls below it and gives a blank, not the XXX
    // of the entry after it.
    settings.set(it::gradeLevels[3].from, 1_grade);
    settings.set(it::gradeLevels[4].abbreviation, "XXX");
    // Each pair sits on either side of a limit: 9 and 8.99, then 4.01 and 4.
    for (const auto& [grade, abbreviation] : std::map<Grade, QString>{
             {9_grade, "DAR"}, {8.99_grade, "AAR"}, {4.01_grade, "PAR"}, {4_grade, "NAR"}, {0.5_grade, " "}})
        EXPECT_EQ(cuali(settings, grade), abbreviation);
    EXPECT_THAT(equivale(settings, 7_grade), Mentions("Alcanza"));
    // 9.99 is still B and 6 still E, but 5.99 gets no letter.
    EXPECT_EQ(club_(settings, 9.99_grade) + club_(settings, 6_grade) + club_(settings, 5.99_grade), "BE ");
    EXPECT_EQ(club_1(settings, 7_grade), "Mejorable");
    EXPECT_THAT(club_2(settings, 10_grade), Mentions("destacado"));

    settings.set(it::initialLevels[0].code, "");
    settings.set(it::initialLevels[1].code, "EP");
    // A code that no level has comes back unchanged, as ZZ does.
    EXPECT_EQ(equi_ini(settings, "EP") + equi_ini(settings, "ZZ") + equi_ini(settings, ""), "EN PROCESOZZ");
}

TEST(Procedures, CountYearsMonthsAndDays)
{
    // Missing days are borrowed from the month of the earlier date. From 15 March to 10 March that
    // is 10 - 15 + 31 = 26, and from 20 November to 5 February 5 - 20 + 30 = 15.
    for (const auto& [from, to, text] : std::vector<std::tuple<QDate, QDate, QString>>{
             {{2010, 3, 15}, {2020, 3, 10}, "9 años, 11 meses y 26 días"},
             {{2010, 3, 15}, {2020, 3, 15}, "10 años, 0 meses y 0 días"},
             {{2010, 11, 20}, {2012, 2, 5}, "1 años, 2 meses y 15 días"},
             {{2023, 1, 31}, {2023, 3, 1}, "0 años, 1 meses y 1 días"},
             {{2020, 2, 29}, {2021, 2, 28}, "0 años, 11 meses y 28 días"},
             {{}, {2021, 2, 28}, ""}}) {
        EXPECT_EQ(Diferencia_AMD(from, to), text);
        // The order of the dates must not matter: no result is negative.
        EXPECT_EQ(Diferencia_AMD(to, from), text);
        // The expected number is cut out of the text, years at word 0 and months at word 2. For a
        // null date the text is empty, so both are 0.
        EXPECT_EQ(Diferencia_Anio(to, from), text.section(u' ', 0, 0).toInt());
        EXPECT_EQ(Diferencia_mes(to, from), text.section(u' ', 2, 2).toInt());
    }
}

TEST(Procedures, CheckIdentityNumbersAndAddresses)
{
    // Every other digit from the first is doubled, less 9 when above 9: 2+2+6+4+1+6+5+8+9 = 43.
    // The last digit must bring that to 50, so 7 is the one accepted.
    for (int digit = 0; digit <= 9; ++digit)
        EXPECT_EQ(cedula_si("123456789" + QString::number(digit)), digit == 7);
    EXPECT_TRUE(cedula_si("18X")); // 2 + 8 needs a 0, and whatever is no digit counts as one
    // Blanks around the address and capitals are accepted; a blank inside it is not.
    for (const char* address : {" ANA.paz_1@Correo.EXAMPLE ", "a@mi-red.example", "a@b.c.example"})
        EXPECT_TRUE(ValidarCuentaEmail(address)) << address;
    for (const char* address : {"a b@red.example", "a@b.example", "a@red.ex1", "a..b@red.example",
                                "ñ@red.example", "a@mi-red.edu.example", "a@red.example\nb@red.example", ""})
        EXPECT_FALSE(ValidarCuentaEmail(address)) << address;

    User user;
    // A blank number passes, and neither call may show a message, since none is expected yet.
    EXPECT_TRUE(checkCedula(user, "  ") && checkCedula(user, "1234567897"));
    // A wrong number is reported twice, and the messages must come in this order.
    user.expectMessage("Comunicar a A.Velquinta en error de cedula:0");
    user.expectMessage("Cedula erronea 0000000000");
    EXPECT_FALSE(checkCedula(user, "0000000000"));
}

TEST(Procedures, WriteNumbersInWords)
{
    // A whole number keeps a blank at the end, one with decimals does not. Decimals are read as
    // two digits, so 7.5 is "cincuenta", and are cut, not rounded: 8.299 gives "veintinueve".
    for (const auto& [number, words] :
         std::map<Decimal, QString>{{0, "cero "},
                                    {7, "siete "},
                                    {7.65_dec, "siete coma sesenta y cinco"},
                                    {7.05_dec, "siete coma cero cinco"},
                                    {7.5_dec, "siete coma cincuenta"},
                                    {8.299_dec, "ocho coma veintinueve"},
                                    {0.2_dec, "cero coma veinte"},
                                    {100, "cien "},
                                    {101, "ciento uno "},
                                    {2000, "dos mil "},
                                    {1'001'516, "un millon mil quinientos dieciseis "}})
        EXPECT_EQ(NtoL(number), words);
    EXPECT_EQ(NtoL(7.005_dec, {.decimals = 3}), "siete coma cero cinco");
    // With joined, tens and units become one word.
    EXPECT_EQ(NtoL(7.045_dec, {.joined = true, .decimals = 3}), "siete coma cuarenticinco");
    // The plural stands before the slash and the singular after it. The number takes the feminine:
    // una, doscientas.
    EXPECT_EQ(NtoL(1, {"horas/hora"}), "una hora ");
    EXPECT_EQ(NtoL(231, {"horas/hora"}), "doscientas treinta y una horas ");
    // A billón is a million millions, so the digits split into 3 billones, 2 millones and 21;
    // groups of zeros are not spoken.
    EXPECT_EQ(pntol(3'000'002'000'021), "tres billones dos millones veintiuno");
}

TEST(Procedures, ShowOnlyAPhotoOfTheRightSize)
{
    const School school;
    // Returns nothing because ASSERT_TRUE can only be used in a void function.
    const auto save = [&](const QString& name, QSize size) {
        QImage photo{size, QImage::Format_RGB32};
        photo.fill(Qt::gray);
        ASSERT_TRUE(photo.save(school.path(name), "JPG"));
    };
    save("fotos/2026-0001.jpg", {130, 154});
    // One pixel too wide, which is enough to be refused.
    save("fotos/2026-0002.JPG", {131, 154});
    // Has the right size but lies outside fotos, so a code with "../" must not reach it.
    save("fuera.JPG", {130, 154});
    files::write(school.path("fotos/2026-0003.JPG"), "no es una foto");

    // The blank after the code is dropped, and the name returned ends in .JPG although the file
    // was saved as .jpg.
    EXPECT_EQ(foto_(school.run.folder, "2026-0001 "), "fotos/2026-0001.JPG");
    for (const char* code : {"2026-0002", "2026-0003", "2026-0004", "../fuera"})
        EXPECT_EQ(foto_(school.run.folder, code), "iconos/none.JPG") << code;
}

// Rounded to ten decimals, then cut: eleven places a hair below a cent reach it, ten do not, and a
// number that came as a double cuts as the same number written out does.
TEST(Procedures, TruncarCutsTheDecimalValue)
{
    struct Case {
        const char* text;
        int decimals;
        const char* cut;
    };
    // With eleven places, 8.34999999999 rounds to 8.3500000000 and is cut to 8.35. With ten,
    // 8.3499999999 stays as it is and gives 8.34. Negative numbers are cut towards zero.
    for (const auto& [text, decimals, cut] : std::initializer_list<Case>{
             {"8.34999999999", 2, "8.35"},
             {"8.3499999999", 2, "8.34"},
             {"-8.34999999999", 2, "-8.35"},
             {"-8.3499999999", 2, "-8.34"},
             {"6.99999999995", 2, "7.00"},
             {"6.99999999994", 2, "6.99"},
             {"9.99999999999", 0, "10"},
             {"9.9999999999", 0, "9"},
             {"8.2", 2, "8.20"},
             {"8.349", 2, "8.34"},
             {"-7.659", 2, "-7.65"},
             {"9.99", 0, "9"},
         }) {
        const Decimal number = Decimal::parse(text).value();
        // The same text read as a double carries a binary error, which the rounding to ten
        // decimals must absorb.
        const Decimal throughDouble = Decimal::fromDouble(std::stod(text)).value();
        EXPECT_EQ(Truncar(number, decimals).toString(decimals), cut) << text;
        EXPECT_EQ(Truncar(throughDouble, decimals).toString(decimals), cut) << text << " as a double";
    }
    // Means of grades, as exact decimals and as the doubles that another program computes.
    volatile double a = 7.65, b = 8.30, c = 9.10, d = 0.1, e = 0.7;
    EXPECT_EQ(Truncar((7.65_dec + 8.30_dec + 9.10_dec) / 3, 2), 8.35_dec);
    // The sum is 25.05 and the mean 8.35, which no double holds exactly. Cutting without rounding
    // first could give 8.34.
    EXPECT_EQ(Truncar(Decimal::fromDouble((a + b + c) / 3).value(), 2), 8.35_dec);
    EXPECT_EQ(Truncar(Decimal{25} / 3, 2), 8.33_dec);
    EXPECT_EQ(Truncar(Decimal{2} / 3 * 3, 2), 2);
    // In doubles 0.1 + 0.7 times 10 comes to just under 8, and a plain cut would give 7.
    EXPECT_EQ(Truncar(Decimal::fromDouble((d + e) * 10).value(), 0), 8);
    // 20.99 / 3 is 6.9966..., a real shortfall that must not be lifted to 7.
    EXPECT_EQ(Truncar((7_dec + 7_dec + 6.99_dec) / 3, 2), 6.99_dec);
}

TEST(Procedures, ServeLayouts)
{
    School school;
    const Record student = school.addStudent("PAZ", "ANA", "B1A", {{estno::fec_nac, QDate{2014, 3, 15}}});
    Scope scope;
    scope.addFields(student.table());
    addProcedures(scope, school.run);
    // Without arguments the course procedures use the student's own course. Names work in either
    // case, 8.33 - 7.65 gives 0.68, and the age is 11 because the date is one day before the
    // twelfth birthday.
    for (const auto& [text, value] :
         std::map<QString, Value>{{"nivel_() + '.'", "Octavo Grado de Educación General Básica."},
                                  {"nivel_aux = niv_()", true},
                                  {"nivel_c('D1') + foto_()", "1er. Cursoiconos/none.JPG"},
                                  {"Truncar(25 / 3, 2) + truncar(-7.659, 2)", 0.68_dec},
                                  {"cuali(8.999) + c_chr(c_val('B'))", "AARB"},
                                  {"upper(NtoL(7)) + diferencia_anio(fec_nac, {14/03/2026})", "SIETE11"}})
        EXPECT_EQ(Expression(text, scope)(student), value) << text.toStdString();
    // Thrown while the text is compiled, before any record is involved.
    EXPECT_THROW(Expression("IsExeRunning('tavorin', .t.)", scope), ExpressionError);
}

// A layout asks for the pass mark and the year's standing by name, and gets what the regulation says.
TEST(Procedures, OfferTheRegulation)
{
    School school;
    const Table grades = Table::inMemory(tables::G_MATES.fields());
    Scope scope;
    scope.addFields(grades);
    addProcedures(scope, school.run);
    // Compiled once and evaluated on every row below, so it must take its fields from the record
    // it is given.
    const Expression standing{"situacion()", scope};

    struct Case {
        Grade pro_def;
        const char* suple_n;
        Grade suple;
        Grade remedial;
        const char* subg;
        const char* cuan;
        const char* expected;
    };
    // From 7 the subject is passed. Below it suple_n decides, and a failed suple of 5 moves S on
    // to Remedial. A subject with subg or cuan filled has no standing, even with a 9.
    for (const Case& each : std::vector<Case>{{7_grade, "", {}, {}, "", "", "Aprobada"},
                                              {6.99_grade, "S", {}, {}, "", "", "Supletorio"},
                                              {6.99_grade, "S", 5_grade, {}, "", "", "Remedial"},
                                              {6.99_grade, "R", {}, {}, "", "", "Remedial"},
                                              {{}, "*", {}, {}, "", "", "Faltan notas"},
                                              {6_grade, "R", 5_grade, 4_grade, "", "", "No aprobada"},
                                              {9_grade, "", {}, {}, "P1", "", ""},
                                              {9_grade, "", {}, {}, "", "S", ""},
                                              {6_grade, "", {}, {}, "", "", ""}}) {
        const Record row = grades.append();
        row.set(mates::pro_def, each.pro_def);
        row.setValue(mates::suple_n, each.suple_n);
        row.set(mates::suple, each.suple);
        row.set(mates::remedial, each.remedial);
        row.setValue(mates::subg, each.subg);
        row.setValue(mates::cuan, each.cuan);
        EXPECT_EQ(standing(row).text(), each.expected) << row.number();
    }
    const Record row = grades.append();
    for (const auto& [partial, mark] : {std::pair{1, 7_grade}, {2, 8_grade}, {3, 8_grade}})
        row.set(mates::partial({Quimestre::First, partial}), mark);
    row.set(mates::nota1ex, 9_grade);
    // A grade of 0 does not count as failed. The 7.92 agrees with a mean of 23 / 3 cut to 7.66,
    // then 80% of it plus 20% of the 9: 6.128 + 1.8 = 7.928. With the mean uncut it would be 7.93.
    for (const auto& [text, value] : std::map<QString, Value>{{"nota_aprob", 7},
                                                              {"aprobada(7) and not aprobada(6.99)", true},
                                                              {"reprobada(0) or reprobada(7)", false},
                                                              {"reprobada(6.99)", true},
                                                              {"prom_quim(1)", 7.92_dec},
                                                              {"prom_quim(2)", 0}})
        EXPECT_EQ(Expression(text, scope)(row), value) << text.toStdString();
}

} // namespace
} // namespace tavorin
