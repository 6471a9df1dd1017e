/*
 * Prepares report cards for one quimestre: it picks and orders the grade records, writes the mean
 * and absence totals into them, and builds the mail that carries the card. Students are chosen by
 * the tick in marca, which tickAll sets and ofTickedStudent turns into a condition on grade
 * records. The mail only names the PDF's path, so the card must already be saved there before
 * sending.
 */
#include "documents/rules/report_cards.h"

#include "core/rules/grading.h"
#include "core/rules/tables/grade_records.h"

#include <QSet>

namespace tavorin {
namespace {

int absencesOf(const Record& subject, Quimestre quimestre, const IntField& (*kind)(Period))
{
    int total = 0;
    for (const Period period : partialsOf(quimestre))
        total += subject[kind(period)];
    return total;
}

QString cardMailBody(const Run& run, Quimestre quimestre)
{
    const QString lineEnd = " <br />";
    QString body;
    // Each line is escaped before its break is added; escaping afterwards would print the tag as
    // text. The empty last line leaves a gap.
    for (const QString& line :
         QStringList{run.settings[it::nombre], "Año Lectivo: " + run.settings[it::anolec],
                     run.settings[it::seccion], "Enviado por: " + run.account.nombre, ""})
        body += line.toHtmlEscaped() + lineEnd;
    if (quimestre == Quimestre::Second)
        return body + "TAVORIN Informativo de Notas 2do. Quimestre";
    const QString credit = QString{R"(<a href="%1">Diseñado por Ardemo Velquinta</a>)"}.arg(
        run.configuration.webSite.toHtmlEscaped());
    return body + "TAVORIN Informativo de Notas 1er. Quimestre" + lineEnd + lineEnd + credit + lineEnd;
}

} // namespace

// The student's code keeps the subjects of two namesakes apart.
std::vector<Record> cardRecords(const Table& grades, const Condition& where)
{
    return View{grades, where, {mates::apellid, mates::nombres, mates::num_mat, mates::cod_mat}}.records();
}

void writeQuimestreSummary(const Table& grades, const std::vector<Record>& records, Quimestre quimestre)
{
    WriteBatch batch{grades};
    for (const Record& subject : records) {
        const Partials partials = partialsOf(subject, quimestre);
        // One missing partial leaves the mean empty instead of averaging the rest.
        subject.set(mates::partialsMean(quimestre), anyMissing(partials) ? Grade{} : mean(partials));
        // The name is overloaded: called with a quimestre it gives the total's field, and passed
        // as a function it gives the field of each partial.
        subject.set(mates::justified(quimestre), absencesOf(subject, quimestre, mates::justified));
        subject.set(mates::unjustified(quimestre), absencesOf(subject, quimestre, mates::unjustified));
    }
    batch.commit();
}

void tickAll(const View& students)
{
    WriteBatch batch{students.table()};
    for (const Record student : students)
        student.set(estno::marca, 1);
    batch.commit();
}

Condition ofTickedStudent(const Table& students)
{
    // Because the unticked codes are collected, a grade record whose student is absent from the
    // table passes. The set is fixed at this call, so later ticks need a new condition.
    QSet<QString> unticked;
    for (const Record student : View{students, estno::marca != 1})
        unticked << student[estno::num_mat];
    return [unticked](const Record& grades) { return !unticked.contains(grades[mates::num_mat]); };
}

QString specialtyOfCard(const Table& specialties, const Record& grades)
{
    const Record specialty =
        specialties.first(espec::simbolo == QString{grades[mates::curso] + grades[mates::espec]});
    // Without a matching entry the card shows the bare specialty code.
    return specialty ? specialty[espec::descrip] : grades[mates::espec];
}

QString cardPdfFile(const QString& num_mat)
{
    return "PDF/" + num_mat + ".pdf";
}

Mail cardMail(const Run& run, const Record& student, Quimestre quimestre)
{
    return {.recipient = student[estno::email].trimmed(),
            .subject = mailSubject(run, "Libreta de Notas"),
            .body = cardMailBody(run, quimestre),
            .html = true,
            .attachments = {run.folder.path(cardPdfFile(student[estno::num_mat]))}};
}

} // namespace tavorin
