#pragma once

#include <QStringList>

#include <optional>
#include <source_location>

namespace tavorin {

struct MailAccount {
    QString server;
    int port = 465;
    QString address; // the account's name and the sender
    QString password;
    QString trustedCertificate; // a PEM file trusted beside the system's authorities; may be empty
};

struct Mail {
    QString recipient;
    QString subject;
    QString body;
    bool html = false;
    QStringList attachments; // full paths
};

struct MailFailure {
    int number = 0;
    QString message; // Spanish
    QString details; // what the server or the network said
    std::source_location where = std::source_location::current();
};

// Authenticated SMTP, encrypted from the first byte, to a server whose certificate is verified.
// Nothing when the server took the mail.
std::optional<MailFailure> sendMail(const MailAccount& account, const Mail& mail);

// Whether the host of a web address accepts a connection within a few seconds.
bool canConnect(const QString& address);

} // namespace tavorin
