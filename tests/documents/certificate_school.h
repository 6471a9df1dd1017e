/*
 * Prepares the school that the certificate tests share and offers one step that prints from a
 * screen. Names, city and officials are set and saved before a test opens its screen.
 */
#pragma once

#include "support/gradebook.h"
#include "support/printed.h"

namespace tavorin {

inline constexpr auto longestSurnames = "VILLAVICENCIO MONTEALEGRE PEÑA";
inline constexpr auto longestNames = "MARÍA GUADALUPE DE LOS ÁNGELES";

// A school with a letterhead and signatories, whose layouts are written as they are needed.
class CertificateSchool : public Gradebook {
protected:
    CertificateSchool()
    {
        addArtwork();
        run.settings.set(it::nombre, "UNIDAD EDUCATIVA DE MUESTRA");
        run.settings.set(it::ciudad, "Loja");
        run.settings.set(it::rector, "Mgs. Inés Ejemplo Peña");
        run.settings.set(it::secre, "Lic. Raúl Modelo Ríos");
        run.settings.save(run.folder);
        run.fechita = "Loja,  9 de diciembre de 2026";
        add(tables::G_ESPEC, {{espec::simbolo, "D3Z"}, {espec::descrip, "CONTABILIDAD Y ADMINISTRACIÓN"}});
    }

    // The layout must exist and the print be expected before the click; the result is filled by
    // that click.
    Printed print(Screen& screen, const QString& button, const QString& layout)
    {
        addLayouts(run, {layout});
        const Printed printed = expectPrint(user, layout);
        screen.click(button);
        return printed;
    }
};

} // namespace tavorin
