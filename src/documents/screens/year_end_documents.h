#pragma once

#include "core/screens/documents.h"
#include "documents/screens/year_end.h"
#include "platform/forms/controls.h"

namespace tavorin {

void selectStudents(YearEnd& screen, Selection selection);

// A student's promotion certificate and grade sheet over his results. The first model of each is 0.
Print promotionCertificateOf(Run& run, const Record& student, PromotionModel model, Printing printing);
Print gradeSheetOf(Run& run, const Record& student, int model, Printing printing);

// The students of one class who lost a subject by absences, as the screen lists the class by name.
Print absentStudentsSample(Run& run, const QString& layout);

// The groups of the year-end screen that print its list, with what the user has chosen in them.
class YearEndDocuments {
public:
    explicit YearEndDocuments(YearEnd& screen) : screen_{screen}, run_{screen.run}, students_{screen.students}
    {}

    Item controls();
    Button exportButton();

private:
    enum class AbsenceList { Students, Subjects };

    Item promotionGroup();
    Item gradeSheetGroup();
    Item registerGroup();
    Item behaviourGroup();
    Item absenceGroup();
    Item selectionGroup();

    Print promotionCertificate(Printing printing) const;
    Print gradeSheet(Printing printing) const;
    Print annualRegister() const;
    Print behaviourCertificate() const;
    Print absenceList() const;

    bool isApproved() const;
    void printWithComma(const Print& print);
    void toEndOfList(const Action& print);

    YearEnd& screen_;
    Run& run_;
    View& students_;
    int gradeSheet_ = 0;
    int register_ = 1;
    bool approvedOnly_ = false;
    int behaviour_ = 1;
    AbsenceList absences_ = AbsenceList::Students;
};

} // namespace tavorin
