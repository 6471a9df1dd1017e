/*
 * Checks the "padres" form, which keeps one record per identity number in G_PADRES, from its
 * rebuild out of the students' records to adding, editing, searching and deleting by hand. Each
 * test writes its records first and passes open() a script that works the form. What the form
 * shows is checked inside the script, and what it stored is read from the table after open()
 * returns.
 */
#include "support/school.h"

namespace tavorin {
namespace {

using namespace personas;
using L = QStringList;

struct ParentsBase : testing::Test, School {
    // The form's script has to be queued before the menu choice, since that choice is what opens
    // the form.
    void open(User::Script script)
    {
        addArtwork();
        user.expectForm("padres", std::move(script));
        choose("ESTUDIANTES", "Base de Padres");
    }

    Record person(const QString& number) { return run.open(tables::G_PADRES).first(cedula == number); }
};

TEST_F(ParentsBase, TheRebuildKeepsTheLastValueThatIsNotBlank)
{
    add(tables::G_PADRES, {{cedula, "2"}, {apellidos, "MADRE"}, {direccion, "SUCRE"}});
    // Number 1 is the representative here and the father in the next record. The student with the
    // higher code is added first, yet its 222 must win over the 111, so the order of the records
    // does not decide.
    add(tables::G_ESTNO, {{estno::num_mat, "2026-0002"},
                          {estno::ced_repre, "1"},
                          {estno::tel_rep, "222"},
                          {estno::n_padre, "SIN CÉDULA"}});
    // Two blanks and 38 letters must become 35 letters: the blanks go first and the cut comes
    // after, or only 33 letters would be left.
    add(tables::G_ESTNO, {{estno::num_mat, "2026-0001"},
                          {estno::ced_pad, "1"},
                          {estno::n_padre, "  " + QString(38, u'P')},
                          {estno::nac_pad, "ECUATORIANA"},
                          {estno::pro_pad, "CHOFER"},
                          {estno::telefo_p, "111"},
                          {estno::ced_mad, "2"},
                          {estno::tel_t_m, "333"}});
    add(tables::G_ESTNO, {{estno::ced_pad, "3"}}).markDeleted();

    open([&](Screen& screen) {
        user.expectMessage("Listo");
        // Two people are expected: the name "SIN CÉDULA" comes without a father's number, and
        // number 3 belongs to a deleted student.
        EXPECT_EQ(screen.click("Buscar Datos").cells("Cédula"), (L{"1", "2"}));
    });
    const Record father = person("1");
    const Record mother = person("2");
    EXPECT_EQ((L{father[apellidos], father[naciona], father[profesion], father[telefono]}),
              (L{QString(35, u'P'), "ECUA", "CHOFER", "222"}));
    // The student gives no name or address for number 2, and such blanks must not wipe what the
    // table already held.
    EXPECT_EQ((L{mother[apellidos], mother[direccion], mother[tel_tra]}), (L{"MADRE", "SUCRE", "333"}));
}

TEST_F(ParentsBase, OneNumberNamesOnePersonEvenWhenItFailsTheCheck)
{
    const Record known =
        add(tables::G_PADRES, {{cedula, "1710034066"}, {apellidos, "VEGA LUIS"}, {telefono, "0990000001"}});

    open([&](Screen& screen) {
        user.expectForm("padres_edit", [&](Screen& edit) {
            user.expectMessage("Falta el número de cédula");
            edit.click("Grabar").type("1710034066");
            user.expectMessage("Cedula erronea 1710034066");
            // The message about the number is a warning: the form goes on, and saving under a
            // known number updates that person, so one row remains.
            edit.type("\n").fill("Profesion", "Chofer").click("Grabar");
        });
        EXPECT_EQ(screen.click("Agregar").rows(), 1);

        user.expectForm("padres_edit",
                        [](Screen& edit) { edit.type("1710034065\nARCE LUIS").click("Grabar"); });
        // Changing the number while editing leaves the old person in place and adds a second one,
        // hence two rows.
        EXPECT_EQ(screen.click(" Editar").cells("apellidos"), (L{"ARCE LUIS", "VEGA LUIS"}));
        // Escape must discard the typed name, which the two checks of `apellidos` at the end would
        // otherwise show.
        user.expectForm("padres_edit", [](Screen& edit) { edit.type("\nNADIE\n").press(Qt::Key_Escape); });
        screen.click(" Editar");
    });
    EXPECT_EQ((L{known[apellidos], known[telefono], known[profesion]}),
              (L{"VEGA LUIS", "0990000001", "Chofer"}));
    EXPECT_EQ(person("1710034065")[apellidos], "ARCE LUIS");
}

TEST_F(ParentsBase, PeopleAreOrderedFoundAndDeleted)
{
    // The people are added in the order 3, 1, 2, which is neither of the orders expected below, so
    // an unsorted list cannot pass.
    for (const auto& [number, name] : {std::pair{"3", "ARCE EVA"}, {"1", "VEGA LUIS"}, {"2", "MORA ANA"}})
        add(tables::G_PADRES, {{cedula, number}, {apellidos, name}});

    open([&](Screen& screen) {
        EXPECT_EQ(screen.clickHeading("Apellidos / Nombres").cells("Cédula"), (L{"3", "2", "1"}));
        EXPECT_EQ(screen.clickHeading("Cédula").cells("Cédula"), (L{"1", "2", "3"}));
        // The search keeps typed letters as long as some name begins with them: "MORA" fits MORA
        // ANA, and "les" is refused.
        EXPECT_EQ(screen.click("ap_aux").type("morales\n\n").text("ap_aux"), "MORA");
        user.expectQuestion("Seguro de Eliminar ? \n2\nMORA ANA", Answer::Yes);
        // The list is in name order again, ARCE before VEGA, although the last heading clicked was
        // the number's: the search by name has changed the order.
        EXPECT_EQ(screen.click(" Borrar").cells("Cédula"), (L{"3", "1"}));
    });
}

} // namespace
} // namespace tavorin
