#include "core/screens/login.h"

#include "core/rules/tables/users.h"
#include "platform/forms/form.h"

namespace tavorin {

Login f_clave(Run& run)
{
    Login login;
    Form form{run.ui, "f_clave", "Clave", {.escape = false, .closeBox = false, .maximiseBox = false}};
    const Column boxes{
        box("Clave de Usuario", {login.cla_aux, secre::clave}).password(),
        box("Fecha a imprimir", {run.fechita, TextField{"fechita", 80}}).width(34),
        box("Drive de Tempo:", {login.dir_aux, TextField{"dir_aux", 2, "U:"}}),
    };
    form.show(Column{
        Row{stretch, picture(run.folder.path("iconos/kelvaro5.jpg"), {360, 100}), stretch},
        Row{picture(run.folder.path("iconos/clave.ico"), {48, 48}), boxes},
        Row{stretch, closeButton("Ok").primary().tip("Salir").onEnter([&] { form.close(); })},
    });
    return login;
}

} // namespace tavorin
