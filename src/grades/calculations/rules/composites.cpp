#include "grades/calculations/rules/composites.h"

#include "core/rules/grading.h"
#include "core/rules/subject_code.h"
#include "core/rules/tables/grade_records.h"
#include "platform/base/error.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_set>

namespace tavorin {

namespace {

// A component with its code as stored, which lives as long as the pass.
struct Part {
    std::string_view code;
    Record record;
};

class Composite {
public:
    // Where `marksReadAsSet`, the marks that the batch sets are not read again.
    Composite(Record record, std::vector<Part> parts, bool marksReadAsSet)
        : record_{std::move(record)}, parts_{std::move(parts)}, marksReadAsSet_{marksReadAsSet}
    {}

    // The two differ in four ways. The school-wide batch takes only the parts that share the first
    // one's letter, carries their partial averages in the first quimestre alone, waits for the
    // evaluation mark, and lets any supletorio mark pass the subject.
    void calculateForSchool(Quimestre quimestre)
    {
        keepPartsOfFirstLetter();
        grade(quimestre, compositePartialAverage, quimestre == Quimestre::First, gatherMarks(quimestre));
        if (quimestre == Quimestre::Second && needsSupplementaryExam() && total(mates::suple).entered())
            record_.set(mates::suple, passMark);
    }

    void calculateForClass()
    {
        for (const Quimestre quimestre : quimestres) {
            grade(quimestre, compositePartialAverageOfClass, true, gatherMarks(quimestre));
        }
        if (needsSupplementaryExam())
            passFirstExamThatAddsUp();
    }

private:
    template <class T>
    T total(const Field<T>& field) const
    {
        T result{};
        for (const Part& part : parts_)
            result += part.record[field];
        return result;
    }

    bool isMeanOfParts() const { return meanOfParts_; }

    void keepPartsOfFirstLetter()
    {
        // The code page gives each byte a character of its own: stored letters compare as the text.
        const auto stem = [](const Part& part) { return part.code.substr(0, 6); };
        if (!parts_.empty())
            std::erase_if(parts_,
                          [&, first = stem(parts_[0])](const Part& part) { return stem(part) != first; });
    }

    // What the sum of the parts' marks is divided by.
    int divisor() const { return isMeanOfParts() ? std::max(static_cast<int>(parts_.size()), 1) : 1; }

    // The marks of a quimestre, as they were set.
    struct Marks {
        std::array<Components, 3> components; // by partial
        Grade exam;
    };

    Marks gatherMarks(Quimestre quimestre) const
    {
        const auto combine = [this, by = divisor()](const GradeField& field) {
            const Grade mark = total(field) / by;
            record_.set(field, mark);
            return mark;
        };
        Marks set;
        auto components = set.components.begin();
        for (const Period period : partialsOf(quimestre)) {
            const TextField& letter = mates::behaviour(period);
            record_.set(letter, parts_.empty() ? QString{} : parts_[0].record[letter]);
            record_.set(mates::justified(period), total(mates::justified(period)));
            record_.set(mates::unjustified(period), total(mates::unjustified(period)));
            int number = 0;
            for (Grade& component : *components++)
                component = combine(mates::component(period, ++number));
        }
        set.exam = combine(mates::exam(quimestre));
        return set;
    }

    using PartialAverage = std::optional<Grade> (*)(const Components&, int componentCount);

    // A mean of parts may carry the mean of their partial averages, which stands for a partial whose
    // own average cannot be worked out. Each partial is set once, to what it ends with.
    void grade(Quimestre quimestre, PartialAverage partialAverage, bool carriesPartials,
               const Marks& set) const
    {
        const std::array periods = partialsOf(quimestre);
        std::array<std::optional<Grade>, periods.size()> partials;
        if (carriesPartials && isMeanOfParts())
            for (std::size_t at = 0; at < periods.size(); ++at)
                partials[at] = total(mates::partial(periods[at])) / divisor();
        const int count = record_[mates::componentCount(quimestre)];
        for (std::size_t at = 0; at < periods.size(); ++at) {
            const Components components =
                marksReadAsSet_ ? set.components[at] : componentsOf(record_, periods[at]);
            if (const std::optional average = partialAverage(components, count))
                partials[at] = average;
            if (partials[at])
                record_.set(mates::partial(periods[at]), *partials[at]);
        }
        if (!marksReadAsSet_)
            return record_.set(mates::quimestreGrade(quimestre), quimestreGradeCutOnce(record_, quimestre));
        Partials held;
        for (std::size_t at = 0; at < periods.size(); ++at)
            held[at] = partials[at] ? *partials[at] : record_[mates::partial(periods[at])];
        record_.set(mates::quimestreGrade(quimestre), quimestreGradeCutOnce(held, set.exam));
    }

