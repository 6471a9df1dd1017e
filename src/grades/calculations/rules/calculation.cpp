#include "grades/calculations/rules/calculation.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/grade_records.h"

#include <algorithm>

namespace tavorin {

std::vector<Record> those(Subjects subjects, const Condition& where)
{
    std::vector<Record> chosen;
    chosen.reserve(subjects.size());
    std::ranges::copy_if(subjects, std::back_inserter(chosen), std::cref(where));
    return chosen;
}

SubjectsByStudent::SubjectsByStudent(const Table& grades, const View& owners, const Condition& where)
{
    for (const Record& owner : owners)
        subjects_.insert(owner[estno::num_mat], {});
    const Condition owned = [&](const Record& subject) {
        return subjects_.contains(subject[mates::num_mat]);
    };
    for (const Record& subject : View{grades, where && owned, {mates::cod_mat}})
        subjects_[subject[mates::num_mat]].push_back(subject);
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

View enrolledByCode(DataFolder& folder, const Condition& where)
{
    return folder.select(tables::G_ESTNO, enrolled() && where, {estno::num_mat});
}

} // namespace tavorin
