#include "grades/calculations/rules/calculation.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/grade_records.h"
#include "platform/tables/code_page.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace tavorin {

bool paddedLess(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    if (const int order = a.substr(0, common).compare(b.substr(0, common)); order != 0)
        return order < 0;
    for (std::size_t i = common; i < std::max(a.size(), b.size()); ++i) {
        const unsigned char left = i < a.size() ? a[i] : ' ';
        const unsigned char right = i < b.size() ? b[i] : ' ';
        if (left != right)
            return left < right;
    }
    return false;
}

std::vector<Record> those(Subjects subjects, const Condition& where)
{
    std::vector<Record> chosen;
    chosen.reserve(subjects.size());
    std::ranges::copy_if(subjects, std::back_inserter(chosen), std::cref(where));
    return chosen;
}

namespace {

// The records that are not deleted, in stored order, until `visit` answers false. A pass so reads the
// table once from start to end, where a view reads it once to list the records and again to give them.
// Its callers take in what other desktops wrote first, as a view does when it is built, and before a
// batch holds the table still.
template <class Visit>
void inStoredOrder(const Table& table, const Visit& visit)
{
    const int count = table.recordCount();
    for (int number = 1; number <= count; ++number)
        if (const Record record = table.record(number); !record.isDeleted() && !visit(record, number, count))
            return;
}

// Read in stored order, so that the owners' table is read once from start to end.
QSet<QString> codesOf(const View& owners)
{
    std::vector<Record> records = owners.records();
    std::ranges::sort(records, {}, &Record::number);
    QSet<QString> codes;
    codes.reserve(static_cast<qsizetype>(records.size()));
    for (const Record& owner : records)
        codes.insert(owner[estno::num_mat]);
    return codes;
}

} // namespace

SubjectsByStudent::SubjectsByStudent(const Table& grades, const View& owners, const Condition& where)
    : SubjectsByStudent{grades, codesOf(owners), where}
{}

// Records stored in the order of their codes, as a student's usually are, stay as they are.
void sortByCode(CodedRecords& records)
{
    const auto byCode = [](const auto& a, const auto& b) { return paddedLess(a.first, b.first); };
    if (!std::ranges::is_sorted(records, byCode))
        std::ranges::stable_sort(records, byCode);
}

namespace {

// Each record's owner is read once, and found by its stored bytes: each text that the code page
// gives stands for bytes of its own, and an owner's code that the code page cannot hold is nobody's.
// A student's records mostly lie together, so that the owner of the record before is tried first.
QHash<QString, CodedRecords> gather(const Table& grades, const QSet<QString>& owners, const Condition& where)
{
    struct Owned {
        QString code;
        CodedRecords records;
    };
    std::unordered_map<std::string, Owned> stored;
    stored.reserve(static_cast<std::size_t>(owners.size()));
    for (const QString& owner : owners)
        if (std::string bytes = code_page::encode(owner); code_page::decode(bytes) == owner)
            stored.emplace(std::move(bytes), Owned{owner, {}});
    std::optional<std::string> before;
    Owned* owned = nullptr;
    grades.refresh();
    inStoredOrder(grades, [&](const Record& subject, int, int) {
        if (!where(subject))
            return true;
        if (std::string owner = subject.storedText(mates::num_mat); owner != before) {
            const auto found = stored.find(owner);
            owned = found == stored.end() ? nullptr : &found->second;
            before = std::move(owner);
        }
        if (owned)
            owned->records.emplace_back(subject.storedText(mates::cod_mat), subject);
        return true;
    });
    QHash<QString, CodedRecords> coded;
    for (auto& [_, owner] : stored)
        if (!owner.records.empty())
            coded.emplace(std::move(owner.code), std::move(owner.records));
    return coded;
}

} // namespace

SubjectsByStudent::SubjectsByStudent(const Table& grades, const QSet<QString>& owners, const Condition& where)
    : SubjectsByStudent{gather(grades, owners, where)}
{}

