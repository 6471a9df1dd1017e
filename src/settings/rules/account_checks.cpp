/*
 * Answers two questions before an account is changed, by counting or searching the table the
 * account itself belongs to; nothing is written here.
 */
#include "settings/rules/account_checks.h"

#include "core/rules/accounts.h"
#include "core/rules/tables/users.h"

namespace tavorin {

bool isLastWayIn(const Record& account)
{
    // Both halves are needed: if the single account that can log in is another one, this one may
    // go.
    return account.table().count(canLogIn) == 1 && canLogIn(account);
}

std::optional<QString> refusalOfOwnInitials(const Run& run, const Record& account, const QString& inicial)
{
    const auto sameAs = [&](const QString& other) {
        return other.trimmed().compare(inicial.trimmed(), Qt::CaseInsensitive) == 0;
    };
    if (sameAs(""))
        return "Las iniciales no pueden quedar en blanco";
    // The account itself is left out, so a user may keep his present initials.
    const Record holder = account.table().first(
        [&](const Record& other) { return other != account && sameAs(other[secre::inicial]); });
    if (holder || sameAs(run.configuration.supportCode))
        return "Iniciales no disponibles: " + inicial;
    return std::nullopt;
}

} // namespace tavorin
