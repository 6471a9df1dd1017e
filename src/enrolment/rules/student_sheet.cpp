/*
 * Fills the blanks of the student sheet, tracks which of its writes failed, and stores the fee.
 * The defaults and the fee work on a plain Record, while SheetRecord wraps one so that a refused
 * write is remembered by field title until a later write of that field succeeds. Whoever needs the
 * record to match what was typed asks refusal() first.
 */
#include "enrolment/rules/student_sheet.h"

#include "core/rules/tables/students.h"
#include "platform/base/error.h"
#include "platform/tables/memory_file.h"

#include <QFileInfo>

namespace tavorin {
namespace {

using namespace estno;

void fillIfEmpty(const Record& student, const Fields& fields, const Value& value)
{
    for (const AnyField& field : fields)
        if (student.isBlank(field))
            student.setValue(field, value);
}

// The fee program keeps these settings, so the file is asked and not what the run remembers of it.
std::optional<Decimal> feeOf(const DataFolder& folder, const QString& course)
{
    const it::CourseSettings* settings = it::ofCourse(course);
    // A course without settings of its own has a fee of zero, which storeFees() does write. A fee
    // that is missing from the file or not a number gives nothing, and then nothing is written.
    if (!settings)
        return Decimal{};
    const auto fee = MemoryFile::load(folder.path(Settings::fileName)).find(settings->fee.title());
    return fee && fee->kind() == Value::Kind::Number ? std::optional{fee->number()} : std::nullopt;
}

} // namespace

void fillOriginDefaults(const Settings& settings, const Record& student)
{
    fillIfEmpty(student, {lug_nac}, settings[it::ciudad]);
    fillIfEmpty(student, {provinc}, settings[it::prov]);
    for (const TextField& nationality : {naciona, nac_pad, nac_mad})
        if (student.isBlank(nationality) || student[nationality].startsWith(u"ECUA"))
            student.set(nationality, "ECUATORIANA");
}

void fillSheetDefaults(const Settings& settings, const Record& student)
{
    fillOriginDefaults(settings, student);
    fillIfEmpty(student, {ced_est, ced_p, ced_m, ced_r}, 1);
    fillIfEmpty(student, {ciudad, canton}, settings[it::ciudad]);
    fillIfEmpty(student, {dir_pro}, settings[it::prov]);
}

void SheetRecord::setValue(const AnyField& field, const Value& value)
{
    write({field}, [&] { student_.setValue(field, value); });
}

void SheetRecord::write(const Fields& fields, const std::function<void()>& change)
{
    try {
        // The change may set several fields and fail partway, so on failure all the named ones
        // count as unstored, even those that did get through.
        change();
    } catch (const Error& error) {
        const auto* refused = dynamic_cast<const WriteRefused*>(&error);
        const Refusal refusal{QFileInfo{student_.table().path()}.fileName(),
                              refused ? refused->reason() : error.message()};
        for (const AnyField& field : fields)
            unstored_.insert_or_assign(field.title(), refusal);
        // The fields are marked before this, so refusal() knows of them even when the error
        // travels on.
        if (!refused)
            throw;
        // exchange() returns the old flag and raises it at once, so `tell_` runs for the first
        // refusal and not for later ones.
        if (!std::exchange(told_, true))
            tell_(refusal);
        return;
    }
    for (const AnyField& field : fields)
        unstored_.erase(field.title());
}

std::optional<SheetRecord::Refusal> SheetRecord::refusal() const
{
    // With several unstored fields this is the first by title, not the latest to fail.
    return unstored_.empty() ? std::nullopt : std::optional{unstored_.begin()->second};
}

void storeFees(const Run& run, const Record& student)
{
    const Table students = student.table();
    const std::optional<Decimal> fee = feeOf(run.folder, student[curso]);
    const auto exists = [&](const AnyField& field) { return students.has(field); };
    // Tables may lack these columns, so their presence is settled before any is read.
    if (!fee || !std::ranges::all_of(Fields{val_pen, val_des, val_pag, val_banco}, exists))
        return;

    // The discount must be the stored one, since the amount to pay is derived from it: a fee of 80
    // with a discount of 15 leaves 65.
    student.reload();
    const Decimal toPay = *fee - student[val_des];
    // All three amounts are tested before the first is written, so one that is too wide does not
    // leave a new fee beside old amounts.
    if (!student.fits(val_pen, *fee) || !student.fits(val_pag, toPay) || !student.fits(val_banco, toPay))
        return;
    student.set(val_pen, *fee);
    student.set(val_pag, toPay);
    student.set(val_banco, toPay);
}

} // namespace tavorin
