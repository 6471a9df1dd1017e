/*
 * Turns codes, marks, dates and identity numbers into the texts and values that the rest of the
 * program shows or checks. The name and scale functions choose a column by member pointer and read
 * its text from Settings, so the wording comes from the settings and not from here. The date
 * functions share intervalBetween, and the behaviour letters are converted both ways through
 * c_val.
 */
#include "core/rules/procedures.h"

#include "core/rules/course.h"
#include "core/rules/settings.h"
#include "core/rules/tables/students.h"

#include <QRegularExpression>

namespace tavorin {

namespace {

// A letter's place is added to worstPoints: E is at 0 and gives 6, A is at 4 and gives 10.
constexpr QStringView lettersFromWorst = u"EDCBA";
constexpr int worstPoints = 6;

QString courseName(const Settings& settings, const QString& course, TextSetting it::CourseSettings::*name)
{
    const it::CourseSettings* names = it::ofCourse(course);
    return names ? settings.value(names->*name).text() : "error ";
}

// A column of the first level that the test takes.
template <class Levels, class Level, class Test>
QString scaleText(const Settings& settings, const Levels& levels, TextSetting Level::*column, Test takes,
                  const QString& otherwise = " ")
{
    // The first level that matches wins. With reachedBy, the levels must therefore run from the
    // highest threshold down, or a low one would take the high marks too.
    const auto level = std::ranges::find_if(levels, takes);
    return level == levels.end() ? otherwise : settings[(*level).*column];
}

QString behaviourText(const Settings& settings, const QString& letter,
                      TextSetting it::BehaviourLevel::*column)
{
    return scaleText(settings, it::behaviourLevels, column,
                     [&](const it::BehaviourLevel& level) { return settings[level.letter] == letter; });
}

auto reachedBy(const Settings& settings, Grade grade)
{
    // Holds settings by reference, so the test must not outlive them; it is used up within the
    // call that receives it.
    return [&settings, grade](const auto& level) { return grade >= settings[level.from]; };
}

// The fifth level is only shown in the settings form.
auto namedGradeLevels()
{
    return std::span{it::gradeLevels}.first<4>();
}

struct Interval {
    int years = 0;
    int months = 0;
    int days = 0;
};

// A month is complete only once its day is reached, so 29 February is not a year old on 28 February.
Interval intervalBetween(QDate a, QDate b)
{
    if (!a.isValid() || !b.isValid())
        return {};
    // With the dates in order, a day not yet reached takes one month off and adds the length of
    // the starting month. From 20 April 2014 to 16 April 2024 that is 120 - 1 = 119 months, or 9
    // years and 11 months, and 16 - 20 + 30 = 26 days.
    const auto [from, to] = std::minmax(a, b);
    const bool borrows = to.day() < from.day();
    const int months = (to.year() - from.year()) * 12 + to.month() - from.month() - borrows;
    return {months / 12, months % 12, to.day() - from.day() + (borrows ? DiasDelMes(from) : 0)};
}

// A place beyond the end, or a character other than 0 to 9, counts as 0, so callers need not check
// the length first.
int digitAt(const QString& text, int place)
{
    return place < text.size() && text[place] >= u'0' && text[place] <= u'9' ? text[place].digitValue() : 0;
}

} // namespace

QString niv_(const Settings& settings, const QString& course)
{
    return courseName(settings, course, &it::CourseSettings::longName);
}

QString nivel_(const Settings& settings, const Record& student)
{
    return niv_(settings, student[estno::curso]);
}

QString niv_c(const Settings& settings, const QString& course)
{
    return courseName(settings, course, &it::CourseSettings::shortName);
}

QString nivel_c(const Settings& settings, const QString& course)
{
    const QString ordinal = niv_c(settings, course);
    // An unknown course keeps its "error " and an initial one its plain name; neither gets "Grado"
    // or "Curso".
    if (!it::ofCourse(course) || levelGroupOf(course) == LevelGroup::Initial)
        return ordinal;
    // The stored name may end in blanks, which would widen the gap before the suffix.
    return ordinal.trimmed() + (isBachillerato(course) ? " Curso" : " Grado");
}

int c_val(const QString& letter)
{
    // The length is tested first because an empty text has no front character.
    const qsizetype place = letter.size() == 1 ? lettersFromWorst.indexOf(letter.front()) : -1;
    return place < 0 ? 1 : worstPoints + static_cast<int>(place);
}

QString c_CHR(Decimal points)
{
    // Comparing with c_val keeps both directions in step. Points must match exactly, so 9.5 gives
    // a blank.
    for (const QChar letter : lettersFromWorst)
        if (points == c_val(letter))
            return letter;
    return " ";
}

QString comp_(const Settings& settings, const QString& letter)
{
    return behaviourText(settings, letter, &it::BehaviourLevel::meaning);
}

QString compor_(const Settings& settings, const QString& letter)
{
    return behaviourText(settings, letter, &it::BehaviourLevel::description);
}

QString cuali(const Settings& settings, Grade grade)
{
    return scaleText(settings, namedGradeLevels(), &it::GradeLevel::abbreviation, reachedBy(settings, grade));
}

QString equivale(const Settings& settings, Grade grade)
{
    return scaleText(settings, namedGradeLevels(), &it::GradeLevel::description, reachedBy(settings, grade));
}

QString club_(const Settings& settings, Grade grade)
{
    return scaleText(settings, it::projectBands, &it::ProjectBand::letter, reachedBy(settings, grade));
}

QString club_1(const Settings& settings, Grade grade)
{
    return scaleText(settings, it::projectBands, &it::ProjectBand::meaning, reachedBy(settings, grade));
}

QString club_2(const Settings& settings, Grade grade)
{
    return scaleText(settings, it::projectBands, &it::ProjectBand::description, reachedBy(settings, grade));
}

QString equi_ini(const Settings& settings, const QString& code)
{
    // Levels that are not in use have a blank code, and must not name a mark that was never entered.
    if (code.trimmed().isEmpty())
        return code;
    // The code is compared without its outer blanks, but comes back as it was given when no level
    // has it.
    const auto hasCode = [&](const it::InitialLevel& level) {
        return settings[level.code] == code.trimmed();
    };
    return scaleText(settings, it::initialLevels, &it::InitialLevel::name, hasCode, code);
}

QString Diferencia_AMD(QDate a, QDate b)
{
    // intervalBetween would give zeros here, and the text would then read as a real interval of 0
    // days.
    if (!a.isValid() || !b.isValid())
        return {};
    const auto [years, months, days] = intervalBetween(a, b);
    return QString{"%1 años, %2 meses y %3 días"}.arg(years).arg(months).arg(days);
}

int Diferencia_Anio(QDate a, QDate b)
{
    return intervalBetween(a, b).years;
}

// The remainder after whole years, 0 to 11, not the total number of months.
int Diferencia_mes(QDate a, QDate b)
{
    return intervalBetween(a, b).months;
}

int DiasDelMes(QDate date)
{
    return date.daysInMonth();
}

int cedulaSum(const QString& number)
{
    int sum = 0;
    for (int place = 0; place < 9; ++place) {
        // The first, third, fifth, seventh and ninth digits count double, and a result above 9
        // loses 9: a 7 becomes 14 and adds 5.
        const int weighted = digitAt(number, place) * (place % 2 == 0 ? 2 : 1);
        sum += weighted > 9 ? weighted - 9 : weighted;
    }
    return sum;
}

bool cedula_si(const QString& number)
{
    const int sum = cedulaSum(number);
    // The tenth digit must bring the sum up to a multiple of 10, so 37 needs a 3. Without the test
    // for 0, an empty text would pass, since all its digits count as 0.
    return sum > 0 && (sum + digitAt(number, 9)) % 10 == 0;
}

bool ValidarCuentaEmail(const QString& address)
{
    // Compiled once, on the first call, and anchored so that the whole address must match. Dots,
    // hyphens and underscores before the @ must each stand between letters or digits, so "a..b" is
    // refused.
    static const QRegularExpression accepted{QRegularExpression::anchoredPattern(
        R"([[:alnum:]]+([_.-][[:alnum:]]+)*@([[:alnum:]]{2,}|[[:alnum:]]+[.-][[:alnum:]]+)\.[[:alpha:]]{2,})")};
    return accepted.match(address.trimmed()).hasMatch();
}

// A number that came through a double, or was typed with more places than it means, is first
// rounded to ten decimals: 8.34999999999 is 8.35, while 8.3499999999 stays below it.
Decimal Truncar(Decimal number, int decimals)
{
    return number.rounded(10).truncated(decimals);
}

} // namespace tavorin
