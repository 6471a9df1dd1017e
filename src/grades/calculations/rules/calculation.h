#pragma once

#include "platform/base/progress.h"
#include "platform/tables/data_folder.h"

#include <QHash>
#include <QSet>

#include <span>

namespace tavorin {

// What a batch works on, and whom it tells.
struct Calculation {
    DataFolder& folder;
    Progress& progress;
    std::function<void(const QString& cod_mat)> reportBadComposite = [](const QString&) {};
    std::function<void(const QString& num_mat)> reportNoAverage = [](const QString&) {};
};

// Grade records of one student, in the order of their subject codes.
using Subjects = std::span<const Record>;

std::vector<Record> those(Subjects subjects, const Condition& where);

// Records, each with the stored bytes of its subject code.
using CodedRecords = std::vector<std::pair<std::string, Record>>;

// As texts padded with blanks to one width compare.
bool paddedLess(std::string_view a, std::string_view b);

// Puts them in the order of their codes as a view in that order would: equal codes keep their order.
void sortByCode(CodedRecords& records);

// The records of a grade table, grouped in one pass for everyone whose code `owners` hold.
class SubjectsByStudent {
public:
    SubjectsByStudent(const Table& grades, const View& owners, const Condition& where = {});
    SubjectsByStudent(const Table& grades, const QSet<QString>& owners, const Condition& where = {});
    // From records already gathered in stored order, by their owners' codes.
    explicit SubjectsByStudent(QHash<QString, CodedRecords> owned);

    Subjects of(const Record& owner) const;

private:
    QHash<QString, std::vector<Record>> subjects_;
};

// What the wait window says of the record that a batch has reached.
using RecordLabel = std::function<QString(const Record&)>;

RecordLabel studentCodeAfter(const QString& prefix = {});

// One pass of a batch. Its writes reach the disk together when it ends, also when the user stops it.
void forEachRecord(Progress& progress, const View& records, const std::function<void(const Record&)>& visit,
                   const RecordLabel& label = studentCodeAfter());

// The same for visits that each write only their own record and read nothing that another visit
// writes: they go in stored order, which reads the table once from start to end, while the wait
// window goes through the records in the order `shown`, and `reached` hears of each row there. Stopped,
// the batch keeps the visits of the rows that the window had passed, as forEachRecord does. Those that
// `visitedAhead` tells were visited already, in a batch that this one joins, are not visited again but
// are dropped all the same when the window had not passed them.
void forEachRecordInStoredOrder(Progress& progress, const Table& table, const std::vector<Record>& shown,
                                const std::function<void(const Record&)>& visit, const RecordLabel& label,
                                const std::function<void(int row)>& reached,
                                const std::function<bool(const Record&)>& visitedAhead = {});

// A pass over students that may write into their grade records too.
void forEachStudent(const Calculation& calculation, const View& students,
                    const std::function<void(const Record& student, Subjects subjects)>& visit,
                    const RecordLabel& label = studentCodeAfter());

// A pass over the records of a table that are not deleted, for visits that each write only their own
// record, in stored order: it reads the table once, where a view would read it once to list the
// records and once more to visit them. Its writes reach the disk together when it ends, also when the
// user stops it. The wait window counts the deleted records too.
void forEachStoredRecord(Progress& progress, const Table& table,
                         const std::function<void(const Record&)>& visit,
                         const RecordLabel& label = studentCodeAfter());

View enrolledByCode(DataFolder& folder, const Condition& where);

} // namespace tavorin
