/*
 * Turns the plain messages and questions into one virtual call, `prompt`, which differ only in
 * icon, buttons and preselected answer, and turns exceptions into calls of `fail`.
 */
#include "platform/forms/ui.h"

namespace tavorin {

void Ui::inform(const QString& text, std::chrono::milliseconds timeout)
{
    prompt({.text = text, .icon = Icon::Information, .timeout = timeout});
}

void Ui::warn(const QString& text, std::chrono::milliseconds timeout)
{
    prompt({.text = text, .icon = Icon::Warning, .timeout = timeout});
}

void Ui::stop(const QString& text, std::chrono::milliseconds timeout)
{
    prompt({.text = text, .icon = Icon::Stop, .timeout = timeout});
}

bool Ui::ask(const QString& question, Answer preselected)
{
    return prompt({question, Icon::Question, Buttons::YesNo, preselected});
}

bool Ui::confirm(const QString& question)
{
    return prompt({question, Icon::Question, Buttons::OkCancel, Answer::Yes});
}

bool Ui::guard(const std::function<void()>& action)
{
    try {
        action();
        // Reached only when nothing was thrown; the handlers below report the error and fall
        // through to false.
        return true;
    } catch (const Error& error) {
        fail(error);
    } catch (const std::exception& error) {
        // Other standard exceptions keep only their text.
        fail(Error{error.what()});
    }
    return false;
}

} // namespace tavorin
