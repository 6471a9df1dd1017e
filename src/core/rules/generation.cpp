#include "core/rules/generation.h"

#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/grade_record.h"
#include "core/rules/indexes.h"
#include "core/rules/subject_code.h"
#include "core/rules/tables/grade_records.h"

#include <QHash>

#include <bit>
#include <cstring>

namespace tavorin {
namespace {

// What tells the two tables of grade records apart.
struct Kind {
    Schema schema;
    Condition students; // which of the enrolled ones have such records
    void (*describe)(const Record& record, const Record& student, const Record& subject);
};

bool isOfInitialLevel(const Record& student)
{
    return hasInitialRecords(student[estno::curso]);
}

struct Subject {
    std::string code; // as the file holds it
    Record record;
};

// By the symbol of their course and specialty.
using Curriculum = QHash<QString, std::vector<Subject>>;

Curriculum curriculumOf(DataFolder& folder)
{
    Curriculum curriculum;
    for (const Record subject : folder.select(tables::G_MATER, {}, {mater::cod_mat}))
        curriculum[symbolOfSubject(subject[mater::cod_mat])].push_back(
            {subject.storedText(mater::cod_mat), subject});
    return curriculum;
}

// Every field but the copies and the states that the calculations leave even without marks.
Fields enteredFields(const Kind& kind, const Table& table)
{
    Fields fields = kind.schema.fields();
    std::erase_if(fields, [&](const AnyField& field) {
        return !table.has(field) || isCopied(field) || field.key == mates::suple_n.key
               || field.key == mates::gracia_n.key;
    });
    return fields;
}

// The grade records by their subject and student. The records of a student form a group, found by
// his code, and a group is a list of subject codes in the order in which they came. The generation
// asks for a student's subjects in the order in which it made them, so each look-up begins where the
// last one in that group ended, and is then mostly the first step; a school's worth of keys takes a
// few bytes each, and stays near the records that were asked for last. The first eight bytes of a
// code are kept as a number, which is all of a usual code, so a step is mostly one comparison.
class RecordNumbers {
public:
    RecordNumbers(std::size_t codeWidth, std::size_t studentWidth, int expected)
        : codeWidth_{codeWidth}, studentWidth_{studentWidth}
    {
        entries_.reserve(static_cast<std::size_t>(std::max(expected, 0)));
        rests_.reserve(entries_.capacity() * restWidth());
        growSlots(std::bit_ceil(std::size_t{64}));
    }

    // Makes room at once for the groups of so many students.
    void expectStudents(int count)
    {
        const auto students = static_cast<std::size_t>(std::max(count, 0));
        groups_.reserve(students);
        students_.reserve(students * studentWidth_);
        if (2 * students > slots_.size())
            growSlots(std::bit_ceil(2 * students + 1));
    }

    // Zero for a key not there yet, which is then there.
    int& operator[](std::pair<std::string_view, std::string_view> key)
    {
        padded(code_, key.first, codeWidth_);
        padded(student_, key.second, studentWidth_);
        std::uint64_t first = 0;
        std::memcpy(&first, code_.data(), std::min(codeWidth_, sizeof first));
        const std::string_view rest = std::string_view{code_}.substr(std::min(codeWidth_, sizeof first));
        // The keys of one student mostly come one after another.
        if (groups_.empty() || student_ != lastStudent_) {
            lastGroup_ = groupOf(student_);
            lastStudent_ = student_;
        }
        Group& group = groups_[lastGroup_];
        int at = group.last < 0 ? group.head : entries_[group.last].next;
        for (int step = 0; step < group.size; ++step) {
            if (at < 0)
                at = group.head;
            if (entries_[at].first == first
                && rest == std::string_view{rests_.data() + std::size_t(at) * rest.size(), rest.size()}) {
                group.last = at;
                return entries_[at].number;
            }
            at = entries_[at].next;
        }
        const int added = static_cast<int>(entries_.size());
        entries_.push_back({first, 0, -1});
        rests_.append(rest);
        (group.tail < 0 ? group.head : entries_[group.tail].next) = added;
        group.tail = group.last = added;
        ++group.size;
        return entries_[added].number;
    }

private:
    struct Entry {
        std::uint64_t first; // the first bytes of the code
        int number;
        int next; // in its group; -1 at the end
    };
    struct Group {
        int head = -1;
        int tail = -1;
        int last = -1; // where the last look-up ended
        int size = 0;
    };

