#pragma once

#include "core/rules/run.h"
#include "students/rules/age.h"

#include <map>

// What the student sheet works out and fills in by itself.
namespace tavorin {

// Each fills only fields that are empty. The origin is the place of birth and the nationalities.
void fillOriginDefaults(const Settings& settings, const Record& student);
void fillSheetDefaults(const Settings& settings, const Record& student);

// The student's record as the sheet edits it. A write that fails leaves the fields that it meant to
// set unstored until each is stored again: until then the record does not hold what the user typed,
// and nothing may be taken from it as if it did.
class SheetRecord {
public:
    struct Refusal {
        QString table; // the file's name, "G_ESTNO.dbf"
        QString reason;
    };

    // `tell` hears of the first write that the medium refuses, which goes no further, as a grid's cell
    // does: the user may carry on, and each box shows what is stored. Any other failure is thrown on.
    using Tell = std::function<void(const Refusal&)>;
    SheetRecord(Record student, Tell tell) : student_{std::move(student)}, tell_{std::move(tell)} {}

    const Record& record() const { return student_; }

    // What a control bound to {sheet, field} reads and writes.
    Value value(const AnyField& field) const { return student_.value(field); }
    void setValue(const AnyField& field, const Value& value);

    // Runs a change that sets some of `fields`.
    void write(const Fields& fields, const std::function<void()>& change);

    // Why some field is unstored, or nothing when every write went through.
    std::optional<Refusal> refusal() const;

private:
    Record student_;
    Tell tell_;
    bool told_ = false;
    std::map<QString, Refusal> unstored_; // by field
};

// The course's fee, and what is left of it after the student's discount. Nothing is written when the
// settings file lacks that fee, or the table cannot hold the amounts.
void storeFees(const Run& run, const Record& student);

} // namespace tavorin
