/*
 * Exercises the applicants list and its entry form: numbering, typing, copying a sibling's family,
 * matching against students, printing and export. The fixture adds records straight to the run's
 * tables, and the scripts then work on them through the menu. What a form stored is read back
 * through the returned Record handles or through the separately opened applicants table. Numbers
 * start at 1 in each case, so the expected lists name applicants by order of entry.
 */
#include "students/rules/applicants.h"

#include "support/printed.h"
#include "support/processes.h"
#include "support/saved_workbook.h"
#include "support/school.h"

namespace tavorin {
namespace {

using namespace inscrip;
using L = QStringList;

struct ApplicantsScreen : testing::Test, School {
    Record applicant(const QString& surnames, const QString& names, const FieldValues& values = {})
    {
        // addApplicant has already given a number here; values are filled last so that a case can
        // override it, or the names.
        const Record added = addApplicant(run);
        fill(added, {{apellid, surnames}, {nombres, names}});
        fill(added, values);
        return added;
    }

    void open(User::Script script)
    {
        user.expectForm("f_inscrip", std::move(script));
        choose("ESTUDIANTES", "Inscripciones");
    }

    void modifyFirst(User::Script script)
    {
        open([&](Screen& screen) {
            // Modificar is clicked without choosing a row, so the script gets the applicant on
            // which the list opens.
            user.expectForm("f_inscrip1", script);
            screen.click("Modificar");
        });
    }

