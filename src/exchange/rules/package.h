#pragma once

#include "core/rules/period.h"
#include "core/rules/run.h"
#include "core/rules/tables/staff.h"
#include "platform/base/os_file.h"
#include "platform/services/zip.h"
#include "platform/tables/key_seek.h"

#include <variant>

// What every teacher package shares, on its way out and on its way back. A package is a folder of
// files for one teacher and one period: a header table, a copy of the settings, the campuses, the
// class files and the sender file. The teacher's program fills the class files and sends it back.
namespace tavorin {

// The header table g_prof_tmp.dbf: the marked assignments, each with the package's period.
namespace prof_tmp {
inline constexpr IntField tr = nullable(IntField{"tr", 1});           // the quimestre, 1 or 2
inline constexpr IntField parcial = nullable(IntField{"parcial", 1}); // 1 to 3, or 4 for the exam
inline constexpr auto fileName = "g_prof_tmp.dbf";

// The grade layout; the initial levels have no course label and no group, and a shorter subject name.
Fields gradeFields();
Fields initialFields();
} // namespace prof_tmp

inline constexpr auto settingsCopyName = "g_instit.mem";
inline constexpr auto campusesCopyName = "g_exten.dbf";
inline constexpr auto senderFileName = "g_memo.mem";
inline constexpr auto zipLibraryName = "azip32.dll";

// "1er. Quimestre; 2do. Parcial", "2do. Quimestre; Examen"
QString periodText(Period period);

// Where the previous package of a period is kept on the drive: "G_Notas_1Q_2P.respaldo",
// "G_Notas_2Q.respaldo". An old package that names no period goes to "G_Notas.respaldo".
QString backupFolderName(const QString& packageFolder, std::optional<Period> period);

// The period of a header table's first row; nothing when it names none.
std::optional<Period> periodOf(const Table& header);

// The class file of an assignment: "001B1_03A", "001B1_03A1A" for a component, "001D1S03A" with a
// specialty. Nothing when a piece would lead the name out of its folder.
std::optional<QString> classFileName(const QString& cod_ext, const QString& cod_mat, const QString& letter);

// Which students a class file holds.
enum class Sexes { Todos = 1, Femenino, Masculino };
struct ClassChoice {
    QString cod_ext;
    QString curso;
    QString paral;
    QString grupo; // with a blank parallel: the group's students, of every parallel
    Sexes sexes = Sexes::Todos;
    bool withdrawnBySetting = true; // with "Todos", `it_reti` 1 brings in the withdrawn; else never

    // The class of a row of the header table: an assignment with a blank parallel is a group's.
    static ClassChoice ofAssignment(const Record& row, Sexes sexes);
};
std::vector<Record> classStudents(DataFolder& folder, const Settings& settings, const ClassChoice& choice);

// The students of the class, whatever their sex and whether withdrawn or not: of its campus, its course
// and its parallel, or its group where it has none, and enrolled this year.
Condition ofClass(const ClassChoice& choice);

// A student's record of a subject, sought through the table's index of that key: a package reads the
// records of its students, not the whole table.
class RecordsByKey {
public:
    RecordsByKey(DataFolder& folder, const Schema& schema);
    Record find(const QString& cod_mat, const QString& num_mat) const;

private:
    KeySeek seek_;
};

// The copy of the settings that travels: the institution's mail password stays at home.
void writeSettingsCopy(const Run& run, const QString& path);

// The sender file: the names of its variables begin with "em_". A drive package carries the user's
// mail account only when it is of the provider, so that the teacher's program can send it back.
struct SenderFile {
    std::optional<bool> em_falt;
    QString em_secr;
    QString em_prof;
    QString em_mail;
    QString em_pass;

    static SenderFile of(const Run& run, const QString& teacherAddress, bool mailed);
    void save(const QString& path) const;
};

// The files that a drive package carries for the teacher's program, when the school has put them in
// place. `missing` gets the names of those that are not there.
struct SupportFile {
    QString name;
    QString from; // its full path
};
std::vector<SupportFile> runTimeFiles(const Run& run, const QString& program);
QString crestFile(const Run& run);
QString zipLibraryFile(const Run& run);

// The steps of building a package, as the user is told of them.
enum class Tone { Plain, Stop, Question };
using Tell = std::function<void(const QString& text, Tone tone)>;

// A package folder on a drive. It is made when missing; when it holds an old package, which its
// `marker` file tells, that is first copied into the backup folder beside it, file by file. False,
// with the folder as it was, when the copy failed.
struct DriveFolder {
    QString root;   // of the drive
    QString folder; // "G_Notas"
    QString path() const;
};
bool backUpAndEmpty(const DriveFolder& drive, const QString& marker, const QString& backup, const Tell& tell);
std::optional<Period> oldPackagePeriod(const DriveFolder& drive); // of its header table, if it has one

// A package coming back.
struct ReturnedPackage {
    QString folder;
    QString zip; // the received zip that it was unpacked from, which is what the user knows of it

