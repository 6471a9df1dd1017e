#pragma once

#include "core/rules/tables/students.h"
#include "platform/tables/data_folder.h"

namespace tavorin {

// Measures the student's photo and writes into `si_no` whether it serves for a card. Gives the
// picture to show: the photo, or the placeholder.
QString checkPhoto(const DataFolder& folder, const Record& student);

// The master file: the enrolled students with their earlier averages and result of the year.
namespace master {

inline constexpr DecimalField nota6{"nota6", 7, 3}; // the sum of the five earlier averages
inline constexpr TextField apr_rep{"apr_rep", 20};

QString resultText(const QString& ap_re); // "Aprobado", ...; blank for a code of no result

// The disability cards, which this program only reads. A folder without them has none.
Table disabilityCards(DataFolder& folder);

// Each student with the number and kind of his disability card, from the first card of his code.
Fields fields();
inline constexpr Schema copy{"archivo", fields};
Table copyOf(const Table& students, const Table& cards);

} // namespace master
} // namespace tavorin
