/*
 * Turns the codes of the initial levels into points and back, and derives from them the quimestre
 * results and the marks of the final report. InitialScale holds a trimmed copy of the settings'
 * codes, and each conversion rests on a code's place in that array. The class-wide calculations
 * share one loop that reports progress and writes record by record. Quimestre results have to be
 * calculated before the final marks, which read them.
 */
#include "grades/entry/rules/initial_levels.h"

#include "core/rules/grading.h"
#include "core/rules/settings.h"
#include "core/rules/tables/grade_records.h"

namespace tavorin {

namespace {

void forEachOf(const View& records, Progress& progress, const std::function<void(const Record&)>& visit)
{
    const int total = records.size();
    int done = 0;
    for (const Record record : records) {
        // The step is taken before the visit, so a record at which the user stops is left
        // untouched.
        if (!progress.step(done++, total, [&] { return record[inicial::num_mat]; }))
            return;
        visit(record);
    }
}

} // namespace

InitialScale InitialScale::of(const Settings& settings)
{
    InitialScale scale;
    for (std::size_t level = 0; level < scale.codes.size(); ++level)
        scale.codes[level] = settings[it::initialLevels[level].code].trimmed();
    return scale;
}

bool InitialScale::accepts(const QString& code) const
{
    return code.trimmed().isEmpty() || pointsOf(code) > 0;
}

QString InitialScale::accepted(const QString& code) const
{
    return accepts(code) ? code.trimmed() : QString{};
}

int InitialScale::pointsOf(const QString& code) const
{
    const QString trimmed = code.trimmed();
    // Blanks are turned away before the search, because an unused level is itself a blank in codes
    // and would otherwise match and earn points.
    if (trimmed.isEmpty())
        return 0;
    const auto found = std::ranges::find(codes, trimmed);
    // The first place gives 5 - 0 = 5 points and the last 5 - 4 = 1. If a code stands twice in the
    // scale, the better place counts.
    return found == codes.end() ? 0 : static_cast<int>(codes.size() - (found - codes.begin()));
}

QString InitialScale::codeOf(int points) const
{
    const int size = static_cast<int>(codes.size());
    // This reverses pointsOf: 5 points lead to codes[0] and 1 point to codes[4].
    return points >= 1 && points <= size ? codes[size - points] : QString{};
}

void keepAcceptedCode(const Record& record, const TextField& field, const InitialScale& scale)
{
    const QString kept = scale.accepted(record[field]);
    if (record[field] != kept)
        record.set(field, kept);
}

QString quimestreResult(const InitialScale& scale, const std::array<QString, 4>& codes)
{
    int points = 0;
    for (const QString& code : codes) {
        if (code.trimmed().isEmpty())
            return {};
        points += scale.pointsOf(code);
    }
    // Adding 2 before the integer division rounds halves upwards: 5, 5, 4 and 4 make 18, and 20 /
    // 4 gives 5, while 17 gives 19 / 4 = 4. A code outside the scale adds 0 points but does not
    // blank the result.
    return scale.codeOf((points + 2) / 4);
}

QString quimestreResult(const InitialScale& scale, const Record& record, Quimestre quimestre)
{
    std::array<QString, 4> codes;
    // The fourth period is the exam.
    for (int partial = 1; partial <= 4; ++partial)
        codes[partial - 1] = record[inicial::code({quimestre, partial})];
    return quimestreResult(scale, codes);
}

const TextField* finalMark(const QString& first, const QString& second)
{
    static const QStringList fixedCodes{"AD", "EP", "IN"};
    const qsizetype a = fixedCodes.indexOf(first.trimmed());
    const qsizetype b = fixedCodes.indexOf(second.trimmed());
    if (a < 0 || b < 0)
        return nullptr;
    if (a == 2 && b == 2)
        return &inicial::iniciada;
    // The sum of the places decides: AD with AD or EP gives 0 or 1 and is acquired. EP with EP, or
    // IN with either of the others, gives 2 or 3 and is in process; IN twice was taken out above.
    return a + b <= 1 ? &inicial::adquirida : &inicial::proceso;
}

bool setFinalMark(const Record& record)
{
    const TextField* mark =
        finalMark(record[inicial::result(Quimestre::First)], record[inicial::result(Quimestre::Second)]);
    if (!mark)
        return false;
    // Comparing addresses works because finalMark returns a pointer to one of these same three
    // fields.
    for (const TextField* field : {&inicial::iniciada, &inicial::proceso, &inicial::adquirida})
        record.set(*field, field == mark ? "X" : "");
    return true;
}

void calculateQuimestreResults(const View& records, const InitialScale& scale, Quimestre quimestre,
                               Progress& progress)
{
    forEachOf(records, progress, [&](const Record& record) {
        record.set(inicial::result(quimestre), quimestreResult(scale, record, quimestre));
    });
}

void calculateFinalMarks(const View& records, Progress& progress)
{
    forEachOf(records, progress, [](const Record& record) { setFinalMark(record); });
}

} // namespace tavorin
