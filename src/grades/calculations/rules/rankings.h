#pragma once

#include "core/rules/run.h"
#include "grades/calculations/rules/graduation_scores.h"
#include "platform/base/progress.h"
#include "platform/services/workbook.h"

// The honours of the year. Each ranking is a table of its own screen, which no other desktop or
// screen can touch: it lives in memory until the screen closes.
namespace tavorin {

// From the highest down, and equal values in the reverse of the table's order.
Order rankedBy(const AnyField& value);
std::vector<Record> ranked(const Table& ranking, const AnyField& value, const Condition& where = {});

// Best averages: the mean of one grade over each student's counted subjects. The grades are, by
// their button from 1, the six partials, the two quimestres, both quimestres and the final grade.
namespace mejpro {
inline constexpr DecimalField aprov{"aprov", 8, 5};
Fields fields();
} // namespace mejpro

enum class RankedMoment {
    Partial11 = 1,
    Partial12,
    Partial13,
    Partial21,
    Partial22,
    Partial23,
    First,
    Second,
    Both,
    Final
};
QString momentText(RankedMoment moment); // "  1er. Quim. 1er Parcial"

struct Ranking {
    Table table;
    bool complete = true;
};

// Every enrolled student of the campus from second grade up, withdrawn ones too, in code order.
Ranking rankBestAverages(DataFolder& folder, const QString& campus, RankedMoment moment, Progress& progress);

// Best graduate: the scores of the enrolled students of the last course.
namespace mejba {
inline constexpr DecimalField tot_basi{"tot_basi", 6, 2};
inline constexpr DecimalField tot{"tot", 6, 2};
Fields fields();
} // namespace mejba

struct BestGraduates {
    Table table;
    QString stoppedAt; // the parallel of a student with a basic average still on twenty points
};

BestGraduates rankBestGraduates(DataFolder& folder);

// The best seven of each specialty, without changing a row.
std::vector<Record> bestBySpecialty(const Table& ranking, int each = 7);
// Best first, specialty by specialty, from the last letter.
std::vector<Record> bySpecialty(const Table& ranking, const Condition& where = {});

// Up to 98 rows, or all those given, with an empty row before each specialty when asked.
Workbook bestGraduatesSheet(const std::vector<Record>& rows, bool apartBySpecialty);

// Flag bearers: the sum of the yearly averages of the last course's enrolled students, of one
// campus or all.
namespace gabande {
Fields fields(FlagBearerYears years, int decimals);
} // namespace gabande

Table rankFlagBearers(DataFolder& folder, FlagBearerYears years, const QString& campus, int decimals);

Workbook flagBearersSheet(const Settings& settings, const Table& ranking, FlagBearerYears years);

} // namespace tavorin
