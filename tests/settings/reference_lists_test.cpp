/*
 * Tests the short lists that are edited in place: ethnic groups, provinces and campuses. Keys
 * typed into a list count only after Agregar or Editar, and the campus of the run changes only
 * through Seleccionar.
 */
#include "platform/base/files.h"
#include "support/school.h"

#include <gtest/gtest.h>

namespace tavorin {
namespace {

struct ReferenceLists : testing::Test, School {
    void openCampuses(User::Script script)
    {
        user.expectForm("exten", std::move(script));
        choose("ESTUDIANTES", "Extensiones");
    }
};

TEST_F(ReferenceLists, TakeTypingOnlyAfterAddingOrEditing)
{
    for (const QString form : {"etnia", "provincia"}) {
        user.expectForm(form, [&](Screen& list) {
            // The form's name is also the name of its column. The added row is renamed and deleted
            // again, so the list must end as it began.
            const QStringList before = list.cells(form);
            EXPECT_EQ(list.type("x\n").cells(form), before);
            EXPECT_EQ(list.click("Agregar").type("NUEVA\n").cells(form), before + QStringList{"NUEVA"});
            user.expectQuestion("Seguro de Eliminar ? OTRA", Answer::Yes);
            EXPECT_EQ(list.click("Editar").type("OTRA").click("Borrar").cells(form), before);
        });
        choose("ESTUDIANTES", form == u"etnia" ? "Base ETNIA" : "Base Provincias");
    }
}

TEST_F(ReferenceLists, OnlySelectingChangesTheCampusOfTheRun)
{
    // Without the file the list opens empty, and neither Borrar nor Seleccionar has a row to act
    // on.
    files::remove(path("G_EXTEN.dbf"));
    openCampuses([](Screen& list) {
        EXPECT_TRUE(list.click("Borrar").click("Seleccionar").isOpen());
        list.click("Agregar").type("N02\nNORTE\nLOJA\n").click("Salir");
    });
    EXPECT_EQ(run.campus.cod_ext, "001");
    openCampuses([](Screen& list) { list.click("Agregar").type("N03\nSUR\n").press(Qt::Key_Escape); });
    EXPECT_EQ(run.campus.cod_ext, "001");
    openCampuses(
        [](Screen& list) { EXPECT_FALSE(list.clickCell(0, "nom_ext").click("Seleccionar").isOpen()); });
    EXPECT_EQ(run.campus.provincia, "LOJA");
    EXPECT_TRUE(mainWindow().shows("N02 NORTE"));
}

} // namespace
} // namespace tavorin
