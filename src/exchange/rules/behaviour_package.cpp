/*
 * Prepares the list of a tutored class for its tutor and takes the filled list back. The header
 * and the list are built as tables in memory and copied to a path, with TutoredClass telling which
 * of the teacher's two classes they are about. mergeBehaviourList finds each student by number and
 * stores the letter, and for an exam also the flag. Writing and merging must use the same period,
 * as it decides which columns hold the letters.
 */
#include "exchange/rules/behaviour_package.h"

#include "core/rules/tables/all.h"

namespace tavorin {

QString tutorshipFolder(Tutorship tutorship)
{
    return tutorship == Tutorship::First ? "G_Comp" : "G_Comp2";
}

TutoredClass TutoredClass::of(const Record& teacher, Tutorship tutorship)
{
    using namespace profesor;
    if (tutorship == Tutorship::First)
        return {teacher[profesor::cod_ext], teacher[profesor::curso], teacher[profesor::paral]};
    return {teacher[cod_ext1], teacher[curso1], teacher[paral1]};
}

void writeBehaviourHeader(Run& run, const Record& teacher, Tutorship tutorship, Period period,
                          const QString& path)
{
    using namespace profesor;
    Fields fields = run.open(tables::G_PROFESOR).fields();
    fields.push_back(prof_tmp::tr);
    fields.push_back(prof_tmp::parcial);
    const Table header = Table::inMemory(fields, "g_prof_tmp");
    const TutoredClass tutored = TutoredClass::of(teacher, tutorship);
    bool first = true;
    for (const Record& record : run.select(tables::G_PROFESOR, cod_pro == teacher[cod_pro]))
        header.append([&](const Record& row) {
            row.copyFrom(record);
            row.set(prof_tmp::tr, numberOf(period.quimestre));
            row.set(prof_tmp::parcial, period.partial);
            // std::exchange gives true once and leaves false behind, so the first record alone
            // gets the packaged class. For the second tutorship its cod_ext, curso and paral then
            // hold the values of cod_ext1, curso1 and paral1. This has to come after copyFrom,
            // which would put the stored class back.
            if (std::exchange(first, false)) {
                row.set(cod_ext, tutored.cod_ext);
                row.set(curso, tutored.curso);
                row.set(paral, tutored.paral);
            }
        });
    header.copyTo(path);
}

Fields behaviourListFields(Period period)
{
    using namespace estno;
    Fields fields{num_mat, apellid, nombres, curso, estno::espec, paral};
    if (!period.isExam()) {
        fields.push_back(behaviour(period));
        fields.push_back(cod_ext);
        return fields;
    }
    // The letters of the partials go out with an exam's list, but the merge reads back just the
    // quimestre's letter and its flag.
    for (const Period partial : partialsOf(period.quimestre))
        fields.push_back(behaviour(partial));
    fields.push_back(behaviour(period.quimestre));
    fields.push_back(cod_ext);
    fields.push_back(behaviourFixed(period.quimestre));
    return fields;
}

void writeBehaviourList(Run& run, const TutoredClass& tutored, Period period, const QString& path)
{
    using namespace estno;
    // With it::sexo on, sexo goes ahead of the names, so the list is grouped by it and stays
    // alphabetical within each group.
    Order order{apellid, nombres};
    if (run.settings.isYes(it::sexo))
        order.insert(order.begin(), sexo);
    const View students =
        run.select(tables::G_ESTNO,
                   estno::cod_ext == tutored.cod_ext && curso == tutored.curso && paral == tutored.paral
                       && matri == Enrolment::Enrolled && reti == Code<Withdrawal>{},
                   order);
    const Fields fields = behaviourListFields(period);
    const Table list = Table::inMemory(fields, "comporta");
    for (const Record& student : students)
        list.append([&](const Record& row) { row.copyFrom(student, fields); });
    list.copyTo(path);
}

int mergeBehaviourList(Run& run, const Table& list, Period period)
{
    using namespace estno;
    const Table table = run.open(tables::G_ESTNO);
    // The view is ordered by num_mat because the loop looks students up by that key.
    const View students{table, {}, {num_mat}};
    const TextField& letter = period.isExam() ? behaviour(period.quimestre) : behaviour(period);
    // Without a letter column of the right type there is nothing to merge, and 0 says that no row
    // was left out.
    if (!list.hasOfType(letter))
        return 0;
    int skipped = 0;
    WriteBatch batch{table};
    for (const Record& row : View{list}) {
        const Record student = students.find({row[num_mat]});
        const QString given = row[letter];
        // A blank letter keeps the stored one, so a list filled in halfway does not wipe letters.
        // Neither of these cases counts as skipped.
        if (!student || given.trimmed().isEmpty())
            continue;
        // The check comes before the first set, so a refused row leaves both the letter and the
        // flag as they were.
        if (!lettersFit(row, student, {letter})) {
            ++skipped;
            continue;
        }
        student.set(letter, given);
        const BoolField& fixed = behaviourFixed(period.quimestre);
        if (period.isExam()) {
            // A list without the flag column still brings its letters; the stored flag is then
            // left alone.
            if (list.hasOfType(fixed))
                student.set(fixed, row[fixed]);
        }
    }
    batch.commit();
    return skipped;
}

QString behaviourProofLayout(Period period)
{
    const int quimestre = numberOf(period.quimestre);
    // The second partial of the first quimestre gives "d_comp12", and the exam of that quimestre
    // "d_comp1".
    return period.isExam() ? QString{"d_comp%1"}.arg(quimestre)
                           : QString{"d_comp%1%2"}.arg(quimestre).arg(period.partial);
}

} // namespace tavorin
