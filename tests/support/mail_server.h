#pragma once

#include "core/rules/configuration.h"
#include "core/rules/run.h"
#include "platform/base/temporary_folder.h"
#include "platform/services/mail.h"

#include <QProcess>

namespace tavorin {

struct ReceivedMail {
    QString account;
    QString sender;
    QStringList recipients;
    QString subject;
    QString body; // lines end in "\n"
    bool html = false;
    QMap<QString, QString> attachments; // by name, the path of a saved copy
};

// A real SMTP server on loopback, encrypted from the first byte, with a certificate of its own.
// It admits any account that gives `password`.
class MailServer {
public:
    static constexpr auto password = "secreto";

    MailServer();
    ~MailServer();

    MailAccount account(const QString& address = "colegio@correo.example") const;

    // Makes it the users' provider and the host of the connection check, and trusts it.
    void serve(Configuration& configuration) const;

    std::vector<ReceivedMail> received() const;

    // Makes it the institution's account in the settings, and saves them, with this password and the
    // institution lines of a support mail: "COLEGIO UNO", "Loja07-2000000", "info@uno.example", "Eva Ruiz".
    void serveInstitution(Run& run, const QString& mailPassword = password) const;

private:
    TemporaryFolder folder_;
    QProcess process_;
    int port_ = 0;
};

} // namespace tavorin