// Each student's records go in the order of their codes, as a view in that order would give them.
SubjectsByStudent::SubjectsByStudent(QHash<QString, CodedRecords> owned)
{
    subjects_.reserve(owned.size());
    for (auto [code, found] = std::pair{owned.begin(), owned.end()}; code != found; ++code) {
        sortByCode(*code);
        std::vector<Record>& records = subjects_[code.key()];
        records.reserve(code->size());
        for (auto& [_, record] : *code)
            records.push_back(std::move(record));
    }
}

Subjects SubjectsByStudent::of(const Record& owner) const
{
    const auto found = subjects_.find(owner[estno::num_mat]);
    return found == subjects_.end() ? Subjects{} : *found;
}

RecordLabel studentCodeAfter(const QString& prefix)
{
    return [prefix](const Record& record) -> QString { return prefix + record[estno::num_mat]; };
}

void forEachRecord(Progress& progress, const View& records, const std::function<void(const Record&)>& visit,
                   const RecordLabel& label)
{
    WriteBatch writes{records.table()};
    const int total = records.size();
    int done = 0;
    for (const Record& record : records) {
        if (!progress.step(done++, total, [&] { return label(record); }))
            break;
        visit(record);
    }
    writes.commit();
}

void forEachRecordInStoredOrder(Progress& progress, const Table& table, const std::vector<Record>& shown,
                                const std::function<void(const Record&)>& visit, const RecordLabel& label,
                                const std::function<void(int row)>& reached,
                                const std::function<bool(const Record&)>& visitedAhead)
{
    WriteBatch writes{table};
    const auto byNumber = [](const Record& a, const Record& b) { return a.number() < b.number(); };
    const auto isAhead = [&](const Record& record) { return visitedAhead && visitedAhead(record); };
    std::vector<Record> stored = shown;
    std::ranges::sort(stored, byNumber);
    const int total = static_cast<int>(shown.size());
    int done = 0;
    for (; done < total; ++done) {
        if (!progress.step(done, total, [&] { return label(shown[done]); }))
            break;
        reached(done);
        if (!isAhead(stored[done]))
            visit(stored[done]);
    }
    if (done < total) {
        std::vector<Record> passed{shown.begin(), shown.begin() + done};
        std::ranges::sort(passed, byNumber);
        // Still in stored order: those visited ahead come after the ones visited in turn.
        std::vector<Record> visited{stored.begin(), stored.begin() + done};
        std::ranges::copy_if(stored.begin() + done, stored.end(), std::back_inserter(visited), isAhead);
        std::vector<Record> extra, missing;
        std::ranges::set_difference(visited, passed, std::back_inserter(extra), byNumber);
        std::ranges::set_difference(passed, visited, std::back_inserter(missing), byNumber);
        for (const Record& record : extra)
            writes.drop(record);
        for (const Record& record : missing)
            visit(record);
    }
    writes.commit();
}

void forEachStudent(const Calculation& calculation, const View& students,
                    const std::function<void(const Record&, Subjects)>& visit, const RecordLabel& label)
{
    const Table grades = calculation.folder.open(tables::G_MATES);
    const SubjectsByStudent subjects{grades, students};
    WriteBatch writes{grades};
    forEachRecord(
        calculation.progress, students, [&](const Record& student) { visit(student, subjects.of(student)); },
        label);
    writes.commit();
}

void forEachStoredRecord(Progress& progress, const Table& table,
                         const std::function<void(const Record&)>& visit, const RecordLabel& label)
{
    table.refresh();
    WriteBatch writes{table};
    inStoredOrder(table, [&](const Record& record, int number, int count) {
        if (!progress.step(number - 1, count, [&] { return label(record); }))
            return false;
        visit(record);
        return true;
    });
    writes.commit();
}

View enrolledByCode(DataFolder& folder, const Condition& where)
{
    return folder.select(tables::G_ESTNO, enrolled() && where, {estno::num_mat});
}

} // namespace tavorin
