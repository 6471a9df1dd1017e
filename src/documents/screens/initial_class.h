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
    Print print(const QString& layout, const Table& table, std::vector<Record> rows) const;
    Print printRecords(const QString& layout, std::vector<Record> records) const;

private:
    Item chooser(const Grid& list);
    void filter();

    Run& run_;
    QString& cu_aux_ = run_.context.cu_aux = "P1"; // the class stays chosen for the next entries
    QString& pa_aux_ = run_.context.pa_aux = "A";
    Table grades_;
    View students_;
    QString titulo_;
    QString pro_guia_;
};

} // namespace tavorin
