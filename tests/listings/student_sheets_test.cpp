/*
 * Exports every kind of student workbook from the envia_excel form and reads the saved files back
 * cell by cell. The sheets draw on the same five students but differ in which campus they take,
 * how they sort, whether they obey the form's conditions and how they word the same stored value.
 * Headings stand in row 5 and students start at row 6, except in the two lists that start at row
 * 7. Lists sorted by level also write that level into the student table, but not before the
 * question is answered with yes.
 */
#include "core/rules/institution.h"
#include "support/saved_workbook.h"
#include "support/school.h"
#include "support/screen.h"

namespace tavorin {
namespace {

using namespace estno;
using L = QStringList;

// Gives the text as a fixed-width field stores it, filled with blanks to its width. Some cells are
// written with these blanks and others without, and the expectations keep the difference.
QString padded(const QString& text, const AnyField& field)
{
    return text.leftJustified(field.width);
}

struct StudentSheets : testing::Test, School {
    // The values are picked to go wrong easily in a spreadsheet: 10-25 could turn into a date and
    // =COLON into a formula. PEREZ LUNA is eleven days short of 15, MORA has no birth date and is
    // withdrawn, VERA is of another campus and NUNEZ is not enrolled.
    StudentSheets()
    {
        run.settings.set(it::nombre, QString{"UNIDAD EDUCATIVA LOS ANDES"});
        run.settings.set(it::nombre1, QString{"FISCOMISIONAL"});
        run.settings.set(it::anolec, QString{"2026-2027"});
        perez = addStudent("PEREZ LUNA", "ANA MARIA", "B1A",
                           {{cedula, "0912345678"},
                            {fec_nac, QDate{2011, 12, 20}},
                            {represe, "JUAN PEREZ"},
                            {parentesco, 1},
                            {vivecon, 2},
                            {naciona, "ECUATORIANO"},
                            {direcc1, "AV. SUCRE"},
                            {dir_num, "10-25"},
                            {direcc2, "=COLON"},
                            {n_padre, "JUAN PEREZ"},
                            {ema_e, "ana@correo.ec"}});
        mora = addStudent("MORA", "LUIS", "D1AA",
                          {{sexo, "M"},
                           {reti, "S"},
                           {parentesco, 5},
                           {represe, "ROSA ELENA MORA DIAZ"},
                           {naciona, "COLOMBIANA"}});
        andrade = addStudent("ANDRADE", "EVA", "P0A", {{fec_nac, QDate{2020, 12, 9}}, {parentesco, 3}});
        addStudent("VERA", "JOSE", "B1A", {{cod_ext, "002"}, {fec_nac, QDate{2000, 1, 1}}});
        addStudent("NUNEZ", "PIO", "B1A", {{matri, "N"}});
    }

    // Opens the form, lets the caller set its options, answers yes and clicks the given button,
    // then loads the workbook opened last, so that a second export in one test reads its own file.
    // The form must close itself after an export.
    SavedWorkbook exported(const QString& button, const std::function<void(Screen&)>& choose = {})
    {
        user.expectForm("envia_excel", [&](Screen& screen) {
            if (choose)
                choose(screen);
            user.expectQuestion("Seguro de enviar a Excel?\nesto tomará algunos minutos", Answer::Yes);
            screen.click(button);
            EXPECT_FALSE(screen.isOpen());
        });
        // The parameter named choose hides the fixture's method, so the call has to be qualified.
        School::choose("LISTADOS", "Enviar a Excel");
        return SavedWorkbook{user.opened.last()};
    }

