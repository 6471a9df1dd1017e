#include "core/rules/tables/students.h"
#include "documents/rules/graduation.h"
#include "grades/calculations/rules/graduation_scores.h"
#include "support/gradebook.h"
#include "support/printed.h"
#include "support/saved_workbook.h"

namespace tavorin {
namespace {

using namespace estno;

// The first worked case: every earlier year on record.
FieldValues graduate()
{
    FieldValues values{{cedula, "1104567893"}, {nota_1(4), 8.75_grade}, {nota_1(5), 9.1_grade},
                       {aprov, 8.93_grade},    {nota6, 9.35_grade},     {pro_gra, 8.47_grade}};
    const std::array primary{8.5_grade, 8.75_grade, 9_grade, 8.2_grade, 8.9_grade, 9.1_grade};
    for (int grade = 2; grade <= 7; ++grade)
        values.push_back({pri_1(grade), primary[grade - 2]});
    const std::array basic{8.6_grade, 8.45_grade, 8.8_grade};
    for (int year = 1; year <= 3; ++year) {
        values.push_back({nota(year), basic[year - 1]});
        values.push_back({nota_1(year), basic[year - 1]});
    }
    return values;
}

FieldValues without(FieldValues values, const std::vector<AnyField>& fields)
{
    std::erase_if(values, [&](const auto& value) {
        return std::ranges::any_of(fields,
                                   [&](const AnyField& field) { return field.key == value.first.key; });
    });
    return values;
}

class GraduationShares : public Gradebook {
protected:
    QString shares(const FieldValues& values)
    {
        const Record student = addStudent("ANDRADE", "ANA", "D3A", values);
        calculateGraduationShares(student);
        student.set(not_def, graduationGrade(student));
        return held(student, {pro_basi, pro_basi40, pro_bach, pro_bach40, not_prac10, not_grad10, not_def});
    }
};

TEST_F(GraduationShares, EachCaseOfTheBasicAverageAndEachMissingShare)
{
    const std::vector<std::pair<FieldValues, QString>> cases{
        {graduate(), "8.7 3.48 8.92 3.56 0.93 0.84 8.81"},
        // The primary certificate stands in for grades 2 to 7: 34.85 / 4.
        {without(graduate(), {pri_1(4)}) + FieldValues{{pro_pri, 9_grade}},
         "8.71 3.48 8.92 3.56 0.93 0.84 8.81"},
        // A ten-point year that was never converted is converted for the share.
        {without(graduate(), {pri_1(4), nota_1(2), nota_1(5)})
             + FieldValues{{pro_pri, 9_grade}, {nota(2), 16.9_grade}, {nota(5), 18.2_grade}},
         "8.71 3.48 8.92 3.56 0.93 0.84 8.81"},
        {{{p_der, "S"}, {nota(3), 9.27_grade}}, "9.27 3.7 0 0 0 0 0"},
        {{{p_der, "S"}, {nota(3), 18.54_grade}}, "9.27 3.7 0 0 0 0 0"},
        {{{p_der, "X"}, {nota(3), 9.27_grade}}, "0 0 0 0 0 0 0"},
        {without(graduate(), {nota6}), "8.7 3.48 8.92 3.56 0 0.84 0"},
        {without(graduate(), {aprov}), "8.7 3.48 0 0 0 0.84 0"},
        {without(graduate(), {pro_gra}) + FieldValues{{not_grad10, 0.9_grade}},
         "8.7 3.48 8.92 3.56 0.93 0.9 8.87"},
    };
    for (const auto& [values, expected] : cases)
        EXPECT_EQ(shares(values), expected);
}

TEST_F(GraduationShares, ATypedYearOfBachilleratoIsTakenOnTenPoints)
{
    const Record student = addStudent("ANDRADE", "ANA", "D3A",
                                      graduate() + FieldValues{{nota(4), 17.5_grade}, {nota(5), 9.1_grade}});
    calculateGraduationShares(student);
    student.set(nota(4), 18_grade); // typed over, and its ten-point field not yet converted
    recalculateBachillerato(student);
    EXPECT_EQ(held(student, {pro_bach, pro_bach40, not_def}), "9.01 3.6 8.85");
}

TEST(GraduationRoll, ActsAreNumberedInTheOrderShownWithEveryDigit)
{
    const Table roll = Table::inMemory(nogra::fields());
    for (const QString surname : {"CANO", "ABAD", "BRAVO", "DÍAZ"})
        roll.append([&](const Record& row) { row.set(nogra::apellid, surname); });
    const View bySurname{roll, {}, {nogra::apellid}};
    numberActs(bySurname, 998);
    QStringList numbers;
    for (const Record row : bySurname)
        numbers << row[nogra::apellid] + ' ' + row[nogra::n_acta];
    EXPECT_EQ(numbers.join(u','), "ABAD 998,BRAVO 999,CANO 1000,DÍAZ 1001");
}

TEST(GraduationRoll, TheGradeInWords)
{
    const Table roll = Table::inMemory(nogra::fields());
    for (const auto& [grade, words] : {std::pair{9.45_grade, "NUEVE COMA CUARENTA Y CINCO"},
                                       {8.05_grade, "OCHO COMA CERO CINCO"},
                                       {7.21_grade, "SIETE COMA VEINTIUNO"},
                                       {10_grade, "DIEZ"},
                                       {11_grade, "GUARDADA"},
                                       {Grade{}, "GUARDADA"}}) {
        const Record row = roll.append([&](const Record& row) {
            row.set(nogra::not_def, grade);
            row.set(nogra::nota_l, "GUARDADA");
        });
        writeGradeInWords(row);
        EXPECT_EQ(row[nogra::nota_l], words);
    }
}

class GraduationRecords : public Gradebook {
protected:
    void open(const User::Script& script, bool withCouncil = false)
    {
        if (!withCouncil)
            user.expectMessage("No existe archivo de G_Miembros.dbf de acta");
        user.expectForm("actas", script);
        choose("LISTADOS", "MINISTERIO", "Tercero de Bachillerato");
    }