    QString path(const QString& name) const; // without regard to case
    bool has(const QString& name) const;
    // What the user chose: the folder, or the zip.
    QString origin() const;
    // A file of the package as the user is told of it: its path, or the zip and the file's name; with
    // no name, the package.
    QString shown(const QString& name) const;
};

// The teacher of a returned package, as the teachers' table knows him. The header table comes back
// from the teacher's machine like the class files: what it says of him is a claim, and his name is
// the table's.
struct PackageTeacher {
    QString cod_pro;
    QString nombres;
};

// The teacher whose code every row of a returned header carries, as its first row does; an empty
// header names nobody and merges nothing. Otherwise the refusal to show: the header names no code,
// several, or one that no teacher has, or, for a package of class files, not the class of each row.
std::variant<PackageTeacher, QString> packageTeacher(DataFolder& folder, const Table& header,
                                                     const QString& shownHeader, bool classFiles);

// The classes that a returned header may claim: a row is taken only where the teacher's load in the
// assignments table holds it now, with the same campus, subject code, parallel and, where the header
// has one, group; names, descriptions and the course label are copies and are not compared. A row
// whose class file an earlier row took is not taken again. An assignment removed since the package
// left is no longer of the load.
class HeaderClaims {
public:
    using Line = std::function<void(const QString&)>; // on the main window
    HeaderClaims(DataFolder& folder, const ReturnedPackage& package, const Table& header, Line line);
    // What `packageTeacher` refuses the header for, which then merges nothing.
    const std::optional<QString>& refusal() const { return refusal_; }
    // Whether the row's class file may be merged. When not, the main window says so, and the caller
    // counts it with the files left out.
    bool take(const Record& row, const std::optional<QString>& fileName);

private:
    struct Assignment {
        QString cod_ext;
        QString cod_mat;
        QString paral;
        QString grupo;
        bool operator==(const Assignment&) const = default;
    };
    Assignment of(const Record& row) const;

    Line line_;
    std::optional<QString> refusal_;
    bool grouped_ = false; // the header has the group letter
    std::vector<Assignment> load_;
    QStringList taken_; // the class files' names, case folded
};

// The section and the school year of a returned package must be ours. Its copy of the settings is read
// apart from ours, and one that names neither is refused too.
struct PackageRefusal {
    QString text;
    bool unreadable = false; // the copy itself
};
std::optional<PackageRefusal> sectionAndYearRefusal(const Settings& settings, const ReturnedPackage& package);

// What a returned zip may unpack to: the class files of a teacher's load are a few megabytes, and a
// teacher may zip back his program and its libraries with them. A backup is not bound by this.
inline constexpr ZipBounds returnedPackageBounds{.bytes = quint64{256} << 20, .entries = 1000};

// A returned zip, unpacked into a fresh folder of the user's scratch files that goes with this object.
// An archive past its bounds, or with an encrypted entry, is refused before anything is written.
class UnpackedZip {
public:
    // What to show before unpacking. The absence packages take a path with blanks.
    static std::optional<QString> refusal(const QString& zipPath, bool blanksAllowed = false);
    UnpackedZip(const Run& run, const QString& zipPath);
    const QString& folder() const { return place_.path(); }
    ReturnedPackage package() const { return {place_.path(), zip_}; }
    int files() const { return files_; }

private:
    QString zip_;
    StagingFolder place_;
    int files_ = 0;
};

// The columns of a returned file that a merge reads: each of its type, and none named twice.
struct ReturnedColumns {
    Fields required; // read on every row
    Fields optional; // read where the file has them
    Fields taken;    // kept as they came, of whatever type (the history's), but by one name each
};

// A class file that came back, opened as the merge reads it. Nothing when it cannot be read, lacks
// one of the columns that the merge must find, has a column that the merge reads of another type, or
// names twice, case ignored, a column that the merge reads or takes.
std::optional<Table> openReturnedFile(const QString& path, const ReturnedColumns& columns);

// Whether the letters and codes of a returned row can stand in the record as they came: only what the
// code page shows, and no more of it than the record's field holds. One with a bell, an escape or a
// byte that stands for nothing is not a letter, nor are two letters one; their row is left out.
bool lettersFit(const Record& row, const Table& into, const Fields& letters);
inline bool lettersFit(const Record& row, const Record& record, const Fields& letters)
{
    return lettersFit(row, record.table(), letters);
}

// The teacher's recommendation and plan are written over lines and may hold tabs: a line break or a
// tab stands in them as it came. Any other control character leaves the row out, as in a letter.
bool textsFit(const Record& row, const Table& into, const Fields& texts);

// The records that the rows of returned class files may change: each row its student's record of its
// subject, found by the row's own codes. A row changes only the class that its file was sent for: it
// must name the subject of the file's header row, and a student who is now, by the students' table, of
// that row's class. A grade record's copies of the campus and the parallel stay behind when a student
// is moved, so they tell nothing. Of each file, the first three rows that find no record are told in a
// box; each further one only gets its line on the main window, so that a file of two thousand
// strangers does not ask two thousand times. The caller counts every row that finds nothing.
class ReturnedRows {
public:
    ReturnedRows(Run& run, const Schema& records, const Tell& tell);
    // Before the rows of each file: the header row that it was sent for, and that row's class.
    void beginFile(const Record& header, const ClassChoice& ofTheClass);
    // Nothing, once `box` is told, where the row finds no record; nothing, untold, where it is not of
    // the class.
    Record recordOf(const Record& returned, const std::function<QString()>& box, Tone tone);
    // A row without the codes to look for its record is told in the same way.
    void tellUnknown(const Record& returned, const QString& box, Tone tone);

private:
    void unknown(const Record& returned, const std::function<QString()>& box, Tone tone);

    static constexpr int inBoxes = 3;
    const Run& run_;
    const Tell& tell_;
    RecordsByKey records_;
    KeySeek students_; // through the index of their codes, not read whole for each row
    QString cod_mat_;
    Condition ofTheClass_;
    int boxes_ = 0;
};

// The key of a returned row as the user is told of it, its subject seven wide: "B1 01  2026-0001".
QString keyShown(const Record& returned);

// The box of the supplementary and initial-level merges for a row that finds no record:
// "hay un error en : " and the row's key.
QString unknownRowBox(const Record& returned);

// The closing notice, with what was left out when there was something.
QString withSkipped(const QString& notice, int files, int rows);

} // namespace tavorin
