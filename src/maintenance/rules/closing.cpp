/*
 * Builds the folder of a new school year from the one being closed. The folder's name is checked
 * first, then the files are copied beside the closed year, and startYear finally changes those
 * copies. A marker file holding the closed year is written before the first table and removed
 * after the last step. It tells an interrupted closing, which may be begun again, from a finished
 * year, which must not be overwritten.
 */
#include "maintenance/rules/closing.h"

#include "core/rules/class_lists.h"
#include "core/rules/data_files.h"
#include "core/rules/indexes.h"
#include "core/rules/start_up.h"
#include "core/rules/tables/all.h"
#include "maintenance/rules/promotion.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/services/desktop.h"
#include "platform/tables/index_file.h"
#include "platform/tables/table.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tavorin {

namespace {

// G_PENSION, G_PENSION1 and G_PAGOS belong to the fee program.
const QStringList emptiedTables{"G_MATES",   "G_INICIAL",  "G_FALTAS", "G_ATRASO",
                                "G_PENSION", "G_PENSION1", "G_PAGOS"};
// These keep their records but lose those marked deleted. Packing renumbers the records, so
// another program's index of these tables would no longer fit.
const QStringList packedTables{"G_ESTNO", "G_MATER", "G_ESPEC"};

// The pattern must match the whole name, in capitals or small letters.
QStringList namesLike(const QString& folder, const QString& pattern)
{
    return files::namesIn(folder).filter(QRegularExpression{QRegularExpression::anchoredPattern(pattern),
                                                            QRegularExpression::CaseInsensitiveOption});
}

QStringList indexFilesIn(const QString& folder)
{
    return namesLike(folder, R"(g_.*\.idx)");
}

// The marker must name the same year. One that holds 2014 does not count while 2015 is being
// closed, so the tables beside it are not taken for leftovers of this closing.
bool isUnfinishedClosingOf(const Run& closing, const QString& path)
{
    const QString marker = files::resolve(path, unfinishedClosingFile);
    return files::exists(marker) && files::read(marker) == closing.settings[it::anolec].toUtf8();
}

void removeFiles(const QString& folder, const QStringList& names)
{
    for (const QString& name : names)
        files::remove(files::resolve(folder, name));
}

// Names that the folder lacks are passed over. The copies join those already in `copies`, and the
// caller finishes them all together.
void copyFiles(const DataFolder& folder, const QStringList& names, const QString& to,
               files::Replacements& copies)
{
    for (const QString& name : names)
        if (folder.has(name))
            copies.copy(folder.path(name), files::resolve(to, name));
}

bool isEmptiedTable(const QString& name)
{
    return std::ranges::any_of(emptiedTables, [&](const QString& table) {
        return name.compare(table + ".dbf", Qt::CaseInsensitive) == 0;
    });
}

QStringList tablesAndSettings(const DataFolder& folder)
{
    return dataFilesIn(folder.path()) + namesLike(folder.path(), R"(g_.*\.fpt)");
}

// Our own indexes are written anew. Another program's index is known only by being named after its
// table: it is emptied with that table, kept when the table stays as it is, and otherwise left behind.
void carryIndexes(const DataFolder& folder, const QString& to, files::Replacements& copies)
{
    const QStringList tables = dataFilesIn(folder.path());
    for (const QString& name : indexFilesIn(folder.path())) {
        const auto isOf = [&](const QString& table) {
            return name.startsWith(table.section(u'.', 0, 0), Qt::CaseInsensitive);
        };
        // Asked first because the emptied tables are among `tables` too: the last branch would
        // copy their indexes with entries for records that are gone.
        if (std::ranges::any_of(emptiedTables, isOf)) {
            if (const auto emptied = emptiedIndex(files::read(folder.path(name))))
                copies.write(files::resolve(to, name), *emptied);
        } else if (std::ranges::none_of(packedTables, isOf) && std::ranges::any_of(tables, isOf)) {
            copies.copy(folder.path(name), files::resolve(to, name));
        }
    }
}

// Packs or zaps each table, whichever member function is passed, holding it exclusively meanwhile.
// Missing tables are skipped. When one is busy, those before it are already changed; the error
// leaves startYear before the marker is removed, so the closing still counts as unfinished.
void changeAlone(DataFolder& folder, const QStringList& names, void (Table::*change)() const)
{
    for (const QString& name : names) {
        if (!folder.has(name + ".dbf"))
            continue;
        const Table table = folder.open(name + ".dbf");
        const Exclusive alone{table};
        if (!alone)
            throw Error{"Otro usuario tiene abierta la tabla " + table.path(), ErrorCode::FileBusy};
        (table.*change)();
    }
}

QString progressLine(const Record& student)
{
    // Skipping empty parts matters for the loop below: a double blank would otherwise give an
    // empty name without a first letter. "ANA  LUISA" becomes "Ana Luisa".
    QStringList names = student[estno::nombres].toLower().split(u' ', Qt::SkipEmptyParts);
    for (QString& name : names)
        name[0] = name[0].toUpper();
    return student[estno::num_mat] + "  " + student[estno::apellid] + ' ' + names.join(u' ');
}

// Goes through every student, but promotes or holds back only the enrolled ones. The changes are
// committed together once all the records are done.
void carryStudentsOver(Run& newYear, const QString& closedYear, Progress& progress)
{
    const View students = newYear.select(tables::G_ESTNO, {}, {estno::num_mat});
    const Condition wasEnrolled = enrolled();
    WriteBatch batch{students.table()};
    for (int done = 0; const Record student : students) {
        if (wasEnrolled(student)) {
            progress.step(done++, students.size(), [&] { return progressLine(student); });
            promoteOrHoldBack(student, closedYear, newYear.settings[it::nombre]);
        }
        // Must follow the promotion, which reads the result and the average that this resets.
        clearYearlyFields(student);
    }
    batch.commit();
}

} // namespace

