/*
 * Checks how subject codes are counted up, corrected and changed, first through the bare rules and
 * then through the subject, code-change and specialty screens. Each screen case stores records,
 * registers the form together with its script, and then picks the menu entry that runs it. Record
 * handles kept outside the script read the rows the screen writes, so expectations inside and
 * after the script see stored values.
 */
#include "settings/rules/subjects.h"

#include "platform/base/files.h"
#include "platform/forms/look.h"
#include "support/printed.h"
#include "support/school.h"

namespace tavorin {
namespace {

using namespace mater;

struct Subjects : testing::Test, School {
    void open(User::Script script)
    {
        // Must come before the menu choice, which brings the form up; the script has run by the
        // time open() returns.
        user.expectForm("mater_ver", std::move(script));
        choose("MATERIAS", "Materias");
    }

    QStringList codesIn(const Schema& table)
    {
        // Table order and duplicates are kept, so comparing with a list also shows whether a row
        // was lost, added or moved.
        QStringList codes;
        for (const Record record : run.select(table))
            codes << record[cod_mat];
        return codes;
    }
};

TEST(SubjectCodes, FollowTheCurrentOne)
{
    // Two final digits count on with a carry, 09 to 10, and end at 99. In a seven-character code
    // the last digit counts alone, so A2 gives A3 and A9 has no successor. The text none stands
    // for an empty optional.
    for (const auto& [code, next] : std::map<QString, QString>{{"B1 03", "B1 04"},
                                                               {"D2A09", "D2A10"},
                                                               {"B1 05A2", "B1 05A3"},
                                                               {"", "   01"},
                                                               {"B1 99", "none"},
                                                               {"B1 05A9", "none"}})
        EXPECT_EQ(codeAfter(code).value_or("none"), next);
}

TEST_F(Subjects, CodeRulesCorrectTheSubject)
{
    struct Case {
        const char *code, *flag, *after, *complaint;
    };
    // A rejected code is blanked and its flag falls back to N. The seven-character D1A05A1 turns N
    // into P1 and gets S in pr_su, while the five-character B1 05 loses a P1 but may keep an S.
    for (const Case& c :
         {Case{"X1 01", "P1", "|N|", "Opciones del 1er. caracter"},
          Case{"B1101", "N", "|N|", "Opciones del 3er caracter:1"}, Case{"D1A05A1", "N", "D1A05A1|P1|S", ""},
          Case{"B1 05", "P1", "B1 05|N|", ""}, Case{"B1 05", "S", "B1 05|S|", ""}}) {
        const Record subject = add(tables::G_MATER, {{cod_mat, c.code}, {subg, c.flag}});
        EXPECT_EQ(applyCodeRules(subject).value_or("").section(u'\n', 0, 0), c.complaint);
        EXPECT_EQ(subject[cod_mat] + u'|' + subject[subg].text() + u'|' + subject[pr_su].text(), c.after);
    }
}

TEST_F(Subjects, AreOnlyCheckedOnceTheGridIsOpenForTyping)
{
    add(tables::G_ESPEC, {{espec::simbolo, "D1A"}, {descrip, "CIENCIAS"}});
    const Record odd = addSubject("B1 01", "LENGUA", {{n_subp, 4}, {n_subp2, 0}});
    const Record part = add(tables::G_MATER, {{cod_mat, "D1A05A2"}, {cuan, "S"}, {n_subp, 3}});
    open([&](Screen& form) {
        form.clickCell(0, "3/5").type("5").clickCell(1, "Cod_mat");
        // The 5 typed first does not take: n_subp is still 4, and n_subp2 has gone from 0 to 4,
        // which gives 4 * 10 + 4 = 44.
        EXPECT_EQ(odd[n_subp] * 10 + odd[n_subp2], 44);
        EXPECT_EQ((QStringList{part[curso], part[descrip], part[nume], part[promocion].text()}),
                  (QStringList{"1.B.", "CIENCIAS", "NO", "SI"}));

        form.click("Agregar").type("Óptica\n");
        EXPECT_EQ(form.cell(2, "Cod_mat") + form.cell(2, "nom_mat") + form.cell(2, "subg"), "D1A05A3ÓpticaN");
        EXPECT_EQ(form.ink(2, "nom_mat"), colours::red);
        user.expectMessage("!!! el estandar es de 3 o 5");
        form.clickCell(0, "3/5").type("2\n");
        // A 2 brings the message and ends as 5 while n_subp2 stays 4, hence 54; the 3 typed next
        // pulls n_subp2 down to 3.
        EXPECT_EQ(odd[n_subp] * 10 + odd[n_subp2], 54);
        form.clickCell(0, "3/5").type("3\n");
        EXPECT_EQ(odd[n_subp2], 3);

        user.expectMessage("Opciones del 1er. caracter");
        form.click("8vo. (B1)").clickCell(0, "Cod_mat").type("x1 01\n");
        EXPECT_EQ(form.cell(form.currentRow(), "nom_mat"), "LENGUA");
        // No click follows, so this message is due when the form closes after the script.
        user.expectMessage("ACADEMICO / Genera Materia-Estudiante");
    });
}

TEST_F(Subjects, FiltersAndOrdersDecideWhatTheButtonsReach)
{
    const Record first = addSubject("B1 01", "LENGUA", {{horas, 1}, {orden, "09"}});
    const Record second = addSubject("B1 02", "ARTE", {{horas, 5}, {area, ""}, {orden, ""}});
    const Record part = addSubject("B1 02A1", "DIBUJO", {{area, ""}});
    const Record other = addSubject("D1A01", "FÍSICA", {{area, ""}});
    addSubject("D1B01", "CONTABILIDAD");
    run.settings.set(it::semana, 35);
    run.settings.set(it::sem_po, 7);
    open([&](Screen& form) {
        // The course filter has to come first, because the two buttons after it work on the listed
        // rows: B1 subjects change, the D1 one does not.
        form.click("8vo. (B1)").click("Calcular 10%").click("Importar Área").clickHeading("Nº");
        EXPECT_EQ(form.cells("nom_mat"), (QStringList{"ARTE", "DIBUJO", "LENGUA"}));
        EXPECT_EQ(form.click("Bachillerato").rows(), 2);
        EXPECT_EQ(form.click("Filtrar Asig.").click("Filtrar").cells("nom_mat"), QStringList{"FÍSICA"});
        user.expectMessage("No existe filtro: P4");
        EXPECT_EQ(form.fill("Filtrar Asig.", "p4").click("Filtrar").rows(), 5);
        // With no row listed, Eliminar and Modificar must raise neither question nor form, so none
        // is registered here.
        form.click("Inicial 1 y 2").click("Eliminar").click("Modificar");
        EXPECT_EQ(form.click("reset").rows(), 5);
    });
    // The percentage is sem_po, not the 10 in the caption: 1 * 35 * 7% = 2.45 gives 2.5, and 5 *
    // 35 * 7% = 12.25 gives 12.3. The third subject lies outside the filter and keeps its 18.
    EXPECT_EQ((std::array{first[h_falta], second[h_falta], other[h_falta]}),
              (std::array{2.5_dec, 12.3_dec, 18_dec}));
    // An empty orden takes the code's last two digits, 02, while a 09 already there stays. The
    // component B1 02A1 gets no area although it was listed.
    EXPECT_EQ((QStringList{second[area], second[orden], first[orden], part[area], other[area]}),
              (QStringList{"ARTE", "02", "09", "", ""}));
}

TEST_F(Subjects, ImportsACourseOnceAndPrintsIt)
{
    addArtwork();
    addLayouts(run, {"materias"});
    addSubject("D1A01", "PROPIA");
    const int standard = run.folder.open(standardCatalogue).count(startsWith(cod_mat, "D1"));
    open([&](Screen& form) {
        EXPECT_EQ(form.click("Importar Malla").rows(), 1);
        // The second import adds nothing, and the D1A01 entered beforehand counts as one of the
        // catalogue's codes, so the rows equal the catalogue's count. Its own name survives, as
        // the printed PROPIA shows.
        EXPECT_EQ(form.click("1ro. (D1)").click("Importar Malla").click("Importar Malla").rows(), standard);
        const Printed list = expectPrint(user, "materias");
        form.click("Imprimir");
        EXPECT_TRUE(list.shows({"Primer Curso de Bachillerato", "D1A01 PROPIA", "CONTABILIDAD", "D1B01"}));
        user.expectForm("modi_repo");
        form.click("mod");

        files::remove(path(standardCatalogue));
        user.expectMessage("No se encontro base de materias!!!");
        form.click("Importar Malla");
    });
}

TEST_F(Subjects, DeletingTakesTheGradesOnlyWhenAsked)
{
    const Record student = addStudent("PAZ", "ANA", "I1A");
    for (const char* code : {"I1 01", "I1 01A1", "I1 02"}) {
        const Record subject = addSubject(code, "JUEGO");
        addGrades(student, subject);
        addInitialGrades(student, subject);
    }
    open([&](Screen& form) {
        user.expectQuestion("Seguro de Eliminar Materia ?\nI1 01 JUEGO", Answer::No);
        form.click("Eliminar");
        for (const Answer withGrades : {Answer::Yes, Answer::No}) {
            user.expectQuestion("Seguro de Eliminar Materia ?", Answer::Yes);
            user.expectQuestion("Eliminar tambien NOTAS ?\nI1 0", withGrades);
            // End moves on to I1 02; otherwise the second round would meet the component I1 01A1.
            form.click("Eliminar").press(Qt::Key_End);
        }
    });
    EXPECT_EQ(codesIn(tables::G_MATER), QStringList{"I1 01A1"});
    // I1 01 took its grades along, I1 02 left them behind after the No, and the component's were
    // not touched by the deletion of I1 01.
    for (const Schema& table : {tables::G_MATES, tables::G_INICIAL})
        EXPECT_EQ(codesIn(table), (QStringList{"I1 01A1", "I1 02"}));
}

TEST_F(Subjects, ACodeChangeReachesEveryTableButNotTheComponents)
{
    const std::array referring{tables::G_MATER, tables::G_MATES, tables::G_INICIAL, tables::G_PRO_MAT,
                               tables::G_FALTAS};
    for (const Schema& table : referring)
        for (const char* code : {"B1 01", "B1 01A1"})
            add(table, {{cod_mat, code}, {nom_mat, "ARTE"}});

    user.expectForm("mater_cambia", [&](Screen& form) {
        user.expectMessage("Codigo ya existe");
        EXPECT_TRUE(form.click("Cambia Codigo").hasFocus("Codigo Anterior de Materia"));
        EXPECT_EQ(form.type("b1 09\n").text("nom_aux"), "No existe Materia");
        form.type("b1 01\n").press(Qt::Key_Delete);
        user.expectMessage("Falta el nuevo codigo");
        form.type("\n\nb1 07\n");
        EXPECT_EQ(form.text("nom_aux") + form.text("nom_au1"), "ARTEOk!");

        user.expectQuestion("B1 01 -> B1 07\nSeguro de Cambiar ?", Answer::Yes);
        user.expectMessage("Ok! proceo terminado");
        EXPECT_FALSE(form.click("Cambia Codigo").isOpen());
    });
    choose("MATERIAS", "Cambia Codigo");
    // The renamed row keeps its place ahead of B1 01A1, whose code merely begins with the old one:
    // the match is on the whole code.
    for (const Schema& table : referring)
        EXPECT_EQ(codesIn(table), (QStringList{"B1 07", "B1 01A1"})) << table.name;
}

TEST_F(Subjects, SpecialtiesAreKeptByCampus)
{
    addArtwork();
    addLayouts(run, {"espec"});
    add(tables::G_EXTEN, {{espec::cod_ext, "002"}, {extensiones::nom_ext, "NORTE"}});
    add(tables::G_ESPEC, {{espec::simbolo, "D1A"}, {descrip, "CIENCIAS"}, {espec::cod_ext, "001"}});
    add(tables::G_ESPEC, {{espec::simbolo, "D2B"}, {descrip, "TÉCNICO"}, {espec::cod_ext, "002"}});
    user.expectForm("espec_ver", [&](Screen& form) {
        EXPECT_EQ(form.text("nom_ext"), "");
        EXPECT_EQ(form.pick("Extensión / Sección :", "NORTE").text("nom_ext"), "NORTE");
        const Printed list = expectPrint(user, "espec");
        form.click("Imprimir");
        EXPECT_TRUE(list.shows({"1 002 D2B TÉCNICO", "Total de especialidades: 1"}));

        form.click("Agregar");
        // Row 2 exists because Agregar lifts the NORTE filter: two stored specialties plus the new
        // one. The new row starts with campus 001, not the picked 002, and with the symbol D2B,
        // which the typing then replaces.
        EXPECT_EQ(form.cell(2, "Ext") + form.cell(2, "Simbolo"), "001D2B");
        form.type("d1c\nARTES\n").click("Reset");
        user.expectQuestion("Seguro de Eliminar Especialidad ?D1A CIENCIAS", Answer::Yes);
        EXPECT_EQ(form.click("Borrar").cells("descrip"), (QStringList{"ARTES", "TÉCNICO"}));
    });
    choose("MATERIAS", "Especialidades");
}

} // namespace
} // namespace tavorin
