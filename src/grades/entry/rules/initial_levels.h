#pragma once

#include "core/rules/period.h"
#include "platform/base/progress.h"
#include "platform/tables/view.h"

#include <array>

// The initial levels and first grade are graded with codes of a scale of the settings, best first,
// in place of marks.
namespace tavorin {

class Settings;

// The five codes, as the settings held them when a grid opened. A blank one is not in use.
struct InitialScale {
    std::array<QString, 5> codes;

    static InitialScale of(const Settings& settings);

    // A blank, or one of the codes in use.
    bool accepts(const QString& code) const;
    QString accepted(const QString& code) const; // else blank

    // The first code is worth 5 points and the fifth 1; a code of none of them is worth 0.
    int pointsOf(const QString& code) const;
    QString codeOf(int points) const; // blank for 0, and for a code not in use
};

// Leaving a code's cell: a code that the scale does not take is blanked.
void keepAcceptedCode(const Record& record, const TextField& field, const InitialScale& scale);

// The quimestre result: the mean of the points of the three partials and the exam, rounded with
// halves upwards. It is the one mean of these levels that rounds. Blank while a code is missing.
QString quimestreResult(const InitialScale& scale, const std::array<QString, 4>& codes);
QString quimestreResult(const InitialScale& scale, const Record& record, Quimestre quimestre);

// The mark of the final report that the two quimestre results give, on the fixed codes "AD", "EP"
// and "IN" whatever the scale: none for any other pair.
const TextField* finalMark(const QString& first, const QString& second);

// Sets that one mark and blanks the other two; false when the record keeps its marks.
bool setFinalMark(const Record& record);

// For every record of a class, in its order, showing the student's code. Esc stops them where they
// are, and what was written stays.
void calculateQuimestreResults(const View& records, const InitialScale& scale, Quimestre quimestre,
                               Progress& progress);
void calculateFinalMarks(const View& records, Progress& progress);

} // namespace tavorin