    void calculate(Screen& screen)
    {
        screen.fill("Paralelo", "A").click("Filtrar Paralelo");
        user.expectQuestion("Promedio desde 2do a 10mo el 40%", Answer::Yes);
        screen.click("2º a 10º= 40%");
        user.expectQuestion("Nota Definitiva de Egresado ?", Answer::Yes);
        screen.click("Nota Definitiva");
    }
};

// A parallel of two specialties, listed by surname as the screen opens: the summary still prints each
// class once, with its own total.
TEST_F(GraduationRecords, TheSummaryPrintsEachClassOnceWhateverTheOrderOfTheList)
{
    addLayouts(run, {"acta_resum"});
    addStudent("ANDRADE", "ANA", "D3AA", graduate());
    addStudent("BRAVO", "LUIS", "D3BA", graduate());
    addStudent("CANO", "EVA", "D3AA", graduate());
    open([&](Screen& screen) {
        EXPECT_EQ(screen.cells("CEP"), (QStringList{"D3AA", "D3BA", "D3AA"}));
        const Printed summary = expectPrint(user, "acta_resum");
        screen.click("Largo").click("Imp");
        EXPECT_TRUE(summary.shows(
            {"ANDRADE ANA", "CANO EVA", "Total de estudiantes: 2", "BRAVO LUIS", "Total de estudiantes: 1"}));
        EXPECT_EQ(summary.text().count("Total de estudiantes"), 2);
    });
}

TEST_F(GraduationRecords, AGraduatingClassFromItsSharesToItsRecordAndRoll)
{
    run.settings.set(it::rector, "MGS. ELENA RUIZ");
    run.settings.set(it::secre, "LCDO. PABLO SALAS");
    run.settings.set(it::ciudad, "Loja");
    run.settings.set(it::prov, "Loja");
    run.settings.save(run.folder);
    addLayouts(run, {"acta1", "acta_resum1", "nom_grad"});
    const Record ana = addStudent("ANDRADE", "ANA", "D3A", graduate());
    const Record luis = addStudent("BRAVO", "LUIS", "D3A",
                                   without(graduate(), {nota6}) + FieldValues{{cedula, "PAS-1234567890AB"}});
    const Record eva =
        addStudent("CANO", "EVA", "D3A", graduate() + FieldValues{{cedula, "PAS-9988776655X"}});
    addStudent("DÍAZ", "IVO", "D3B", graduate());

    open([&](Screen& screen) {
        EXPECT_EQ(screen.rows(), 4);
        EXPECT_FALSE(screen.isEnabled("Nota Definitiva"));
        calculate(screen);
        EXPECT_EQ(screen.cells("Nota Defin"), (QStringList{"8.81", "", "8.81"}));

        user.expectMessage("No se puede obtener Acta de Grado de este estudiante");
        screen.clickCell(1, "Ext").click("Imp#2");
        const Printed record = expectPrint(user, "acta1");
        screen.clickCell(0, "Ext").click("Imp#2");
        EXPECT_TRUE(
            record.shows({"ACTA DE GRADO", "En el cantón Loja Provincia de Loja el 9 de diciembre de 2026",
                          "MGS. ELENA RUIZ", "ANDRADE ANA", "1104567893", "8.70 3.48", "8.92 3.56",
                          "9.35 0.93", "8.47 0.84", "8.81", "OCHO COMA OCHENTA Y UNO", "LCDO. PABLO SALAS"}));

        screen.click("Enviar Resumen a Excel");
        const Printed summary = expectPrint(user, "acta_resum1");
        screen.click("Imp");
        EXPECT_TRUE(
            summary.shows({"ANDRADE ANA", "8.81", "BRAVO LUIS", "CANO EVA", "Total de estudiantes: 3"}));

        user.expectQuestion("Desea borrar nomina existente ?", Answer::Yes);
        user.expectForm("acta_nom", [&](Screen& roll) {
            EXPECT_EQ(roll.cells("apellid"), (QStringList{"ANDRADE", "CANO"}));
            EXPECT_EQ(roll.cell(0, "nota_letras"), "OCHO COMA OCHENTA Y UNO");
            EXPECT_EQ(roll.cell(1, "cedula"), "PAS-9988776655X");
            roll.fill("Inicio", "98");
            user.expectQuestion("Seguro de numerar ?", Answer::Yes);
            roll.click("Numerar Actas");
            roll.fill("Fecha  dd/mm/aaaa", "15/07/2027");
            user.expectQuestion("Seguro de Actualizar todas las fechas?", Answer::Yes);
            roll.click("Actualiza a todo");
            user.expectMessage("Ok, grabado el No. de acta");
            roll.click("agregar 1 en blanco").click("Grabar");

            user.expectForm("acta_nom1", [&](Screen& dialog) {
                dialog.fill("Iniciales", "XYZ");
                const Printed printed = expectPrint(user, "nom_grad");
                dialog.click("Imprimir");
                EXPECT_TRUE(printed.shows({"NÓMINA DE GRADUADOS", "000", "098 ANDRADE ANA",
                                           "OCHO COMA OCHENTA Y UNO", "099 CANO EVA", "XYZ"}));
            });
            roll.click("Imprimir");
            roll.click("Salir");
        });
        screen.click("Enviar a Nomina de Graduados");
    });

    const SavedWorkbook sheet{user.opened.value(0)};
    EXPECT_EQ(sheet.row(6).join(u'|'), "-A|1104567893|ANDRADE ANA|3.48|3.56|0.93|0.84|8.81");
    EXPECT_EQ(sheet.cell("B7").kind, "text");
    EXPECT_EQ(sheet.cell("F7").format, "#");
    EXPECT_EQ(sheet.cell("H6").format, "#0.00");
    EXPECT_EQ(sheet.cell("A4").fill, sheet.cell("H5").fill);

    EXPECT_EQ(held(ana, {n_acta, fec_gra}), "098 15/07/2027");
    EXPECT_EQ(held(eva, {n_acta, cedula}), "099 PAS-9988776655X");
    EXPECT_EQ(luis[n_acta], "");
    EXPECT_EQ(run.account.inicial, "ADM");
}

// The whole course, parallel by parallel: an empty row between them, and a share of 0 an empty cell.
TEST_F(GraduationRecords, TheLongSummaryCarriesEveryAverageAndShare)
{
    addStudent("ANDRADE", "ANA", "D3A", graduate());
    addStudent("BRAVO", "LUIS", "D3A", without(graduate(), {nota6}) + FieldValues{{cedula, "0912345678"}});
    addStudent("CANO", "EVA", "D3B", graduate() + FieldValues{{nota(4), 17.5_grade}, {nota(5), 9.1_grade}});

    open([&](Screen& screen) {
        screen.fill("Paralelo", "").click("Filtrar Paralelo");
        user.expectQuestion("Promedio desde 2do a 10mo el 40%", Answer::Yes);
        screen.click("2º a 10º= 40%");
        user.expectQuestion("Nota Definitiva de Egresado ?", Answer::Yes);
        screen.click("Nota Definitiva");
        screen.click("Largo").click("Enviar Resumen a Excel");
    });
    ASSERT_EQ(user.opened.size(), 1);
    const SavedWorkbook sheet{user.opened.value(0)};

    EXPECT_EQ(sheet["A1"], "COLEGIO DE PRUEBA");
    EXPECT_EQ(sheet["A2"], run.campus.nom_ext);
    EXPECT_EQ(sheet["A3"], "NOMINA DE GRADUADOS Año Lectivo: 2026-2027");
    EXPECT_EQ(sheet.row(4), (QStringList{"Es-Pa", "Cedula", "APELLIDOS/NOMBRES", "Promedios Básica", "", "",
                                         "", "", "Promedios Bachillerato", "", "", "", "", "Nota Tesis", "",
                                         "Nota Ineval", "", "Nota"}));
    EXPECT_EQ(sheet.row(5), (QStringList{"", "", "", "8vo.", "9no.", "10mo.", "Prom.", "40%", "1er.", "2do.",
                                         "3er.", "Prom.", "40%", "Tesis", "10%", "Ineval", "10%", "Def."}));
    // D to R: nota1 .. nota3, the basic average and its share, nota4, nota5, aprov, the bachillerato
    // average and its share, the thesis and its share, the national exam and its share, the grade.
    EXPECT_EQ(sheet.row(6).join(u'|'),
              "-A|1104567893|ANDRADE ANA|8.6|8.45|8.8|8.7|3.48|0|0|8.93|8.92|3.56|9.35|0.93|8.47|0.84|8.81");
    EXPECT_EQ(sheet.row(7).join(u'|'),
              "-A|0912345678|BRAVO LUIS|8.6|8.45|8.8|8.7|3.48|0|0|8.93|8.92|3.56|0|0|8.47|0.84|0");
    EXPECT_TRUE(sheet.row(8).isEmpty());
    EXPECT_EQ(
        sheet.row(9).join(u'|'),
        "-B|1104567893|CANO EVA|8.6|8.45|8.8|8.7|3.48|17.5|9.1|8.93|8.92|3.56|9.35|0.93|8.47|0.84|8.81");
    EXPECT_EQ(sheet.lastRow(), 9);
    EXPECT_EQ(sheet.cell("B7").kind, "text");

    QStringList formats;
    for (const char* address : {"H6", "M6", "O6", "Q6", "R6", "O7", "R7", "N7", "K6"})
        formats << sheet.cell(address).format;
    EXPECT_EQ(formats.join(u' '), "0.00 0.00 0.00 0.00 #0.00 # # General General");
    for (const char* address : {"H5", "H6", "M7", "O9", "Q6"}) {
        EXPECT_TRUE(sheet.cell(address).bold) << address;
        EXPECT_EQ(sheet.cell(address).colour, "0000FF") << address;
    }
    EXPECT_TRUE(sheet.cell("R6").bold && sheet.cell("R5").bold);
    EXPECT_EQ(sheet.cell("R6").colour + sheet.cell("R5").colour, "FF0000FF0000");
    EXPECT_FALSE(sheet.cell("K6").bold);
    EXPECT_EQ(sheet.cell("K6").size, 10);
    EXPECT_EQ(sheet.cell("A1").font + ' ' + QString::number(sheet.cell("A1").size), "Arial 12");
    EXPECT_TRUE(sheet.cell("A1").bold && sheet.cell("A4").bold && sheet.cell("R4").bold);
    for (const char* address : {"A4", "S4", "D5", "S5"})
        EXPECT_EQ(sheet.cell(address).fill, "808000") << address;
    EXPECT_EQ(sheet.cell("T5").fill + sheet.cell("A6").fill, "");
    EXPECT_EQ((QList<int>{sheet.height(1), sheet.height(2), sheet.height(3), sheet.height(4)}),
              (QList<int>{25, 20, 20, 30}));
    // 15 points is a row's own height, which the file leaves unsaid.
    EXPECT_THAT(sheet.height(5), testing::AnyOf(0, 15));
    EXPECT_EQ((QList<int>{sheet.width("A"), sheet.width("C"), sheet.width("D"), sheet.width("T")}),
              (QList<int>{5, 38, 5, 5}));
}

TEST_F(GraduationRecords, ARollHeldByAnotherDesktopIsRefusedAndKept)
{
    const Record ana = addStudent("ANDRADE", "ANA", "D3A", graduate());
    addStudent("BRAVO", "LUIS", "D3A", graduate());
    open([&](Screen& screen) {
        calculate(screen);
        user.expectQuestion("Desea borrar nomina existente ?", Answer::Yes);
        user.expectForm("acta_nom", [&](Screen& roll) { roll.click("Salir"); });
        screen.click("Enviar a Nomina de Graduados");

        DataFolder otherDesktop{path()};
        const Table roll = otherDesktop.open(tables::G_NO_GRA);
        const Exclusive held{roll};
        ASSERT_TRUE(held);
        ana.set(not_def, Grade{});
        user.expectQuestion("Desea borrar nomina existente ?", Answer::Yes);
        user.expectMessage("otro equipo");
        screen.click("Enviar a Nomina de Graduados");
        EXPECT_EQ(roll.count(), 2);
        EXPECT_TRUE(screen.isEnabled("Enviar a Nomina de Graduados"));
    });

    user.expectMessage("otro equipo");
    DataFolder otherDesktop{path()};
    const Exclusive held{otherDesktop.open(tables::G_NO_GRA)};
    choose("LISTADOS", "MINISTERIO", "Nomina de Graduados");
}

TEST_F(GraduationRecords, TheCouncilIsKeptInItsFileAndTypedMembersHoldWhileTheScreenIsOpen)
{
    run.settings.set(it::rector, "MGS. ELENA RUIZ");
    run.settings.save(run.folder);
    addLayouts(run, {"acta2"});
    addStudent("ANDRADE", "ANA", "D3A", graduate() + FieldValues{{not_def, 8.81_grade}});

    open([&](Screen& screen) {
        user.expectForm("acta_miembros", [&](Screen& members) {
            EXPECT_EQ(members.text("miem01"), "MGS. ELENA RUIZ");
            EXPECT_EQ(members.text("miem02"), "");
            members.fill("miem06", "DRA. ROSA VERA");
            user.expectQuestion("Seguro de guardar la información ?", Answer::Yes);
            user.expectMessage("Almacenada la nueva Información");
            members.click(" Grabar");
        });
        screen.click("Definir Miembros");
        screen.click("Acta 2");
        const Printed record = expectPrint(user, "acta2");
        screen.click("Imp#2");
        EXPECT_TRUE(record.shows({"MGS. ELENA RUIZ", "DRA. ROSA VERA"}));
    });
    open([&](Screen& screen) { EXPECT_TRUE(screen.isOpen()); }, true);
}

TEST_F(GraduationRecords, LeavingACellOfTheAveragesWorksTheGradeOutAgain)
{
    const Record ana = addStudent("ANDRADE", "ANA", "D3A",
                                  graduate() + FieldValues{{nota(4), 8.75_grade}, {nota(5), 9.1_grade}});
    calculateGraduationShares(ana);
    ana.set(not_def, graduationGrade(ana));
    addStudent("BRAVO", "LUIS", "D3A");
    open([&](Screen& screen) {
        EXPECT_NE(screen.paper(1, "Tesis"), QColor(180, 225, 225));
        screen.click("Editar Promedios (Básica, Bachillerato, Tesis, Ineval)");
        EXPECT_EQ(screen.paper(1, "Tesis"), QColor(180, 225, 225));
        screen.clickCell(0, "1º curso").type("18\t"); // on twenty points: 9.00
        EXPECT_EQ(screen.cell(0, "Prom Bach."), "9.01");
        EXPECT_EQ(screen.cell(0, "Nota Defin"), "8.85");
        screen.clickCell(0, "Tesis").type("5\t"); // its share stays
        EXPECT_EQ(screen.cell(0, "Tesis 10%"), "0.93");
        screen.clickCell(0, "Ineval 10%").type("0\t");
        EXPECT_EQ(screen.cell(0, "Nota Defin"), "");
        screen.click("N_Acta, Fecha");
        screen.clickCell(0, "Nº acta").type("007\t");
    });
    EXPECT_EQ(held(ana, {nota(4), nota6, n_acta}), "18 5 007");
}

TEST_F(GraduationRecords, OwnRightsAreMarkedInTheirList)
{
    addStudent("ANDRADE", "ANA", "D3A");
    addStudent("BRAVO", "LUIS", "D3A", {{matri, "X"}});
    addStudent("CANO", "EVA", "D2A", {{p_der, "X"}});
    user.expectForm("lis_fin_pd", [&](Screen& screen) {
        EXPECT_EQ(screen.cells("Apellid"), QStringList{"ANDRADE"});
        screen.fill("Paral:", "A").click("Filtrar Paral");
        EXPECT_EQ(screen.cells("Apellid"), (QStringList{"ANDRADE", "BRAVO"}));
        screen.clickCell(0, "P_der S=SI").type("s\t");
        screen.click("Solo propios");
        EXPECT_EQ(screen.cells("Apellid"), (QStringList{"ANDRADE", "CANO"}));
        user.expectMessage("No existe curso / paralelo: D3 C");
        screen.fill("Paral:", "C").click("Filtrar Paral");
        EXPECT_EQ(screen.rows(), 1);
    });
    choose("LISTADOS", "MINISTERIO", "Graduado Propios Derechos");
}

} // namespace
} // namespace tavorin

