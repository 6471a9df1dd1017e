/*
 * Drives the account forms as a user would and then checks logins, rights and stored records. Each
 * test hands a script to the simulated user, picks the menu entry that opens the form, and looks
 * at the result once the form has closed. Expected messages and questions are announced before the
 * click or key that raises them.
 */
#include "core/rules/accounts.h"
#include "support/school.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace tavorin {
namespace {

struct AccountForms : testing::Test, School {
    void open(const QString& form, User::Script script)
    {
        // The script has to be registered first, because choose opens the form.
        user.expectForm(form, std::move(script));
        choose("UTILITARIOS", "Claves");
    }

    Record logInAsSecretary()
    {
        const Record account = addAccount("MP", "S");
        setPassword(account, "girasol");
        logInAs(account);
        return account;
    }
};

TEST_F(AccountForms, TheMasterTypesFlagsAndPasswordsUnseen)
{
    const Record other = addAccount("MP", "S");
    open("f_secre", [&](Screen& form) {
        form.clickCell(1, "clave").type("girasol");
        EXPECT_EQ(form.window().findChild<QLineEdit*>()->echoMode(), QLineEdit::Password);
        // The first Enter ends the password, f goes into 8vo as F, and x is refused, so the cursor
        // stays in 9no with its S.
        form.type("\nf\nx\n");
        EXPECT_EQ(form.currentColumn(), "9no");
        EXPECT_EQ((QStringList{form.cell(1, "clave"), form.cell(1, "8vo"), form.cell(1, "9no")}),
                  (QStringList{"******", "F", "S"}));
        // Enter on an empty password cell keeps the stored password; the second login below
        // depends on that.
        form.doubleClickCell(1, "clave").type("\n").clickCell(0, "clave").type("nueva\n").click("Salir");
    });
    EXPECT_FALSE(other[*secre::courseFlag("B1")]);
    EXPECT_TRUE(isMaster(run));
    EXPECT_FALSE(logIn(run, password));
    EXPECT_TRUE(logIn(run, "nueva") && logIn(run, "girasol"));
}

TEST_F(AccountForms, TheLastWayInCannotBeClosed)
{
    addAccount("MP", "S");
    open("f_secre", [&](Screen& form) {
        // MP has no password yet, so neither removing the master's row nor clearing its password
        // is accepted. Once MP has one, the row can go, and MP logs in as master.
        user.expectMessage("única cuenta");
        form.click("borrar");
        user.expectMessage("única cuenta");
        form.clickCell(0, "clave").press(Qt::Key_Delete).type("\n");
        EXPECT_EQ(form.cell(0, "clave"), "******");

        form.clickCell(1, "clave").type("girasol\n").clickCell(0, "nombre");
        user.expectQuestion("Seguro de borrar\nADM ", Answer::Yes);
        EXPECT_EQ(form.click("borrar").cells("inicial"), QStringList{"MP"});
    });
    open("f_secre1",
         [](Screen& form) { EXPECT_FALSE(form.isEnabled("Clave") || form.isEnabled("Inicial")); });
    EXPECT_TRUE(logIn(run, "girasol") && isMaster(run));
}

TEST_F(AccountForms, AccessRowsFollowTheAccount)
{
    addAccount("MP", "S");
    add(tables::G_SECRE1, {{secre1::inicial, "MPX"}, {secre1::cod_ext, "001"}, {secre1::curso, "D1"}});
    const auto script = [&](Screen& form) {
        Screen rows = form.grid(2);
        form.clickCell(1, "nombre").click("Eliminar");
        // MP has no access row yet, and the row of MPX does not count as its own, although the
        // initials begin alike. Eliminar therefore asks nothing.
        EXPECT_EQ(rows.currentRow(), -1);
        // The first Agregar takes the form's preset course, B1; the second takes P2 and C.
        form.click("Agregar").pick("Curso:", "P2").pick("Paralelo:", "C").click("Agregar");
        EXPECT_EQ(rows.cells("curso"), (QStringList{"B1", "P2", "D1"}));

        // Leaving the account and coming back puts the grid on its first row. Enter after the d
        // moves on to P2, which is the row Eliminar then names.
        form.clickCell(0, "nombre").clickCell(1, "nombre").click("Modificar paralelo").type("d\n");
        EXPECT_EQ(rows.cells("paral"), (QStringList{"D", "C", ""}));
        user.expectQuestion("Seguro de Eliminar\nMP\n001\nP2\nC", Answer::Yes);
        form.click("Eliminar");
        EXPECT_EQ(rows.cells("curso"), (QStringList{"B1", "D1"}));
    };
    open("f_secre", [&](Screen& form) {
        user.expectForm("f_secre2", [&](Screen& access) { script(access); });
        form.click("mas accesos");
    });
}

TEST_F(AccountForms, AUserChangesHisPasswordAndKeepsHisRights)
{
    const Record account = logInAsSecretary();
    add(tables::G_SECRE1,
        {{secre1::inicial, "MP"}, {secre1::cod_ext, "001"}, {secre1::curso, "B1"}, {secre1::paral, "A"}});
    open("f_secre1", [&](Screen& form) {
        for (const char* refused : {" ", "adm", "kvdt"}) {
            user.expectMessage("niciales no");
            // Refused initials are replaced by the old ones in the field.
            EXPECT_EQ(form.fill("Inicial", refused).text("Inicial"), "MP");
        }
        form.fill("Inicial", "mpl").fill("Clave", "clavel").click("Clave").type("\n");
        form.fill("Email", "mp@correo.example").fill("Password", "buzon").closeBox();
    });
    EXPECT_EQ(account[secre::inicial], "MPL");
    // The access row was stored under MP, so it must still apply after the change to MPL.
    EXPECT_TRUE(gradeEntryAccess(run, "B1", "A"));
    // Closing by the box stores the mail data but leaves the run's copy as it was; leaving by
    // Salir in the second opening brings it into the run.
    EXPECT_EQ(run.account.email, "");

    open("f_secre1", [](Screen& form) { form.click("Salir"); });
    EXPECT_EQ(run.account.email + u' ' + run.account.passw, "mp@correo.example buzon");
    EXPECT_TRUE(logIn(run, "clavel"));
}

TEST_F(AccountForms, ReportsOnTheMailAddress)
{
    logInAsSecretary();
    open("f_secre1", [&](Screen& form) {
        for (const auto& [address, report] : std::map<QString, QString>{
                 {"mp@", "Cuenta NO válida\n"},
                 {"mp@correo.example", "Cuenta válida\n"},
                 {"mp@otro.example", "Cuenta válida pero ...\ndebe ser una cuenta de @correo.example\n"
                                     "para utilizar en envío de Notas: \n"}}) {
            // The report is followed by the address itself. An address in another domain still
            // counts as valid, but with a warning.
            user.expectMessage(report + address);
            form.fill("Email", address).click("Validar Email");
        }
    });
}

} // namespace
} // namespace tavorin
