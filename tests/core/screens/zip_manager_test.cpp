/*
 * Takes the zip screen through a round trip: it packs a folder with one file excluded, then
 * unpacks the archive twice into another folder. The script runs while interface() is open, and
 * the files found afterwards show which ones went through.
 */
#include "core/screens/zip_manager.h"

#include "platform/base/files.h"
#include "support/school.h"

namespace tavorin {
namespace {

class ZipManager : public School, public testing::Test {};

TEST_F(ZipManager, PacksTheListedFilesAndUnpacksThem)
{
    for (const QString name : {"uno.txt", "dos.txt", "tres.txt"})
        files::write(path("fotos/" + name), name.toUtf8());

    user.expectForm("interface", [&](Screen& manager) {
        user.expectMessage("No ha definido un nombre de archivo para el Zip");
        manager.click("Comprimir");

        // Answers are used in the order they are queued, so this must follow the clicks: first the
        // destination, then the folder.
        user.expectChooser(path("copia.zip"));
        user.expectChooser(path("fotos"));
        user.expectForm("filtro_archivos", [](Screen& filter) { filter.click("Aceptar"); });
        manager.click("buscar_destino").click("incluir_carpeta");
        user.expectChooser(path("fotos/uno.txt"));
        user.expectChooser(path("fotos/dos.txt"));
        manager.click("excluir_archivo").click("excluir_archivo");
        // Takes uno.txt, the first excluded file, off the list again, so only dos.txt stays out
        // and two files are packed.
        manager.grid(2).clickCell(0, "marca").click("excluir_quitar");
        user.expectMessage("se inicia el proceso de respando");
        user.expectMessage("TERMINADO 09/12/2026 10:30:00\nProcesados 2 archivos");
        manager.click("Comprimir");

        manager.turnTo("Opciones").pick("Sobrescribir", "Nunca sobrescribir");
        manager.turnTo("Descompresión").fill("origen", "copia.zip").fill("carpeta", "fuera");
        // The first pass writes both files. The second finds them there and, as overwriting is
        // turned off, processes none.
        for (const QString count : {"2", "0"}) {
            user.expectMessage("se inicia el proceso de descompresión");
            user.expectMessage("Procesados " + count + " archivos");
            manager.click("Descomprimir");
        }
    });
    interface(run);
    EXPECT_EQ(files::namesIn(path("fuera")), (QStringList{"tres.txt", "uno.txt"}));
}

} // namespace
} // namespace tavorin
