/*
 * Opens the accounts table, finds the account that a password stands for, and decides what that
 * account may do. The functions that look up accounts go through openAccounts(), which first
 * brings old tables up to date. logIn() copies the matching record into `run.account`;
 * ownAccount() later uses the number, hash and initials kept there to find the record again, and
 * the access checks build on it.
 */
#include "core/rules/accounts.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/users.h"
#include "platform/base/error.h"
#include "platform/services/secrets.h"

namespace tavorin {
namespace {

// A stored hash is the salt, one mark and the hash itself, filling the field exactly. The mail
// password's field likewise holds the sealed form of the longest one accepted.
static_assert(secre::clave_hash.width == saltLength + 1 + passwordHashLength);
static_assert(secre::passw.width == SecretKey::sealedLength(mailPasswordLength));

// The mark between the salt and the hash names what the hash cost. Hashes stored before the cost
// changed carry "$", as any other mark is read, and take today's cost at their account's next login.
constexpr QChar costMark = u':';

QString saltOf(const Record& account)
{
    return account[secre::clave_hash].left(saltLength);
}

QChar costMarkOf(const Record& account)
{
    const QString stored = account[secre::clave_hash];
    // An empty or short value has no mark and gives a null character.
    return stored.size() > saltLength ? stored[saltLength] : QChar{};
}

// Deleted accounts count too: their bytes stay in the file until it is packed.
std::vector<Record> everyRecord(const Table& accounts)
{
    std::vector<Record> records;
    for (int number = 1; number <= accounts.recordCount(); ++number)
        records.push_back(accounts.record(number));
    return records;
}

QString sharedSalt(const Table& accounts)
{
    // Reusing the salt of the first hashed account keeps the whole table on one; a new salt is
    // made when no account has a hash.
    const Record hashed = accounts.first(secre::clave_hash != "");
    return hashed ? saltOf(hashed) : newSalt();
}

// A password is compared as its field would hold it, padded with blanks.
QString hashed(const QString& password, const QString& salt, QChar mark = costMark)
{
    const HashCost cost = mark == costMark ? hashCost : firstHashCost;
    // Because of the padding, "abc" and "abc" followed by blanks give the same hash within the
    // field's width.
    return salt + mark + hashPassword(password.leftJustified(secre::clave.width), salt, cost);
}

void storeHash(const Record& account, const QString& password)
{
    // A blank password stores no hash at all, which canLogIn() takes as a refusal.
    const bool blank = password.trimmed().isEmpty();
    account.set(secre::clave_hash, blank ? QString{} : hashed(password, sharedSalt(account.table())));
    account.set(secre::clave, "");
}

bool holdsClearMailPassword(const Record& account)
{
    const qsizetype length = account[secre::passw].size();
    // Even an empty text has sealedLength(0) characters once sealed, so anything shorter was never
    // sealed.
    return length > 0 && length < SecretKey::sealedLength(0);
}

bool holdsClearPassword(const Record& account)
{
    return !account.isBlank(secre::clave) || holdsClearMailPassword(account);
}

void widen(const Table& accounts)
{
    Fields narrow;
    for (const AnyField& wanted : {secre::passw, secre::clave_hash})
        if (const AnyField* found = accounts.field(wanted.title()); !found || found->width < wanted.width)
            narrow.push_back(wanted);
    // Tables that already have the room return here, so ordinary opening never asks for exclusive
    // use.
    if (narrow.empty())
        return;
    const Exclusive alone{accounts};
    if (!alone)
        throw Error{"Otro usuario esta usando la base G_SECRE", ErrorCode::FileBusy};
    accounts.restructure(narrow);
}

void convertClearPasswords(const DataFolder& folder, const Table& accounts)
{
    const TableLock lock{accounts};
    for (const Record& account : everyRecord(accounts)) {
        // Accounts with a blank clear field are skipped, because storeHash() would take the blank
        // as the new password and erase their hash. The first account converted in a table without
        // hashes sets the salt for those after it.
        if (!account.isBlank(secre::clave))
            storeHash(account, account[secre::clave]);
        if (holdsClearMailPassword(account))
            setMailPassword(folder, account, account[secre::passw]);
    }
    accounts.sync();
}

} // namespace

Table openAccounts(DataFolder& folder)
{
    const Table accounts = folder.open(tables::G_SECRE);
    accounts.refresh();
    // The fields must be wide enough before the conversion writes hashes and sealed passwords into
    // them.
    widen(accounts);
    if (std::ranges::any_of(everyRecord(accounts), holdsClearPassword))
        convertClearPasswords(folder, accounts);
    return accounts;
}

void setPassword(const Record& account, const QString& password)
{
    // The lock covers both the choice of salt and the write.
    const TableLock lock{account.table()};
    storeHash(account, password);
}

void setPassword(Run& run, const Record& account, const QString& password)
{
    // Decided before the change: if the record has moved, only the old hash can still find it. The
    // session then takes the new hash, so that later lookups match.
    const bool own = account == ownAccount(run);
    setPassword(account, password);
    if (own)
        run.account.hash = account[secre::clave_hash];
}

bool canLogIn(const Record& account)
{
    return !account.isBlank(secre::clave_hash) && !account.isDeleted();
}

void setMailPassword(const DataFolder& folder, const Record& account, const QString& password)
{
    const QString secret = password.trimmed().left(mailPasswordLength);
    // An empty password is stored empty, not sealed, so the field stays blank.
    account.set(secre::passw, secret.isEmpty() ? secret : secretKeyOf(folder).seal(secret));
}

QString mailPassword(const DataFolder& folder, const Record& account)
{
    return secretKeyOf(folder).unseal(account[secre::passw]).value_or(QString{});
}

Account accountFrom(const DataFolder& folder, const Record& account)
{
    return {.inicial = account[secre::inicial].trimmed(),
            .nombre = account[secre::nombre],
            .tipo = account[secre::tipo],
            .gen = account[secre::gen],
            .email = account[secre::email].trimmed(),
            .passw = mailPassword(folder, account),
            .recordNumber = account.number(),
            .hash = account[secre::clave_hash]};
}

bool logIn(Run& run, const QString& password)
{
    // Accounts brought in from another folder have that folder's salt, and older ones another cost.
    QString attempt;
    const Record account = openAccounts(run.folder).first([&](const Record& candidate) {
        if (!canLogIn(candidate))
            return false;
        // The attempt is hashed again only when the candidate's salt or mark differs from the last
        // one. Ten accounts with the same salt and mark cost one hash; an eleventh with another
        // mark costs a second.
        if (!attempt.startsWith(candidate[secre::clave_hash].left(saltLength + 1)))
            attempt = hashed(password, saltOf(candidate), costMarkOf(candidate));
        return attempt == candidate[secre::clave_hash];
    });
    if (!account)
        return false;
    // The clear password is at hand only now, so this is where an old hash can be renewed at
    // today's cost. It comes before accountFrom(), so that the session keeps the new hash.
    if (costMarkOf(account) != costMark)
        setPassword(account, password);
    run.account = accountFrom(run.folder, account);
    return true;
}

Record ownAccount(Run& run)
{
    const Table accounts = openAccounts(run.folder);
    // Empty hashes are excluded, or a session without one would match any account that has no
    // password.
    const Condition samePassword = secre::clave_hash == run.account.hash && secre::clave_hash != "";
    const Record inPlace = accounts.first([&](const Record& account) {
        // The same position is not enough, as another account may have moved there. Either the
        // hash or the initials must agree too, so a change to one of them alone does not lose the
        // account.
        return account.number() == run.account.recordNumber
               && (samePassword(account) || account[secre::inicial].trimmed() == run.account.inicial);
    });
    // Packing or restoring the table moves its records.
    return inPlace ? inPlace : accounts.first(samePassword);
}

bool isMaster(Run& run)
{
    const Record own = ownAccount(run);
    // With no record of his own, the user is not the master.
    return own && own == own.table().first();
}

GradeAccess gradeEntryAccess(Run& run, const QString& curso, const QString& paral)
{
    return gradeEntryAccess(run, curso, paral, run.campus.cod_ext);
}

GradeAccess gradeEntryAccess(Run& run, const QString& curso, const QString& paral, const QString& cod_ext)
{
    using enum GradeAccess::Verdict;
    const Record account = ownAccount(run);
    const BoolField* flag = secre::courseFlag(curso);
    // An unknown course has no flag and is refused like one that is switched off. The test comes
    // before the administrator's exemption, so administrators need the course flag too.
    if (!flag || !account[*flag])
        return {CourseRefused, "Con su clave NO hay acceso a: " + curso};
    if (account[secre::tipo] == AccountKind::Administrator)
        return {};

    const Condition his = [&](const Record& row) {
        // The session's initials were trimmed by accountFrom(), so the row's must be trimmed to
        // match.
        return row[secre1::inicial].trimmed() == run.account.inicial;
    };
    if (!run.open(tables::G_SECRE1).first(his && secre1::cod_ext == cod_ext && inClass(curso, paral)))
        return {ParallelRefused, "Lo siento, No tiene acceso a este paralelo " + curso + paral};
    // An empty result carries the default verdict, Granted.
    return {};
}

} // namespace tavorin
