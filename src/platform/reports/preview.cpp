/*
 * Shows a composed document in a modal window and prints it once the user has chosen a printer.
 * The spin box and the zoom list hold the window's state: buttons, keys and wheel change one of
 * them, and its signal leads to showPage, which hands the page and a scale to the sheet. The
 * window does no printing itself; ver_repo reports how it was closed, and printAfterPrompt is a
 * separate step for the caller. The document is held by reference and must outlive the window.
 */
#include "platform/reports/preview.h"

#include "platform/reports/painting.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QWheelEvent>

namespace tavorin {
namespace {

constexpr int deskMargin = 14;
// These share the zoom list's data with the percentages, and are negative so that scaleOf can tell
// them apart.
constexpr int wholePage = -1;
constexpr int pageWidth = -2;

QPushButton* addButton(QBoxLayout& bar, const QString& caption, const QString& tip,
                       std::function<void()> action)
{
    auto* button = new QPushButton{caption};
    button->setToolTip(tip);
    // In a dialog, Enter would otherwise press one of these buttons.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus); // After a click the arrows still scroll the page.
    if (caption.size() == 1)
        button->setFixedWidth(34);
    QObject::connect(button, &QPushButton::clicked, std::move(action));
    bar.addWidget(button);
    return button;
}

} // namespace

// Draws one page as white paper with a shadow on the desk. It keeps a pointer to the page, not a
// copy, and has none until the first present(), which the window's constructor reaches through
// showPage.
class PreviewWindow::Sheet : public QWidget {
public:
    void present(const Page& page, QSizeF paper, double scale)
    {
        page_ = &page;
        scale_ = scale;
        // In pixels, set in from the widget's corner by the margin. Paper of 210 x 297 at a scale
        // of 4 becomes 840 x 1188, and the widget 868 x 1216.
        paper_ = {QPoint{deskMargin, deskMargin}, (paper * scale_).toSize()};
        resize(paper_.size() + 2 * QSize{deskMargin, deskMargin});
        update();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter{this};
        painter.fillRect(paper_.translated(2, 3), QColor{0, 0, 0, 70});
        painter.fillRect(paper_, Qt::white);
        // Marks that reach beyond the paper are cut at its edge, as they would be in print.
        painter.setClipRect(paper_);
        painter.translate(paper_.topLeft());
        paintPage(painter, *page_, scale_);
    }

