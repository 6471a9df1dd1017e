#pragma once

#include "core/rules/run.h"
#include "platform/forms/form.h"

namespace tavorin {

// The student table as a list screen shows it. It has two independent states: an order, which may hold
// only some students, such as a class; and a filter. Setting either goes to the first row.
class StudentList {
public:
    // Presets the class boxes from its first student, and the campus list from the first campus.
    StudentList(Run& run, Order order, Condition filter = {});
    StudentList(const StudentList&) = delete;

    View& view() { return view_; }
    Record current() const { return view_.current(); }
    // The class boxes work on this copy of the run's context; a screen hands it back as it closes.
    void handBack() const { run_.context = chosen; }

    void orderBy(Order order, Condition among = {});
    void filterBy(Condition filter);
    void orderByCode();
    void reset(); // everybody, by code
    void goTo(const Record& student);

    // The class of the boxes: it starts on the run's teacher and the first student's class.
    Context chosen;

    // The class of the boxes. When that leaves nobody, it says so and resets the list.
    void showClass(Order order, Condition among = {});

    Grid grid(const GridColumns& columns);
    Item campusFilter(Action afterPick = [] {}); // with its "Reset"

private:
    Run& run_;
    View view_;
    QString ex_aux_;

    // An edit does not take the current student out of the filter: whatever was typed next would go
    // into another student.
    Record kept_;
};

GridColumns placementColumns(); // from "Ext" to "matri"

} // namespace tavorin
