/*
 * Builds the Spanish HTML mail that takes a package to a teacher, and checks the address it is
 * meant for. Two body builders, one for the packages that a PackageMail describes and one for
 * absences, put plain values through escaping helpers and join them with fixed markup. The
 * finished body goes to packageMail, which adds the subject and the attachments. That step only
 * trims the address, so teacherAddressRefusal has to be asked before it. Nothing is sent here, and
 * no state is kept between calls.
 */
#include "exchange/rules/package_mail.h"

#include "core/rules/mails.h"
#include "platform/base/files.h"

namespace tavorin {
namespace {

// Both parts are escaped here, so that a quote in the address cannot close the attribute early.
// Callers pass plain text: text already escaped would show its entities to the reader.
QString link(const QString& address, const QString& caption)
{
    return "<a href=\"" + address.toHtmlEscaped() + "\">" + caption.toHtmlEscaped() + "</a>";
}

// The text goes in as it stands, because the steps hold links, bold and line breaks. A plain value
// must therefore be escaped by the caller, as the zip's name is below.
QString item(const QString& text)
{
    return "<li>" + text + "</li>";
}

} // namespace

QString packageMailBody(const Run& run, const PackageMail& kind, const QString& teacher,
                        const QString& period)
{
    const QString lineEnd = " <br />";
    const auto line = [&](const QString& text) { return text.toHtmlEscaped() + lineEnd; };
    const QString site = run.configuration.downloadSite + "/tavorin2012/";
    const QString program = kind.program + ".zip";
    // Takes the last four characters for the extension, so the name must end in ".zip":
    // "G_Datos.zip" becomes "G_DATOS.zip". That is why the extension is added to the program's
    // name first.
    const auto upper = [](const QString& zip) { return zip.chopped(4).toUpper() + ".zip"; };
    const QString bundle = upper(kind.zip) + ", " + upper(program) + ", LIBRERIA.zip";

    QString body = line(run.settings[it::nombre]) + line("Año Lectivo: " + run.settings[it::anolec])
                   + line(run.settings[it::seccion]) + line("Enviado por: " + run.account.nombre)
                   + line("Docente: " + teacher) + lineEnd;
    // Title and period are escaped apart, since the bold tags between them must stay markup.
    body += ("TAVORIN " + kind.folder + ":").toHtmlEscaped() + " <b>" + period.toHtmlEscaped() + "</b> "
            + link(site + "Manual.pdf", "Ver Manual.pdf") + lineEnd;
    body += "<ol>" + item("descargar archivo adjunto <b>" + kind.zip.toHtmlEscaped() + "</b>")
            + item("descargar los siguientes archivos" + lineEnd
                   + link(site + "Libreria.zip", "Descargar Archivo Libreria.zip") + lineEnd
                   + link(site + program, "Descargar Archivo " + program))
            + item("colocar los 3 archivos juntos en una sola carpeta con el nombre que usted designe"
                   + lineEnd + "&nbsp;&nbsp;ej: C:\\NOTAS-1Q-1P" + lineEnd
                   + "&nbsp;&nbsp;se recomienda crear una carpeta con nombre corto" + lineEnd
                   + "&nbsp;&nbsp;crear carpeta SIN ESPACIOS" + lineEnd
                   + "&nbsp;&nbsp;NO crear carpeta en ESCRITORIO" + lineEnd
                   + "&nbsp;&nbsp;NO crear carpeta en MIS DOCUMENTOS")
            + item("descomprimir los 3 archivos: " + bundle.toHtmlEscaped() + " en la misma carpeta")
            + item("Ejecutar aplicacion: " + (kind.program + ".exe").toHtmlEscaped()) + "</ol>";
    body += line("Este Software esta libre de Virus, y se puede descargar con seguridad");
    body += "visita nuestro sitio web: " + link(run.configuration.webSite, run.configuration.webSite);
    return body;
}

QString absenceMailBody(const Run& run, const QString& teacher, const QString& period)
{
    const QString lineEnd = " <br />";
    const auto line = [&](const QString& text) { return text.toHtmlEscaped() + lineEnd; };
    const QString site = run.configuration.downloadSite + "/tavorin2012/";
    QString body = line(run.settings[it::nombre]) + line("Año Lectivo: " + run.settings[it::anolec])
                   + line(run.settings[it::seccion]) + line("Enviado por: " + run.account.nombre)
                   + line("Para: " + teacher) + lineEnd;
    body += "TAVORIN G_Faltas: <b>" + period.toHtmlEscaped() + "</b>" + lineEnd;
    body += "<ol>" + item("descargar archivo adjunto <b>G_Datos.zip</b>")
            + item("descargar los siguientes archivos<ul>"
                   + item(link(site + "Libreria.zip", "Descargar Archivo Libreria.zip"))
                   + item(link(site + "dobrena.zip", "Descargar Archivo dobrena.zip"))
                   + item(link(site + "Manual.pdf", "Ver Manual.pdf")) + "</ul>")
            + item("colocar los 3 archivos juntos en una sola carpeta con el nombre que usted designe"
                   + lineEnd + "&nbsp;&nbsp;ej: C:\\G_FALTAS")
            + item("descomprimir los 3 archivos: G_datos.zip, dobrena.zip, Libreria.zip en la misma carpeta")
            + item("Ejecutar aplicacion: dobrena.exe") + "</ol>";
    body += line("Este Software esta libre de Virus, y se puede descargar con seguridad");
    // Links to the bare download site, without the folder that `site` adds; the other body closes
    // with the web site instead.
    body +=
        "visita nuestro sitio web: " + link(run.configuration.downloadSite, run.configuration.downloadSite);
    return body;
}

Mail packageMail(const Run& run, const QString& address, const QString& body, const QString& zip)
{
    Mail mail{address.trimmed(), mailSubject(run, "Datos"), body, true, {zip}};
    // Looked for anew for each mail. Where the school has no manual, the mail simply goes with the
    // zip alone.
    if (const QString manual = run.folder.path("ARCH/TAVORIN.pdf"); files::exists(manual))
        mail.attachments << manual;
    return mail;
}

std::optional<QString> teacherAddressRefusal(const QString& address)
{
    if (address.trimmed().isEmpty())
        return "dirección de email del docente no existe !!!";
    // Tested on the address before trimming, so even a line break at its end is refused. In a mail
    // message a line break ends a header line, so an address holding one cannot stand in a header.
    // An address of nothing but line breaks has already got the first message.
    if (address.contains(u'\n') || address.contains(u'\r'))
        return "dirección de email del docente no válida !!!";
    return std::nullopt;
}

} // namespace tavorin