namespace tavorin {
namespace {

class Eligibility : public Gradebook {};

TEST_F(Eligibility, TheApprovedWithEveryAverageAndAProjectArePrinted)
{
    using namespace estno;
    FieldValues years{{ap_re, "A"}};
    for (int year = 1; year <= 5; ++year)
        years.push_back({nota(year), 8_grade});
    addStudent("ANDRADE", "ANA", "D3B", years + FieldValues{{nota7, 8.5_grade}}); // no field of action
    addStudent("BRAVO", "LUIS", "D3B",
               years + FieldValues{{nota7, 8.5_grade}, {nota8, 9_grade}}); // both instead
    addStudent("CANO", "EVA", "D3B", years + FieldValues{{nota6, 9_grade}, {fec_gra, QDate{2027, 7, 15}}});
    addStudent("DÍAZ", "IVO", "D3B", years + FieldValues{{nota6, 9_grade}});
    addStudent("ESPÍN", "RAÚL", "D3B", years + FieldValues{{nota6, 9_grade}, {ap_re, "I"}});
    addStudent("FLORES", "ROSA", "D3C", years + FieldValues{{nota6, 9_grade}});
    addLayouts(run, {"sexto_ap_e*"});

    user.expectForm("sexto_aptos", [&](Screen& screen) {
        screen.fill("Paralelo:", "B");
        user.expectForm("sexto_aptos1", [&](Screen& list) {
            EXPECT_EQ(list.rows(), 5);
            EXPECT_FALSE(list.has("fec_aux"));
            const Printed all = expectPrint(user, "sexto_ap_e");
            list.click("Imprimir Aptos");
            EXPECT_TRUE(all.shows({"BRAVO LUIS", "CANO EVA", "DÍAZ IVO", "Total de estudiantes aptos: 3"}));
            EXPECT_FALSE(all.has("ANDRADE"));
            EXPECT_EQ(list.rows(), 4);

            list.click("Solo con fecha :").type("15/07/2027\t").click("Forma 2");
            const Printed dated = expectPrint(user, "sexto_ap_e1");
            list.click("Imprimir Aptos");
            EXPECT_TRUE(dated.shows({"CANO EVA", "Total de estudiantes aptos: 1"}));

            list.click("Sin fecha");
            const Printed undated = expectPrint(user, "sexto_ap_e1");
            list.click("Imprimir Aptos");
            EXPECT_TRUE(undated.shows({"DÍAZ IVO", "Total de estudiantes aptos: 1"}));
            list.click("Salir");
        });
        screen.click("Procesar");
    });
    choose("LISTADOS", "Aptos presentarse a E.Grado");
}

} // namespace
} // namespace tavorin