    static void padded(std::string& into, std::string_view text, std::size_t width)
    {
        const std::size_t taken = std::min(text.size(), width);
        into.resize(width);
        std::memcpy(into.data(), text.data(), taken);
        std::memset(into.data() + taken, ' ', width - taken);
    }

    std::size_t slotOf(std::string_view student) const
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = std::hash<std::string_view>{}(student)&mask;
        while (slots_[slot] != 0
               && std::string_view{students_.data() + (slots_[slot] - 1) * studentWidth_, studentWidth_}
                      != student)
            slot = (slot + 1) & mask;
        return slot;
    }

    std::size_t groupOf(std::string_view student)
    {
        const std::size_t slot = slotOf(student);
        if (slots_[slot] != 0)
            return slots_[slot] - 1;
        groups_.emplace_back();
        students_.append(student);
        slots_[slot] = groups_.size();
        if (2 * groups_.size() > slots_.size())
            growSlots(2 * slots_.size());
        return groups_.size() - 1;
    }

    void growSlots(std::size_t count)
    {
        slots_.assign(count, 0);
        for (std::size_t group = 0; group < groups_.size(); ++group)
            slots_[slotOf({students_.data() + group * studentWidth_, studentWidth_})] = group + 1;
    }

    std::size_t restWidth() const { return codeWidth_ - std::min(codeWidth_, sizeof(Entry::first)); }

    std::size_t codeWidth_;
    std::size_t studentWidth_;
    std::vector<Entry> entries_;
    std::string rests_; // the bytes of each entry's code past the first ones
    std::vector<Group> groups_;
    std::string students_;           // studentWidth_ bytes for each group
    std::vector<std::size_t> slots_; // an open hash table of the groups by student, counted from 1
    std::string code_;
    std::string student_;
    std::string lastStudent_; // and his group
    std::size_t lastGroup_ = 0;
};

const AnyField* storedAs(const Table& table, const AnyField& field)
{
    return table.field(QString::fromLatin1(field.name.data(), std::ssize(field.name)));
}

std::size_t widthIn(const Table& table, const TextField& field)
{
    const AnyField* stored = storedAs(table, field);
    return static_cast<std::size_t>(stored ? stored->width : field.width);
}

// One table on its way through the generation. An empty record that is still called for stays where
// it is: another desktop may be typing into it.
class Generation {
public:
    Generation(DataFolder& folder, Table table, Kind kind)
        : folder_{folder}, kind_{std::move(kind)}, table_{std::move(table)}, entered_{enteredFields(kind_,
                                                                                                    table_)},
          numbers_{widthIn(table_, mates::cod_mat), widthIn(table_, mates::num_mat), table_.recordCount()}
    {}

    void fill(const Table& students, const Curriculum& curriculum, Progress& progress);
    bool cleanUp(); // false when the table could not be packed
    void updateIndexes() const;

private:
    bool stillEmpty(const Record& record) const;
    void readKeys();
    void markUnusedEmptyRecords() const;
    void provide(const Record& student, const std::vector<Subject>& subjects);