    bool needsSupplementaryExam() const
    {
        const YearGrades year = yearGradesOf(record_);
        return year.second.entered() && !year.mean().passing();
    }

    void passFirstExamThatAddsUp() const
    {
        for (const GradeField& exam : {mates::suple, mates::remedial, mates::gracia})
            if (total(exam).passing())
                return record_.set(exam, passMark);
    }

    Record record_;
    std::vector<Part> parts_;
    bool marksReadAsSet_;
    bool meanOfParts_ = record_[mates::pr_su] == YesNoLetter::Yes; // the batch writes no `pr_su`
};

// The composites visited while the table is read, each as soon as its student's components are all
// known, so that the visit finds the records still at hand instead of reading the table again.
class VisitsAhead {
public:
    VisitsAhead(WriteBatch& writes, const std::function<void(Composite)>& visit, int recordCount,
                bool marksReadAsSet)
        : writes_{writes}, visit_{visit},
          visited_(static_cast<std::size_t>(recordCount) + 1), marksReadAsSet_{marksReadAsSet}
    {}

    // A visit that fails is undone and left for its turn, which fails the same way, after the same
    // steps of the wait window and the same reports.
    void visit(const Record& composite, std::vector<Part> parts)
    {
        try {
            visit_({composite, std::move(parts), marksReadAsSet_});
        } catch (const Error&) {
            writes_.drop(composite);
            return;
        }
        visited_[composite.number()] = true;
        visitedInOrder_.push_back(composite);
    }

    // For when the parts turn out to have been incomplete.
    void undo()
    {
        for (const Record& composite : visitedInOrder_) {
            writes_.drop(composite);
            visited_[composite.number()] = false;
        }
        visitedInOrder_.clear();
    }

    bool visited(const Record& composite) const { return visited_[composite.number()]; }

private:
    WriteBatch& writes_;
    const std::function<void(Composite)>& visit_;
    std::vector<bool> visited_; // by record number
    std::vector<Record> visitedInOrder_;
    bool marksReadAsSet_;
};

// The composites that `where` takes, in the order of their codes, and the components of each,
// found in one pass over the table in stored order. Codes are compared as stored: the code page
// gives each byte a character of its own.
class Composites {
public:
    // While the file holds its subjects student by student, each student's composites are visited
    // ahead once the next student's records begin. Should that student's records come again, those
    // visits are undone and all are left for their turn.
    Composites(const Table& grades, const Condition& where, VisitsAhead& ahead);

    std::vector<Record> inCodeOrder;
    std::vector<bool> isBad; // a component's code where a composite's belongs, by row

    bool isBadRecord(const Record& composite) const { return bad_[composite.number()]; }

    // The student's components whose codes begin with the composite's, in the order of their codes.
    std::vector<Part> partsOf(const Record& composite) const;

private:
    struct Component {
        std::string student;
        std::string code;
        Record record;
    };
    using Gathered = std::span<const Component>;

    // Of one student's components, in any order.
    static std::vector<Part> partsAmong(Gathered components, std::string_view code);

