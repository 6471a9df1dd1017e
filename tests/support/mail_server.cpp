/*
 * Runs a small SMTP server in a Python process and hands its mails to the tests. The constructor
 * makes a certificate, starts the script and learns its port; serve() and serveInstitution() then
 * point the program at it. The script saves each mail in the temporary folder as a numbered .json
 * file, with its attachments in a folder of the same number, and received() reads them from there.
 * Files are thus all that the two processes share once the port is known.
 */
#include "support/mail_server.h"

#include "platform/base/files.h"
#include "support/tools.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tavorin {
namespace {

// It ends when its input does, so not even a test that crashes leaves it running.
constexpr auto server = R"(
import asyncio, email, email.policy, json, os, ssl, sys
from aiosmtpd.smtp import SMTP, AuthResult
folder, password = sys.argv[1:]

class Handler:
    count = 0
    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        stem = f'{folder}/{Handler.count}'
        Handler.count += 1
        os.mkdir(stem)
        attachments = {}
        for part in message.iter_attachments():
            attachments[part.get_filename()] = path = f'{stem}/{part.get_filename()}'
            with open(path, 'wb') as file:
                file.write(part.get_payload(decode=True))
        body = message.get_body()
        with open(stem + '.json', 'w') as file:
            json.dump(dict(account=session.auth_data, sender=envelope.mail_from, recipients=envelope.rcpt_tos,
                           subject=message['subject'], body=body.get_content().replace('\r\n', '\n'),
                           html=body.get_content_subtype() == 'html', attachments=attachments), file)
        return '250 OK'

    async def handle_MAIL(self, server, session, envelope, address, options):
        envelope.mail_from = address
        return '250 OK' if session.authenticated else '530 Authentication required'

def admit(server, session, envelope, mechanism, data):
    return AuthResult(success=data.password.decode() == password, handled=False, auth_data=data.login.decode())

async def main():
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(f'{folder}/certificate.pem', f'{folder}/key.pem')
    loop = asyncio.get_running_loop()
    listener = await loop.create_server(
        lambda: SMTP(Handler(), hostname='localhost', authenticator=admit, auth_require_tls=False),
        '127.0.0.1', 0, ssl=context)
    print(listener.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)

asyncio.run(main())
)";

} // namespace

MailServer::MailServer()
{
    // The certificate must exist before the script starts, because the script loads it at once.
    // Clients connect by IP address, so the address has to be among the certificate's alternative
    // names for their check to succeed.
    outputOf("openssl", {"req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=loopback", "-addext",
                         "subjectAltName=IP:127.0.0.1", "-keyout", folder_.path("key.pem"), "-out",
                         folder_.path("certificate.pem")});
    process_.start("/usr/bin/python3", {"-c", server, folder_.path(), password});
    // The script asks for port 0, lets the system choose a free one and prints it when it is
    // listening, so waiting for that line also waits until connections are possible. There is no
    // time limit: the wait fails when the process ends, and its error output then tells why.
    while (!process_.canReadLine())
        if (!process_.waitForReadyRead(-1))
            throw Error{"The mail server did not start: " + process_.readAllStandardError()};
    port_ = process_.readLine().trimmed().toInt();
}

MailServer::~MailServer()
{
    process_.kill();
    // Waiting makes sure that the process is gone before the members are destroyed, and with them
    // the folder it writes to.
    process_.waitForFinished();
}

MailAccount MailServer::account(const QString& address) const
{
    // The server's own certificate doubles as the one to trust, since no authority has signed it.
    return {"127.0.0.1", port_, address, password, folder_.path("certificate.pem")};
}

// Changes the configuration in memory and does not save it. The port is known from construction
// on, so the values hold for as long as this object lives.
void MailServer::serve(Configuration& configuration) const
{
    const MailAccount own = account();
    configuration.providerServer = own.server;
    configuration.providerPort = own.port;
    configuration.trustedCertificate = own.trustedCertificate;
    configuration.connectionCheck = QString{"https://%1:%2"}.arg(own.server).arg(own.port);
}

// The certificate to trust is not among these settings; serve() puts it into the configuration. A
// `mailPassword` other than the server's own lets a test see a login refused.
void MailServer::serveInstitution(Run& run, const QString& mailPassword) const
{
    const MailAccount own = account();
    for (const auto& [setting, value] :
         std::vector<std::pair<AnyField, QString>>{{it::smtp, own.server},
                                                   {it::e_pto, QString::number(own.port)},
                                                   {it::email, own.address},
                                                   {it::e_puer, mailPassword},
                                                   {it::nombre, "COLEGIO UNO"},
                                                   {it::ciudad, "Loja"},
                                                   {it::tel_col, "07-2000000"},
                                                   {it::email_i, "info@uno.example"},
                                                   {it::secre, "Eva Ruiz"}})
        run.settings.setValue(setting, value);
    run.settings.save(run.folder);
}

std::vector<ReceivedMail> MailServer::received() const
{
    std::vector<ReceivedMail> mails;
    // The script numbers mails from 0, and the count read so far is the number of the next one.
    // With two mails, 0.json and 1.json are read and the missing 2.json ends the loop.
    const auto next = [&] { return folder_.path(QString::number(mails.size()) + ".json"); };
    // The script writes the .json after the attachments and answers "250 OK" after both, so a mail
    // that the sender knows to be accepted can be read here in full.
    while (files::exists(next())) {
        const QJsonObject mail = QJsonDocument::fromJson(files::read(next())).object();
        QMap<QString, QString> attachments;
        for (const QString& name : mail["attachments"].toObject().keys())
            attachments[name] = mail["attachments"][name].toString();
        // The values follow the order in which ReceivedMail declares its members. Three of them
        // are lone strings in a row, so a swap would still compile.
        mails.push_back({mail["account"].toString(), mail["sender"].toString(),
                         mail["recipients"].toVariant().toStringList(), mail["subject"].toString(),
                         mail["body"].toString(), mail["html"].toBool(), attachments});
    }
    return mails;
}

} // namespace tavorin
