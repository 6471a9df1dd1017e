#pragma once

#include "core/rules/run.h"

// An account has no user name: a password stands for the first account that carries it. Passwords
// are kept as hashes with one salt for all accounts, so that a login costs one hash.
namespace tavorin {

inline constexpr int mailPasswordLength = 20;

// Opens G_SECRE with its passwords safe: widens a table from before they were hashed, and converts
// any that it finds in the clear. Call it also after a restore.
Table openAccounts(DataFolder& folder);

// For a record of that table. A blank password leaves the account unable to log in.
void setPassword(const Record& account, const QString& password);
void setPassword(Run& run, const Record& account, const QString& password); // when it may be his own
bool canLogIn(const Record& account);

void setMailPassword(const DataFolder& folder, const Record& account, const QString& password);
QString mailPassword(const DataFolder& folder, const Record& account); // blank when the key is gone

// Fills in `run.account`; false when no account carries the password.
bool logIn(Run& run, const QString& password);
Account accountFrom(const DataFolder& folder, const Record& account);

// The record of the account that logged in, whatever became of its password or initials since.
// No record once it has been deleted.
Record ownAccount(Run& run);

// The master account is the first one, and only it may edit the others.
bool isMaster(Run& run);

// A launcher closes when the course is refused, and stays open when only the parallel is.
struct GradeAccess {
    enum class Verdict { Granted, CourseRefused, ParallelRefused };

    Verdict verdict = Verdict::Granted;
    QString message;

    explicit operator bool() const { return verdict == Verdict::Granted; }
};

// Whether the user may enter grades for this class of the run's campus, or of another.
GradeAccess gradeEntryAccess(Run& run, const QString& curso, const QString& paral);
GradeAccess gradeEntryAccess(Run& run, const QString& curso, const QString& paral, const QString& cod_ext);

} // namespace tavorin
