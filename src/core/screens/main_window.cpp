#include "core/screens/main_window.h"

#include "platform/forms/look.h"
#include "platform/forms/ui.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>

namespace tavorin {
namespace {

// The school's picture, filling the window without distortion.
class Backdrop : public QWidget {
public:
    explicit Backdrop(const QString& picturePath) : picture_{picturePath} {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter{this};
        painter.fillRect(rect(), palette().window());
        if (picture_.isNull())
            return;
        QRect target{{}, picture_.size().scaled(size(), Qt::KeepAspectRatioByExpanding)};
        target.moveBottomRight(rect().bottomRight());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, picture_);

        // Whatever the picture, the header lines at the left stay readable.
        QLinearGradient veil{0, 0, width() * 0.8, 0};
        veil.setColorAt(0, QColor{255, 255, 255, 215});
        veil.setColorAt(1, QColor{255, 255, 255, 0});
        painter.fillRect(rect(), veil);
    }

private:
    QPixmap picture_;
};

QLabel* headerLabel(int pixels, const QColor& colour)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(
        QString{"font-size: %1px; font-weight: bold; color: %2; background: none"}.arg(pixels).arg(
            colour.name()));
    return label;
}

} // namespace

MainWindow::MainWindow(Run& run) : run_{run}
{
    setObjectName("tavorin");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(run.settings[it::seccion].trimmed() + ' ' + run.settings[it::anolec] + " ver.04/oct/16");
    setWindowIcon(QIcon{run.folder.path("iconos/tv2000.ico")});
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(createHeader());
    resize(1024, 700);
    refresh();
    run.printLine = [window = QPointer{this}](const QString& line) {
        if (window)
            window->printLine(line);
    };
}

void MainWindow::printLine(const QString& line)
{
    constexpr qsizetype linesInSight = 12;
    const QStringList lines = printedLines_->text().split(u'\n', Qt::SkipEmptyParts) << line;
    printedLines_->setText(lines.last(std::min(lines.size(), linesInSight)).join(u'\n'));
}

QWidget* MainWindow::createHeader()
{
    const QColor strong = colours::accent;
    const QColor quiet = colours::faint.darker(160);
    auto* backdrop = new Backdrop{run_.folder.path("iconos/Kelvaro.jpg")};
    auto* column = new QVBoxLayout{backdrop};
    column->setContentsMargins(48, 44, 48, 16);
    column->setSpacing(8);
    const auto line = [&](int pixels, const QColor& colour, std::function<QString()> text) {
        column->addWidget(lines_.emplace_back(headerLabel(pixels, colour), std::move(text)).first);
    };
    // The scratch folder is the last thing that a login settles.
    const auto afterLogin = [this](const QString& text) { return run_.scratchFolder.isEmpty() ? "" : text; };

    line(30, strong,
         [this] { return run_.settings[it::nombre].trimmed() + ' ' + run_.settings[it::nombre1]; });
    column->addSpacing(10);
    line(19, strong, [this] { return run_.campus.cod_ext + ' ' + run_.campus.nom_ext; });
    line(19, strong, [this] { return run_.settings[it::seccion]; });
    line(19, strong, [this] { return "Año Lectivo :" + run_.settings[it::anolec]; });
    column->addSpacing(44);
    line(15, quiet, [=, this] { return afterLogin("Usuario :" + run_.account.nombre); });
    line(15, quiet, [=, this] { return afterLogin(run_.fechita); });
    line(11, quiet, [=, this] { return afterLogin(' ' + run_.scratchFolder); });
    column->addWidget(printedLines_ = headerLabel(13, quiet));
    column->addStretch();
    column->addWidget(statusLine_ = headerLabel(13, quiet));
    return backdrop;
}

void MainWindow::installMenu(Entries entries)
{
    entries_ = std::move(entries);
    pads_ = mainMenu(run_.settings[it::anolec]);
    for (const MenuItem& pad : pads_)
        menuBar()->addAction(createAction(pad, menuBar()));
    refresh();
}

QAction* MainWindow::createAction(const MenuItem& item, QWidget* parent)
{
    QAction* action = item.bars.empty() ? new QAction{parent} : (new QMenu{parent})->menuAction();
    action->setSeparator(item.isSeparator());
    action->setObjectName(item.prompt);
    action->setStatusTip(item.statusMessage);

    // Alt with a pad's initial is the menu bar's own way of opening it.
    const bool mnemonic = item.hotKey == "Alt+" + item.prompt.left(1);
    const bool labelled = !item.hotKey.isEmpty() && parent != menuBar();
    action->setText((mnemonic ? "&" : "") + item.prompt + (labelled ? '\t' + item.hotKey.toUpper() : ""));
    if (!mnemonic)
        action->setShortcut(QKeySequence{item.hotKey, QKeySequence::PortableText});

    for (const MenuItem& bar : item.bars)
        action->menu()->addAction(createAction(bar, action->menu()));
    if (item.entry)
        connect(action, &QAction::triggered, this, [this, entry = *item.entry] { choose(entry); });
    return action;
}

void MainWindow::refresh()
{
    for (const auto& [label, text] : lines_)
        label->setText(text());
    enable(pads_, menuBar()->actions(), true);
}

void MainWindow::enable(const std::vector<MenuItem>& items, const QList<QAction*>& actions, bool reachable)
{
    const MenuRights rights{run_.account.tipo, run_.account.gen, !run_.settings.isYes(it::cerrado)};
    for (qsizetype i = 0; i < std::ssize(items); ++i) {
        // A bar under a disabled pad is disabled too, or its hot key would still reach it.
        actions[i]->setEnabled(reachable && items[i].isEnabled(rights));
        if (const QMenu* popUp = actions[i]->menu())
            enable(items[i].bars, popUp->actions(), actions[i]->isEnabled());
    }
}

void MainWindow::choose(Entry entry)
{
    // Long work lets events through, and a second entry must not start inside the first.
    if (choosing_)
        return;
    const QScopedValueRollback busy{choosing_, true};
    // A pad without bars would otherwise stay lit, as if its menu were open, behind its screen: the
    // menu bar lets go of it as when the pointer leaves it.
    QEvent leave{QEvent::Leave};
    QCoreApplication::sendEvent(menuBar(), &leave);
    printedLines_->clear();
    run_.ui.guard([&] { runEntry(run_, entries_, entry); });
    refresh();
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip)
        statusLine_->setText(static_cast<QStatusTipEvent*>(event)->tip());
    // A modeless screen may have changed the campus or the settings meanwhile.
    if (event->type() == QEvent::WindowActivate)
        refresh();
    return QMainWindow::event(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    run_.largo = centralWidget()->height() / fontMetrics().lineSpacing() - 2;
}

// The desktop takes Alt+F4 for itself and asks the window to close.
void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!pads_.empty())
        choose(Entry::exit);
}

} // namespace tavorin
