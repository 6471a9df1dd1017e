#pragma once

#include "platform/base/error.h"

#include <chrono>
#include <functional>
#include <optional>

class QDialog;
class QPrinter;

namespace tavorin {

using namespace std::chrono_literals;

enum class Icon { None, Information, Warning, Stop, Question };
enum class Buttons { Ok, YesNo, OkCancel };
enum class Answer { No, Yes };

struct Prompt {
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer preselected = Answer::No;
    std::chrono::milliseconds timeout{}; // after which it closes by itself; 0 waits for the user
    QString title;                       // when it is not the program's usual one
};

// The one gateway to the user: every message, question, chooser and window passes through it, so
// that tests can put a script in its place.
class Ui {
public:
    virtual ~Ui() = default;

    void inform(const QString& text, std::chrono::milliseconds timeout = {});
    void warn(const QString& text, std::chrono::milliseconds timeout = {});
    void stop(const QString& text, std::chrono::milliseconds timeout = {});
    bool ask(const QString& question, Answer preselected = Answer::No); // Yes or No
    bool confirm(const QString& question);                              // OK or Cancel
    virtual bool prompt(const Prompt& prompt) = 0;                      // true for Yes and OK

    // A line in the corner that holds nothing up, and goes at the next key or click.
    virtual void notice(const QString& text) = 0;

    // What a batch shows while it works; see runBatch. False when the user has pressed Esc.
    virtual bool showProgress(const QString& text, int done, int total) = 0;
    virtual void endProgress() = 0;

    // Each gives nothing, or false, when it is cancelled. A filter reads "Tablas (*.dbf)".
    virtual std::optional<QString> chooseFile(const QString& title, const QString& folder,
                                              const QString& filter) = 0;
    virtual std::optional<QString> chooseNewFile(const QString& title, const QString& folder,
                                                 const QString& filter) = 0;
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& folder) = 0;
    virtual bool choosePrinter(QPrinter& printer) = 0; // the prompt before printing, too

    // Hands a file or a web address to the desktop. False when nothing opens it.
    virtual bool open(const QString& fileOrAddress) = 0;

    // The window's objectName is the name of the form.
    virtual void showModal(QDialog& window) = 0;
    // A window without a parent is deleted with the gateway, if it is still there by then.
    virtual void showModeless(QDialog& window) = 0;

    // Exceptions must not unwind through Qt, so every event handler runs inside this. It gives
    // whatever is thrown to `fail`, and answers whether the action came to its end.
    bool guard(const std::function<void()>& action);
    virtual void fail(const Error& error) = 0;
};

} // namespace tavorin
