/*
 * Shows a PDF in a maximised form, at a page and zoom that may be written at the end of its path.
 * An unreadable document still opens the form, with a notice in place of an error.
 */
#include "core/screens/document_viewer.h"

#include "platform/base/files.h"
#include "platform/forms/form.h"

#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QRegularExpression>

namespace tavorin {
namespace {

struct Address {
    QString path;
    int page = 1;
    int zoom = 100;
};

Address parse(const QString& pdfFile)
{
    // "a.pdf#page=57&zoom=80" gives "a.pdf", 57 and 80. A zoom that starts with 0 does not match,
    // and the whole text is then taken as the path.
    const auto match = QRegularExpression{R"(#page=(\d+)&zoom=([1-9]\d*)$)"}.match(pdfFile);
    if (!match.hasMatch())
        return {pdfFile};
    return {pdfFile.left(match.capturedStart()), match.captured(1).toInt(), match.captured(2).toInt()};
}

} // namespace

void pdf(Ui& ui, const QString& pdfFile)
{
    const Address address = parse(pdfFile);
    // Declared before the form, so it is destroyed after it.
    QPdfDocument document;
    const bool readable = document.load(address.path) == QPdfDocument::Error::None;

    Form form{ui, "pdf", pdfFile, {.maximised = true}};
    auto* view = new QPdfView;
    view->setDocument(&document);
    view->setPageMode(QPdfView::PageMode::MultiPage);
    const auto showPage = [&] {
        view->setZoomFactor(address.zoom / 100.0);
        // Pages are counted from 0 here. In a document of 40 pages, page 57 becomes 39; page 0, or
        // a document without pages, gives -1 and is raised to 0.
        view->pageNavigator()->jump(std::max(0, std::min(address.page, document.pageCount()) - 1), {});
        // Once the form has placed its own focus, so that the arrow keys scroll the document.
        QMetaObject::invokeMethod(view, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    };
    form.show(Column{
        Row{button("Ver", showPage).onEnter(showPage),
            label("No se puede leer el documento").alert().shown(!readable), stretch},
        embedded(view),
    });
}

void verReglamento(Run& run, int page)
{
    const QString path = run.folder.path("Manuales/Reglamento_LOEI.pdf");
    if (files::exists(path))
        pdf(run.ui, path + "#page=" + QString::number(page) + "&zoom=80");
    else
        run.ui.prompt({.text = "Archivo no existe …" + path, .icon = Icon::Stop, .title = "Error"});
}

} // namespace tavorin
