/*
 * Sends one mail through libcurl over smtps, and checks whether a web host takes connections.
 * sendMail tests addresses and attachments first, then builds the transfer, the recipients, the
 * headers and the MIME message, and runs them in one blocking call. The headers take the addresses
 * as they stand, so they count on faultIn having passed them.
 */
#include "platform/services/mail.h"

#include "platform/base/error.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <memory>

namespace tavorin {
namespace {

using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Lines = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using Message = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

// These are long because curl_easy_setopt is variadic: it reads a long and would not convert an
// int.
constexpr long secondsToCheck = 5;
constexpr long secondsToConnect = 20;
constexpr long secondsOfSilence = 120;

void setText(const Transfer& transfer, CURLoption option, const QString& text)
{
    // libcurl copies the string options set through here, so the temporary bytes may go once the
    // call returns.
    curl_easy_setopt(transfer.get(), option, text.toUtf8().constData());
}

Transfer transferTo(const QString& scheme, const QString& host, int port, long secondsToWait)
{
    Transfer transfer{curl_easy_init(), curl_easy_cleanup};
    if (!transfer)
        throw Error{"No se pudo iniciar la biblioteca de red"};
    QUrl url;
    url.setScheme(scheme);
    url.setHost(host);
    url.setPort(port);
    setText(transfer, CURLOPT_URL, url.host().isEmpty() ? QString{} : url.toString(QUrl::FullyEncoded));
    setText(transfer, CURLOPT_PROXY, "");
    curl_easy_setopt(transfer.get(), CURLOPT_CONNECTTIMEOUT, secondsToWait);
    return transfer;
}

Lines linesOf(const QByteArrayList& texts)
{
    curl_slist* list = nullptr;
    // curl_slist_append copies the text, so the list does not depend on `texts` afterwards.
    for (const QByteArray& text : texts)
        list = curl_slist_append(list, text);
    return {list, curl_slist_free_all};
}

// One address and nothing that could end a header or an SMTP command, or start a second address.
bool isAddress(const QString& text)
{
    static const QRegularExpression address{
        QRegularExpression::anchoredPattern(R"([^\p{C}\s<>,;"@]+@[^\p{C}\s<>,;"@]+)")};
    // The whole text must match: a@b passes without a dot, while Ana <a@b> fails for its blank and
    // its brackets.
    return address.match(text).hasMatch();
}

QByteArray subjectHeader(const QString& subject)
{
    // Line ends become blanks here, which keeps the subject within one header.
    const QString line = subject.simplified();
    if (std::ranges::all_of(line, [](QChar c) { return c >= u' ' && c <= u'~'; }))
        return "Subject: " + line.toLatin1();

    // An encoded word may not pass 75 characters, nor split one.
    constexpr qsizetype charactersPerWord = 11;
    // Eleven characters are at most 44 bytes of UTF-8, so 60 of base64 and 72 with the 12 around
    // them; twelve could reach 76. Counting in UCS-4 keeps surrogate pairs together.
    const QList<uint> characters = line.toUcs4();
    QByteArrayList words;
    for (qsizetype start = 0; start < characters.size(); start += charactersPerWord) {
        const QList<uint> piece = characters.mid(start, charactersPerWord);
        const std::u32string word{piece.begin(), piece.end()};
        words << "=?UTF-8?B?" + QString::fromStdU32String(word).toUtf8().toBase64() + "?=";
    }
    // Mail readers drop the fold between two encoded words, so the pieces join without an extra
    // blank.
    return "Subject: " + words.join("\r\n ");
}

Lines headersOf(const MailAccount& account, const Mail& mail)
{
    // A random part before the sender's domain keeps two mails from sharing an identity. Since
    // faultIn allows one @, section gives the whole domain.
    const QString identity =
        QUuid::createUuid().toString(QUuid::Id128) + u'@' + account.address.section(u'@', 1);
    return linesOf({"Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
                    "Message-ID: <" + identity.toUtf8() + '>', "From: <" + account.address.toUtf8() + '>',
                    "To: <" + mail.recipient.toUtf8() + '>', subjectHeader(mail.subject)});
}

Message messageOf(const Transfer& transfer, const Mail& mail)
{
    Message message{curl_mime_init(transfer.get()), curl_mime_free};
    // The pair is tried before its halves, or a CRLF would become two line ends.
    const QByteArray body = QString{mail.body}.replace(QRegularExpression{"\r\n|\r|\n"}, "\r\n").toUtf8();
    curl_mimepart* text = curl_mime_addpart(message.get());
    curl_mime_data(text, body, body.size());
    curl_mime_type(text, mail.html ? "text/html; charset=UTF-8" : "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "base64");

    for (const QString& path : mail.attachments) {
        curl_mimepart* attachment = curl_mime_addpart(message.get());
        // This notes the path; libcurl reads the file during the transfer, so it must stay in
        // place until then. The recipient sees the base name.
        curl_mime_filedata(attachment, QFile::encodeName(path));
        curl_mime_encoder(attachment, "base64");
    }
    return message;
}

std::optional<MailFailure> faultIn(const MailAccount& account, const Mail& mail)
{
    // The first fault found is returned. It carries a libcurl code, so `number` reads the same
    // whether or not a transfer was tried.
    for (const QString& address : {account.address, mail.recipient})
        if (!isAddress(address))
            return MailFailure{CURLE_BAD_FUNCTION_ARGUMENT,
                               "La dirección de correo no es válida: " + address.simplified()};
    for (const QString& path : mail.attachments)
        if (const QFileInfo file{path}; !file.isFile() || !file.isReadable())
            return MailFailure{CURLE_READ_ERROR, "No se puede leer el archivo adjunto " + path};
    return std::nullopt;
}

QString explanationOf(CURLcode code)
{
    // Codes without a case share the general text, and the failure's number and details tell them
    // apart.
    switch (code) {
    case CURLE_URL_MALFORMAT: return "El servidor de correo o su puerto no son válidos";
    case CURLE_COULDNT_RESOLVE_HOST: return "No se encuentra el servidor de correo";
    case CURLE_COULDNT_CONNECT: return "No se pudo conectar con el servidor de correo";
    case CURLE_OPERATION_TIMEDOUT: return "El servidor de correo no responde";
    case CURLE_SSL_CONNECT_ERROR: return "El servidor de correo no acepta una conexión cifrada en ese puerto";
    case CURLE_SSL_CACERT_BADFILE: return "No se puede leer el archivo del certificado de confianza";
    case CURLE_PEER_FAILED_VERIFICATION: return "El certificado del servidor de correo no es de confianza";
    case CURLE_LOGIN_DENIED: return "El servidor de correo rechazó la cuenta o la clave";
    default: return "El servidor de correo no aceptó el mensaje";
    }
}

} // namespace

std::optional<MailFailure> sendMail(const MailAccount& account, const Mail& mail)
{
    if (auto fault = faultIn(account, mail))
        return fault;

    // libcurl may write here until the handle is cleaned up, so the buffer is declared before the
    // transfer and outlives it.
    char details[CURL_ERROR_SIZE] = "";
    const Transfer transfer = transferTo("smtps", account.server, account.port, secondsToConnect);
    curl_easy_setopt(transfer.get(), CURLOPT_ERRORBUFFER, details);
    // Less than one byte a second for 120 seconds ends the transfer. The total time has no limit,
    // so a large attachment may take as long as it needs.
    curl_easy_setopt(transfer.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_LOW_SPEED_TIME, secondsOfSilence);
    if (!account.trustedCertificate.isEmpty())
        setText(transfer, CURLOPT_CAINFO, account.trustedCertificate);
    setText(transfer, CURLOPT_USERNAME, account.address);
    setText(transfer, CURLOPT_PASSWORD, account.password);
    setText(transfer, CURLOPT_MAIL_FROM, account.address);

    // libcurl keeps pointers to the lists and the message without copying them, so they must live
    // until curl_easy_perform returns.
    const Lines recipients = linesOf({mail.recipient.toUtf8()});
    const Lines headers = headersOf(account, mail);
    const Message message = messageOf(transfer, mail);
    curl_easy_setopt(transfer.get(), CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer.get(), CURLOPT_MIMEPOST, message.get());

    const CURLcode code = curl_easy_perform(transfer.get());
    if (code == CURLE_OK)
        return std::nullopt;
    // The general text of curl_easy_strerror serves when libcurl left no details of its own.
    return MailFailure{code, explanationOf(code), *details ? details : curl_easy_strerror(code)};
}

bool canConnect(const QString& address)
{
    // fromUserInput gives a bare host name a scheme, without which it would be read as a path.
    // https means port 443 and other schemes 80, unless the address names a port.
    const QUrl url = QUrl::fromUserInput(address);
    // Under the plain scheme the check ends with the connection, before any handshake.
    const Transfer transfer =
        transferTo("http", url.host(), url.port(url.scheme() == "https" ? 443 : 80), secondsToCheck);
    // No request is sent, so success says that the port accepts connections and nothing about a
    // page.
    curl_easy_setopt(transfer.get(), CURLOPT_CONNECT_ONLY, 1L);
    return curl_easy_perform(transfer.get()) == CURLE_OK;
}

} // namespace tavorin
