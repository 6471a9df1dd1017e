/*
 * Holds the rules for subjects: how their codes are built and numbered, which defaults a new one
 * gets, and how a code change or removal reaches the other tables. The code drives much of the
 * rest, since component flag, course, specialty and order number are all derived from it. The
 * apply functions correct the record themselves and return a message when they had to refuse a
 * value. Work on many rows goes through changeEach(), and a change of code writes the subject
 * itself last.
 */
#include "settings/rules/subjects.h"

#include "core/rules/course.h"
#include "core/rules/settings.h"
#include "core/rules/subject_code.h"
#include "core/rules/tables/all.h"
#include "platform/tables/change_each.h"

namespace tavorin {

using namespace mater;

namespace {

constexpr int allMarks = 5;
constexpr int fewMarks = 3;

// In "D1B07A2" the sixth character is the A, so this is a component. A code of five characters
// gives an empty piece and so the answer no.
bool hasComponentLetter(const QString& code)
{
    return code.mid(5, 1) == u"A";
}

std::optional<QString> faultOfCode(const QString& code)
{
    if (code.isEmpty() || !QStringView{u"IPBD"}.contains(code.front()))
        return "Opciones del 1er. caracter\nI=Inicial\nP=Primaria\nB=Básica\nD=Bachillerato";
    // toInt() gives 0 for a letter or a blank, so both pass; a 3 in that place is refused.
    if (const QString specialty = specialtyOfSubject(code); specialty.toInt() > 0)
        return "Opciones del 3er caracter:" + specialty
               + "\nblanco para Primaria/Básica\nletra de especialidad para Bachillerato";
    return std::nullopt;
}

} // namespace

void completeMarkCounts(const Table& subjects)
{
    // Selecting the zeros alone keeps counts that were already entered.
    changeEach(View{subjects, n_subp2 == 0},
               [](const Record& subject) { subject.set(n_subp2, subject[n_subp]); });
}

std::optional<QString> codeAfter(const QString& code)
{
    if (hasComponentLetter(code)) {
        // "D1B07A2" is followed by "D1B07A3". A component has one digit, so after "A9" there is no
        // next code.
        const int component = code.mid(6).toInt() + 1;
        return component > 9 ? std::nullopt : std::optional{code.left(6) + QString::number(component)};
    }
    const int number = numberOfSubject(code) + 1;
    if (number > 99)
        return std::nullopt;
    // Padded to two digits, so that 7 is followed by "08" and codes keep their length and sort as
    // text. After 99 the series is full.
    return symbolOfSubject(code) + QString::number(number).rightJustified(2, u'0');
}

Record appendSubjectAfter(const Table& subjects, const Record& previous)
{
    const std::optional<QString> code = codeAfter(previous[cod_mat]);
    if (!code)
        return {};
    // A component takes the count of the subject it follows; an ordinary subject starts with five.
    const int marks = hasComponentLetter(*code) ? previous[n_subp] : allMarks;
    return subjects.append([&](const Record& subject) {
        subject.set(cod_mat, *code);
        subject.set(horas, 1);
        subject.set(cuan, YesNoLetter::No);
        subject.set(subg, SubjectGroup::Ordinary);
        subject.set(promocion, YesNoWord::Yes);
        subject.set(nume, "SI");
        subject.set(pr_su, YesNoLetter::Yes);
        subject.set(n_parc, 3);
        subject.set(n_subp, marks);
        subject.set(n_subp2, marks);
    });
}

std::optional<QString> applyCodeRules(const Record& subject)
{
    const std::optional<QString> fault = faultOfCode(subject[cod_mat]);
    // The rules below then read the blanked code, not the refused one.
    if (fault)
        subject.set(cod_mat, "");

    const bool flaggedComponent = subject[subg].text().startsWith(u'P');
    // The two branches ask different questions. Setting the flag needs the letter A, while
    // removing it needs isComponentCode() to say no, so a code without the letter that
    // isComponentCode() still accepts keeps the flag it has.
    if (hasComponentLetter(subject[cod_mat]) && !flaggedComponent) {
        subject.set(subg, SubjectGroup::Component);
        if (subject.isBlank(pr_su))
            subject.set(pr_su, YesNoLetter::Yes);
    } else if (!isComponentCode(subject[cod_mat]) && flaggedComponent) {
        subject.set(subg, SubjectGroup::Ordinary);
    }
    return fault;
}

std::optional<QString> applyMarkCountRule(const Record& subject)
{
    // A count of 4 becomes 5 and returns the message; only an accepted count is carried over to
    // n_subp2.
    if (subject[n_subp] != fewMarks && subject[n_subp] != allMarks) {
        subject.set(n_subp, allMarks);
        return "!!! el estandar es de 3 o 5";
    }
    subject.set(n_subp2, subject[n_subp]);
    return std::nullopt;
}

void describeSubject(const Record& subject, const Table& specialties)
{
    const QString code = subject[cod_mat];
    // Specialty and course follow the code and are overwritten on every call, and an unknown
    // symbol leaves the specialty blank. The two fields below are filled only while blank, so a
    // choice already made survives.
    subject.set(descrip, specialties.first(espec::simbolo == symbolOfSubject(code))[espec::descrip]);
    subject.set(curso, courseLabel(code));
    if (subject.isBlank(nume))
        subject.set(nume, subject[cuan] == YesNoLetter::Yes ? "NO" : "SI");
    if (subject.isBlank(promocion))
        subject.set(promocion, YesNoWord::Yes);
}

void calculateAllowedAbsences(const View& subjects, const Settings& settings)
{
    const Decimal perWeeklyHour = Decimal{settings[it::semana] * settings[it::sem_po]} / 100;
    changeEach(subjects, [&](const Record& subject) {
        // Rounded only after multiplying. With 38 and 7 in the settings an hour counts 2.66, and 3
        // hours give 7.98, so 8.0; rounding the 2.66 first would give 8.1.
        subject.set(h_falta, (perWeeklyHour * subject[horas]).rounded(1));
    });
}

void fillEmptyAreas(const View& subjects)
{
    changeEach(subjects, [](const Record& subject) {
        if (subject[promocion] != YesNoWord::Yes || subject[subg] == SubjectGroup::Component
            || !subject.isBlank(area))
            return;
        subject.set(area, subject[nom_mat]);
        // The fourth and fifth characters of the code: "D1B07" gives "07". It is set only together
        // with the area, so a subject that has an area keeps its order.
        subject.set(orden, subject[cod_mat].mid(3, 2));
    });
}

void importCurriculum(DataFolder& folder, const QString& course)
{
    const Table subjects = folder.open(tables::G_MATER);
    // Locked before the present codes are read, so that no other desktop can add one of them
    // between the reading and the appending.
    const TableLock lock{subjects};
    QStringList present;
    for (const Record subject : View{subjects, startsWith(cod_mat, course)})
        present << subject[cod_mat];
    // A second import adds only what is absent. The view above leaves out deleted rows, so a
    // deleted subject counts as missing and is brought in again.
    const Condition missing = [&](const Record& subject) { return !present.contains(subject[cod_mat]); };
    subjects.appendFrom(folder.open(standardCatalogue), startsWith(cod_mat, course) && missing);
}

void deleteGradesOf(DataFolder& folder, const QString& code)
{
    changeEach(folder.select(tables::G_MATES, cod_mat == code), &Record::markDeleted);
    // The second table is touched only for courses that keep such records.
    if (hasInitialRecords(courseOfSubject(code)))
        changeEach(folder.select(tables::G_INICIAL, cod_mat == code), &Record::markDeleted);
}

// A repeated call after an interruption selects just the rows that still carry the old code, so
// those already changed are not gone through again.
void changeSubjectCode(DataFolder& folder, const QString& from, const QString& to,
                       const std::function<void(const QString&)>& onGradeRecord)
{
    // Every table is opened before the first is written: one that is busy must stop the whole change.
    const View grades = folder.select(tables::G_MATES, cod_mat == from);
    const Record subject = folder.open(tables::G_MATER).first(cod_mat == from);
    std::vector<View> others;
    // These tables may be absent from a folder and are then passed over; the grades and the
    // subjects are opened without asking.
    for (const Schema& schema : {tables::G_INICIAL, tables::G_PRO_MAT, tables::G_FALTAS})
        if (folder.has(schema))
            others.push_back(folder.select(schema, cod_mat == from));

    const auto recode = [&](const Record& record) { record.set(cod_mat, to); };
    changeEach(grades, [&](const Record& record) {
        // The caller hears of the grade record before it is rewritten.
        onGradeRecord(record[estno::num_mat]);
        recode(record);
    });
    for (const View& records : others)
        changeEach(records, recode);

    // Last, so that a change that was cut short can be asked for again.
    recode(subject);
    subject.table().sync();
}

} // namespace tavorin
