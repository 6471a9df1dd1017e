/*
 * Stands in for the person at the screen. Expectations wait in one queue, and what the program
 * raises is matched by next() against the front of it; the matched entry supplies the reply, while
 * a mismatch fails the test and gives the negative or cancelling reply. A modal form puts the
 * queue aside for the time its script runs. Modeless forms need no expectation and are kept in a
 * list for later lookup and closing.
 */
#include "support/user.h"

#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <gtest/gtest.h>

namespace tavorin {

namespace {

void present(QDialog& window)
{
    window.show();
    window.activateWindow();
    settle();
    // The limit leaves 8 pixels of that screen's width and 38 of its height free.
    const QSize least = window.minimumSizeHint();
    EXPECT_TRUE(least.width() <= 1016 && least.height() <= 730)
        << qPrintable(window.objectName()) << " needs " << least.width() << " x " << least.height()
        << " pixels, and does not fit a screen of 1024 x 768";
    Screen{window}.photograph();
}

} // namespace

User::~User()
{
    // A window that is already gone has left a null pointer here, and deleting null does nothing.
    for (const QPointer<QWidget>& window : modeless_)
        delete window;
    for (const Expected& missing : expected_)
        ADD_FAILURE() << "Never came: " << qPrintable(missing.kind) << ' ' << missing.text.toStdString();
}

void User::expectMessage(const QString& text)
{
    // The Yes makes prompt() return true once the message has come.
    expected_.push_back({"message", text, Answer::Yes});
}

void User::expectQuestion(const QString& text, Answer answer)
{
    expected_.push_back({"question", text, answer});
}

void User::expectForm(const QString& name, Script script)
{
    expected_.push_back({.kind = "form", .text = name, .script = std::move(script)});
}

void User::expectChooser(std::optional<QString> path)
{
    expected_.push_back({.kind = "chooser", .path = std::move(path)});
}

void User::expectPrinter(std::optional<QString> pdfPath)
{
    expected_.push_back({.kind = "printer", .path = std::move(pdfPath)});
}

void User::expectError(const QString& text)
{
    expected_.push_back({"error", text});
}

std::optional<User::Expected> User::next(const QString& kind, const QString& text)
{
    if (kind == "form")
        formsShown << text;
    // The entry made up here has no script and no path and keeps the default answer No, so forms
    // are closed, choosers cancelled and questions declined.
    if (expected_.empty() && takesWhatComes && kind != "error")
        return Expected{kind, text};
    const Expected first = expected_.empty() ? Expected{"nothing"} : expected_.front();
    // A form must match by its whole name; elsewhere a part will do, so an empty text matches
    // anything. On a mismatch the entry stays in front, and is reported again by the destructor if
    // it never comes.
    if (first.kind != kind || !(kind == "form" ? text == first.text : text.contains(first.text))) {
        ADD_FAILURE() << "Came:     " << qPrintable(kind) << ' ' << text.toStdString()
                      << "\nExpected: " << qPrintable(first.kind) << ' ' << first.text.toStdString();
        return std::nullopt;
    }
    expected_.pop_front();
    return first;
}

bool User::prompt(const Prompt& prompt)
{
    prompts.push_back(prompt);
    const auto expected = next(prompt.buttons == Buttons::Ok ? "message" : "question", prompt.text);
    return expected && expected->answer == Answer::Yes;
}

bool User::showProgress(const QString& text, int, int)
{
    notices << text;
    return !pressesEscape;
}

std::optional<QString> User::chooseFile(const QString& title, const QString&, const QString&)
{
    return next("chooser", title).value_or(Expected{}).path;
}

std::optional<QString> User::chooseNewFile(const QString& title, const QString&, const QString&)
{
    return chooseFile(title, {}, {});
}

std::optional<QString> User::chooseFolder(const QString& title, const QString&)
{
    return chooseFile(title, {}, {});
}

bool User::choosePrinter(QPrinter& printer)
{
    const std::optional<QString> path = next("printer", {}).value_or(Expected{}).path;
    if (path)
        printer.setOutputFileName(*path);
    return path.has_value();
}

bool User::open(const QString& fileOrAddress)
{
    opened << fileOrAddress;
    return desktopOpens;
}

void User::showModal(QDialog& window)
{
    const std::optional<Expected> expected = next("form", window.objectName());
    // next() has already failed the test; the form is not shown, as there is no script to work it.
    if (!expected)
        return;

    const QPointer<QWidget> before = QApplication::activeWindow();
    present(window);
    if (looksAt)
        looksAt(window);

    // What the script expects comes before what was expected for after the form.
    const std::deque<Expected> afterwards = std::exchange(expected_, {});
    // The queue is empty at this point. With message B set aside, a script that expects question Q
    // meets Q first, and whatever it leaves over stands before B afterwards. For takesWhatComes,
    // too, nothing more is expected here, although B still waits.
    if (Screen screen{window}; expected->script)
        guard([&] { expected->script(screen); });
    if (window.isVisible()) {
        Screen{window}.photograph();
        window.reject();
    }
    expected_.insert(expected_.end(), afterwards.begin(), afterwards.end());
    if (before)
        before->activateWindow();
}

void User::showModeless(QDialog& window)
{
    modeless_.emplace_back(&window);
    present(window);
    if (looksAt)
        looksAt(window);
}

QWidget* User::findModeless(const QString& name) const
{
    for (const QPointer<QWidget>& window : modeless_)
        if (window && window->isVisible() && window->objectName() == name)
            return window;
    return nullptr;
}

Screen User::modeless(const QString& name)
{
    if (QWidget* window = findModeless(name))
        return Screen{*window};
    throw Error{"No modeless form " + name + " is open"};
}

void User::closeModeless()
{
    // The list is emptied before the first close, so a form shown while another closes goes into
    // the new list and does not disturb this loop.
    for (const QPointer<QWidget>& window : std::exchange(modeless_, {}))
        if (window) {
            window->close();
            delete window;
        }
    settle();
}

bool User::hasModeless(const QString& name) const
{
    return findModeless(name);
}

void User::fail(const Error& error)
{
    if (takesErrors) {
        errors << error.message();
        return;
    }
    // The place in the source follows the message, so expectError() can match on either.
    next("error",
         QString{"%1 (%2:%3)"}.arg(error.message(), error.where().file_name()).arg(error.where().line()));
}

} // namespace tavorin
