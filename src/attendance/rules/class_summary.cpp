/*
 * Gathers a class's absences into one row for each student and writes them on a sheet.
 * classSummary first fixes the list of subjects, then walks the grade records student by student
 * and puts each count in the columns of its subject. The subject at index k has group 11 + k, a
 * numbering that the field functions, the rows and summaryWorkbook share. Changing it in one place
 * would put counts under the wrong subject.
 */
#include "attendance/rules/class_summary.h"

#include "core/rules/class_lists.h"
#include "core/rules/institution.h"
#include "core/rules/procedures.h"
#include "core/rules/subject_code.h"
#include "core/rules/tables/all.h"
#include "core/rules/tables/field_family.h"

namespace tavorin {

namespace {

// Under it_subg "NO" a composite subject stands for its components; otherwise they stand for it.
Condition shownSubjects(const Settings& settings)
{
    // classSummary applies this condition to the grade records and to the subjects alike, so that
    // the records kept are those whose subjects have columns.
    if (settings[it::subg] == u"NO")
        return [](const Record& record) { return !record[mater::subg].text().startsWith(u'P'); };
    return mater::subg != SubjectGroup::Composite;
}

int countIn(const Record& record, Period period, bool unjustified)
{
    const auto total = [&](Quimestre quimestre) {
        return record[unjustified ? mates::unjustified(quimestre) : mates::justified(quimestre)];
    };
    // The year adds both quimestres: 12 in the first and 9 in the second give 21. An exam period
    // means its whole quimestre, so what remains below is a single partial.
    if (period.isYear())
        return total(Quimestre::First) + total(Quimestre::Second);
    if (period.isExam())
        return total(period.quimestre);
    return record[unjustified ? mates::unjustified(period) : mates::justified(period)];
}

} // namespace

QString summaryLayout(int subjects)
{
    // Pads to two digits with a zero: 6 gives faltapar06 and 18 gives faltapar18.
    return QString{"faltapar%1"}.arg(subjects, 2, 10, QChar{'0'});
}

QString summaryTitle(Period period)
{
    if (period.isYear())
        return "1er. y 2do. Quimestre";
    const QString quimestre = quimestreCaption(period.quimestre);
    return period.isExam() ? quimestre : quimestre + u' ' + periodOrdinal(period.partial) + "Parcial";
}

int unjustifiedIn(const Record& record, Period period)
{
    return countIn(record, period, true);
}

int justifiedIn(const Record& record, Period period)
{
    return countIn(record, period, false);
}

const TextField& subjectName(int group)
{
    // The subject's whole name, which its grade records hold cut to 25 characters.
    static const FieldFamily<TextField> family{"ma{11..30}", mater::nom_mat.width};
    // The family is static, so the reference outlives the call. Groups 11 to 30 are the twenty
    // that maximumSubjects allows; a higher maximum needs all four families widened.
    return family(group);
}

const DecimalField& subjectMaximum(int group)
{
    static const FieldFamily<DecimalField> family{"ho{11..30}", 6, 1}; // as wide as h_falta
    return family(group);
}

// The year's sum of a quimestre's totals takes more than three digits.
const IntField& justifiedCount(int group)
{
    static const FieldFamily<IntField> family{"fju{11..30}", 5};
    return family(group);
}

const IntField& unjustifiedCount(int group)
{
    static const FieldFamily<IntField> family{"fin{11..30}", 5};
    return family(group);
}

Fields summaryFields()
{
    Fields fields{mates::num_mat, mates::apellid, mates::nombres, mates::curso, mates::espec, mates::paral};
    // Covers all twenty groups, whereas classSummary makes columns only for the subjects its class
    // has.
    for (int group = 11; group < 11 + maximumSubjects; ++group)
        fields += {subjectName(group), subjectMaximum(group), justifiedCount(group), unjustifiedCount(group)};
    return fields;
}

std::optional<ClassSummary> classSummary(Run& run, const QString& curso, const QString& paral, Period period)
{
    const Settings& settings = run.settings;
    Order order = classOrder(settings);
    // Keeps the records of one student together even when two students share a name. The loop
    // below starts a row whenever the number changes, so mixed records would split a student over
    // several rows.
    order.push_back(mates::num_mat);
    order.push_back(mates::cod_mat);
    const View records =
        run.select(tables::G_MATES, inCampus(run) && inClass(curso, paral) && shownSubjects(settings), order);
    // Tested before the withdrawn are left out: a class with only withdrawn students still gives a
    // summary, with subjects but perhaps no rows.
    if (records.empty())
        return {};

    ClassSummary summary{.rows = Table::inMemory({})};
    const Record first = records.at(0);
    // Taken from the first record for the whole class. It finds the specialty's description and is
    // also the prefix that picks the subjects by code.
    const QString simbolo = specialtySymbol(first[mates::curso], first[mates::espec]);
    const Record specialty = run.open(tables::G_ESPEC).first(espec::simbolo == simbolo);
    summary.esp_aux = specialty ? specialty[espec::descrip] : first[mates::espec];
    // Sorted by code, which fixes the order of the columns. Subjects after the twentieth get no
    // group, and their grade records end up in unplaced.
    for (const Record subject :
         run.select(tables::G_MATER, startsWith(mater::cod_mat, simbolo) && shownSubjects(settings),
                    {mater::cod_mat}))
        if (summary.subjects.size() < maximumSubjects)
            summary.subjects.push_back(subject);

    Fields fields{mates::num_mat, mates::apellid, mates::nombres, mates::curso, mates::espec, mates::paral};
    for (int group = 11; group < 11 + static_cast<int>(summary.subjects.size()); ++group)
        fields += {subjectName(group), subjectMaximum(group), justifiedCount(group), unjustifiedCount(group)};
    // Replaces the empty table made above, now that the number of subjects is known. With 8
    // subjects the last group is 18.
    summary.rows = Table::inMemory(fields, "resumen");

    const bool withdrawnToo = settings[it::reti] == 1;
    Record row;
    for (const Record record : records) {
        if (!withdrawnToo && !record[mates::reti].isBlank())
            continue;
        // The first record finds no row yet; after that a row serves until the student's number
        // changes.
        if (!row || row[mates::num_mat] != record[mates::num_mat])
            row = summary.rows.append([&](const Record& fresh) {
                fresh.copyFrom(record, {mates::num_mat, mates::apellid, mates::nombres, mates::curso,
                                        mates::espec, mates::paral});
                // Each column is headed by its subject, also for a student who lacks it.
                for (std::size_t k = 0; k < summary.subjects.size(); ++k)
                    fresh.set(subjectName(11 + static_cast<int>(k)), summary.subjects[k][mater::nom_mat]);
            });
        const auto place = std::ranges::find(summary.subjects, record[mates::cod_mat],
                                             [](const Record& subject) { return subject[mater::cod_mat]; });
        // The student's row exists by now, so a student stays in the summary even if none of the
        // subjects can be placed.
        if (place == summary.subjects.end()) {
            summary.unplaced << record[mates::num_mat] + " " + record[mates::cod_mat];
            continue;
        }
        // The third subject has index 2 and so group 13: ma13, ho13, fju13 and fin13.
        const int group = 11 + static_cast<int>(place - summary.subjects.begin());
        // The maximum comes from the student's own grade record, not from the subject.
        row.set(subjectMaximum(group), record[mates::h_falta]);
        row.set(justifiedCount(group), justifiedIn(record, period));
        row.set(unjustifiedCount(group), unjustifiedIn(record, period));
    }
    return summary;
}

} // namespace tavorin

