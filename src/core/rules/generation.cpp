#include "core/rules/generation.h"

#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/grade_record.h"
#include "core/rules/indexes.h"
#include "core/rules/subject_code.h"
#include "core/rules/tables/grade_records.h"

#include <QHash>

namespace tavorin {
namespace {

// What tells the two tables of grade records apart.
struct Kind {
    Schema schema;
    Condition students;
    void (*describe)(const Record& record, const Record& student, const Record& subject);
};

bool isOfInitialLevel(const Record& student)
{
    return hasInitialRecords(student[estno::curso]);
}

struct Subject {
    QString code;
    Record record;
};

// By the symbol of their course and specialty.
using Curriculum = QHash<QString, std::vector<Subject>>;

Curriculum curriculumOf(DataFolder& folder)
{
    Curriculum curriculum;
    for (const Record subject : folder.select(tables::G_MATER, {}, {mater::cod_mat}))
        curriculum[symbolOfSubject(subject[mater::cod_mat])].push_back({subject[mater::cod_mat], subject});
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

// One table on its way through the generation. An empty record that is still called for stays where
// it is: another desktop may be typing into it.
class Generation {
public:
    Generation(DataFolder& folder, Table table, Kind kind)
        : folder_{folder}, kind_{std::move(kind)}, table_{std::move(table)}, entered_{
                                                                                 enteredFields(kind_, table_)}
    {}

    void fill(const Curriculum& curriculum, Progress& progress);
    bool cleanUp(); // false when the table could not be packed
    void updateIndexes() const;

private:
    using RecordKey = std::pair<QString, QString>;

    bool stillEmpty(const Record& record) const;
    void readKeys();
    void markUnusedEmptyRecords() const;
    void provide(const Record& student, const std::vector<Subject>& subjects);

    DataFolder& folder_;
    Kind kind_;
    Table table_;
    Fields entered_;
    QHash<RecordKey, int> numbers_;
    std::vector<bool> unused_; // by the number of a record that was there at the start
    bool keysChanged_ = false;
};

bool Generation::stillEmpty(const Record& record) const
{
    return std::ranges::all_of(entered_, [&](const AnyField& field) { return record.isBlank(field); });
}

void Generation::readKeys()
{
    numbers_.reserve(table_.recordCount());
    unused_.assign(table_.recordCount() + 1, false);
    for (const Record record : View{table_}) {
        unused_[record.number()] = true;
        // Of two records with one key, the one that holds marks counts.
        int& number = numbers_[{record[mates::cod_mat], record[mates::num_mat]}];
        if (number == 0 || stillEmpty(table_.record(number)))
            number = record.number();
    }
}

void Generation::provide(const Record& student, const std::vector<Subject>& subjects)
{
    const QString num_mat = student[estno::num_mat];
    for (const Subject& subject : subjects) {
        const auto update = [&](const Record& record) {
            kind_.describe(record, student, subject.record);
            if (table_.has(mates::gracia_n) && !record.isBlank(mates::gracia_n) && stillEmpty(record))
                record.set(mates::gracia_n, "");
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

void Generation::fill(const Curriculum& curriculum, Progress& progress)
{
    const View students = folder_.select(tables::G_ESTNO, kind_.students, {estno::num_mat});

    // Under the lock, two desktops cannot both find a key missing.
    const TableLock lock{table_};
    WriteBatch batch{table_};
    readKeys();
    int done = 0;
    for (const Record student : students) {
        progress.step(done++, students.size(), [&] { return "Procesando: " + student[estno::num_mat]; });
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

void resetYearResults(const Table& students)
{
    WriteBatch batch{students};
    for (const Record student : View{students, enrolled()}) {
        for (const GradeField& average : {estno::aprov, estno::aprov1q, estno::aprov2q, estno::aprov_q})
            student.set(average, {});
        for (const TextField& exam : {estno::recup, estno::suple, estno::remed, estno::graci})
            student.set(exam, "");
        student.set(estno::ap_re, Result::NotCalculated);
    }
    batch.commit();
}

} // namespace

CleanUp generateGradeRecords(DataFolder& folder, Progress& progress)
{
    const Table students = folder.open(tables::G_ESTNO);
    const Curriculum curriculum = curriculumOf(folder);
    // Only the initial-level table is made on demand: without the other, the folder is damaged.
    Generation grades{
        folder, folder.open(tables::G_MATES), {tables::G_MATES, enrolled(), describeGradeRecord}};
    Generation initial{folder,
                       folder.openOrCreate(tables::G_INICIAL),
                       {tables::G_INICIAL, enrolled() && isOfInitialLevel, describeInitialRecord}};

    resetYearResults(students);
    initial.fill(curriculum, progress);
    grades.fill(curriculum, progress);

    const bool complete = grades.cleanUp() && initial.cleanUp();
    grades.updateIndexes();
    initial.updateIndexes();
    writeMissingIndexes(folder);
    return complete ? CleanUp::Complete : CleanUp::OthersWorking;
}

} // namespace tavorin
