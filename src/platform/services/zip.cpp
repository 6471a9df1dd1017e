/*
 * Packs chosen files into a zip archive and unpacks one again. Lists of names and wildcards become
 * patterns; for packing, a selection walks the folders that they name and gathers paths with their
 * stored names, which are packed into a draft that is read back before it takes the archive's
 * place. Unpacking runs the other way: the whole archive is checked first, and only then are the
 * wanted entries written one by one. A missing setting comes back as a refusal for the caller to
 * show, while a failure of the work itself is thrown. Relative paths start at the base folder in
 * both directions.
 */
#include "platform/services/zip.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/os_file.h"
#include "platform/services/zip_archive.h"

#include <QDir>
#include <QRegularExpression>

#include <set>

namespace tavorin {
namespace {

constexpr int askBeforeOverwriting = 10;
constexpr int neverOverwrite = 12;

// An empty path gives the start folder itself, so a pattern without a folder, such as "*.txt", is
// looked for in baseFolder. Backslashes are turned first, since the test for an absolute path
// looks only for "/".
QString located(const Zip& zip, const QString& path)
{
    const QString trimmed = path.trimmed().replace(u'\\', u'/');
    const QString start = trimmed.startsWith(u'/') ? "/" : QDir{zip.baseFolder}.absolutePath();
    return QDir::cleanPath(trimmed.isEmpty() ? start : files::resolve(start, trimmed));
}

// One entry of a list: a folder, which may be left out, and a name with wildcards.
struct Pattern {
    QString folder;
    QString name;

    bool hasWildcards() const { return name.contains(u'*') || name.contains(u'?'); }

    bool matches(const QString& fileName) const
    {
        // "*.*" has always meant every file, those without an extension too.
        const QString expression = QRegularExpression::escape(name).replace("\\*", ".*").replace("\\?", ".");
        // The expression is anchored, so the whole name has to match: "a?.t*" takes "ab.txt" but
        // not "cab.txt". Without the special case "*.*" would demand a dot.
        return name == "*.*"
               || QRegularExpression{QRegularExpression::anchoredPattern(expression),
                                     QRegularExpression::CaseInsensitiveOption}
                      .match(fileName)
                      .hasMatch();
    }
};

std::vector<Pattern> patternsOf(const QString& list)
{
    std::vector<Pattern> patterns;
    for (const QString& entry : list.split(u'|', Qt::SkipEmptyParts)) {
        const QString path = entry.trimmed().replace(u'\\', u'/');
        // Without a slash lastIndexOf gives -1, so nameStart is 0 and the folder stays empty.
        // "data\*.dbf|notes.txt" gives {"data/", "*.dbf"} and {"", "notes.txt"}.
        const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
        patterns.push_back({path.left(nameStart), path.mid(nameStart)});
    }
    return patterns;
}

bool isSystemFile(const QFileInfo& file)
{
    return QStringList{"thumbs.db", "desktop.ini"}.contains(file.fileName().toLower());
}

// Walks the include patterns and gathers what the options let through.
class Selection {
public:
    explicit Selection(const Zip& zip) : zip_{zip}, excluded_{patternsOf(zip.ArchivosExcluir)}
    {
        for (const Pattern& pattern : patternsOf(zip.ArchivosIncluir)) {
            // Set anew for each pattern before anything is added, because add makes relative names
            // from it. A file that two patterns reach is stored once, under the name that the
            // first one gave it.
            root_.setPath(located(zip, pattern.folder));
            if (pattern.hasWildcards())
                walk(root_, pattern);
            else
                addFile(QFileInfo{files::resolve(root_.path(), pattern.name)});
        }
    }

