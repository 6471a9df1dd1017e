#pragma once

#include "core/rules/tables/students.h"

#include <QStringList>

namespace tavorin {

// The user accounts. Passwords are written only through accounts.h.
namespace secre {

inline constexpr TextField inicial{"inicial", 4, "!"};
inline constexpr TextField nombre{"nombre", 25, "!XXXXXXXXXXXXXXXXXXXXXXXX"};
inline constexpr TextField clave{"clave", 10}; // what is typed; blank once it has been hashed
inline constexpr CodeField<AccountKind> tipo{"tipo", 1, "!"};
inline constexpr BoolField gen{"gen"};
using estno::email;
inline constexpr TextField passw{"passw", 134};          // the mail password, sealed
inline constexpr TextField clave_hash{"clave_hash", 66}; // the shared salt, a mark of the cost, the hash

// Whether the account may enter grades in a course. Null for a code without a flag, such as I1.
const BoolField* courseFlag(const QString& course);
QStringList flaggedCourses(); // P0 to D3

Fields fields();

} // namespace secre

// The classes in which an account that is not an administrator's may enter grades.
namespace secre1 {

using estno::cod_ext;
using estno::curso;
using estno::paral;
using secre::inicial;

Fields fields();

} // namespace secre1

namespace tables {
inline constexpr Schema G_SECRE{"G_SECRE", secre::fields};
inline constexpr Schema G_SECRE1{"G_SECRE1", secre1::fields};
} // namespace tables

} // namespace tavorin