// Gives a sibling of the folder being closed: for /datos/2015 and "2016", /datos/2016. Links are
// resolved first, so the sibling lies beside the real folder and not beside a link to it.
QString yearFolderPath(const Run& closing, const QString& name)
{
    return QFileInfo{QFileInfo{closing.folder.path()}.canonicalFilePath()}.dir().filePath(name);
}

std::optional<QString> refusalOfYearFolder(const Run& closing, const QString& name)
{
    // The anchors admit exactly four digits, so the name cannot hold a separator or lead to
    // another folder.
    if (!name.contains(QRegularExpression{R"(\A[0-9]{4}\z)"}))
        return "La carpeta del nuevo año debe tener cuatro dígitos";

    const QString path = yearFolderPath(closing, name);
    if (QFileInfo{path} == QFileInfo{closing.folder.path()})
        return "La carpeta " + name + " es la del año lectivo que se cierra";
    // A folder that exists without tables is accepted. One with tables is accepted only as the
    // remains of an interrupted closing of this same year.
    if (!namesLike(path, R"(.*\.dbf)").isEmpty() && !isUnfinishedClosingOf(closing, path))
        return "La carpeta " + path + " ya contiene las bases de un año lectivo";
    return std::nullopt;
}

void makeSafetyCopy(const DataFolder& folder, const QString& name)
{
    const QString copy = folder.path(name);
    files::makeFolder(copy);
    // Clears the earlier copy's tables, so that one since gone from the data folder does not
    // linger among the new ones.
    removeFiles(copy, dataFilesIn(copy));
    files::Replacements copies;
    copyFiles(folder, tablesAndSettings(folder), copy, copies);
    copies.finish();
}

// Expects a path that refusalOfYearFolder has accepted. The closed year's folder is only read.
void copyToYearFolder(const Run& closing, const QString& path)
{
    const DataFolder& folder = closing.folder;
    files::makeFolder(path);
    // Has to be asked before the marker is written below, as afterwards the answer would be yes
    // for any folder. Tables and indexes of the broken attempt go, since they may be half changed.
    if (isUnfinishedClosingOf(closing, path))
        removeFiles(path, dataFilesIn(path) + indexFilesIn(path));
    // Written before any table arrives, so that a stop at any later point leaves a folder that can
    // be recognised and begun again.
    files::write(files::resolve(path, unfinishedClosingFile), closing.settings[it::anolec].toUtf8());

    files::Replacements copies;
    for (const QString& name : tablesAndSettings(folder) + namesLike(folder.path(), R"(.*\.(exe|dll))")) {
        // The tables that the new year starts without records are not copied only to be emptied.
        if (isEmptiedTable(name))
            copies.write(files::resolve(path, name), emptiedTableFile(folder.path(name)));
        else
            copies.copy(folder.path(name), files::resolve(path, name));
    }
    copyFiles(folder, {FolioCounters::fileName, Configuration::fileName, keyFileName}, path, copies);
    carryIndexes(folder, path, copies);
    copies.finish();
    files::makeFolder(files::resolve(path, "EXCEL"));
    // Each of these folders is made even when the closed year has none to copy.
    for (const QString name : {"IMP", "FOTOS", "ARCH", "ICONOS", "reconstruye", "Manuales"}) {
        files::makeFolder(files::resolve(path, name));
        if (folder.has(name))
            files::copyFolder(folder.path(name), files::resolve(path, name));
    }
}

// Works on the folder that copyToYearFolder filled, and only once on each copy: a second pass
// would move students up another course. After a failure the files have to be copied again first.
void startYear(Run& newYear, const QString& closedYear, Progress& progress)
{
    DataFolder& folder = newYear.folder;
    carryStudentsOver(newYear, closedYear, progress);

    FolioCounters folios = FolioCounters::load(folder.path());
    // Only this counter starts over; the others keep the values just loaded. The scratch folder,
    // where there is one, gets the same counters.
    folios.fol1 = 1;
    folios.save(folder.path());
    if (!newYear.scratchFolder.isEmpty())
        folios.save(newYear.scratchFolder);

    progress.announce("encerando bases");
    changeAlone(folder, packedTables, &Table::pack);
    changeAlone(folder, emptiedTables, &Table::zap);
    for (const Period period : partialsAndExams)
        folder.openOrCreate(tables::history(period));
    // Comes after packing and zapping, which change the record numbers that indexes point to.
    writeIndexes(folder);
    // Last of all, since without the marker the folder counts as a finished year.
    files::remove(folder.path(unfinishedClosingFile));
}

QString shortcutFolder()
{
    return files::resolve(desktopFolder(), "TAVORIN");
}

void writeYearShortcut(const Run& run)
{
    // With a section "MATUTINA" and the year 2015 the text is "G_MAT2015" before plainName goes
    // over it.
    const QString name =
        files::plainName("G_" + run.settings[it::seccion].left(3) + run.settings[it::anolec]);
    files::makeFolder(shortcutFolder());
    writeShortcut(files::resolve(shortcutFolder(), name + ".desktop"), name, run.folder.path(),
                  run.folder.path("iconos/escudo.png"));
}

} // namespace tavorin