    const std::vector<FileToPack>& contents() const { return contents_; }
    int fileCount() const { return fileCount_; }

private:
    void walk(const QDir& folder, const Pattern& pattern)
    {
        // An unreadable folder would list as empty, and its files would be missing from the
        // archive without a word.
        if (!folder.isReadable())
            throw Error{"No se puede leer la carpeta " + folder.path(), ErrorCode::FileMissing};
        const QDir::Filters hidden = zip_.IncluirArchivosOcultos ? QDir::Hidden : QDir::Filters{};
        for (const QFileInfo& file : folder.entryInfoList(QDir::Files | hidden, QDir::Name))
            if (pattern.matches(file.fileName()))
                addFile(file);
        if (!zip_.Subdirectorios)
            return;

        // Linked folders are not entered, so a link back to a parent cannot make the walk endless.
        const auto folders = QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | hidden;
        for (const QFileInfo& entry : folder.entryInfoList(folders, QDir::Name)) {
            const QDir inner{entry.filePath()};
            // A folder gets an entry of its own only when paths are stored and the option for its
            // kind, empty or not, is on. Its files are packed either way, and the entry does not
            // count in fileCount_.
            if (zip_.GuardarEstructura > 0
                && (inner.isEmpty() ? zip_.EntrarDirectorioVacio : zip_.EntrarDirectorio))
                add(entry, "/");
            walk(inner, pattern);
        }
    }

    void addFile(const QFileInfo& file)
    {
        if (!file.isFile())
            throw Error{"No existe el archivo " + file.filePath(), ErrorCode::FileMissing};
        const bool readOnly = !(file.permissions() & QFile::WriteOwner);
        // add comes last because it records the path as seen; a file that the options turn away
        // must not be recorded or counted.
        if ((!readOnly || zip_.IncluirArchivosSoloLectura)
            && (!isSystemFile(file) || zip_.IncluirArchivosDelSistema) && !isExcluded(file) && add(file))
            ++fileCount_;
    }

    bool isExcluded(const QFileInfo& file) const
    {
        // An earlier archive inside the packed folder must not become part of the new one.
        return file.filePath() == located(zip_, zip_.ArchivoZip)
               || std::ranges::any_of(excluded_, [&](const Pattern& pattern) {
                      return pattern.matches(file.fileName())
                             && (pattern.folder.isEmpty()
                                 || file.filePath().startsWith(located(zip_, pattern.folder) + u'/'));
                  });
    }

    bool add(const QFileInfo& file, const QString& ending = {})
    {
        if (!seen_.insert(file.filePath()).second)
            return false;
        // For the pattern folder /srv/docs and the file /srv/docs/a/b.txt, 0 stores "b.txt", 1
        // "a/b.txt" and 2 "srv/docs/a/b.txt". The first slash is dropped because ZipReader refuses
        // a name that starts with one.
        const QString name = zip_.GuardarEstructura <= 0   ? file.fileName()
                             : zip_.GuardarEstructura == 1 ? root_.relativeFilePath(file.filePath())
                                                           : file.filePath().mid(1);
        contents_.push_back({file.filePath(), name + ending});
        return true;
    }

