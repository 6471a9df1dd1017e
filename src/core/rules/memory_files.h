#pragma once

#include "core/rules/grade.h"

#include <array>

// The small memory files of a data folder. Each sets only its own names, and keeps any others.
namespace tavorin {

// Where the enrolment book stands. With two enrolments to a folio the counters advance in the
// user's copy, in his scratch folder.
struct FolioCounters {
    static constexpr auto fileName = "folio_m.mem";

    int fol1 = 1; // the next folio
    int fol2 = 1; // its next half: 1 the top, 2 the bottom
    int fol3 = 1; // 1 without the photo, 2 with it
    int fol4 = 1; // enrolments to a folio

    static FolioCounters load(const QString& folder); // creates the file when it is missing
    void save(const QString& folder) const;

    bool operator==(const FolioCounters&) const = default;
};

// The bands of the averages list, from the lowest.
struct PerformanceBands {
    static constexpr auto fileName = "g_promedios.mem";

    struct Band {
        QString label;
        Grade from;
        Grade to;

        bool operator==(const Band&) const = default;
    };
    std::array<Band, 5> bands{{{"ALTO RIESGO", 4_grade, 6.99_grade},
                               {"POCO ACEPTABLE", 7_grade, 8.49_grade},
                               {"ACEPTABLE", 8.5_grade, 9_grade},
                               {"MUY ACEPTABLE", 9.01_grade, 9.49_grade},
                               {"ÓPTIMO", 9.5_grade, 10_grade}}};

    static PerformanceBands load(const QString& folder); // creates the file when it is missing
    void save(const QString& folder) const;
};

// The login marker tells, by being there, who is working and since when.
QString loginMarkerPath(const QString& folder, const QString& initials);
void writeLoginMarker(const QString& folder, const QString& initials, const QDateTime& since);

} // namespace tavorin
