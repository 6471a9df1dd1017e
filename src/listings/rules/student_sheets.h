#pragma once

#include "core/rules/settings.h"
#include "platform/base/progress.h"
#include "platform/services/workbook.h"
#include "platform/tables/view.h"

// The nine workbooks of student data: three for the education authorities, whose columns are
// uploaded as they stand, and six lists for the school's own use.
namespace tavorin {

enum class StudentSheet {
    Ministry,
    SeveralData,
    Ages,
    Census,
    Email,
    Representatives,
    SerBachiller,
    Roll,
    Census2015
};

// What the census sheet says of the district and the institution.
struct CensusData {
    QString cod_dis;
    QString nom_dis;
    QString cod_pos;
    QString no_cir;
    QString cod_ami;
    QString tip_ins = "COMPLETA";
    QString sosten = "FISCOMISIONAL";
    QString modali = "PRESENCIAL";
    QString jornad = "MATUTINA";
};

enum class NameOrder { SurnamesAsStored = 1, SurnamesCapitalised, NamesAsStored, NamesCapitalised };

struct SheetRequest {
    QString course;      // cu_aux; blank for the whole school
    int minimumAge = 15; // an_aux, of the ages list only
    QString codePrefix;  // num_aux; blank for every code
    NameOrder names = NameOrder::SurnamesAsStored;
    QString campus; // of the run: the census sheets take only his students
    QDate today;
    CensusData census;
};

// Whether the sheet sorts by level, and so writes the level of every student first.
bool sortsByLevel(StudentSheet sheet);

// The enrolled students that the sheet takes, in its order.
std::vector<Record> studentsFor(const Table& students, StudentSheet sheet, const SheetRequest& request);

// Tells each student, by his course and code, as it goes.
Workbook studentWorkbook(const Settings& settings, StudentSheet sheet, const std::vector<Record>& students,
                         const SheetRequest& request, Progress& progress);

// "Pérez Luna": each word between blanks with a capital and small letters after it, so that
// "MARÍA-JOSÉ" becomes "María-josé", as the lists have always written it.
QString capitalisedByBlanks(const QString& text);

// The parts of a name by its first three blanks, as the census sheets cut it: the first with its
// blank, the others trimmed. A name that fills its field is cut at the field's end.
std::array<QString, 4> nameParts(const Record& record, const AnyField& field);

} // namespace tavorin