    const Zip& zip_;
    std::vector<Pattern> excluded_;
    QDir root_;
    std::set<QString> seen_;
    std::vector<FileToPack> contents_;
    int fileCount_ = 0;
};

int deflateLevel(int compression)
{
    switch (compression) {
    case 0: return 0;
    case 1: return 1;
    case 3: return 9;
    // Both 2, the normal setting, and any value out of range end here.
    default: return 6;
    }
}

bool isWanted(const Zip& zip, const QString& entry)
{
    const std::vector<Pattern> patterns = patternsOf(zip.ArchivosExtraer);
    return patterns.empty() || std::ranges::any_of(patterns, [&](const Pattern& pattern) {
               return entry.startsWith(pattern.folder, Qt::CaseInsensitive)
                      && pattern.matches(entry.section(u'/', -1));
           });
}

bool mayWrite(const Zip& zip, const QString& target)
{
    if (!files::exists(target))
        return true;
    // With nobody to ask, the existing file is kept.
    if (zip.Sobrescribir <= askBeforeOverwriting)
        return zip.askToOverwrite && zip.askToOverwrite(target);
    return zip.Sobrescribir < neverOverwrite;
}

// Some volumes keep no times, and the contents are there all the same.
void stamp(const QString& path, const QDateTime& modified)
{
    // Setting the time needs an open file, and Append opens it without emptying it.
    QFile file{path};
    if (file.open(QIODevice::Append))
        file.setFileTime(modified, QFile::FileModificationTime);
}

} // namespace

ZipRefusal missingArchive()
{
    return {"No ha definido el archivo zip de origen o no exite", "Zip origen"};
}

ZipResult Zip::Comprimir() const
{
    if (ArchivoZip.trimmed().isEmpty())
        return {.refusal = ZipRefusal{"No ha definido el archivo zip de destino", "Zip destino"}};
    if (ArchivosIncluir.trimmed().isEmpty())
        return {.refusal = ZipRefusal{"No ha incluido archivos para comprimir", "Archivos a incluir"}};

    const QString archive = located(*this, ArchivoZip);
    // The files are gathered before the draft exists, so the draft cannot be among them.
    const Selection selection{*this};
    if (selection.contents().empty())
        throw Error{"No hay archivos que comprimir en " + archive, ErrorCode::FileMissing};

    // The draft is locked while it is written and read back, so that a start on any desktop sweeps
    // it away if this program is killed meanwhile, and leaves it alone while it is not.
    StagedFile draft{archive};
    draft.append(
        packedBytes(selection.contents(), {deflateLevel(Compresion), Contraseña, Comentario}, archive));
    // Reading back with the same password puts the draft through every check of the reader; a
    // failure throws before the earlier archive is replaced.
    ZipReader{draft.draft(), Contraseña}.verify();
    draft.replaceTarget();
    return {selection.fileCount()};
}

std::optional<ZipRefusal> Zip::Agregar(const QString& file, const QString& option)
{
    const QString name = file.trimmed().toUpper();
    if (ArchivosIncluir.contains(name))
        return ZipRefusal{"El archivo " + name + " Ya se ha agregado con anterioridad", "Archivo", false,
                          3200};
    const QString sign = option.trimmed();
    if (sign != "+" && sign != "-")
        return ZipRefusal{"Error de parametro, A:Inlcuir en zip, E:Excluir en zip", "Parametro", true, 6400};

    QString& list = sign == "+" ? ArchivosIncluir : ArchivosExcluir;
    list += list.isEmpty() ? name : u'|' + name;
    return std::nullopt;
}

ZipResult Zip::Descomprimir() const
{
    const QString archive = located(*this, ArchivoZip);
    if (!QFileInfo{archive}.isFile())
        return {.refusal = missingArchive()};

    const ZipReader reader{archive, Contraseña, bounds};
    // This must stay ahead of makeFolder: damage or a wrong password in the last entry is found
    // while nothing has been written yet.
    reader.verify();
    const QString folder = located(*this, DirectorioDestino);
    files::makeFolder(folder);

    ZipResult result;
    for (const ZipReader::Entry& entry : reader.entries()) {
        if (!isWanted(*this, entry.name) || (entry.isFolder() && !RestaurarEstructura))
            continue;
        const QString target =
            files::resolve(folder, RestaurarEstructura ? entry.name : entry.name.section(u'/', -1));
        // An archive need not have entries for its folders, so the parent of each file is made
        // here too.
        files::makeFolder(entry.isFolder() ? target : QFileInfo{target}.path());
        if (entry.isFolder() || !mayWrite(*this, target))
            continue;
        reader.extract(entry, target);
        if (Freshen)
            stamp(target, entry.modified);
        ++result.files;
    }
    return result;
}

int zipFolder(const QString& folder, const QString& archive, const QString& comment)
{
    // The archive path is made absolute against the current folder, since Comprimir would
    // otherwise start it at the folder being packed.
    return Zip{.baseFolder = folder,
               .ArchivoZip = QFileInfo{archive}.absoluteFilePath(),
               .ArchivosIncluir = "*.*",
               .Comentario = comment,
               .IncluirArchivosSoloLectura = true}
        .Comprimir()
        .files;
}

QStringList zipEntries(const QString& archive)
{
    // Opened without a password, so an archive with an encrypted entry throws here even though
    // only names are asked for.
    const ZipReader reader{archive};
    QStringList names;
    for (const ZipReader::Entry& entry : reader.entries())
        names << entry.name;
    return names;
}

} // namespace tavorin