namespace tavorin {

Workbook summaryWorkbook(const Run& run, const ClassSummary& summary, const QString& trime)
{
    constexpr int pairs = 20;
    Workbook book;
    book.at("1:1").height(25);
    book.at("2:3").height(20);
    book.at("4:4").height(30);
    book.at("5:5").height(15);
    book.at("A:A").width(35);
    book.at("B:DZ").width(5);
    // These ranges overlap: row 5 belongs to this one and to the next, and A1 sets its own size
    // later. The order of the calls therefore matters.
    book.at("5:100").size(10);
    book.at("B4:AZ5").size(8);
    book.at("1:6").bold();
    book.at("A1").set(run.settings[it::nombre]).font("Arial").size(12);
    book.at("A2").set(run.campus.nom_ext);
    book.at("G2").set("Año Lectivo: " + run.settings[it::anolec]);
    // Records count from 1. A summary without rows has no first record, and the course line is
    // then left out.
    const Record first = summary.rows.record(1);
    if (first)
        book.at("A3").set(niv_(run.settings, first[mates::curso]).trimmed()
                          + "  Paralelo: " + first[mates::paral]);
    book.at("G3").set(trime);
    book.at("A4").set("APELLIDOS/NOMBRES");
    // Each name spans the two count columns below it: pair 0 is B and C, pair 19 is AN and AO.
    for (int pair = 0; pair < pairs; ++pair)
        book.at(4, 2 + 2 * pair, 4, 3 + 2 * pair).merged();
    for (std::size_t k = 0; k < summary.subjects.size(); ++k) {
        const Record& subject = summary.subjects[k];
        // The third subject, k = 2, takes columns 6 and 7: unjustified on the left, justified on
        // the right.
        const int column = 2 + 2 * static_cast<int>(k);
        book.at(4, column).set(subject[mater::nom_mat]).wrapped();
        book.at(5, column).set("Inju.");
        book.at(5, column + 1).set("Just.");
        // The heading shows the subject's maximum, while the red below is judged by the maximum in
        // each row.
        book.at(6, column).set(subject[mater::h_falta].toString(1));
    }
    book.at("A4:DZ6").colour(palette::teal);
    book.at("B5:DZ100").centred();

    // Rows 4 to 6 hold the column headings, so the first student goes on row 7.
    int line = 7;
    for (int number = 1; number <= summary.rows.recordCount(); ++number, ++line) {
        const Record row = summary.rows.record(number);
        book.at(line, 1).set(row[mates::apellid] + " " + row[mates::nombres]);
        for (std::size_t k = 0; k < summary.subjects.size(); ++k) {
            const int group = 11 + static_cast<int>(k);
            const int column = 2 + 2 * static_cast<int>(k);
            const int unjustified = row[unjustifiedCount(group)];
            // The format "###" shows nothing for a zero, so only real absences stand out.
            const auto cell = book.at(line, column).set(unjustified).format("###");
            // Compared as decimals, because a maximum can have one: with 4.5 allowed, 4 stays
            // plain and 5 turns red. A count equal to its maximum is not marked.
            if (Decimal{unjustified} > row[subjectMaximum(group)])
                cell.colour(palette::red);
            book.at(line, column + 1).set(row[justifiedCount(group)]).format("###");
        }
    }
    return book;
}

} // namespace tavorin
