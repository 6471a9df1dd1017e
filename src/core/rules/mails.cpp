/*
 * Composes the texts of the program's mails and picks the account that sends them. The account
 * functions read settings, configuration and login from Run, and the body functions put a common
 * heading over their own lines. A run-time error passes through ErrorFacts on its way into a
 * report, while a failed mail is turned straight into the text of a box.
 */
#include "core/rules/mails.h"

#include <QRegularExpression>

namespace tavorin {
namespace {

constexpr int usualMailPort = 465;

// Cuts blanks alone, so line breaks at the end stay. A text of nothing but blanks ends up empty,
// and the loop stops there.
QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// The empty last item of the heading leaves a blank line before the caller's own lines. Lines are
// parted by a carriage return alone, whereas the failure boxes use a line feed.
QString supportBody(const Run& run, const QStringList& ownLines)
{
    const Settings& settings = run.settings;
    const QStringList heading{settings[it::nombre].trimmed(),
                              settings[it::anolec] + u' ' + settings[it::seccion],
                              settings.value(it::ciudad).text() + settings[it::tel_col],
                              settings[it::email_i],
                              run.account.inicial + u'-' + settings[it::secre],
                              ""};
    return (heading + ownLines).join(u'\r');
}

// "void tavorin::Table::pack() const" is shown as "Table::pack".
QString routineOf(const std::source_location& where)
{
    // The unnamed namespace has to go first: "(anonymous namespace)" holds a bracket and a blank,
    // at which the two cuts below would split. What is left, "void Table::pack() const", is cut at
    // the bracket to "void Table::pack", and its last word is the result.
    const QString signature = QString{where.function_name()}.remove(
        QRegularExpression{R"(tavorin::|[({]anonymous( namespace)?[)}]::)"});
    return signature.section(u'(', 0, 0).section(u' ', -1);
}

// Pads on the left to ten places, so 465 gets seven blanks; a longer number is kept whole.
QString aligned(qint64 number)
{
    return QString::number(number).rightJustified(10);
}

} // namespace

MailAccount institutionMailAccount(const Run& run)
{
    // The port is stored as text, and a number of zero or less gives way to usualMailPort.
    const int port = run.settings.value(it::e_pto).as<int>();
    return {run.settings[it::smtp], port > 0 ? port : usualMailPort, run.settings[it::email],
            run.settings[it::e_puer], run.configuration.trustedCertificate};
}

MailAccount userMailAccount(const Run& run)
{
    const Configuration& configuration = run.configuration;
    return {configuration.providerServer, configuration.providerPort, run.account.email, run.account.passw,
            configuration.trustedCertificate};
}

// Compares what follows the first @, with regard to case. Blanks after the domain do not hinder
// the match.
bool isOfProvider(const Configuration& configuration, const QString& address)
{
    return address.section(u'@', 1).startsWith(configuration.providerDomain);
}

// An empty result means no objection to the address; server and password are not looked at. The
// missing address is tested first, or it would get the message meant for a foreign domain.
std::optional<QString> senderRefusal(const Run& run)
{
    const QString& address = run.account.email;
    const QString domain = u'@' + run.configuration.providerDomain;
    const QString remedy = "\nmenu UTILITARIOS/Claves para cambiar su cuenta";
    if (address.trimmed().isEmpty())
        return "dirección de email del remitente no existe !!!" + remedy;
    if (!isOfProvider(run.configuration, address))
        return "dirección de email del remitente no válida !!!\ndebe ser una cuenta de " + domain + remedy;
    return std::nullopt;
}

QString mailSubject(const Run& run, const QString& kind)
{
    return "TAVORIN " + kind + run.now().toString(" dd/MM/yyyy HH:mm:ss");
}

SupportNote SupportNote::presetFor(const Run& run)
{
    // The initials of a default Account stand for nobody logged in.
    if (run.account.inicial == Account{}.inicial)
        return {};
    return {run.account.nombre, run.account.email, run.settings[it::tel_col]};
}

// Values meet the members by position, and three texts follow one another, so two exchanged by
// mistake would still compile. The order is message, file, routine.
ErrorFacts ErrorFacts::of(const Error& error)
{
    return {static_cast<int>(error.code()), error.message(), error.where().file_name(),
            routineOf(error.where()), static_cast<int>(error.where().line())};
}

QString errorReportBody(const Run& run, const SupportNote& note, const ErrorFacts& error)
{
    return supportBody(run, {"Nombre:  " + note.nomb_aux, "Email: " + note.emai_aux,
                             "Teléfono: " + note.telf_aux, "Mensaje: " + withoutTrailingBlanks(note.message),
                             "", "Linea:   " + QString::number(error.mlineno), "Mensaje: " + error.mess,
                             "Código:  " + error.mess1, "Error:   " + QString::number(error.merror),
                             "Programa:" + error.mprog});
}

QString supportMessageBody(const Run& run, const SupportNote& note)
{
    return supportBody(run, {withoutTrailingBlanks(note.message), "", "Nombre: " + note.nomb_aux,
                             "Email: " + note.emai_aux, "Teléfono: " + note.telf_aux});
}

QString briefFailureText(const MailFailure& failure)
{
    return QStringList{"Error: " + aligned(failure.number), "Linea: " + aligned(failure.where.line()),
                       "Mensaje: " + failure.message}
        .join(u'\n');
}

QString fullFailureText(const MailFailure& failure)
{
    return QStringList{"Error: " + aligned(failure.number),
                       "LineaNo: " + aligned(failure.where.line()),
                       "Mensaje: " + failure.message,
                       "Procedimiento: " + routineOf(failure.where),
                       "Detalle: " + failure.details,
                       "StackLevel: " + aligned(1),
                       "LineContenido: " + QString{failure.where.file_name()}}
        .join(u'\n');
}

} // namespace tavorin
