#include "enrolment/layouts.h"

#include "enrolment/layouts/book_sheet.h"

namespace tavorin {

void addEnrolmentLayouts(Layouts& layouts)
{
    layouts["lib_mat1"] = [] { return enrolmentBookSheet(false); };
    layouts["lib_mat2"] = [] { return enrolmentBookSheet(true); };
    layouts["lib_mat3"] = [] { return onLowerHalf(enrolmentBookSheet(false)); };
    layouts["lib_mat4"] = [] { return onLowerHalf(enrolmentBookSheet(true)); };
}

} // namespace tavorin
