/*
 * Makes data folders from the command line, either by asking for a school's name, year and
 * password or by filling in a made-up school. Both commands parse their arguments, pass the
 * answers to shipFolder, which writes the folder, and end with announce. Questions go through the
 * Console's streams, so a person and a script share the same code. Failures are thrown as Error,
 * and runCommand turns them into a message on standard error and a failing exit code.
 */
#include "app/setup_commands.h"

#include "app/layouts.h"
#include "app/sample/sample_school.h"
#include "core/artwork.h"
#include "core/rules/settings.h"
#include "core/rules/setup/new_folder.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/services/terminal.h"
#include "platform/tables/memory_file.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace tavorin {
namespace {

constexpr auto passwordRule = "La clave debe tener de 1 a 10 caracteres.";

QString answerTo(const Console& console, const char* question)
{
    // The question does not end its line, so it is flushed to be seen before the read waits.
    console.out << question << std::flush;
    std::string line;
    // End of input must not pass for an empty answer: at a terminal, askUntil would then ask for
    // the name for ever.
    if (!std::getline(console.in, line))
        throw Error{"Faltan respuestas: no se cambió nada."};
    // A line ending in CR LF keeps its CR after getline. The password is not trimmed later, so the
    // CR would become part of it.
    return QString::fromStdString(line).remove(u'\r');
}

// Only a person at a terminal gets another try: a script's next line answers another question.
void refuse(const Console& console, const char* reason)
{
    if (!console.isTerminal)
        throw Error{reason};
    console.out << reason << '\n';
}

QString askUntil(const Console& console, const char* question, bool (*valid)(const QString&),
                 const char* rule)
{
    // The refusal is the loop's step: it runs after each invalid answer, and in a script its Error
    // ends the loop.
    for (;; refuse(console, rule))
        if (const QString answer = answerTo(console, question).trimmed(); valid(answer))
            return answer;
}

QString secretAnswerTo(const Console& console, const char* question)
{
    // Lives until the function returns, so it covers the whole reading of the answer.
    std::optional<HiddenTyping> hidden;
    if (console.isTerminal)
        hidden.emplace();
    const QString answer = answerTo(console, question);
    console.out << '\n';
    return answer;
}

QString askPassword(const Console& console)
{
    // Only a terminal is asked for the repeat, and a mismatch starts again from the first
    // question. A script gives the password once.
    while (true) {
        const QString password = secretAnswerTo(console, "Clave del administrador (hasta 10 caracteres): ");
        if (!isUsablePassword(password))
            refuse(console, passwordRule);
        else if (console.isTerminal && secretAnswerTo(console, "Repita la clave: ") != password)
            refuse(console, "Las dos claves no coinciden.");
        else
            return password;
    }
}

NewSchool askForSchool(const Console& console)
{
    const auto isName = [](const QString& text) { return !text.isEmpty(); };
    // Braces evaluate from left to right, so a script must give its lines in this order: name,
    // year, password.
    return {askUntil(console, "Nombre de la institución: ", isName, "Falta el nombre de la institución."),
            askUntil(console, "Año lectivo (por ejemplo 2026-2027): ", isSchoolYear,
                     "El año lectivo son dos años seguidos, como 2026-2027."),
            askPassword(console)};
}

// Shared by both commands, so a sample folder gets its artwork and layouts the same way as a real
// one.
void shipFolder(DataFolder& folder, const NewSchool& school)
{
    setUpDataFolder(folder, school);
    writeMissingArtwork(folder);
    writeMissingLayouts(folder.path(), allLayouts());
}

void announce(const Console& console, const DataFolder& folder)
{
    console.out << "Carpeta de datos lista: " << folder.path().toStdString() << '\n';
}

// Gives the one argument that is not an option.
QString parseFolder(QCommandLineParser& parser, const QStringList& arguments, const char* usage)
{
    // The parser skips the first argument as the program's name. Without one put in front, the
    // first real argument would be lost.
    if (!parser.parse(QStringList{"tavorin"} + arguments) || parser.positionalArguments().size() != 1)
        throw Error{usage};
    return parser.positionalArguments().front();
}

} // namespace

void setupCommand(const QStringList& arguments, const Console& console)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption{"year-of"});
    DataFolder folder{parseFolder(parser, arguments, "Uso: tavorin-setup [--year-of] CARPETA")};
    // Returns before any set-up, so that the output holds the year and nothing else.
    if (parser.isSet("year-of")) {
        Settings settings;
        settings.take(MemoryFile::load(folder.path(Settings::fileName)));
        console.out << settings.firstYear().toStdString() << '\n';
        return;
    }
    // The answers are complete before shipFolder starts, so a refused one stops the command before
    // that call.
    shipFolder(folder, needsSchoolData(folder) ? askForSchool(console) : NewSchool{});
    announce(console, folder);
}

void sampleCommand(const QStringList& arguments, const Console& console)
{
    constexpr auto usage = "Uso: tavorin-sample CARPETA --students N --password CLAVE [--graded]";
    QCommandLineParser parser;
    parser.addOptions({{"students", "", "N"}, {"password", "", "CLAVE"}, QCommandLineOption{"graded"}});
    DataFolder folder{parseFolder(parser, arguments, usage)};
    // toInt gives 0 for a missing or unreadable number, so the one test below also refuses
    // "--students abc".
    const SampleSchool sample{parser.value("students").toInt(), parser.isSet("graded")};
    if (sample.students <= 0 || !parser.isSet("password"))
        throw Error{usage};
    if (!isUsablePassword(parser.value("password")))
        throw Error{passwordRule};
    // Made-up students must never end up among real ones.
    if (!files::namesIn(folder.path()).isEmpty())
        throw Error{"La carpeta " + folder.path() + " no está vacía."};

    // The set-up comes first because fillWithSample needs a folder that has just been set up.
    shipFolder(folder, {SampleSchool::name, SampleSchool::year, parser.value("password")});
    fillWithSample(folder, sample);
    announce(console, folder);
}

int runCommand(void (*command)(const QStringList&, const Console&), int argc, char** argv)
{
    // Pictures and layouts need fonts, which need a platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform while this object is constructed, so the variable must be set before
    // it.
    const QGuiApplication application{argc, argv};
    try {
        command(application.arguments().mid(1), {std::cin, std::cout, inputIsTerminal()});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace tavorin
