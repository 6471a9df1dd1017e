#pragma once

#include "core/rules/run.h"

// The folios of the enrolment book. With one enrolment to a folio all desktops count in the data
// folder's file; with two, each counts in its own copy.
namespace tavorin {

inline constexpr int highestFolio = 9999;
inline constexpr auto folioTooHigh = "El folio no puede pasar de 9999";

// From and to the file of the mode that the run's counters name.
void readFolioCounters(Run& run);
void saveFolioCounters(Run& run);

// The folio that an enrolment is going to take.
struct FolioChoice {
    int fol_aux = 0;
    bool isNext = false; // stands for "the next of the book", which another desktop may take first
};

FolioChoice offerFolio(const Run& run, const Record& student);

// Stores the student's folio, and advances the counters when it is the next of the book. False, with
// nothing stored, when the book has run out of numbers.
bool assignFolio(Run& run, const Record& student, FolioChoice choice);

// Numbers the students in the order that they have now, so many to a folio, and leaves the counters
// alone. False, with nothing written, when the numbers would run out.
bool renumberFolios(const View& students, int first, int perFolio);

} // namespace tavorin