    const Page* page_ = nullptr;
    double scale_ = 1;
    QRect paper_;
};

PreviewWindow::PreviewWindow(const Document& document, const QString& caption)
    : document_{document}, page_{new QSpinBox}, zoom_{new QComboBox}, desk_{new QScrollArea}, sheet_{
                                                                                                  new Sheet}
{
    setObjectName("ver_repo");
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // This is the size the window takes when it is no longer maximized.
    resize(QSize{1000, 700}.expandedTo(screen()->availableSize() * 0.9));
    setWindowState(Qt::WindowMaximized);

    desk_->setWidget(sheet_);
    desk_->setAlignment(Qt::AlignCenter);
    desk_->setBackgroundRole(QPalette::Dark);
    // setWidget turned this on, so it has to be undone afterwards for the dark desk to show around
    // the paper.
    sheet_->setAutoFillBackground(false);

    auto* column = new QVBoxLayout{this};
    column->addLayout(toolBar());
    column->addWidget(desk_);
    addKeys();
    // The viewport, not the scroll area, is what receives the wheel and the changes of size that
    // eventFilter looks for.
    desk_->viewport()->installEventFilter(this);
    desk_->setFocus();
    showPage();
}

QLayout* PreviewWindow::toolBar()
{
    page_->setRange(1, static_cast<int>(document_.pages.size()));
    page_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    page_->setAlignment(Qt::AlignCenter);
    // Every way of turning the page ends here, and the new page starts at its top. The range is
    // set before this, so its own change of value draws nothing.
    connect(page_, &QSpinBox::valueChanged, [this] {
        showPage();
        desk_->verticalScrollBar()->setValue(0);
    });
    zoom_->addItem("Página completa", wholePage);
    zoom_->addItem("Ancho de página", pageWidth);
    for (const int percent : {50, 75, 100, 125, 150, 200, 300})
        zoom_->addItem(QString{"%1 %"}.arg(percent), percent);
    // At 96 dots to the inch, paper 210 mm wide takes about 794 pixels. That is under 90 % of a
    // screen of 1366, so the window opens at 100 %; wider paper opens at the page width.
    const double naturalWidth = document_.layout->page.size().width() * scaleOf(100);
    zoom_->setCurrentIndex(
        zoom_->findData(naturalWidth < screen()->availableSize().width() * 0.9 ? 100 : pageWidth));
    // Connected after the starting size is chosen, so that the constructor draws the first page
    // just once.
    connect(zoom_, &QComboBox::currentIndexChanged, [this] { showPage(); });
    connect(zoom_, &QComboBox::activated, desk_, qOverload<>(&QWidget::setFocus));

    auto* bar = new QHBoxLayout;
    addButton(*bar, "«", "Primera página (Inicio)", [this] { page_->setValue(1); });
    addButton(*bar, "‹", "Página anterior (Re Pág)", [this] { page_->setValue(page_->value() - 1); });
    bar->addWidget(new QLabel{"Página"});
    bar->addWidget(page_);
    bar->addWidget(new QLabel{QString{"de %1"}.arg(page_->maximum())});
    addButton(*bar, "›", "Página siguiente (Av Pág)", [this] { page_->setValue(page_->value() + 1); });
    addButton(*bar, "»", "Última página (Fin)", [this] { page_->setValue(page_->maximum()); });
    bar->addSpacing(16);
    bar->addWidget(zoom_);
    bar->addStretch();
    addButton(*bar, "Imprimir", "Ctrl+P", [this] { accept(); })->setShortcut(QKeySequence::Print);
    addButton(*bar, "Salir", "Esc", [this] { reject(); });
    return bar;
}

void PreviewWindow::addKeys()
{
    const auto turn = [this](Qt::Key key, int pages) {
        new QShortcut{key, this, [this, pages] { page_->setValue(page_->value() + pages); }};
    };
    turn(Qt::Key_PageDown, 1);
    turn(Qt::Key_PageUp, -1);
    // The spin box holds values to its range, so a jump by the page count lands on the end: from
    // page 3 of 5, 3 + 5 stops at 5 and 3 - 5 at 1.
    turn(Qt::Key_End, page_->maximum());
    turn(Qt::Key_Home, -page_->maximum());
    new QShortcut{Qt::Key_Plus, this, [this] { stepZoom(1); }};
    new QShortcut{Qt::Key_Minus, this, [this] { stepZoom(-1); }};
}

double PreviewWindow::scaleOf(int zoom) const
{
    if (zoom > 0)
        return logicalDpiX() / 25.4 * zoom / 100;
    const QSizeF paper = document_.layout->page.size();
    // Room for the vertical bar is set aside whether it shows or not, and maximumViewportSize()
    // leaves bars out too. The scale thus does not shift when the bar comes or goes.
    const int around = 2 * deskMargin + desk_->verticalScrollBar()->sizeHint().width();
    const QSizeF room = desk_->maximumViewportSize() - QSize{around, 2 * deskMargin + 2};
    const double across = room.width() / paper.width();
    return zoom == wholePage ? std::min(across, room.height() / paper.height()) : across;
}

// To the next larger or smaller size. The two that follow the window may lie anywhere among the others.
void PreviewWindow::stepZoom(int direction)
{
    std::map<double, int> bySize;
    // Scales are negated when going down, so the next key is the next smaller size. With 100 % at
    // 3.78 and the page width at 3.2, stepping down looks past -3.78 and finds -3.2. Past either
    // end nothing changes.
    for (int index = 0; index < zoom_->count(); ++index)
        bySize.emplace(direction * scaleOf(zoom_->itemData(index).toInt()), index);
    const auto next = bySize.upper_bound(direction * scaleOf(zoom_->currentData().toInt()));
    if (next != bySize.end())
        zoom_->setCurrentIndex(next->second);
}

// The document must have at least one page, since the spin box starts at 1.
void PreviewWindow::showPage()
{
    sheet_->present(document_.pages[page_->value() - 1], document_.layout->page.size(),
                    scaleOf(zoom_->currentData().toInt()));
}

// The page follows the window's size, and the wheel runs on from the foot of one page to the next.
bool PreviewWindow::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        showPage();
    if (event->type() != QEvent::Wheel)
        return false;
    QScrollBar& bar = *desk_->verticalScrollBar();
    const int turned = static_cast<QWheelEvent*>(event)->angleDelta().y();
    // Until the bar has reached its end in the wheel's direction, the event goes on to the scroll
    // area as usual.
    if (turned == 0 || bar.value() != (turned < 0 ? bar.maximum() : bar.minimum()))
        return false;
    if (turned < 0) {
        page_->setValue(page_->value() + 1);
    } else if (page_->value() > 1) {
        page_->setValue(page_->value() - 1);
        // Has to follow setValue, whose signal scrolls to the top; going back should arrive at the
        // foot of the page.
        bar.setValue(bar.maximum());
    }
    return true;
}

bool ver_repo(Ui& ui, const Document& document, const QString& caption)
{
    PreviewWindow window{document, caption};
    ui.showModal(window);
    return window.result() == QDialog::Accepted;
}

bool printAfterPrompt(Ui& ui, const Document& document, const QString& printerName)
{
    QPrinter printer{QPrinter::HighResolution};
    // QPrinter passes over the name of a printer that this desktop lacks.
    for (const QString& name : {printerName, document.layout->page.printer}) {
        // A later name replaces an earlier one, so the layout's printer wins when both are known.
        if (!name.isEmpty())
            printer.setPrinterName(name);
    }
    setUpPrinter(printer, document);
    if (!ui.choosePrinter(printer))
        return false;
    // Throws if printing fails. Ranges that hold no page of the document print nothing, and the
    // answer is still true.
    printDocument(document, printer);
    return true;
}

} // namespace tavorin