    Table applicants = run.open(tables::G_INSCRIP);
};

TEST_F(ApplicantsScreen, NumbersFollowTheHighestThatIsLeftUpTo9999)
{
    EXPECT_EQ(applicant("A", "")[num_ins], 1);
    applicant("B", "", {{num_ins, 7}});
    applicant("C", "").markDeleted();
    // C was given 8, one above B's 7. With C deleted the highest left is 7 again, so D gets 8 as
    // well.
    EXPECT_EQ(applicant("D", "")[num_ins], 8);

    applicant("E", "", {{num_ins, 9999}});
    open([&](Screen& screen) {
        user.expectMessage("no puede pasar de 9999");
        EXPECT_EQ(screen.click("Agregar").rows(), 4);
    });
}

TEST_F(ApplicantsScreen, TwoDesktopsNeverTakeTheSameNumber)
{
    const auto addMany = [this] {
        tavorin::Run desktop{user, path()};
        for (int i = 0; i < 40; ++i)
            addApplicant(desktop);
    };
    // The child starts before this process adds its own forty, so the two compete for numbers.
    // Each opens its own Run on the same folder and shares nothing but the files.
    ChildProcess other{addMany};
    addMany();
    ASSERT_TRUE(other.succeeds());

    const View byNumber{applicants, {}, {num_ins}};
    EXPECT_EQ(byNumber.size(), 80);
    // Numbers grow by one from the highest, so a single number taken twice would leave the last of
    // the 80 rows below 80.
    EXPECT_EQ(byNumber.at(79)[num_ins], 80);
}

TEST_F(ApplicantsScreen, ANewApplicantIsTypedInAndHisSheetsPrinted)
{
    addArtwork();
    addLayouts(run, {"inscrip*"});
    run.settings.set(it::ciudad, "LOJA");
    applicant("PAGÓ", "YA", {{pago, "PAGADO"}});

    open([&](Screen& screen) {
        user.expectForm("f_inscrip1", [&](Screen& form) {
            user.expectMessage("Cedula erronea 1710034066");
            form.type("ríos paz\nsara\n1710034066\n0990000001\nsara@correo.example\n09062014\n");
            form.click("8vo. (B1)").type("c\nf\n").fill("Nota:", "8.5").turnTo("Padres y Representante");
            form.fill("n_madre", "PAZ LUNA ROSA").type("1710034065\n\ncontadora\n0990000002\n");
            form.click("4.Viuda").click("Madre");

            const Printed sheet = expectPreview(user, "inscrip1");
            form.click("Imprimir");
            // The wrong number is only complained about: it is stored and printed. The 12.5
            // matches the years from 9 June 2014 to 9 December 2026. Clicking Madre put the
            // mother's name and number in the representative's place, so her fields had to be
            // filled before.
            EXPECT_TRUE(sheet.shows({"RÍOS PAZ SARA F 1710034066", "9 de junio de 2014 12.5 LOJA",
                                     "PAZ LUNA ROSA Viuda", "CONTADORA", "PAZ LUNA ROSA Madre 1710034065",
                                     "0990000002", "8.50"}));
            const Printed receipt = expectPreview(user, "inscrip2");
            form.click("Forma 2").click("Imprimir");
            EXPECT_EQ(receipt.pages(), 1);
            EXPECT_FALSE(receipt.has("PAGÓ"));
            EXPECT_FALSE(form.click("Salir").isOpen());
        });
        // The new applicant starts as COBRAR, so the PAGADO list still shows number 1 alone.
        EXPECT_EQ(screen.click("PAGADO").click("Agregar").cells("Num_Ins"), L{"1"});
    });

    const Record sara = applicants.first(num_ins == 2);
    // The father's nationality is filled in although his fields were never typed, and telefo3 adds
    // nothing to the text.
    EXPECT_EQ(sara[curso] + sara[paral] + sara[pago] + sara[nac_pad] + sara[telefo3], "B1CCOBRARECUATORIANA");
    EXPECT_EQ(sara[fec_eva], QDate(2026, 12, 9).startOfDay());
}

TEST_F(ApplicantsScreen, AWrongCourseHoldsSalirButNotEscape)
{
    const Record sara = applicant("RÍOS", "SARA");
    modifyFirst([&](Screen& form) {
        user.expectMessage("Error en Sexo: X");
        form.fill("Sexo :", "x");
        user.expectMessage("Error en curso: X1");
        EXPECT_TRUE(form.fill("Grado/Curso :", "x1").hasFocus("Grado/Curso :"));
        user.expectMessage("Error en curso: P8");
        // Both codes are complained about, but X1 keeps the cursor in the field while P8 lets it
        // move on. P8 is caught again by Salir; Escape closes without that check, which is why P8
        // and the wrong sex X remain stored.
        EXPECT_FALSE(form.type("p8\n").hasFocus("Grado/Curso :"));
        user.expectMessage("Error en curso: P8");
        EXPECT_TRUE(form.click("Salir").isOpen());
        EXPECT_FALSE(form.press(Qt::Key_Escape).isOpen());
    });
    EXPECT_EQ(sara[curso] + sara[sexo], "P8X");
}

TEST_F(ApplicantsScreen, ASiblingGivesHisFamilyOnceItIsConfirmed)
{
    addStudent("RÍOS PAZ", "HUGO", "B2A",
               {{n_padre, "RÍOS JUAN"}, {ced_pad, "1710034065"}, {direcc2, "OLMEDO"}});
    addStudent("SOLO", "IVÁN", "B2A", {{n_padre, ""}, {n_madre, "OTRA"}});
    const Record sara = applicant("", "SARA");

    modifyFirst([&](Screen& form) {
        EXPECT_FALSE(form.has("Num_Mat"));
        form.click("Hermano").type("2\n");
        EXPECT_FALSE(form.has("Num_Mat"));

        user.expectMessage("No encontrado:2026-0009");
        form.click("Hermano").type("20260009\nn\n");
        EXPECT_EQ(sara[hno], 0);
        EXPECT_EQ(sara[num_hno], "");

        EXPECT_TRUE(form.click("Hermano").type("20260001\n").shows("RÍOS PAZ HUGO"));
        EXPECT_TRUE(form.type("s\n").hasFocus("Paralelo :"));
        form.fill("Num_Mat", "20260002").type("\n");
    });
    // The family comes from 2026-0001, confirmed with s, except for the father's number, which
    // stays empty. The later 2026-0002 is stored as the sibling without an s, and none of its
    // family data arrives.
    EXPECT_EQ((L{sara[apellid], sara[n_padre], sara[direcc2], sara[ced_pad], sara[num_hno]}),
              (L{"RÍOS PAZ", "RÍOS JUAN", "OLMEDO", "", "2026-0002"}));
    EXPECT_NE(sara[n_madre], "OTRA");
}

TEST_F(ApplicantsScreen, TheCheckMarksThoseShownWhoAreStudentsAlready)
{
    addStudent("PEREZ", "JUAN CARLOS", "B1A", {{matri, ""}});
    addStudent("LUNA GOMEZ", "ANA");
    addStudent("VEGA", "LUZ").markDeleted();
    applicant("PEREZ", "JUAN");
    applicant("LUNA", "ANA", {{matri, "S"}});
    applicant("LUNA", "");
    applicant("VEGA", "LUZ");
    applicant("", "", {{matri, "S"}});
    applicant("PEREZ", "JUAN", {{pago, "ESPERA"}});

    open([&](Screen& screen) {
        screen.click("COBRAR").click("Chequea Matriculados").click("Todos");
        // By number: PEREZ JUAN begins PEREZ JUAN CARLOS; LUNA ANA does not begin LUNA GOMEZ ANA
        // and loses its S; LUNA alone does match; VEGA is a deleted student; the nameless one ends
        // with the S it had; the last was not listed under COBRAR, so the check passed it by.
        EXPECT_EQ(screen.cells("Matri"), (L{"S", "", "S", "", "S", ""}));
    });
}

TEST_F(ApplicantsScreen, WhatIsShownIsPrintedAndExported)
{
    addArtwork();
    addLayouts(run, {"nom_ins*"});
    applicant("ZAPATA", "LEO",
              {{curso, "B1"},
               {paral, "A"},
               {pago, "PAGADO"},
               {cedula, "0910000009"},
               {sexo, "M"},
               {fec_nac, QDate{2014, 3, 2}},
               {plantel, "ESCUELA DEL VALLE"},
               {nota, 9.25_grade}});
    applicant("ARIAS", "INÉS", {{curso, "B1"}, {paral, "B"}, {pago, "PAGADO"}, {represe, "ARIAS LUIS"}});
    applicant("BRAVO", "OMAR", {{curso, "B1"}, {paral, "A"}});
    applicant("CANO", "EMA", {{curso, "P2"}, {pago, "PAGADO"}});

    open([&](Screen& screen) {
        EXPECT_EQ(screen.click("Filtrar").cells("Num_Ins"), (L{"3", "1"}));
        user.expectQuestion("Seguro de Eliminar Alumno ? BRAVO", Answer::Yes);
        screen.click("Eliminar");
        user.expectMessage("No existe curso : D3");
        // An unknown course lifts the filter and returns to number order; 3 is missing because
        // BRAVO, first by surname, was just deleted.
        EXPECT_EQ(screen.fill("cu_aux", "d3").click("Filtrar").cells("Num_Ins"), (L{"1", "2", "4"}));

        // The space stands for every parallel, so ARIAS of B and ZAPATA of A are both listed,
        // while CANO stays out with course P2.
        screen.click("PAGADO").fill("cu_aux", "b1").type(" \n\n");
        for (const QString layout : {"nom_ins", "nom_ins1"}) {
            const Printed list = expectPrint(user, layout);
            screen.click(layout).click("Imprimir");
            EXPECT_TRUE(list.shows({"Talento", "ARIAS INÉS", "ZAPATA LEO", "9.25", "Total de inscritos: 2"}));
        }
        EXPECT_FALSE(screen.click("Enviar").isOpen());
    });

    const SavedWorkbook sheet{user.opened.value(0)};
    EXPECT_EQ(sheet["A3"], "Año Lectivo: 2026-2027");
    EXPECT_EQ(sheet["J5"], "Num_hno");
    EXPECT_EQ(sheet["D6"], "");
    // Headings stand in row 5 and data starts in row 6 with ARIAS, whose missing birth date gives
    // an empty D6. ZAPATA follows as the second and last row.
    EXPECT_EQ(sheet.row(7),
              (L{"0910000009", "ZAPATA", "LEO", "2014-03-02", "ESCUELA DEL VALLE", "B1", "A", "M", "9.25"}));
    EXPECT_EQ(sheet.lastRow(), 7);
}

} // namespace
} // namespace tavorin
