/*
 * Puts questions, notices, progress, file choosers and forms on the screen as Qt windows. A window
 * that has no parent yet takes the one from front(), so that it opens over whatever the user is
 * working in. There is one notice and one progress window at a time: a new notice replaces the old
 * one, while repeated progress calls update the same window until endProgress or fail takes it
 * down.
 */
#include "platform/forms/desktop_ui.h"

#include "platform/services/desktop.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace tavorin {

namespace {

QMessageBox::Icon iconOf(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

std::optional<QString> unlessEmpty(const QString& path)
{
    return path.isEmpty() ? std::nullopt : std::optional{path};
}

// Stands in the top right corner of a window until the next key or click.
class Notice : public QLabel {
public:
    Notice(const QString& text, QWidget& window) : QLabel{&window}
    {
        setTextFormat(Qt::PlainText);
        setText(text);
        setStyleSheet(
            "background: #fdf0cf; border: 1px solid #e0a030; border-radius: 4px; padding: 7px 12px;");
        place();
        show();
        raise();
        // Filtering the whole application lets the notice see keys and clicks meant for other
        // widgets. Qt drops the filter when the notice is destroyed.
        qApp->installEventFilter(this);
    }

private:
    void place()
    {
        // The size must be settled first, as the position depends on it: in a window 800 wide, a
        // notice of 200 goes to x = 584. In a window too narrow for it, it starts at the left
        // edge.
        adjustSize();
        move(std::max(0, parentWidget()->width() - width() - 16), 36);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The notice is still handling this event, so its deletion waits for the event loop.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            deleteLater();
        else if (event->type() == QEvent::Resize && watched == parent())
            place();
        // The event goes on to its receiver, so the key or click that ends the notice also does
        // its usual work.
        return false;
    }
};

} // namespace

class DesktopUi::ProgressWindow : public QDialog {
public:
    ProgressWindow(const QString& title, QWidget* parent) : QDialog{parent}
    {
        setWindowTitle(title);
        setModal(true);
        setMinimumWidth(420);
        text_.setTextFormat(Qt::PlainText);
        bar_.setTextVisible(false);
        auto* layout = new QVBoxLayout{this};
        layout->addWidget(&text_);
        layout->addWidget(&bar_);
    }

    bool advance(const QString& text, int done, int total)
    {
        text_.setText(text);
        // With a total of 0 the range is empty, and Qt shows a busy bar instead of a share done.
        bar_.setRange(0, total);
        bar_.setValue(done);
        show();
        // The caller's work holds up the event loop, so painting and the Esc key are dealt with
        // only here. The window is modal, which keeps input from the forms behind it meanwhile.
        QApplication::processEvents();
        // Reading the flag clears it, so one Esc makes one call answer false, and the next answers
        // true again if the work goes on.
        return !std::exchange(escaped_, false);
    }

private:
    // Does not call the base class, so Esc leaves the window open. It only sets the flag that
    // advance() reports.
    void reject() override { escaped_ = true; }

    QLabel text_;
    QProgressBar bar_;
    bool escaped_ = false;
};

DesktopUi::DesktopUi(QString messageTitle) : messageTitle_{std::move(messageTitle)} {}

DesktopUi::~DesktopUi()
{
    // A window that is already gone has left a null pointer here, and deleting null does nothing.
    for (const QPointer<QWidget>& window : modeless_)
        delete window;
}

void DesktopUi::setMainWindow(QWidget* window)
{
    mainWindow_ = window;
}

QWidget* DesktopUi::front() const
{
    QWidget* modal = QApplication::activeModalWidget();
    // The progress window may be deleted at any moment by endProgress, and its children with it,
    // so new windows go to its parent instead.
    if (modal && modal == progress_.get())
        return modal->parentWidget();
    return modal ? modal : mainWindow_.data();
}

bool DesktopUi::prompt(const Prompt& prompt)
{
    QMessageBox box{iconOf(prompt.icon), prompt.title.isEmpty() ? messageTitle_ : prompt.title, prompt.text,
                    QMessageBox::NoButton, front()};
    box.setTextFormat(Qt::PlainText);

    const bool yesNo = prompt.buttons == Buttons::YesNo;
    QPushButton* yes = box.addButton(yesNo ? "&Sí" : "Aceptar", QMessageBox::YesRole);
    // With a single button, yes and no are the same one, so Esc and the timeout count as
    // acceptance and the result is true.
    QPushButton* no = yes;
    if (prompt.buttons != Buttons::Ok)
        no = box.addButton(yesNo ? "&No" : "Cancelar", QMessageBox::NoRole);
    QPushButton* preselected = prompt.preselected == Answer::Yes ? yes : no;
    box.setDefaultButton(preselected);
    box.setEscapeButton(no);
    // Running out of time clicks the refusing button, even when the other is preselected. The
    // button is also the timer's context, so nothing fires once the box is gone.
    if (prompt.timeout > 0s)
        QTimer::singleShot(prompt.timeout, no, &QPushButton::click);

    box.exec();
    return box.clickedButton() == yes;
}

void DesktopUi::notice(const QString& text)
{
    delete notice_;
    if (QWidget* window = front()) {
        notice_ = new Notice{text, *window};
        // Paints at once, so that the notice can be read even if the caller goes straight on to
        // long work.
        notice_->repaint();
    }
}

bool DesktopUi::showProgress(const QString& text, int done, int total)
{
    if (!progress_)
        progress_ = std::make_unique<ProgressWindow>(messageTitle_, front());
    return progress_->advance(text, done, total);
}

void DesktopUi::endProgress()
{
    progress_.reset();
}

std::optional<QString> DesktopUi::chooseFile(const QString& title, const QString& folder,
                                             const QString& filter)
{
    return unlessEmpty(QFileDialog::getOpenFileName(front(), title, folder, filter));
}

std::optional<QString> DesktopUi::chooseNewFile(const QString& title, const QString& folder,
                                                const QString& filter)
{
    return unlessEmpty(QFileDialog::getSaveFileName(front(), title, folder, filter));
}

std::optional<QString> DesktopUi::chooseFolder(const QString& title, const QString& folder)
{
    return unlessEmpty(QFileDialog::getExistingDirectory(front(), title, folder));
}

bool DesktopUi::choosePrinter(QPrinter& printer)
{
    return QPrintDialog{&printer, front()}.exec() == QDialog::Accepted;
}

bool DesktopUi::open(const QString& fileOrAddress)
{
    return openWithDesktop(fileOrAddress);
}

void DesktopUi::showModal(QDialog& window)
{
    // Passing the flags along keeps the dialog a window of its own; setParent without them would
    // embed it in the parent.
    if (!window.parent())
        window.setParent(front(), window.windowFlags());
    window.exec();

    // When a message and its form close together, some desktops leave the keyboard with no window.
    if (QWidget* behind = front())
        behind->activateWindow();
}

void DesktopUi::showModeless(QDialog& window)
{
    if (!window.parent()) {
        window.setParent(front(), window.windowFlags());
        // With no window in front the dialog still has no parent to delete it, so the destructor
        // relies on this list.
        modeless_.emplace_back(&window);
    }
    window.show();
}

void DesktopUi::fail(const Error& error)
{
    // Comes first, so that work broken off midway does not leave its progress window up during the
    // message.
    endProgress();
    if (trap_)
        trap_(error);
    else
        stop(error.message());
}

} // namespace tavorin
