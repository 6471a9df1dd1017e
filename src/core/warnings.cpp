/*
 * Tells the user of an identity number that fails its test and of a printer in an error state.
 */
#include "core/warnings.h"

#include "core/rules/procedures.h"
#include "core/rules/run.h"
#include "platform/forms/ui.h"

#include <QPrinterInfo>

namespace tavorin {

bool checkCedula(Ui& ui, const QString& number)
{
    if (number.trimmed().isEmpty() || cedula_si(number))
        return true;
    if (cedulaSum(number) == 0)
        ui.prompt({"Comunicar a A.Velquinta en error de cedula:0"});
    ui.prompt({"Cedula erronea " + number, Icon::Stop});
    return false;
}

void impresora(const Run& run)
{
    // Without a printer named in the run, the system's default counts; when none is found, no
    // message appears.
    const QPrinterInfo printer =
        run.printer.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(run.printer);
    if (!printer.isNull() && printer.state() == QPrinter::Error)
        run.ui.notice("Impresora Predeterminada Apagada");
}

} // namespace tavorin
