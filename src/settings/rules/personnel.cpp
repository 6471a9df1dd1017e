/*
 * Maintains the assignments of subjects to teachers and writes the personnel workbook. An
 * assignment holds the codes of its teacher and subject plus copies of their names, and Sources
 * looks the codes up to renew those copies. refreshAssignments() renews them and leaves the codes
 * alone, while organiseAssignments() also blanks codes that lead nowhere. deleteErrorRows() then
 * marks the rows with a blank code as deleted, so it belongs after organiseAssignments().
 */
#include "settings/rules/personnel.h"

#include "core/rules/settings.h"
#include "core/rules/tables/staff.h"
#include "platform/tables/change_each.h"

namespace tavorin {

using namespace pro_mat;

namespace {

void clear(const Record& record, const std::vector<TextField>& fields)
{
    for (const TextField& field : fields)
        record.set(field, "");
}

// The teachers and subjects that assignments refer to.
class Sources {
public:
    // Both views are ordered by code because find() searches by the view's order. Rows with a
    // blank code are left out, so an assignment without a code cannot be matched to one of them.
    // The views are built once and serve a whole pass over the assignments.
    explicit Sources(DataFolder& folder)
        : teachers_{folder.select(tables::G_PROFESOR, cod_pro != "", {cod_pro})},
          subjects_{folder.select(tables::G_MATER, cod_mat != "", {cod_mat})}
    {}

    // Each gives the record that it copied from, or else none.
    Record copyTeacher(const Record& assignment) const
    {
        const Record teacher = teachers_.find({assignment[cod_pro]});
        // Without a teacher the empty record yields an empty name, which blanks the old copy.
        assignment.set(nom_pro, teacher[profesor::nombres]);
        return teacher;
    }

    Record copySubject(const Record& assignment) const
    {
        const Record subject = subjects_.find({assignment[cod_mat]});
        // When the subject is gone the course stays as it was; organiseAssignments() clears it,
        // refreshAssignments() does not.
        if (subject)
            assignment.copyFrom(subject, {nom_mat, descrip, curso});
        else
            clear(assignment, {nom_mat, descrip});
        return subject;
    }

private:
    View teachers_;
    View subjects_;
};

void writeHead(Workbook& book, const Settings& settings)
{
    book.at("1:1").font("Arial").size(12).height(25);
    book.at("2:5").height(20);
    // Row 5 is included because personnelWorkbook() puts its column headings there; the people
    // start in row 6.
    book.at("1:5").bold();
    book.at("6:300").size(10);
    book.at("A1").set(settings[it::nombre]);
    book.at("A2").set(settings[it::nombre1]);
    book.at("A3").set("Año Lectivo: " + settings[it::anolec]);
}

} // namespace

void tidyMailAddress(const Record& teacher)
{
    teacher.set(profesor::email, teacher[profesor::email].trimmed().toLower());
}

// The table behind the view may be that of teachers or of staff, so the columns after the identity
// use the admin fields for both.
Workbook personnelWorkbook(const View& people, const TextField& identity, const Settings& settings,
                           Progress& progress)
{
    const std::vector<std::pair<const char*, AnyField>> columns{{"Cedula", identity},
                                                                {"Nombres", admin::nombres},
                                                                {"Calle Principal", admin::direcc},
                                                                {"Nº Casa", admin::dir_num},
                                                                {"Calle Secundaria", admin::direcc1},
                                                                {"Telefono", admin::telefono},
                                                                {"Celular", admin::celular},
                                                                {"Fec_Nac", admin::fec_nac},
                                                                {"Fec_Ing", admin::fec_ing},
                                                                {"Titulo", admin::titulo},
                                                                {"Provincia", admin::provincia},
                                                                {"Ciudad", admin::ciudad},
                                                                {"Canton", admin::canton},
                                                                {"Cargo", admin::cargo},
                                                                {"eMail", admin::email}};
    constexpr int headingRow = 5;

    Workbook book;
    writeHead(book, settings);
    // The width has a floor of 10 and a margin of 2: a field 4 wide gets 12, one 34 wide gets 36.
    for (int column = 1; const auto& [heading, field] : columns)
        book.at(headingRow, column++).set(heading).width(std::max(field.width, 10) + 2);
    for (int done = 0; const Record person : people) {
        // The counter goes up here, before the cells are written, so the first person lands in row
        // 5 + 1 = 6, just below the headings.
        progress.step(done++, people.size(), [&] { return "Procesando: " + person[identity]; });
        for (int column = 1; const auto& [heading, field] : columns)
            book.at(headingRow + done, column++).set(person.value(field));
    }
    return book;
}

void assignSubject(const Table& assignments, const Record& teacher, const Record& subject,
                   const QString& parallel, const QString& campus)
{
    assignments.append([&](const Record& assignment) {
        // Names are stored next to the codes so that lists need no lookup; a later change of name
        // reaches this row through refreshAssignments().
        assignment.set(cod_pro, teacher[cod_pro]);
        assignment.set(nom_pro, teacher[profesor::nombres]);
        assignment.copyFrom(subject, {cod_mat, nom_mat, curso});
        assignment.set(paral, parallel);
        assignment.set(cod_ext, campus);
    });
}

void removeAssignment(const Record& assignment)
{
    // The codes go too, so that the row no longer points to a teacher or subject even where
    // deleted rows are shown.
    clear(assignment, {cod_pro, cod_mat});
    assignment.markDeleted();
}

void refreshAssignments(DataFolder& folder)
{
    const Sources sources{folder};
    // What the two copies return is ignored on purpose of the contract: a code that finds nothing
    // stays, and the row can recover once its teacher or subject exists again.
    changeEach(folder.select(tables::G_PRO_MAT), [&](const Record& assignment) {
        sources.copySubject(assignment);
        sources.copyTeacher(assignment);
    });
}

void organiseAssignments(DataFolder& folder, const View& assignments)
{
    const Sources sources{folder};
    changeEach(assignments, [&](const Record& assignment) {
        // Copied first, because the branches below clear part of what was copied. A lost subject
        // has its names blanked already and now loses code, course and parallel. A composite one
        // keeps its code and parallel but shows no name, specialty or course.
        const Record subject = sources.copySubject(assignment);
        if (!subject)
            clear(assignment, {cod_mat, curso, paral});
        else if (subject[mater::subg] == SubjectGroup::Composite)
            clear(assignment, {nom_mat, descrip, curso});
        if (!sources.copyTeacher(assignment))
            clear(assignment, {cod_pro});
    });
}

void deleteErrorRows(const View& assignments)
{
    changeEach(assignments, [](const Record& assignment) {
        // One blank code is enough; a row with a teacher but no subject goes as well.
        if (assignment.isBlank(cod_pro) || assignment.isBlank(cod_mat))
            assignment.markDeleted();
    });
}

} // namespace tavorin