    DataFolder& folder_;
    Kind kind_;
    Table table_;
    Fields entered_;
    RecordNumbers numbers_;
    std::vector<bool> unused_; // by the number of a record that was there at the start
    bool keysChanged_ = false;
};

bool Generation::stillEmpty(const Record& record) const
{
    return std::ranges::all_of(entered_, [&](const AnyField& field) { return record.isBlank(field); });
}

void Generation::readKeys()
{
    unused_.assign(table_.recordCount() + 1, false);
    // In stored order, deleted records apart.
    for (int each = 1; each <= table_.recordCount(); ++each) {
        const Record record = table_.record(each);
        if (record.isDeleted())
            continue;
        unused_[record.number()] = true;
        // Of two records with one key, the one that holds marks counts.
        int& number = numbers_[{record.storedText(mates::cod_mat), record.storedText(mates::num_mat)}];
        if (number == 0 || stillEmpty(table_.record(number)))
            number = record.number();
    }
}

void Generation::provide(const Record& student, const std::vector<Subject>& subjects)
{
    const std::string num_mat = student.storedText(estno::num_mat);
    for (const Subject& subject : subjects) {
        const auto update = [&](const Record& record) {
            kind_.describe(record, student, subject.record);
            if (table_.has(mates::gracia_n) && !record.isBlank(mates::gracia_n) && stillEmpty(record))
                record.set(mates::gracia_n, {});
        };

        int& number = numbers_[{subject.code, num_mat}];
        if (number == 0) {
            number = table_.append(update).number();
            keysChanged_ = true;
        } else {
            update(table_.record(number));
        }
        if (number < std::ssize(unused_))
            unused_[number] = false;
    }
}

void Generation::fill(const Table& enrolledNow, const Curriculum& curriculum, Progress& progress)
{
    const View students{enrolledNow, kind_.students, {estno::num_mat}};

    // Under the lock, two desktops cannot both find a key missing.
    const TableLock lock{table_};
    WriteBatch batch{table_};
    const int count = students.size();
    numbers_.expectStudents(count);
    readKeys();
    int done = 0;
    for (const Record student : students) {
        progress.step(done++, count, [&] { return "Procesando: " + student[estno::num_mat]; });
        const auto subjects = curriculum.find(specialtySymbol(student[estno::curso], student[estno::espec]));
        if (subjects != curriculum.end())
            provide(student, *subjects);
    }
    batch.commit();
}

void Generation::markUnusedEmptyRecords() const
{
    const TableLock lock{table_};
    WriteBatch batch{table_};
    for (int number = 1; number < std::ssize(unused_); ++number)
        if (unused_[number] && stillEmpty(table_.record(number)))
            table_.record(number).markDeleted();
    batch.commit();
}

bool Generation::cleanUp()
{
    markUnusedEmptyRecords();
    const Exclusive alone{table_};
    if (alone && table_.count() < table_.recordCount()) {
        table_.pack();
        keysChanged_ = true;
    }
    return static_cast<bool>(alone);
}

void Generation::updateIndexes() const
{
    if (keysChanged_)
        writeIndexes(folder_, kind_.schema);
}

// Sets the year's results back, and gives the enrolled students in stored order with the fields that
// grade records copy, which is all that the generation reads of them: both tables of grade records
// are made from this one read of the students' table.
Table resetYearResults(const Table& students)
{
    Fields copied;
    for (const AnyField& field : copiedStudentFields())
        if (const AnyField* stored = storedAs(students, field))
            copied.push_back(*stored);
    const Table enrolledNow = Table::inMemory(copied, students.name());

    WriteBatch batch{students};
    const Condition isEnrolled = enrolled();
    for (int number = 1; number <= students.recordCount(); ++number) {
        const Record student = students.record(number);
        if (student.isDeleted() || !isEnrolled(student))
            continue;
        for (const GradeField& average : {estno::aprov, estno::aprov1q, estno::aprov2q, estno::aprov_q})
            student.set(average, {});
        for (const CodeField<YesNoWord>& exam : {estno::recup, estno::suple, estno::remed, estno::graci})
            student.set(exam, {});
        student.set(estno::ap_re, Result::NotCalculated);
        enrolledNow.append([&](const Record& copy) { copy.copyFrom(student); });
    }
    batch.commit();
    return enrolledNow;
}

} // namespace

CleanUp generateGradeRecords(DataFolder& folder, Progress& progress)
{
    const Table students = folder.open(tables::G_ESTNO);
    const Curriculum curriculum = curriculumOf(folder);
    // Only the initial-level table is made on demand: without the other, the folder is damaged.
    Generation grades{folder, folder.open(tables::G_MATES), {tables::G_MATES, {}, describeGradeRecord}};
    Generation initial{folder,
                       folder.openOrCreate(tables::G_INICIAL),
                       {tables::G_INICIAL, isOfInitialLevel, describeInitialRecord}};

    const Table enrolledNow = resetYearResults(students);
    initial.fill(enrolledNow, curriculum, progress);
    grades.fill(enrolledNow, curriculum, progress);

    const bool complete = grades.cleanUp() && initial.cleanUp();
    grades.updateIndexes();
    initial.updateIndexes();
    writeMissingIndexes(folder);
    return complete ? CleanUp::Complete : CleanUp::OthersWorking;
}

} // namespace tavorin
