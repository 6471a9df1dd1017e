/*
 * Throws the Overflow error for Grade's constructor, quoting the rejected number in its text.
 */
#include "core/rules/grade.h"

#include "platform/base/error.h"

namespace tavorin {

void Grade::refuse(Decimal number)
{
    throw Error{QString{"El valor %1 no cabe en una nota."}.arg(number.toString()), ErrorCode::Overflow};
}

} // namespace tavorin
