/*
 * Loads a spreadsheet into the `consejeria` table and carries its rows on into the student
 * records. importCounselling replaces the contents of the table first, then reads the rows back
 * and updates each student found by code who is not enrolled. importedFields serves both halves:
 * it says what is copied to the student, and its order fixes the place of those columns when the
 * table is created.
 */
#include "students/rules/counselling.h"

#include "core/rules/student.h"
#include "core/rules/tables/field_family.h"
#include "core/rules/tables/students.h"

namespace tavorin {
namespace {

using namespace estno;

constexpr int columnDH = 112;
constexpr int columnDU = 125;
constexpr int cedulaDocument = 1;

const Fields& importedFields()
{
    static const Fields imported{apellid,   nombres, fec_nac, sexo,    lug_nac, provinc, plantel, etnia,
                                 capacidad, n_carne, direcc1, direcc2, dir_num, dir_pro, ciudad,  canton,
                                 parroquia, telefo1, telefo2, ced_pad, n_padre, pro_pad, nivel_p, telefo_p,
                                 ema_p,     traba_p, lug_t_p, tel_t_p, ced_mad, n_madre, pro_mad, nivel_m,
                                 telefo_m,  ema_m,   traba_m, lug_t_m, tel_t_m};
    return imported;
}

// The department's sheet holds UTF-8 that was read as single bytes. Both letters become the capital.
QString withEnyeRepaired(QString text)
{
    return text.replace("Ã±", "Ñ").replace("Ã‘", "Ñ");
}

void fillFromCells(const Record& row, const std::vector<Value>& cells)
{
    const Fields& fields = row.table().fields();
    // Cells and fields are paired by position. Whatever one side has beyond the other is ignored,
    // so a short row just leaves its last fields unset.
    for (std::size_t column = 0; column < std::min(fields.size(), cells.size()); ++column) {
        const AnyField& field = fields[column];
        const Value value =
            field.type == FieldType::Text ? withEnyeRepaired(cells[column].text()) : cells[column];
        // A value that does not fit is skipped alone; the rest of the row is still taken.
        if (row.fits(field, value))
            row.setValue(field, value);
    }
}

// By the fields of the table that is there, so that a school may give it another order of columns.
void loadSheet(const Table& rows, const SheetRows& sheet)
{
    // The sheet is converted in memory first, so that the stored rows are removed only once the
    // new ones are ready.
    const Table loaded = Table::inMemory(rows.fields());
    for (const std::vector<Value>& cells : sheet)
        loaded.append([&](const Record& row) { fillFromCells(row, cells); });
    rows.zap();
    rows.appendFrom(loaded, [](const Record& row) { return !row.isBlank(consejeria::ip_real); });
}

void billToHimself(const Record& student, const Record& row)
{
    student.set(ced_rep, row[cedula]);
    student.set(nom_rep, fullName(row));
    student.set(dir_rep, row[direcc1] + u' ' + row[dir_num] + u' ' + row[direcc2]);
    // The second telephone is used only when the first is blank.
    student.set(tel_rep, row[row.isBlank(telefo1) ? telefo2 : telefo1]);
}

void update(const Record& student, const Record& row)
{
    student.copyFrom(row, importedFields());
    student.set(ced_p, cedulaDocument);
    student.set(ced_m, cedulaDocument);
    student.set(tpidprov, "05");
    student.set(tipocomp, "18");
    student.set(parterelvt, "NO");
    // Billing that already has a number is kept, whereas the fixed values above are written again
    // at each import.
    if (student.isBlank(ced_rep))
        billToHimself(student, row);
}

} // namespace

Fields consejeria::fields()
{
    static const FieldFamily<TextField> otherText{"col{1..125}", 30};
    Fields all{ip_real, num_mat, cedula};
    std::ranges::copy(importedFields(), std::back_inserter(all));
    // The 3 fields above and the 37 imported ones make 40, so the numbered columns run from 41 to
    // 125 and each number is the column's place in the sheet. One more imported field would take
    // the place of col41 and shift nothing after it.
    for (int column = static_cast<int>(all.size()) + 1; column <= columnDU; ++column) {
        const TextField& text = otherText(column);
        if (column == columnDH || column == columnDU)
            all.push_back(DateField{text.name});
        else
            all.push_back(text);
    }
    return all;
}

bool importCounselling(DataFolder& folder, const SheetRows& sheet, Progress& progress)
{
    const auto table = folder.has(tables::consejeria) ? folder.tryOpen(tables::consejeria)
                                                      : folder.openOrCreate(tables::consejeria);
    if (!table)
        return false;
    // loadSheet empties the table, so nobody else may be using it. This is held until the students
    // are written too.
    const Exclusive alone{*table};
    if (!alone)
        return false;
    loadSheet(*table, sheet);

    // Rows without a code stay in the table but reach no student.
    const View rows{*table, num_mat != ""};
    const View students = folder.select(tables::G_ESTNO, {}, {num_mat});
    WriteBatch batch{students.table()};
    for (int done = 0; const Record row : rows) {
        progress.step(done++, rows.size(), [&] { return row[num_mat]; });
        // A code that no student has is passed over. An enrolled student is left alone, so that
        // the sheet does not overwrite his record.
        if (const Record student = students.find({row[num_mat]});
            student && student[matri] != Enrolment::Enrolled)
            update(student, row);
    }
    batch.commit();
    return true;
}

} // namespace tavorin
