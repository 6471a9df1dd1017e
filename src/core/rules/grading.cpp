/*
 * Works out averages, quimestre and year grades, behaviour letters and a subject's standing from
 * marks in whole hundredths. Most overloads that take a record only fetch its fields and pass them
 * to the overload for plain marks. A mark that is missing gives a missing grade, or nothing where
 * the result is optional. Since each division cuts, the order of multiplying and dividing is part
 * of a formula.
 */
#include "core/rules/grading.h"

#include "core/rules/tables/grade_records.h"

#include <algorithm>

namespace tavorin {

namespace {

constexpr int partialsShare = 80;
constexpr int examShare = 20;

// Marks of 8, 8, 0, 0 and 8 with a count of 3 give 24 / 3 = 8. A mark in the third or fourth place
// would be added too, while the divisor stays 3.
Grade sumOverOwnCount(const Components& components, int componentCount)
{
    return sum(components) / (componentCount > 0 ? componentCount : 5);
}

} // namespace

Components componentsOf(const Record& subject, Period period)
{
    return componentsOf(subject, componentFieldsOf(period));
}

ComponentFields componentFieldsOf(Period period)
{
    ComponentFields fields;
    int number = 0;
    // Components are numbered from 1, so the number goes up before the lookup. The array keeps
    // addresses, so the fields must outlive it.
    for (const GradeField*& field : fields)
        field = &mates::component(period, ++number);
    return fields;
}

Components componentsOf(const Record& subject, const ComponentFields& fields)
{
    Components components;
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i] = subject[*fields[i]];
    return components;
}

Partials partialsOf(const Record& subject, Quimestre quimestre)
{
    const auto [first, second, third] = partialsOf(quimestre);
    return {subject[mates::partial(first)], subject[mates::partial(second)], subject[mates::partial(third)]};
}

Grade partialAverage(const Components& components, int componentCount)
{
    // Places 0, 1 and 4 are the components that usesComponent numbers 1, 2 and 5. The array has a
    // name because the span below only points at it.
    const std::array three{components[0], components[1], components[4]};
    const auto used = componentCount == 3 ? std::span<const Grade>{three} : components;
    return anyMissing(used) ? Grade{} : mean(used);
}

Grade partialAverage(const Record& subject, Period period)
{
    return partialAverage(componentsOf(subject, period), subject[mates::componentCount(period.quimestre)]);
}

std::optional<Grade> compositePartialAverage(const Components& components, int componentCount)
{
    if (anyMissing({components[0], components[1], components[4]}))
        return std::nullopt;
    return sumOverOwnCount(components, componentCount);
}

std::optional<Grade> compositePartialAverageOfClass(const Components& components, int componentCount)
{
    if (anyMissing({components[0], components[1]}))
        return std::nullopt;
    return sumOverOwnCount(components, componentCount);
}

Grade quimestreGrade(const Partials& partials, Grade exam)
{
    if (anyMissing(partials) || exam.missing())
        return {};
    // With 7, 8, 8 and an exam of 9: 2300 / 3 is cut to 766, 80 % of that to 612, and 180 for the
    // exam makes 792.
    return mean(partials).percent(partialsShare) + exam.percent(examShare);
}

Grade quimestreGrade(const Record& subject, Quimestre quimestre)
{
    return quimestreGrade(partialsOf(subject, quimestre), subject[mates::exam(quimestre)]);
}

Grade quimestreGradeCutOnce(const Partials& partials, Grade exam)
{
    if (anyMissing(partials) || exam.missing())
        return {};
    // The same marks here: 80 % of 2300 is 1840, a third of it is cut to 613, and 180 makes 793.
    // Dividing first would lose the extra hundredth.
    return sum(partials).percent(partialsShare) / 3 + exam.percent(examShare);
}

Grade quimestreGradeCutOnce(const Record& subject, Quimestre quimestre)
{
    return quimestreGradeCutOnce(partialsOf(subject, quimestre), subject[mates::exam(quimestre)]);
}

std::optional<Grade> YearGrades::recoveredBy(Grade recupera) const
{
    const auto [lower, higher] = std::minmax(first, second);
    // For grades of 6 and 8, a mark of 7 gives (7 + 8) / 2 = 7.50, and a mark of 6 gives nothing.
    // A missing grade is 0, so it is the lower one and gets replaced.
    if (recupera.missing() || recupera <= lower)
        return std::nullopt;
    return YearGrades{recupera, higher}.mean();
}

YearGrades yearGradesOf(const Record& subject)
{
    return {subject[mates::nota1], subject[mates::nota2]};
}

Grade gradeAfterRecuperacion(const Record& subject)
{
    return gradeAfterRecuperacion(subject, yearGradesOf(subject));
}

Grade gradeAfterRecuperacion(const Record& subject, const YearGrades& year)
{
    // The fallback is pro_not as stored, even if the grades in year would now give another mean.
    return year.recoveredBy(subject[mates::recupera]).value_or(subject[mates::pro_not]);
}

bool isBehaviourLetter(const QString& text)
{
    return text.size() == 1 && text[0] >= u'A' && text[0] <= u'E';
}

QString letterOfCriteria(const std::array<QString, 3>& criteria)
{
    int codes = 0;
    for (const QString& criterion : criteria) {
        if (criterion.trimmed().isEmpty())
            return {};
        codes += criterion[0].unicode();
    }
    // Adding 1 before the cut rounds to the nearest letter: A, B, B is (197 + 1) / 3 = 66, a B; A,
    // A, B is (196 + 1) / 3 = 65, an A.
    return QChar{(codes + 1) / 3};
}

QString letterOfCriteria(const Record& subject, Period period)
{
    const auto criterion = [&](int number) { return subject[mates::criterion(period, number)]; };
    return letterOfCriteria({criterion(1), criterion(2), criterion(3)});
}

QString standingOf(const Record& subject)
{
    using namespace mates;
    if (isComponentSubject(subject) || isQualitativeSubject(subject))
        return {};
    // The order of the tests decides: a passing final grade comes before the stored state and the
    // exam marks.
    if (subject[pro_def].passing())
        return "Aprobada";
    using enum SupplementaryState;
    const Code<SupplementaryState> state = subject[suple_n];
    if (state == GradesMissing)
        return "Faltan notas";
    // Must come before the Remedial test, or a subject whose remedial exam did not lead to a pass
    // would still be shown as waiting for it.
    if (subject[remedial].entered() || subject[gracia].entered())
        return "No aprobada";
    // A supletorio mark without a passing final grade moves the subject on to remedial, even while
    // its state is still Supletorio.
    if (state == Remedial || subject[suple].entered())
        return "Remedial";
    return state == Supletorio ? "Supletorio" : "";
}

bool isCompositeSubject(const Record& subject)
{
    return subject.holds(mates::subg, SubjectGroup::Composite);
}

bool isComponentSubject(const Record& subject)
{
    return subject.holds(mates::subg, SubjectGroup::Component);
}

bool isQualitativeSubject(const Record& subject)
{
    return subject.holds(mates::cuan, YesNoLetter::Yes);
}

bool isCountedSubject(const Record& subject)
{
    return !isQualitativeSubject(subject) && !isComponentSubject(subject);
}

} // namespace tavorin
