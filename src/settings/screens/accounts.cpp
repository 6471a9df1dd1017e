/*
 * Puts up the screens on which accounts, their passwords and their access rights are kept.
 * keepAccounts asks isMaster and opens either f_secre, a grid over the accounts that leads on to
 * f_secre2 for extra rows of campus, course and parallel, or f_secre1 for the user's own record.
 * Plain fields are bound straight to the record, while passwords go through setPassword and
 * setMailPassword. Clearing a password in the grid and deleting an account both ask isLastWayIn
 * first, so that somebody can still enter the system.
 */
#include "settings/screens/accounts.h"

#include "core/rules/accounts.h"
#include "core/rules/mails.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/users.h"
#include "core/screens/school_controls.h"
#include "platform/forms/look.h"
#include "settings/rules/account_checks.h"

namespace tavorin {

namespace {

// Shown by the password column and by the deletion in f_secre, since either step on the last such
// account would leave nobody able to log in.
constexpr auto lastWayIn = "No es posible: es la única cuenta con clave para entrar al sistema";

// Only a hash is kept, so not even the length of a password is known.
QString starsOf(const Record& account)
{
    return canLogIn(account) ? "******" : "";
}

// The left list picks an account, and the right one shows the rows of G_SECRE1, tied to it by
// inicial. Those rows are sought and not filtered, so the rows of other accounts stay in the list.
void f_secre2(Run& run, View& accounts)
{
    using namespace secre1;
    // The order must begin with inicial, because follow seeks by that field alone.
    View rows = run.select(tables::G_SECRE1, {}, {inicial, cod_ext});
    QString campus = run.campus.cod_ext;
    QString course = "B1";
    QString parallel;

    const auto follow = [&](const Record& account) { rows.seek({account[inicial]}); };
    const Grid accountList = grid(accounts, {column(inicial), column(secre::nombre)}).onRowChange(follow);
    // No column is editable here. "Modificar paralelo" unlocks paral alone, so a wrong campus or
    // course is put right on this form by deleting the row and adding another.
    const Grid rowList =
        grid(rows, {column(inicial), column(cod_ext), column(curso), column(paral).mask("!")});

    // The account comes from the left list and the rest from the boxes below. With the course left
    // at B1 and parallel C picked, the new row gets B1 and C. The variables keep their values
    // afterwards, so the next row can differ in its parallel alone.
    const auto add = [&] {
        rowList.append([&](const Record& row) {
            row.set(inicial, accounts[inicial]);
            row.set(cod_ext, campus);
            row.set(curso, course);
            row.set(paral, parallel);
        });
        accountList.focus();
    };
    // The question names all four fields, since one account may have several rows that differ in
    // just one of them.
    const auto remove = [&] {
        const QStringList question{"Seguro de Eliminar", rows[inicial], rows[cod_ext], rows[curso],
                                   rows[paral]};
        if (run.ui.ask(question.join(u'\n')))
            rows.current().markDeleted();
        accountList.focus();
    };

    // Brings the rows to the current account before the form opens, without waiting for a first
    // change of row.
    follow(accounts.current());
    Form form{run.ui, "f_secre2", "Control de Accesos", {.closeBox = false}};
    form.show(Column{
        Row{accountList, rowList},
        Group{"", Row{box("", {accounts, secre::nombre}).readOnly(),
                      campusList(run, "Codigo Extensión:", {campus, cod_ext}),
                      dropDown("Curso:", {course, curso}, listOf(secre::flaggedCourses())).visibleRows(15),
                      dropDown("Paralelo:", {parallel, paral},
                               listOf(QString{"A B C D E F G H I J K L M N"}.split(u' ')))
                          .visibleRows(14)}},
        Row{button("Agregar", add).needsRow(accounts), button("Eliminar", remove).needsRow(rows),
            button("Modificar paralelo", [&] { rowList.unlock(paral).focus(paral); }).needsRow(rows), stretch,
            closeButton()}});
}

// Shows stars and writes through setPassword, so what is typed never goes into the field by the
// column's own binding. The stars also tell which accounts can log in, as the others show an empty
// cell.
GridColumn passwordColumn(Run& run)
{
    // A blank entry takes the password away, which is refused for the last account that can log
    // in. Any other text passes without that question, as the second test is not reached.
    const auto leavesWayIn = [&run](const Record& account, const Value& typed) {
        const bool locksOut = typed.isBlank() && isLastWayIn(account);
        if (locksOut)
            run.ui.stop(lastWayIn);
        return !locksOut;
    };
    return column("clave", secre::clave, starsOf)
        .width(7)
        .editable()
        .password()
        .accepts(leavesWayIn)
        .storedBy(
            [&run](const Record& account, const Value& typed) { setPassword(run, account, typed.text()); });
}

GridColumns accountColumns(Run& run)
{
    GridColumns columns{column(secre::inicial).editable(), column(secre::nombre).editable(),
                        passwordColumn(run)};
    // Courses and headings pair by position, so both lists need the same length: in "Básica", B2
    // is second and gets "9no". The result of courseFlag is dereferenced at once, so every code
    // listed must have a flag.
    const auto addFlags = [&](const QString& band, const QStringList& courses, const QStringList& headings) {
        for (int i = 0; i < courses.size(); ++i)
            columns.push_back(flagColumn(headings[i], *secre::courseFlag(courses[i])).under(band));
    };
    addFlags("Básica", {"B1", "B2", "B3"}, {"8vo", "9no", "10mo"});
    addFlags("Bachillerato", {"D1", "D2", "D3"}, {"1er", "2do", "3er"});
    addFlags("Básica Primaria", {"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7"},
             {"P0", "1ro", "2do", "3ro", "4to", "5to", "6to", "7mo"});
    columns.insert(columns.end(), {column("Tipo", secre::tipo).editable(), flagColumn("Gen", secre::gen),
                                   column("eMail", secre::email).width(24).editable()});
    return columns;
}

void f_secre(Run& run)
{
    View accounts{openAccounts(run.folder)};
    const Grid list = grid(accounts, accountColumns(run)).compact();

    const auto add = [&] {
        list.append();
        list.focus(secre::inicial);
    };
    // The last way in is tested before the question, so nobody is asked to confirm a deletion that
    // is then refused.
    const auto remove = [&] {
        const Record account = accounts.current();
        if (isLastWayIn(account))
            run.ui.stop(lastWayIn);
        else if (run.ui.ask("Seguro de borrar\n" + account[secre::inicial] + u' ' + account[secre::nombre]))
            account.markDeleted();
        list.focus(secre::inicial);
    };

    Form form{run.ui, "f_secre", "Control de Claves"};
    form.show(Column{list,
                     Row{label("Tipo:  A=Admi  S=Secr  R=Rect  I=Insp  C=Cole  D=Dobe").note(), stretch,
                         label("S= Verdad     F= Falso").note()},
                     Row{button("agregar", add), button("borrar", remove).needsRow(list),
                         button("mas accesos", [&] { f_secre2(run, accounts); }).needsRow(list), stretch,
                         closeButton()}});
}

// The form of the address is judged first and its provider second. A well-formed address of
// another provider is reported as valid, but with the remark that sending grades needs one of the
// provider's own.
void reportOnAddress(Run& run, const QString& address)
{
    if (!ValidarCuentaEmail(address))
        run.ui.stop("Cuenta NO válida\n" + address, 3s);
    else if (isOfProvider(run.configuration, address))
        run.ui.inform("Cuenta válida\n" + address, 3s);
    else
        run.ui.inform("Cuenta válida pero ...\ndebe ser una cuenta de @" + run.configuration.providerDomain
                      + "\npara utilizar en envío de Notas: \n" + address);
}

// The box is empty while the user is in it, since stars cannot be amended. Left empty, it changes nothing.
Box ownPasswordBox(Run& run, const Record& account)
{
    // Shared, because the callbacks are copied into the box and outlive this function. It starts
    // as false, so the stars show until the box is entered.
    const auto entered = std::make_shared<bool>();
    return box("Clave", {secre::clave, [=] { return *entered ? "" : starsOf(account); },
                         [&run, account](const Value& typed) { setPassword(run, account, typed.text()); }})
        .password()
        .enabled(static_cast<bool>(account))
        .onEnter([=] { *entered = true; })
        .onLeave([=] { *entered = false; });
}

Box mailPasswordBox(const DataFolder& folder, const Record& account)
{
    return box("Password",
               {TextField{"passw", mailPasswordLength},
                [&folder, account] { return mailPassword(folder, account); },
                [&folder, account](const Value& typed) { setMailPassword(folder, account, typed.text()); }})
        .password()
        .enabled(static_cast<bool>(account));
}

void f_secre1(Run& run)
{
    // May be empty. The password boxes and the address button are then disabled, and
    // useMailAccount returns early.
    const Record account = ownAccount(run);
    const QString domain = u'@' + run.configuration.providerDomain;

    // An empty answer from refusalOfOwnInitials means that the initials may be taken. Otherwise
    // the answer is itself the message shown.
    const auto mayTake = [&](const Value& inicial) {
        const std::optional<QString> refusal = refusalOfOwnInitials(run, account, inicial.text());
        if (refusal)
            run.ui.stop(*refusal);
        return !refusal;
    };
    // The run has its own copy of the address and the mail password. Leaving through "Salir"
    // renews it, so that the rest of the session works with what was entered here.
    const auto useMailAccount = [&] {
        if (!account)
            return;
        run.account.email = account[secre::email].trimmed();
        run.account.passw = mailPassword(run.folder, account);
    };

    Form form{run.ui, "f_secre1", "Control de Claves"};
    form.show(Column{Group{"", box("Inicial", {account, secre::inicial}).accepts(mayTake),
                           box("Nombre", {account, secre::nombre}),
                           Row{ownPasswordBox(run, account), label("solo letras").note()}},
                     Group{"cuenta de " + domain, box("Email", {account, secre::email}),
                           mailPasswordBox(run.folder, account),
                           label("para el envío de Notas por email debe tener cuenta en " + domain).note()},
                     Row{button("Validar Email", [&] { reportOnAddress(run, account[secre::email]); })
                             .enabled(static_cast<bool>(account)),
                         stretch, closeButton("Salir", useMailAccount)}});
}

} // namespace

void keepAccounts(Run& run)
{
    if (isMaster(run))
        f_secre(run);
    else
        f_secre1(run);
}

} // namespace tavorin
