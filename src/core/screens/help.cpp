#include "core/screens/help.h"

#include "core/rules/guide.h"
#include "core/screens/mailing.h"
#include "platform/base/files.h"
#include "platform/forms/form.h"
#include "platform/services/desktop.h"

#include <QTextBrowser>

namespace tavorin {
namespace {

constexpr auto startingNotice = "Un momento ... Procesando";

void reportUnlessStarted(Run& run, bool started, const QString& what)
{
    if (!started)
        run.ui.stop("No se pudo abrir " + what);
}

void startRemoteSupport(Run& run, const QString& folder, const QString& program)
{
    const QString path = run.folder.path(folder + '/' + program);
    if (!files::exists(path)) {
        run.ui.stop("No se encuentra Carpeta " + folder, 5s);
        return;
    }
    run.ui.notice(startingNotice);
    reportUnlessStarted(run, startProgram(path), path);
}

void showGuide(Ui& ui, const QString& topic)
{
    Form form{ui, "manual", "Manual en Linea"};
    auto* page = new QTextBrowser;
    page->document()->setDocumentMargin(18);
    page->document()->setDefaultStyleSheet(
        "h1, h3 { color: #14555a } h3 { margin-top: 16px } li { margin-top: 4px }");
    page->setHtml(guideToTheYear());
    page->setMinimumSize(780, 560);
    form.onOpen([&] {
        QMetaObject::invokeMethod(page, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
        if (!topic.isEmpty())
            QMetaObject::invokeMethod(
                page, [page, topic] { page->scrollToAnchor(topic); }, Qt::QueuedConnection);
    });
    form.show(Column{embedded(page), Row{stretch, closeButton()}});
}

} // namespace

void showManual(Run& run)
{
    showHelpTopic(run, {});
}

void showHelpTopic(Run& run, const QString& topic)
{
    const QString path = run.folder.path("tavorin.chm");
    if (!files::exists(path)) {
        showGuide(run.ui, topic);
        return;
    }
    run.ui.notice(startingNotice);
    reportUnlessStarted(run, run.ui.open(path), path);
}

void visitWeb(Run& run)
{
    if (checkConnection(run))
        reportUnlessStarted(run, run.ui.open(run.configuration.webSite), run.configuration.webSite);
}

void startTeamViewer(Run& run)
{
    startRemoteSupport(run, "TeamViewer", "TeamViewerQS.exe");
}

void startAmmyy(Run& run)
{
    startRemoteSupport(run, "AMMYY", "AA_v3.exe");
}

void about(Run& run)
{
    Form::modeless(run.ui, "acerca", "Acerca del Programa", {.closeBox = false})
        .show(Column{
            label("Tavorin Escolar para Escuala y Colegio").title(),
            picture(run.folder.path("iconos/kelvaro2.jpg"), {420, 140}),
            "Sistema diseñado para un computador Pentium III o mas",
            "Con un monitor de resolucion 1024x768 minima",
            "Memoria Ram 256Mb o mas",
            "Disco Duro minimo de 10GB",
            "Diseñado para Instituciones Educativas, Primaria y Secundaria",
            "con proceso de Notas de 3 parciales y 1 examen por Quimestre",
            Row{stretch, closeButton()},
        });
}

} // namespace tavorin
