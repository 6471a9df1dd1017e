/*
 * Registers the four printed sheets of the enrolment book: without and with the photo, first in
 * their usual place and then moved to the lower half. Each function builds its sheet afresh when
 * it is called.
 */
#include "enrolment/layouts.h"

#include "core/rules/tables/all.h"
#include "enrolment/layouts/book_sheet.h"

namespace tavorin {

void addEnrolmentLayouts(Layouts& layouts)
{
    const PrintedFrom sheet{Family::Certificate, tables::G_ESTNO};
    layouts["lib_mat1"] = {[] { return enrolmentBookSheet(false); }, sheet};
    layouts["lib_mat2"] = {[] { return enrolmentBookSheet(true); }, sheet};
    layouts["lib_mat3"] = {[] { return onLowerHalf(enrolmentBookSheet(false)); }, sheet};
    layouts["lib_mat4"] = {[] { return onLowerHalf(enrolmentBookSheet(true)); }, sheet};
}

} // namespace tavorin
