/*
 * Builds a certificate for one student as an OpenDocument text in memory, writes it to a scratch
 * file and opens that for the user. Each call of addParagraphs adds one block of text with its own
 * alignment, size and weight, so the order of the calls is the order on the page.
 */
#include "documents/screens/word_certificate.h"

#include "core/rules/procedures.h"
#include "core/rules/student.h"
#include "core/rules/tables/students.h"
#include "core/screens/scratch_files.h"
#include "documents/rules/year_end_documents.h"
#include "platform/base/files.h"
#include "platform/forms/ui.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextDocumentWriter>

namespace tavorin {
namespace {

// Qt turns each line feed in the inserted text into a new paragraph with the same block format, so
// five strings make five paragraphs and an empty string makes a blank line.
void addParagraphs(QTextDocument& document, Qt::Alignment alignment, int points, QFont::Weight weight,
                   const QStringList& paragraphs)
{
    QTextBlockFormat block;
    block.setAlignment(alignment);
    QTextCharFormat type;
    type.setFontFamilies({"Calibri"});
    type.setProperty(QTextFormat::FontFamily, "Calibri"); // Without this too, Qt 6.4 writes "Sans".
    type.setFontPointSize(points);
    type.setFontWeight(weight);

    QTextCursor end{&document};
    end.movePosition(QTextCursor::End);
    // A new document already has one empty paragraph, which the first call fills. Later calls must
    // open their own, or setBlockFormat would realign the last paragraph of the group before.
    if (!document.isEmpty())
        end.insertBlock();
    end.setBlockFormat(block);
    end.insertText(paragraphs.join(u'\n'), type);
}

QByteArray certificateOf(Run& run, const Record& student)
{
    const Settings& settings = run.settings;
    QTextDocument document;
    addParagraphs(document, Qt::AlignHCenter, 16, QFont::Bold,
                  {settings[it::nombre], settings[it::ciudad].trimmed() + " - Ecuador",
                   "Año lectivo " + settings[it::anolec], QString(40, u'-'),
                   "CERTIFICADO DE MATRÍCULA Y ASISTENCIA"});
    addParagraphs(document, Qt::AlignLeft, 12, QFont::Normal,
                  {"", "", "", settings[it::rector], " RECTOR DEL " + settings[it::nombre].trimmed(), ""});
    // Any value other than "F" takes the masculine wording.
    addParagraphs(document, Qt::AlignJustify, 12, QFont::Normal,
                  {(student[estno::sexo] == u"F" ? "La Alumna " : "El Alumno ") + fullName(student),
                   nivel_(settings, student).trimmed() + " paralelo " + student[estno::paral],
                   "Especialidad " + specialtyDescription(run, student)});

    // The format must agree with the ".odt" extension given to the scratch file below.
    QBuffer file;
    if (QTextDocumentWriter writer{&file, "ODF"}; !writer.write(&document))
        throw Error{"No se pudo crear el documento del certificado"};
    return file.data();
}

} // namespace

void openWordCertificate(Run& run, const Record& student)
{
    const auto save = [&](const QString& path) { files::write(path, certificateOf(run, student)); };
    if (openScratchFile(run, "documentos", "certificado-" + student[estno::num_mat], ".odt", save))
        run.ui.prompt({.text = "Mire el resultado en Word y grabarlo"});
    else
        run.ui.prompt({.text = "Aparentemente no tiene un procesador de textos instalado en este equipo.\n"
                               "No será posible abrir el certificado.",
                       .icon = Icon::Warning,
                       .title = "Falta de Software"});
}

} // namespace tavorin
