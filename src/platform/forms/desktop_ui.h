#pragma once

#include "platform/forms/ui.h"

#include <QPointer>

#include <memory>
#include <vector>

class QWidget;

namespace tavorin {

// The gateway that a person sits in front of.
class DesktopUi : public Ui {
public:
    explicit DesktopUi(QString messageTitle);
    ~DesktopUi() override;

    // Windows, and notices, stand over the main window when no form is open.
    void setMainWindow(QWidget* window);
    // What `fail` does. Until it is set, an error is shown as a plain message.
    void setErrorTrap(std::function<void(const Error&)> trap) { trap_ = std::move(trap); }

    bool prompt(const Prompt& prompt) override;
    void notice(const QString& text) override;
    bool showProgress(const QString& text, int done, int total) override;
    void endProgress() override;
    std::optional<QString> chooseFile(const QString& title, const QString& folder,
                                      const QString& filter) override;
    std::optional<QString> chooseNewFile(const QString& title, const QString& folder,
                                         const QString& filter) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& folder) override;
    bool choosePrinter(QPrinter& printer) override;
    bool open(const QString& fileOrAddress) override;
    void showModal(QDialog& window) override;
    void showModeless(QDialog& window) override;
    void fail(const Error& error) override;

private:
    class ProgressWindow;

    QWidget* front() const;

    QString messageTitle_;
    std::function<void(const Error&)> trap_;
    QPointer<QWidget> mainWindow_;
    QPointer<QWidget> notice_;
    std::unique_ptr<ProgressWindow> progress_;
    std::vector<QPointer<QWidget>> modeless_;
};

} // namespace tavorin
