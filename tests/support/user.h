#pragma once

#include "platform/forms/ui.h"
#include "support/screen.h"

#include <deque>

namespace tavorin {

// The gateway with a script in place of a person. Say what should come, in order, and then do what
// makes it come; whatever else comes, or fails to, fails the test.
//
//     user.expectForm("etnia", [&](Screen& etnia) {
//         user.expectQuestion("Seguro de Eliminar ? MESTIZO", Answer::Yes);
//         etnia.click("Borrar").click("Salir");
//     });
//     choose("ESTUDIANTES", "Base ETNIA");
class User : public Ui {
public:
    using Script = std::function<void(Screen&)>;

    ~User() override;

    // The text of a message or question need only contain the expected one.
    void expectMessage(const QString& text);
    void expectQuestion(const QString& text, Answer answer);
    // The script runs while the modal form is shown. A form that it leaves open is closed for it.
    void expectForm(const QString& name, Script script = {});
    void expectChooser(std::optional<QString> path);    // of a file or a folder; nothing cancels it
    void expectPrinter(std::optional<QString> pdfPath); // prints into that file; nothing cancels
    void expectError(const QString& text);

    Screen modeless(const QString& name); // a form of that name that is open
    void closeModeless();                 // every one, as their "Salir" would
    bool hasModeless(const QString& name) const;

    std::vector<Prompt> prompts; // every message and question so far
    QStringList notices;         // and the texts of progress
    QStringList opened;
    bool desktopOpens = true;
    bool pressesEscape = false; // as soon as a batch shows its progress
    // Once nothing more is expected, takes whatever comes as a hasty user would: closes each form,
    // answers no, cancels each chooser and printer prompt. An error still fails the test.
    bool takesWhatComes = false;
    // Each error goes into `errors` in place of failing the test, for a test that makes them happen.
    bool takesErrors = false;
    QStringList errors;
    QStringList formsShown;                     // by name, in order
    std::function<void(QWidget& form)> looksAt; // each form as it is shown

    bool prompt(const Prompt& prompt) override;
    void notice(const QString& text) override { notices << text; }
    bool showProgress(const QString& text, int done, int total) override;
    void endProgress() override {}
    std::optional<QString> chooseFile(const QString& title, const QString&, const QString&) override;
    std::optional<QString> chooseNewFile(const QString& title, const QString&, const QString&) override;
    std::optional<QString> chooseFolder(const QString& title, const QString&) override;
    bool choosePrinter(QPrinter& printer) override;
    bool open(const QString& fileOrAddress) override;
    void showModal(QDialog& window) override;
    void showModeless(QDialog& window) override;
    void fail(const Error& error) override;

private:
    struct Expected {
        QString kind;
        QString text;
        Answer answer = Answer::No;
        Script script;
        std::optional<QString> path;
    };

    std::optional<Expected> next(const QString& kind, const QString& text);
    QWidget* findModeless(const QString& name) const;

    std::deque<Expected> expected_;
    std::vector<QPointer<QWidget>> modeless_;
};

} // namespace tavorin
