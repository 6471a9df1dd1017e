#pragma once

#include "core/screens/documents.h"
#include "platform/forms/form.h"

namespace tavorin {

// The class of the initial levels or the first grade that a screen prints for, with its title and tutor.
class InitialClass {
public:
    explicit InitialClass(Run& run);
    InitialClass(const InitialClass&) = delete;

    View& students() { return students_; }
    static GridColumns columns(const QString& courseHeading);
    Item controls(const Grid& list);

    // The initial-level records of the class in the boxes, whether or not the list shows that class.
    std::vector<Record> records(const Condition& subjects = {}) const;
    void sayThatItHasNoRecords() const;

    StudentDocument document() const; // of the class and the student chosen

    // Leaves the class chosen to the run, for the next entries; the screen does so as it closes.
    void handBack() const { run_.context = chosen_; }
    Print print(const QString& layout, const Table& table, std::vector<Record> rows) const;
    Print printRecords(const QString& layout, std::vector<Record> records) const;

private:
    Item chooser(const Grid& list);
    void filter();

    Run& run_;
    Context chosen_{"P1", "A", run_.context.doc_aux};
    Table grades_;
    View students_;
    QString titulo_;
    QString pro_guia_;
};

} // namespace tavorin
