/*
 * Defines the page that the report previewer shows and registers it among the layouts. The page
 * explains the viewer's keys and doubles as a printer test.
 */
#include "core/layouts.h"

#include "core/layouts/templates.h"
#include "core/screens/printing.h"

namespace tavorin {
namespace {

using namespace paper;

// The names in braces are left for the print to fill in; the rest is fixed text.
Layout visor()
{
    return RecordSheet{
        .title = "Visor de Reportes",
        .body = {
            paragraph("Todo reporte se muestra en este visor antes de ir a la impresora. Imprima esta página "
                      "para comprobar el papel, los márgenes y el escudo de la institución."),
            boxes({{"Impresora", "{nom_impresora}"}, {"Usuario", "{nom_secre}"}}), heading("Teclas"),
            fixedTable({{"Tecla", {}, 12}, {"Acción", {}, 40}},
                       {{"Av Pág, Re Pág", "Página siguiente y anterior"},
                        {"Inicio, Fin", "Primera y última página"},
                        {"+, -", "Acercar y alejar"},
                        {"Ctrl+P", "Imprimir"},
                        {"Esc", "Salir"}})}};
}

} // namespace

void addCoreLayouts(Layouts& layouts)
{
    // The sample ignores its text argument, since this page depends on the run alone.
    layouts[previewerPage] = {visor,
                              {.sample = [](Run& run, const QString&) { return previewerSheet(run); }}};
}

} // namespace tavorin
