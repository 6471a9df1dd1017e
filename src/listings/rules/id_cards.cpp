/*
 * Prepares the data for student cards and the master listing. checkPhoto keeps the stored photo
 * flag in step with the photo folder, while copyOf builds an in-memory table of enrolled students,
 * joining their earlier grades, a readable result and the disability card.
 */
#include "listings/rules/id_cards.h"

#include "core/photos.h"

namespace tavorin {

using namespace estno;

QString checkPhoto(const DataFolder& folder, const Record& student)
{
    const QString picture = foto_(folder, student[num_mat]);
    const Code<YesNoLetter> flag =
        hasPhoto(folder, student[num_mat]) ? YesNoLetter::Yes : Code<YesNoLetter>{};
    // Writes only when the flag changes, so showing a student does not touch his record
    // needlessly.
    if (student[si_no] != flag)
        student.set(si_no, flag);
    return picture;
}

namespace master {

QString resultText(const QString& ap_re)
{
    static const std::map<QString, QString> texts{
        {"A", "Aprobado"}, {"R", "Reprobado"}, {"I", "Retirado"}, {"N", "Falta N"}, {"P", "Pendiente"}};
    const auto text = texts.find(ap_re);
    return text == texts.end() ? QString{} : text->second;
}

Fields fields()
{
    Fields fields{cod_ext, num_mat, apellid, nombres, curso,   espec,   paral,  sexo,
                  veces,   folio,   fec_mat, cedula,  fec_nac, naciona, provinc};
    for (int year = 1; year <= 5; ++year)
        fields.push_back(nota(year));
    // copyOf relies on the last four being the computed fields; add copied fields before them.
    fields.insert(fields.end(), {ap_re, nota6, apr_rep, n_carne, capacidad});
    return fields;
}

Table copyOf(const Table& students, const Table& cards)
{
    const Fields copied = fields();
    const Table copy = Table::inMemory(copied, "archivo");
    const View cardOf{cards, {}, {dobe::num_mat}};
    for (const Record student : View{students, matri == Enrolment::Enrolled, {num_mat}}) {
        copy.append([&](const Record& row) {
            // Leaves out nota6, apr_rep, n_carne and capacidad, which are filled in below rather
            // than copied from the student.
            row.copyFrom(student, {copied.begin(), copied.end() - 4});
            // A plain sum, not divided: five averages of 8 give 40.
            Decimal sum;
            for (int year = 1; year <= 5; ++year)
                sum = sum + student[nota(year)].decimal();
            row.set(nota6, sum);
            row.set(apr_rep, resultText(student[ap_re].text()));
            const Record card = cardOf.find({student[num_mat]});
            row.set(n_carne, card[dobe::n_carne]);
            row.set(capacidad, card[dobe::capacidad]);
        });
    }
    return copy;
}

Table disabilityCards(DataFolder& folder)
{
    return folder.has(tables::G_DOBE) ? folder.open(tables::G_DOBE)
                                      : Table::inMemory(dobe::fields(), "G_DOBE");
}

} // namespace master
} // namespace tavorin