    std::vector<Component> components_; // by student, then in the order of their codes
    std::vector<bool> bad_;             // by record number
};

// Everything is read in this one pass, in stored order: a look at each record in the order of the
// codes would read the table a block at a time, out of order.
Composites::Composites(const Table& grades, const Condition& where, VisitsAhead& ahead)
{
    CodedRecords composites;
    bad_.resize(grades.recordCount() + 1);
    // The student whose records came last, where their components and composites begin, and those
    // whose records have all come, while no student's come in two places.
    std::optional<std::string> student;
    std::size_t studentsComponents = 0;
    std::size_t studentsComposites = 0;
    std::unordered_set<std::string> finished;
    bool byStudent = true;
    const auto finishStudent = [&] {
        if (!student || !byStudent)
            return;
        const Gathered theirs = Gathered{components_}.subspan(studentsComponents);
        for (std::size_t row = studentsComposites; row < composites.size(); ++row) {
            const auto& [code, composite] = composites[row];
            if (!bad_[composite.number()])
                ahead.visit(composite, partsAmong(theirs, code));
        }
        finished.insert(*std::move(student));
    };
    for (int number = 1; number <= grades.recordCount(); ++number) {
        const Record subject = grades.record(number);
        if (subject.isDeleted())
            continue;
        const bool isComponent = isComponentSubject(subject);
        if (!isComponent && !(isCompositeSubject(subject) && where(subject)))
            continue;
        std::string owner = subject.storedText(mates::num_mat);
        if (owner != student) {
            finishStudent();
            if (byStudent && finished.contains(owner)) {
                byStudent = false;
                ahead.undo();
            }
            student = owner;
            studentsComponents = components_.size();
            studentsComposites = composites.size();
        }
        if (isComponent) {
            components_.push_back({std::move(owner), subject.storedText(mates::cod_mat), subject});
        } else {
            composites.emplace_back(subject.storedText(mates::cod_mat), subject);
            bad_[number] = isComponentCode(subject[mates::cod_mat]);
        }
    }
    finishStudent();

    // In the order of their codes, those of equal codes in stored order, as sortByCode puts them.
    // The school's composites share a few codes, which are put in order instead of every record.
    const auto padded = [](std::string_view a, std::string_view b) { return paddedLess(a, b); };
    std::map<std::string_view, std::vector<Record>, decltype(padded)> byCode{padded};
    for (const auto& [code, composite] : composites)
        byCode[code].push_back(composite);
    inCodeOrder.reserve(composites.size());
    bool partsToFind = false;
    for (const auto& [_, those] : byCode) {
        for (const Record& composite : those) {
            inCodeOrder.push_back(composite);
            isBad.push_back(bad_[composite.number()]);
            partsToFind = partsToFind || !(isBad.back() || ahead.visited(composite));
        }
    }
    // The rest find their parts by student. Equal codes of a student keep their stored order, as a
    // view in the order of the codes has them. A file whose subjects were made student by student
    // holds them in that order already, which a look costs far less than a sort to find.
    const auto before = [](const Component& a, const Component& b) {
        if (const int order = a.student.compare(b.student); order != 0)
            return order < 0;
        return paddedLess(a.code, b.code);
    };
    if (partsToFind && !std::ranges::is_sorted(components_, before))
        std::ranges::stable_sort(components_, before);
}

std::vector<Part> Composites::partsAmong(Gathered components, std::string_view code)
{
    // Each goes after those of an equal code, which came before it.
    std::vector<Part> parts;
    for (const Component& part : components) {
        if (std::string_view{part.code}.substr(0, 5) == code)
            parts.insert(
                std::ranges::upper_bound(parts, std::string_view{part.code}, paddedLess, &Part::code),
                {part.code, part.record});
    }
    return parts;
}

std::vector<Part> Composites::partsOf(const Record& composite) const
{
    const std::string student = composite.storedText(mates::num_mat);
    const auto [first, last] = std::ranges::equal_range(components_, student, {}, &Component::student);
    return partsAmong({first, last}, composite.storedText(mates::cod_mat));
}

// Whether the marks that the batch sets read back as they were set: they do where the file keeps
// their hundredths, and are otherwise read back rounded.
bool keepsHundredths(const Table& grades)
{
    const auto keeps = [&](const GradeField& mark) {
        const AnyField* stored = grades.field(mark.title());
        return stored && stored->type == FieldType::Number && stored->decimals >= 2;
    };
    for (const Period period : allPartials) {
        if (!keeps(mates::partial(period)))
            return false;
        for (int number = 1; number <= 5; ++number)
            if (!keeps(mates::component(period, number)))
                return false;
    }
    return std::ranges::all_of(quimestres,
                               [&](Quimestre quimestre) { return keeps(mates::exam(quimestre)); });
}

void forEachComposite(const Calculation& calculation, const Condition& where, const QString& labelPrefix,
                      const std::function<void(Composite)>& visit)
{
    const Table grades = calculation.folder.open(tables::G_MATES);
    WriteBatch writes{grades};
    const bool marksReadAsSet = keepsHundredths(grades);
    VisitsAhead ahead{writes, visit, grades.recordCount(), marksReadAsSet};
    const Composites composites{grades, where, ahead};

    const auto calculate = [&](const Record& composite) {
        if (!composites.isBadRecord(composite))
            visit({composite, composites.partsOf(composite), marksReadAsSet});
    };
    const auto report = [&](int row) {
        if (composites.isBad[row])
            calculation.reportBadComposite(composites.inCodeOrder[row][mates::cod_mat]);
    };
    forEachRecordInStoredOrder(
        calculation.progress, grades, composites.inCodeOrder, calculate,
        [&](const Record& composite) -> QString {
            return labelPrefix + composite[mates::cod_mat] + u' ' + composite[mates::num_mat];
        },
        report, [&](const Record& composite) { return ahead.visited(composite); });
    writes.commit();
}

} // namespace

void calculateComposites(const Calculation& calculation, Quimestre quimestre, const QString& course)
{
    forEachComposite(calculation, course.trimmed().isEmpty() ? Condition{} : mates::curso == course, {},
                     [&](Composite composite) { composite.calculateForSchool(quimestre); });
}

void calculateCompositesOfClass(const Calculation& calculation, const Condition& inClass)
{
    forEachComposite(calculation, inClass, "SubGrupos: ", &Composite::calculateForClass);
}

} // namespace tavorin
