#pragma once

#include "platform/tables/data_folder.h"

namespace tavorin {

// A fictitious school for tests, benchmarks and trying out. The same figures always give the same
// school. Every course has a class "A" in campus "001"; further classes alternate with campus "002".
struct SampleSchool {
    static constexpr auto name = "UNIDAD EDUCATIVA DE MUESTRA";
    static constexpr auto year = "2026-2027";
    static constexpr int firstYear = 2026;

    int students = 0;
    // A year of marks, letters and absences, as entered: no batch has calculated anything yet.
    bool graded = false;
};

// Fills a folder that has just been set up. One that holds students or subjects is an Error.
void fillWithSample(DataFolder& folder, const SampleSchool& sample);

} // namespace tavorin
