/*
 * Runs the year-end calculations of one chosen class. The class-wide steps take the placement
 * condition alone, while the student steps share one view, by name, of the enrolled students in
 * it. Composites come first whatever the level; a primary class then needs only its approval, and
 * the others are classified, approved and averaged in turn.
 */
#include "documents/rules/class_year.h"

#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/tables/grade_records.h"
#include "grades/calculations/rules/approval.h"
#include "grades/calculations/rules/composites.h"
#include "grades/calculations/rules/final_averages.h"
#include "grades/calculations/rules/supplementary.h"

namespace tavorin {

namespace {

Condition unlessBlank(const TextField& field, const QString& value)
{
    // An empty Condition sets no limit, so a blank parallel or campus widens the choice.
    return value.isEmpty() ? Condition{} : field == value;
}

Condition placedIn(const ChosenClass& chosen)
{
    return estno::curso == chosen.cu_aux && unlessBlank(estno::paral, chosen.pa_aux)
           && unlessBlank(estno::cod_ext, chosen.ex_aux);
}

} // namespace

Condition studentsOf(const ChosenClass& chosen)
{
    return enrolled() && placedIn(chosen);
}

void calculateClassYear(const Calculation& calculation, const ChosenClass& chosen, const Settings& settings)
{
    // Held open, so that the steps do not each read it anew.
    const Table grades = calculation.folder.open(tables::G_MATES);
    const View students = calculation.folder.select(tables::G_ESTNO, studentsOf(chosen), byName());

    calculateCompositesOfClass(calculation, placedIn(chosen));
    if (isPrimary(chosen.cu_aux))
        return approvePrimaryClass(calculation, students);
    classifyClass(calculation, placedIn(chosen));
    approveSecondaryClass(calculation, students, settings.isYes(it::sup_com));
    calculateClassFinalAverages(calculation, students);
}

} // namespace tavorin
