/*
 * Creates applicant records and fills them from other data: the next free number with the
 * defaults, a sibling's family details, or a mark for those who match a student. It also writes a
 * view of applicants to a workbook. The functions share no state; addApplicant opens its own
 * table, while the others work on the records, views and tables handed to them. The two that walk
 * a view report progress before each applicant.
 */
#include "students/rules/applicants.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/applicants.h"

namespace tavorin {
namespace {

using namespace inscrip;

constexpr int highestNumber = 9999;

} // namespace

Record addApplicant(Run& run)
{
    const Table applicants = run.open(tables::G_INSCRIP);
    // Held from reading the last number until the new record is appended, so that two desktops
    // cannot both take the same one.
    const TableLock lock{applicants};
    // Descending order puts the highest number first: if that is 41, the new applicant gets 42.
    // Gaps further down are not filled.
    const int last = View{applicants, {}, {descending(num_ins)}}[num_ins];
    if (last >= highestNumber)
        return {};
    return applicants.append([&](const Record& applicant) {
        applicant.set(num_ins, last + 1);
        applicant.set(lug_nac, run.settings[it::ciudad]);
        applicant.set(provinc, run.settings[it::prov]);
        applicant.set(pago, "COBRAR");
        for (const TextField& nationality : {naciona, nac_pad, nac_mad})
            applicant.set(nationality, "ECUATORIANA");
        applicant.set(fec_eva, run.today().startOfDay());
    });
}

void markExistingStudents(const View& applicants, const Table& students, Progress& progress)
{
    View known{students, {}, byName()};
    const int surnameWidth = students.field(apellid.title())->width;
    WriteBatch batch{applicants.table()};
    for (int done = 0; const Record applicant : applicants) {
        progress.step(done++, applicants.size(), [&] { return applicant[apellid]; });
        // The surname is padded or cut to the width of the students' field, so that the names
        // begin where they do in the students' order: at a width of 6, PAZ and ANA give "PAZ
        // ANA". Without names, the surname alone is the prefix.
        const QString key =
            applicant.isBlank(nombres)
                ? applicant[apellid]
                : applicant[apellid].leftJustified(surnameWidth, u' ', true) + applicant[nombres];
        // Without surname and names there is nothing to compare, and `matri` keeps what it held.
        // Otherwise a failed search clears an earlier mark.
        if (!key.isEmpty())
            applicant.set(matri, known.seekPrefix(key) ? Enrolment::Enrolled : Code<Enrolment>{});
    }
    batch.commit();
}

void takeFromSibling(const Record& applicant, const Record& sibling)
{
    // The father's name decides for the whole group: without it, not even the mother or the
    // address is copied.
    if (!sibling.isBlank(n_padre))
        applicant.copyFrom(sibling, {n_padre, pro_pad, n_madre, pro_mad, direcc1, direcc2, ciudad, telefo1,
                                     telefo3, represe});
    if (applicant.isBlank(apellid))
        applicant.set(apellid, sibling[apellid]);
}

Workbook applicantsWorkbook(const Settings& settings, const View& applicants, Progress& progress)
{
    constexpr int firstRow = 6;
    Workbook book;
    book.at("A1").set(settings[it::nombre]);
    book.at("A2").set(settings[it::nombre1]);
    book.at("A3").set("Año Lectivo: " + settings[it::anolec]);
    book.at("A5").across({"Cedula", "Apellidos", "Nombres", "Fec.Nac.", "Plantel", "Grado", "Paral", "Sexo",
                          "Nota", "Num_hno"});
    book.at("1:5").bold();
    book.at("A:J").width(12);
    book.at("B:C").width(30);
    book.at("E:E").width(30);

    for (int done = 0; const Record applicant : applicants) {
        progress.step(done, applicants.size(), [&] { return "Procesando: " + applicant[cedula]; });
        // The count goes up here, after the progress has used it, so the first applicant lands on
        // row 6, just below the headings.
        book.at(firstRow + done++, 1)
            .across({applicant[cedula], applicant[apellid], applicant[nombres], applicant[fec_nac],
                     applicant[plantel], applicant[curso], applicant[paral], applicant[sexo], applicant[nota],
                     applicant[num_hno]});
    }
    return book;
}

} // namespace tavorin
