#pragma once

#include "core/rules/mails.h"
#include "platform/forms/layout.h"
#include "platform/forms/ui.h"

// The steps of sending a mail as the user sees them. Each says itself what went wrong, and answers
// whether to go on.
namespace tavorin {

// A screen that sends a user mail makes these two checks, in this order, before it prepares the mail.
bool checkSender(Run& run);
bool checkConnection(Run& run, const QString& refusal = "Lo siento pero no encuentro conección a internet");

// `sending` follows "enviando email : " in the last notice. `explanation` is shown ahead of a failure's
// details.
bool sendUserMail(Run& run, const Mail& mail, const QString& sending, const Prompt& explanation);

// With its connection check. `kind` goes into the subject: "Error", "Datos", "IMP", "Mensaje".
bool sendSupportMail(Run& run, const QString& kind, const QString& body, const QString& attachment = {});

// A support mail with a copy of the data, as yyyymmdd.zip. The archive stays in the data folder until
// it has been sent, and is then kept with the backups.
bool sendDataToSupport(Run& run, const QString& kind, const QString& body);

// The boxes in which the writer of a support mail says who he is and what he wants.
Item supportNoteGroup(SupportNote& note, const QString& title = "Datos de quien envía el mensaje");

} // namespace tavorin
