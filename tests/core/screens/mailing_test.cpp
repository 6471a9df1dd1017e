/*
 * Checks which sender addresses are accepted and how a mail sent from the user's own account ends.
 * The second test points the run's configuration at a local mail server, fails once with a wrong
 * password and then succeeds with the right one.
 */
#include "core/screens/mailing.h"

#include "support/mail_server.h"
#include "support/school.h"

namespace tavorin {
namespace {

class Mailing : public School, public testing::Test {};

TEST_F(Mailing, TheSenderMustBeOfTheProvider)
{
    // An empty second value means that the address is accepted. A longer ending such as
    // .example.ec passes, but a second @ is refused even when the address ends in the right
    // domain.
    const std::pair<QString, QString> cases[]{
        {"ana@correo.example", ""},
        {"ana@correo.example.ec", ""},
        {"", "remitente no existe !!!\nmenu UTILITARIOS/Claves"},
        {"correo.example", "no válida !!!\ndebe ser una cuenta de @correo.example\nmenu"},
        {"ana@otro.example@correo.example", "no válida"},
    };
    for (const auto& [address, refusal] : cases) {
        run.account.email = address;
        if (!refusal.isEmpty())
            user.expectMessage(refusal);
        EXPECT_EQ(checkSender(run), refusal.isEmpty());
    }
}

TEST_F(Mailing, AUserMailGoesFromHisAccountOrIsExplained)
{
    const MailServer server;
    server.serve(run.configuration);
    run.account.email = "ana@correo.example";
    const auto send = [&] {
        return sendUserMail(run, {"madre@familia.example", "Hola", "Hola", true}, "", {"Causas"});
    };

    run.account.passw = "otra";
    user.expectMessage("Causas");
    // The explanation passed by the caller comes first and the technical error second, so the
    // prompt examined below is the error.
    user.expectMessage("Error:         67\nLineaNo: ");
    EXPECT_FALSE(send());
    EXPECT_EQ(user.prompts.back().text.count(u'\n'), 6);
    EXPECT_EQ(user.prompts.back().title, "Error");

    run.account.passw = MailServer::password;
    user.expectMessage("El mensaje se envió con éxito");
    EXPECT_TRUE(send());
    EXPECT_EQ(server.received().at(0).account, "ana@correo.example");
}

} // namespace
} // namespace tavorin
