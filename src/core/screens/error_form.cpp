#include "core/screens/error_form.h"

#include "core/rules/work_files.h"
#include "core/screens/mailing.h"
#include "platform/forms/form.h"

namespace tavorin {
namespace {

constexpr FormOptions withoutEscape{.escape = false};

// The data folder may be the very thing that failed, and a second error would hide the first.
void attempt(const Action& step)
{
    try {
        step();
    } catch (const Error&) {
    }
}

Action leavingNoMarker(const Run& run)
{
    return [&run] { attempt([&] { removeLoginMarker(run); }); };
}

void f_error_lista(Run& run)
{
    const auto known = [](const QString& message, const QString& remedy) {
        return Items{label(message).wrapped(40), " ", label(remedy).wrapped(55)};
    };
    Form form{run.ui, "f_error_lista", "Listado de Errores", withoutEscape};
    form.show(Column{
        Group{"",
              Matrix{{label("MENSAJE DE ERROR").heading(), " ", label("ACCIÓN A TOMAR").heading()},
                     known("El registro está fuera del intervalo", "Menú: UTILITARIOS / REINDEXAR"),
                     known("Denegado c:\\tmp\\... al acceso al archivo",
                           "- No tiene acceso para crear archivos en el C:\n"
                           "- Si instaló un Antivirus de prueba (puede ser la causa)"),
                     known("La banda Encabezado de página es demasiado grande y no cabe en la página.",
                           "La configuración del papel con respecto al tamaño de impresión es muy pequeña")}},
        Row{stretch, closeButton("Salir", leavingNoMarker(run))}});
}

bool sendReport(Run& run, const SupportNote& note, const ErrorFacts& facts)
{
    if (note.nomb_aux.trimmed().isEmpty()) {
        run.ui.prompt({.text = "Debe colocar su Nombre"});
        return false;
    }
    run.ui.notice("espere");
    attempt([&] { run.restoreSettings(); });
    return sendDataToSupport(run, "Error", errorReportBody(run, note, facts));
}

Item factsOf(const ErrorFacts& facts)
{
    return Column{readOut("Error:", QString::number(facts.merror), 8),
                  captioned("Mensaje de error:", label(facts.mess).alert().wrapped(64).named("mess")),
                  readOut("Código con error:", facts.mess1, 60),
                  readOut("Número de línea del error:", QString::number(facts.mlineno), 8),
                  readOut("Programa con error:", facts.mprog, 60)};
}

} // namespace

void errhand(Run& run, const Error& error)
{
    const ErrorFacts facts = ErrorFacts::of(error);
    SupportNote note = SupportNote::presetFor(run);
    Form form{run.ui, "f_error", "MENSAJE DE ERROR", withoutEscape};
    const auto send = [&] {
        if (sendReport(run, note, facts))
            form.close();
    };
    form.show(Column{factsOf(facts),
                     label("Si tiene un error envia un e-mail a: " + run.configuration.supportAddress),
                     label("con el no. de linea y mensaje de error"), supportNoteGroup(note),
                     Row{button(" Enviar email a Ardemo Velquinta", send).primary(),
                         button("Ver Lista de Errores", [&] { f_error_lista(run); }), stretch,
                         closeButton("Ignorar"), closeButton("Salir", leavingNoMarker(run))}});
}

} // namespace tavorin
