/*
 * Logs accounts in by password alone and checks the rights to enter grades that follow from the
 * account found. The School base supplies the folder and `run`; the tests add rows to G_SECRE and
 * G_SECRE1, call logIn, which fills run.account, and then ask gradeEntryAccess. That answer is for
 * whoever is logged in at the moment, so a test must log in the account it is about before asking.
 */
#include "core/rules/accounts.h"
#include "platform/base/files.h"
#include "platform/services/secrets.h"
#include "support/school.h"

namespace tavorin {
namespace {

using enum GradeAccess::Verdict;

class Accounts : public testing::Test, public School {
protected:
    // Adds one row of G_SECRE1, which opens one class to one account. Campus, course and parallel
    // must all match, so each class needs its own call.
    void allow(const QString& inicial, const QString& campus, const QString& curso, const QString& paral)
    {
        add(tables::G_SECRE1, {{secre1::inicial, inicial},
                               {secre1::cod_ext, campus},
                               {secre1::curso, curso},
                               {secre1::paral, paral}});
    }

    // Reads the raw bytes of the file and not its records, so it also finds text left behind in
    // rows marked deleted.
    bool fileHolds(const char* text) { return files::read(path("G_SECRE.dbf")).contains(text); }
};

TEST_F(Accounts, APasswordStandsForTheFirstLiveAccountThatCarriesIt)
{
    // DEL comes before UNO and gets the same password, so a search that failed to skip deleted
    // rows would log in DEL.
    const Record deleted = addAccount("DEL", "A");
    const Record first = addAccount("UNO", "S", {{secre::gen, false}});
    for (const Record& account : {deleted, first, addAccount("DOS", "R")})
        setPassword(account, "Común");
    deleted.markDeleted();
    // Gets no password here, so that the empty password tried below has an account it could
    // wrongly match.
    addAccount("SIN", "A");

    EXPECT_FALSE(logIn(run, "común"));
    EXPECT_FALSE(logIn(run, ""));
    // Trailing blanks do not count, while case does: "común" was refused above.
    ASSERT_TRUE(logIn(run, "Común     "));
    EXPECT_EQ(run.account.inicial, "UNO");
    EXPECT_TRUE(run.account.isOfType({AccountKind::Administrator, AccountKind::Secretary}));
    EXPECT_FALSE(run.account.gen);
    EXPECT_FALSE(isMaster(run));

    // run.account has not changed since the login, so isMaster must look at the table again to
    // give another answer.
    first.table().first().markDeleted();
    EXPECT_TRUE(isMaster(run));
}

TEST_F(Accounts, AnAdoptedTableIsWidenedAndLosesItsClearPasswords)
{
    files::remove(path("G_SECRE.dbf"));
    // A table of another layout: it has no hash column, `passw` is cut to 20 characters and
    // "ajeno" is a column that the program does not define.
    run.folder.create("G_SECRE.dbf", {secre::inicial, secre::nombre, secre::clave, secre::tipo, secre::gen,
                                      secre::email, resized(secre::passw, 20), TextField{"ajeno", 5}});
    // A row marked deleted still has its bytes in the file, so its passwords have to go as well.
    add(tables::G_SECRE, {{secre::clave, "borrada"}, {secre::passw, "olvidada"}}).markDeleted();
    add(tables::G_SECRE, {{secre::inicial, "AB"},
                          {secre::clave, "antigua"},
                          {secre::passw, "ñandú-de-correo-2016"},
                          {TextField{"ajeno", 5}, "queda"}});

    ASSERT_TRUE(logIn(run, "antigua"));
    // The password has 20 characters, the full width of the narrow column, and must come back
    // whole.
    EXPECT_EQ(run.account.passw, "ñandú-de-correo-2016");
    // "de-correo" is the part of the mail password without accents, so the search does not depend
    // on how the file encodes letters.
    for (const char* secret : {"antigua", "de-correo", "borrada", "olvidada"})
        EXPECT_FALSE(fileHolds(secret)) << secret;
    EXPECT_TRUE(fileHolds("queda"));
    // The clear password is gone by now, so this login can only succeed through what the first one
    // stored.
    EXPECT_TRUE(logIn(run, "antigua"));
}

// Stored before hashes changed their cost: a salt, "$" and Argon2id of "vieja" at 64 MB and 2 passes.
TEST_F(Accounts, AHashOfTheFirstCostStillLogsInAndTakesTodaysCost)
{
    const Record old = addAccount("VIE", "S",
                                  {{secre::clave_hash, "AAAAAAAAAAAAAAAAAAAAAA$"
                                                       "QK5CaJD6TJjJ4toIIuimheKDGQUol7pQsb9dQ6adVAk"}});
    // The character right after the salt tells the cost of the hash: "$" for the first one, ":"
    // for today's.
    const auto costMark = [&] { return old[secre::clave_hash].mid(saltLength, 1); };

    // A wrong password must leave the stored hash as it was; only a successful login has the clear
    // password from which to make a new one.
    EXPECT_FALSE(logIn(run, "viejo"));
    EXPECT_EQ(costMark(), "$");
    ASSERT_TRUE(logIn(run, "vieja"));
    EXPECT_EQ(run.account.inicial, "VIE");
    EXPECT_EQ(costMark(), ":");
    // The run must hold the rewritten hash and not the one that the password was matched against.
    EXPECT_EQ(run.account.hash, old[secre::clave_hash]);
    EXPECT_TRUE(logIn(run, "vieja"));
    ASSERT_TRUE(logIn(run, password));
    EXPECT_EQ(run.account.inicial, "ADM");
}

TEST_F(Accounts, ShareOneSalt)
{
    // Equal hashes of one password show that both were made with the same salt.
    const Record second = addAccount("DOS", "S");
    setPassword(second, password);
    EXPECT_EQ(second[secre::clave_hash], run.account.hash);
    EXPECT_FALSE(fileHolds(password));
}

TEST_F(Accounts, GradeEntryNeedsTheCourseFlagAndForAllButAdministratorsTheClass)
{
    // Both accounts lose the flag of D3, which shows that the flag binds administrators too.
    const Record secretary = addAccount("AB", "S", {{*secre::courseFlag("D3"), false}});
    const Record administrator = addAccount("JEFE", "A", {{*secre::courseFlag("D3"), false}});
    allow("AB", "001", "B1", "A");
    allow("AB", "001", "D3", "A");
    allow("AB", "002", "B2", "A");
    // "ABC" begins with "AB", so B3 would be granted to AB if initials were compared by their
    // beginning only.
    allow("ABC", "001", "B3", "A");

    // The flag is judged before the class: the secretary has a row for D3 A and still gets
    // CourseRefused. P4 Z has no row at all, which does not hold back the administrator.
    const struct {
        Record account;
        const char* curso;
        const char* paral;
        GradeAccess::Verdict verdict;
    } cases[] = {
        {secretary, "B1", "A", Granted},           {secretary, "B1", "B", ParallelRefused},
        {secretary, "B2", "A", ParallelRefused},   {secretary, "B3", "A", ParallelRefused},
        {secretary, "D3", "A", CourseRefused},     {administrator, "P4", "Z", Granted},
        {administrator, "D3", "A", CourseRefused}, {administrator, "I1", "A", CourseRefused},
    };
    for (const auto& [account, curso, paral, verdict] : cases) {
        logInAs(account);
        EXPECT_EQ(gradeEntryAccess(run, curso, paral).verdict, verdict) << curso << paral;
    }
    logInAs(secretary);
    EXPECT_EQ(gradeEntryAccess(run, "D3", "A").message, "Con su clave NO hay acceso a: D3");
    EXPECT_EQ(gradeEntryAccess(run, "B1", "B").message, "Lo siento, No tiene acceso a este paralelo B1B");
}

TEST_F(Accounts, RightsFollowTheAccountUntilItIsDeleted)
{
    // This deleted row stands before the others added here, so packing moves each of them up one
    // place.
    addAccount("EX", "S").markDeleted();
    const Record own = addAccount("AB", "S");
    addAccount("JEFE", "A");
    allow("AB", "001", "B1", "A");
    logInAs(own);

    setPassword(run, own, "nueva");
    // The row in G_SECRE1 still says AB, so rights looked up by the initials now in the table
    // would be lost.
    own.set(secre::inicial, "CD");
    EXPECT_TRUE(gradeEntryAccess(run, "B1", "A"));

    const Exclusive alone{own.table()};
    own.table().pack();
    EXPECT_TRUE(gradeEntryAccess(run, "B1", "A"));
    // After the pack JEFE, an administrator, stands where the own account was. Rights read by the
    // old position would open B1 B, which AB was never allowed.
    EXPECT_FALSE(gradeEntryAccess(run, "B1", "B")) << "took the rights of the account now in its place";

    ownAccount(run).markDeleted();
    EXPECT_EQ(gradeEntryAccess(run, "B1", "A").verdict, CourseRefused);
}

} // namespace
} // namespace tavorin
