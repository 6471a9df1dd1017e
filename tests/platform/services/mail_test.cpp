/*
 * Sends mails to a local test server and compares what it received with what was sent. sendMail
 * returns an empty result on success and a MailFailure otherwise, so EXPECT_FALSE means that the
 * mail went out. The failure test spoils one setting at a time and also makes sure that the server
 * got nothing. The last test checks that the connection is seen to come and go with the server.
 */
#include "platform/services/mail.h"

#include "platform/base/files.h"
#include "support/mail_server.h"
#include "support/printers.h"

namespace tavorin {
namespace {

const Mail greeting{"madre@familia.example", "Saludo", "Hola"};

TEST(Mail, ReachesTheServerWithItsAccentsAndAttachments)
{
    const MailServer server;
    const TemporaryFolder folder;
    // The length is given because the text holds a zero byte, where a plain C string would end.
    // The nine bytes also hold a line with a lone dot, which ends a message in SMTP, and a byte
    // that isn't valid UTF-8. Repeated 5000 times they make 45,000 bytes that must arrive
    // unchanged.
    const QByteArray archive = QByteArray{"PK\0\r\n.\r\n\xff", 9}.repeated(5000);
    files::write(folder.path("datos.zip"), archive);
    files::write(folder.path("libreta.pdf"), "%PDF");
    const QString subject = "TAVORIN Libreta de Notas de Ñusta Muñoz Cañizares, año lectivo 2015-2016";

    EXPECT_FALSE(sendMail(server.account(), {"madre@familia.example",
                                             subject,
                                             "Año\r.\rfin",
                                             false,
                                             {folder.path("datos.zip"), folder.path("libreta.pdf")}}));
    // The line break in the subject becomes a blank, so "Bcc:" arrives as part of the subject and
    // doesn't turn into a header of its own.
    EXPECT_FALSE(
        sendMail(server.account(), {"madre@familia.example", "a\r\nBcc: x@y.example", "<b>ñ</b>", true}));

    const auto mails = server.received();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[0].account, "colegio@correo.example");
    EXPECT_EQ(mails[0].sender, "colegio@correo.example");
    EXPECT_EQ(mails[0].recipients, QStringList{"madre@familia.example"});
    EXPECT_EQ(mails[0].subject, subject);
    // A lone carriage return is sent as a line break, and the line with just a dot doesn't cut the
    // body short.
    EXPECT_EQ(mails[0].body, "Año\n.\nfin");
    EXPECT_FALSE(mails[0].html);
    EXPECT_EQ(mails[0].attachments.keys(), (QStringList{"datos.zip", "libreta.pdf"}));
    EXPECT_TRUE(files::read(mails[0].attachments["datos.zip"]) == archive);
    EXPECT_TRUE(mails[1].html);
    EXPECT_EQ(mails[1].body, "<b>ñ</b>");
    EXPECT_EQ(mails[1].subject, "a Bcc: x@y.example");
}

TEST(Mail, EveryFailureIsReportedAndNothingIsSent)
{
    const MailServer server;
    const struct {
        std::function<void(MailAccount&, Mail&)> spoil;
        const char* message;
    } cases[]{
        {[](auto& account, auto&) { account.password = "otra"; }, "rechazó la cuenta o la clave"},
        {[](auto& account, auto&) { account.trustedCertificate = ""; }, "no es de confianza"},
        {[](auto& account, auto&) { account.server = "localhost"; }, "no es de confianza"},
        {[](auto& account, auto&) { account.port = 1; }, "No se pudo conectar"},
        {[](auto& account, auto&) { account.server = ""; }, "no son válidos"},
        {[](auto& account, auto&) { account.address += "\n"; }, "no es válida"},
        {[](auto&, auto& mail) { mail.recipient += "\r\nRCPT TO:<x@y.example>"; }, "no es válida"},
        {[](auto&, auto& mail) { mail.attachments << "/no/existe.zip"; }, "/no/existe.zip"},
    };
    for (const auto& [spoil, message] : cases) {
        // Fresh copies for each case, so one spoiled setting doesn't carry over into the next.
        MailAccount account = server.account();
        Mail mail = greeting;
        spoil(account, mail);
        // An unexpected success becomes a failure with an empty message, which doesn't match and
        // so fails the test.
        EXPECT_THAT(sendMail(account, mail).value_or(MailFailure{}).message, Mentions(message));
    }
    EXPECT_TRUE(server.received().empty());
}

TEST(Mail, TheConnectionCheckFollowsTheHost)
{
    Configuration configuration;
    {
        // The server lives only in this block, while the configuration that points to it lives on.
        // After the block the same settings must find nobody listening.
        const MailServer server;
        server.serve(configuration);
        EXPECT_TRUE(IsInterNetActive(configuration));
        EXPECT_FALSE(IsInterNetActive(configuration, "127.0.0.1:1"));
    }
    EXPECT_FALSE(IsInterNetActive(configuration));
}

} // namespace
} // namespace tavorin