    Record perez, mora, andrade;
};

TEST_F(StudentSheets, TheMinistrySheetHasItsColumnsInOrderForEveryCampus)
{
    const SavedWorkbook sheet = exported("Enviar a Excel para Web Ministerio de Educación");
    EXPECT_TRUE(user.notices.contains("Un momento por favor, exportando a Excel...!"));
    EXPECT_EQ(sheet.row(1), L{"UNIDAD EDUCATIVA LOS ANDES"});
    EXPECT_EQ(sheet.row(3), L{"Año Lectivo: 2026-2027"});
    // Group titles stand over the first column of their group: R is the father's Cedula and AF the
    // representative's.
    EXPECT_EQ(sheet["R4"], "DATOS DEL PADRE");
    EXPECT_EQ(sheet["AF4"], "DATOS DEL REPRESENTANTE");
    EXPECT_EQ(sheet.row(5), (L{"Ext.",
                               "Cedula",
                               "Apellidos",
                               "Nombres",
                               "Curso",
                               "Espec",
                               "Paral",
                               "Sexo",
                               "Fec_Nac",
                               "eMail",
                               "Dirección C.Principal",
                               "Nº Casa",
                               "Dirección C.Secundaria",
                               "Teléfono",
                               "Celular",
                               "Naciona.",
                               "Vive con",
                               "Cedula",
                               "Padre",
                               "Naciona.",
                               "Prof./Ocup.",
                               "Nivel de Inst.",
                               "eMail",
                               "Celular",
                               "Cedula",
                               "Madre",
                               "Naciona.",
                               "Prof./Ocup.",
                               "Nivel de Inst.",
                               "eMail",
                               "Celular",
                               "Cedula",
                               "Representante",
                               "eMail",
                               "Telefono"}));
    // Order A: campus, course, parallel, name; B courses before D and P.
    EXPECT_EQ(sheet.column("C", 6), (L{"PEREZ LUNA", "MORA", "ANDRADE", "VERA"}));
    const L row = sheet.row(6);
    EXPECT_EQ(row.mid(0, 9), (L{"001", padded("0912345678", cedula), "PEREZ LUNA", "ANA MARIA", "8vo. Grado",
                                "", "A", "F", "2011-12-20"})); // a blank specialty leaves its cell empty
    EXPECT_EQ(row.mid(10, 7),
              (L{padded("AV. SUCRE", direcc1), padded("10-25", dir_num), padded("=COLON", direcc2), "", "",
                 padded("ECUATORIANO", naciona), "Solo con Mama"}));
    // House number and second street must stay text, neither read as a date nor as a formula,
    // while the birth date is a real date.
    EXPECT_EQ(sheet.cell("L6").kind, "text");
    EXPECT_EQ(sheet.cell("M6").kind, "text");
    EXPECT_EQ(sheet.cell("I6").kind, "date");
    EXPECT_EQ(sheet["AG6"], padded("JUAN PEREZ", represe));
    EXPECT_EQ(sheet["E8"], "error "); // P0 has no course name
    EXPECT_EQ(sheet["I7"], "");       // no birth date
    EXPECT_EQ(sheet["Q7"], "");       // vivecon 0
    // Four students from row 6 on end at row 9.
    EXPECT_EQ(sheet.lastRow(), 9);
}

TEST_F(StudentSheets, TheCensusSheetsTakeTheCampusOfTheRunAndCutTheNames)
{
    const SavedWorkbook census = exported("Enviar para Censo Estudiantil", [](Screen& screen) {
        // The two values typed into the form are repeated in each student's row, in columns D and
        // E.
        screen.fill("Código Postal", "090101").fill("Nº Circuito", "C01");
    });
    EXPECT_EQ(census["A1"], "COORDINACIÓN DE EDUCACIÓN ZONA");
    EXPECT_EQ(census["AQ4"], "DATOS DEL DOMICILIO DEL ESTUDIANTE (DONDE VIVE ACTUALMENTE)");
    EXPECT_TRUE(census.merges().contains("B4:C4") && census.merges().contains("A3:BK3"));
    // The colour of a heading goes with its group: B and C share a title and a fill, D belongs to
    // the next group.
    EXPECT_EQ(census.cell("B5").fill, census.cell("C5").fill);
    EXPECT_NE(census.cell("B5").fill, census.cell("D5").fill);
    EXPECT_EQ(census.height(5), 100);
    const L headings = census.row(5);
    // The 63 headings fill columns A to BK, so an index into this row is the column number less
    // one: 62 is BK.
    ASSERT_EQ(headings.size(), 63);
    EXPECT_EQ(
        (L{headings[0], headings[4], headings[29], headings[43], headings[49], headings[57], headings[62]}),
        (L{"Nº", "N° CIRCUITO", "TOTAL  DE BANCAS EXISTENTES POR PARALELO", "CANTÓN ", "TELÉOFONO CELULAR",
           "PARENTESCO ", "ES SU PROPIO REPRESENTANTE? (DEBE SER MAYOR DE 16 AÑOS PARA AUTOREPRESENTARSE)"}));

    // PEREZ LUNA, then MORA, then ANDRADE; VERA is of another campus.
    EXPECT_EQ(census.column("A", 6), (L{"1", "2", "3"}));
    const L first = census.row(6);
    EXPECT_EQ(first.mid(1, 6), (L{run.settings[it::distrit], run.settings[it::ciudad], "090101", "C01",
                                  run.settings[it::codigo], "UNIDAD EDUCATIVA LOS ANDES"}));
    EXPECT_EQ(first.mid(21, 4),
              (L{"2026-2027", "EDUCACIÓN GENERAL BÁSICA", "BÁSICA SUPERIOR", "8VO. GRADO"}));
    // The surname and the given names are cut at their blanks, and the first part keeps its blank,
    // as "PEREZ ". The age is 14 because the birthday of 20 December has not come yet, and
    // ECUATORIANO is written as ECUATORIANA.
    EXPECT_EQ(first.mid(31, 11), (L{"1", padded("0912345678", cedula), "CÉDULA DE IDENTIDAD", "PEREZ ",
                                    "LUNA", "ANA ", "MARIA", "14", "2011-12-20", "ECUATORIANA", "ACTIVO"}));
    EXPECT_EQ(census["AU6"], "AV. SUCRE 10-25 =COLON");
    EXPECT_EQ(first.mid(53, 4), (L{"JUAN ", "PEREZ", "", ""}));
    // The kinship code fills both cells: 1 gives PADRE and NO, 5 leaves both empty, and 3 gives SI
    // in BK for ANDRADE below.
    EXPECT_EQ((L{census["BF6"], census["BK6"]}), (L{"PADRE", "NO"}));

    // A withdrawn student of another nationality, a grandmother with four names.
    EXPECT_EQ((L{census["AI7"], census["AJ7"], census["AO7"], census["AP7"], census["AM7"]}),
              (L{"MORA ", "", padded("COLOMBIANA", naciona), "INACTIVO", ""}));
    EXPECT_EQ((L{census["BB7"], census["BC7"], census["BD7"], census["BE7"], census["BF7"], census["BK7"]}),
              (L{"ROSA ", "ELENA", "MORA", "DIAZ", "", ""}));
    // P0 matches no level of schooling, so its three level cells stay empty.
    EXPECT_EQ((L{census["W8"], census["X8"], census["Y8"], census["BK8"]}), (L{"", "", "", "SI"}));
    EXPECT_EQ(census.lastRow(), 8);

    // Two buttons carry the same caption, and #2 picks the second. Row 7 is again MORA, so the
    // representative's four names can be compared with the census above.
    const SavedWorkbook bachiller = exported("Enviar para Censo Estudiantil#2");
    EXPECT_EQ(bachiller.merges(), L{"A1:BK1"});
    EXPECT_EQ((L{bachiller["A1"], bachiller["A2"], bachiller["B4"]}),
              (L{"SER BACHILLER", "", "DATOS REPRESENTANTE"}));
    EXPECT_EQ(bachiller.row(5), (L{"CEDULA DEL ESTUDIANTE", "CEDULA DEL REPRESENTANTE",
                                   "PRIMER APELLIDO DEL REPRESENTANTE", "SEGUNDO APELLIDO DEL REPRESENTANTE",
                                   "PRIMER NOMBRE DEL REPRESENTANTE", "SEGUNDO NOMBRE DEL REPRESENTANTE",
                                   "PAIS DE ORIGEN", "CORREO ELECTRONICO", "TELEFONO", "SEXO"}));
    EXPECT_EQ(bachiller.row(7).mid(2, 4), (L{"ROSA ", "ELENA", "MORA", "DIAZ"}));
}

TEST_F(StudentSheets, TheListsSortByLevelAndWriteTheNamesInTheOrderChosen)
{
    const SavedWorkbook several =
        exported("Enviar varios datos", [](Screen& screen) { screen.click("NOMBRES / APELLIDOS"); });
    // Order B: the initial level and grades 1 to 7 first; and the level is written.
    EXPECT_EQ(several.column("B", 6), (L{andrade[num_mat], perez[num_mat], mora[num_mat], "2026-0004"}));
    // The fixture left ord empty; these values were written by the export.
    EXPECT_EQ((L{andrade[ord], perez[ord], mora[ord]}), (L{"1", "2", "3"}));
    EXPECT_EQ((L{several["D5"], several["E5"], several["D7"], several["E7"]}),
              (L{"Apellidos", "Nombres", "ANA MARIA", "PEREZ LUNA"}));
    // From 20 December 2011 to 9 December 2026 there are 14 full years and 11 full months.
    EXPECT_EQ((L{several["AF7"], several["AG7"], several["AH7"]}), (L{"2011-12-20", "14", "11"}));
    EXPECT_EQ(several["J8"], "S");
    EXPECT_EQ(several["K7"], "AV. SUCRE 10-25 =COLON");

    const SavedWorkbook roll =
        exported("Solo Nómina", [](Screen& screen) { screen.click("Apellidos / Nombres"); });
    // This list leaves row 6 blank and starts at row 7 with ANDRADE, which puts PEREZ LUNA in row
    // 8. The names are rewritten with a capital for each word.
    EXPECT_EQ(roll.row(6), L{});
    EXPECT_EQ(roll["D8"], "Perez Luna Ana Maria");
    EXPECT_EQ(roll["O4"], "EDAD");

    const SavedWorkbook census =
        exported("Censo 2015", [](Screen& screen) { screen.click("Nombres / Apellidos"); });
    // MORA is third by level, so row 9. F has the surname and G the given names although the other
    // order was clicked, and kinship 5, left empty in the census for students, reads Abuelo(a)
    // here.
    EXPECT_EQ((L{census["F9"], census["G9"], census["P9"]}), (L{"MORA", "LUIS", "Abuelo(a)"}));
}

TEST_F(StudentSheets, TheConditionsOfTheListsAndAnAnswerOfNo)
{
    user.expectForm("envia_excel", [&](Screen& screen) {
        user.expectQuestion("Seguro de enviar a Excel?", Answer::No);
        screen.click("Solo Nómina");
        EXPECT_TRUE(screen.isOpen());
    });
    choose("LISTADOS", "Enviar a Excel");
    // After a no, the level is still unwritten.
    EXPECT_EQ(perez[ord], "");

    // The ages list ignores the code; VERA is 26 and ANDRADE 6, and MORA has no birth date.
    const SavedWorkbook ages = exported("Enviar fec_nac, edad", [](Screen& screen) {
        screen.fill("Mayores a en Años", "14").fill("Solo con este código:", "1999");
    });
    // The limit of 14 lets PEREZ LUNA in at 14 years and 11 months. A student without a birth date
    // is kept, with empty cells for the date and the age.
    EXPECT_EQ(ages.column("C", 6), (L{"PEREZ LUNA", "MORA", "VERA"}));
    EXPECT_EQ((L{ages["J6"], ages["K6"], ages["I7"], ages["J7"]}), (L{"14", "11", "", ""}));

    const SavedWorkbook one = exported("Estudiante, Representante", [](Screen& screen) {
        // The button only fills in the course box; the box is what limits the sheet to D1.
        screen.click("1ro. (D1)");
        EXPECT_EQ(screen.text("Grado/Curso :"), "D1");
    });
    // D1AA is split into the course name, the specialty A and the parallel A. Surname and given
    // names share one cell, the latter with their filling blanks.
    EXPECT_EQ(one.row(6), (L{"", "MORA " + padded("LUIS", nombres), "1er. Curso", "A", "A",
                             padded("ROSA ELENA MORA DIAZ", represe)}));
    EXPECT_EQ(one.lastRow(), 6);

    const SavedWorkbook none = exported("Email (Estudiante, Padre, Madre, Representante)",
                                        [](Screen& screen) { screen.fill("Solo con este código:", "1999"); });
    // No student has the code 1999, and this sheet obeys it, so it ends with the headings in row
    // 5.
    EXPECT_EQ(none.lastRow(), 5);
}

} // namespace
} // namespace tavorin
