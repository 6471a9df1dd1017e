#pragma once

#include "core/rules/run.h"
#include "platform/base/error.h"
#include "platform/services/mail.h"

// Support mails go from the institution's account to the support address. User mails go from the
// user's own account, through the provider's server.
namespace tavorin {

MailAccount institutionMailAccount(const Run& run);
MailAccount userMailAccount(const Run& run);

bool isOfProvider(const Configuration& configuration, const QString& address);

// Why the user's own account cannot send, as the message that he is shown.
std::optional<QString> senderRefusal(const Run& run);

QString mailSubject(const Run& run, const QString& kind); // "TAVORIN Datos 31/07/2015 10:30:00"

// Who writes to support, and what.
struct SupportNote {
    QString nomb_aux;
    QString emai_aux;
    QString telf_aux;
    QString message;

    static SupportNote presetFor(const Run& run); // blank before the login
};

// What the error form shows of a run-time error.
struct ErrorFacts {
    int merror = 0;
    QString mess;
    QString mess1; // the source file, since a compiled program has no text of its lines
    QString mprog;
    int mlineno = 0;

    static ErrorFacts of(const Error& error);
};

QString errorReportBody(const Run& run, const SupportNote& note, const ErrorFacts& error);
QString supportMessageBody(const Run& run, const SupportNote& note);

// The box that follows a failure: three lines for a support mail, seven for a user mail.
QString briefFailureText(const MailFailure& failure);
QString fullFailureText(const MailFailure& failure);

} // namespace tavorin
