/*
 * Runs the enrolment screen, which looks a student up by code, checks for conditions and debts,
 * and then enrols him or annuls his enrolment. The lookup starts when the focus reaches the enrol
 * button, and the placement and confirmation steps follow when it is pressed. Ways to create a new
 * student do not run on top of this screen: it closes and answers a function, which the loop in
 * f_am_cre calls before opening a fresh screen. The code in nm_aux is shared by reference
 * throughout, so a student just created is the one the next screen opens on.
 */
#include "enrolment/screens/enrolment.h"

#include "core/rules/student.h"
#include "core/rules/tables/students.h"
#include "core/screens/school_controls.h"
#include "enrolment/rules/new_students.h"
#include "enrolment/rules/placement.h"
#include "enrolment/screens/enrolment_controls.h"
#include "enrolment/screens/new_students.h"
#include "enrolment/screens/placement_step.h"
#include "enrolment/screens/student_search.h"
#include "enrolment/screens/student_sheet.h"

namespace tavorin {
namespace {

using namespace estno;

constexpr auto inDebt = "Tiene Deuda en Colecturia ";
constexpr auto isEnrolled = "SI matriculado";

using WayToNewStudent = std::function<void(Run&, QString& nm_aux)>;

class EnrolmentScreen {
public:
    EnrolmentScreen(Run& run, QString& nm_aux) : run_{run}, nm_aux_{nm_aux} {}

    // Answers the way to a new student for which the user left the screen, if he did.
    WayToNewStudent show()
    {
        form_.show(
            Column{Row{Column{codeLine(), studentData()},
                       Column{photoBox(run_, [this] { return student_[num_mat]; }), brandPicture(run_)}},
                   Row{enrol_, annulButton(), label([this] { return state_; }).alert(), stretch},
                   Row{otherWays(), legends()}, Row{stretch, closeButton()}});
        // Empty when the user simply closed the form, which ends the loop in f_am_cre.
        return next_;
    }

private:
    Item codeLine()
    {
        // Going back to the code box drops the student and disables both buttons, so neither can
        // act on him while another code is being typed.
        code_.onEnter([this] {
            student_ = {};
            typing_ = true;
            canEnrol_ = canAnnul_ = false;
        });
        code_.onLeave([this] {
            typing_ = false;
            canEnrol_ = true;
        });
        code_.onKey(Qt::Key_F2, [this] { search(); });
        // The button is enabled first because a disabled one cannot take the focus, and it is the
        // focus that starts the lookup.
        onConfirm(code_, [this] {
            canEnrol_ = true;
            enrol_.focus();
        });
        return Row{code_, label("ENTER para confirmar").note().shownIf([this] { return typing_; })};
    }

    Item studentData()
    {
        const auto shown = [this](const QString& caption, const TextField& field) {
            return readOut(
                caption, [this, field] { return student_[field]; }, field.width);
        };
        return Group{"", shown("Num_mat:", num_mat),
                     Row{shown("Grado/Curso:", curso), shown("Paralelo:", paral),
                         shown("Especialidad:", estno::espec)},
                     shown("Apellidos:", apellid).width(40).wide(), shown("Nombres:", nombres).wide()};
    }

    Item annulButton()
    {
        return button("Anular matricula", [this] { annul(); }).enabledIf([this] { return canAnnul_; });
    }

    Item otherWays()
    {
        const auto searchAndReturn = [this] {
            search();
            code_.focus();
        };
        const auto typeIn = [](Run& run, QString& nm_aux) { f_alu_nuev(run, nm_aux); };
        return Group{"", button("Buscar Estudiante", searchAndReturn).tip("F2"),
                     button("Alumno Nuevo", [this, typeIn] { leaveFor(typeIn); }),
                     button("Alumno Inscrito", [this] { leaveFor(f_alu_ins); }),
                     button("Alumno Primaria", [this] { takeFromPrimarySchool(); })};
    }

    static Item legends()
    {
        return Group{"", label("I1 a I2: Inicial").note(), label("P1 a P7: Primaria").note(),
                     label("B1 a B3: Básica 8vo, 9no, 10mo").note(), label("D1 a D3: Bachillerato").note()};
    }

    void search() { nm_aux_ = alu_lista(run_, {apellid}); }

    // The function is called after this object is gone, so it must not capture this or any member.
    void leaveFor(WayToNewStudent way)
    {
        next_ = std::move(way);
        form_.close();
    }

    void takeFromPrimarySchool()
    {
        canEnrol_ = canAnnul_ = false;
        // The other table is opened before leaving; if that fails, openPrimarySchool has told the
        // user why and this screen stays open.
        if (std::optional<View> primary = openPrimarySchool(run_)) {
            // std::function needs something it can copy, so the view is held by a shared pointer
            // and every copy of the function uses the same one. It also keeps the view alive after
            // this screen is destroyed.
            leaveFor([students = std::make_shared<View>(std::move(*primary))](Run& run, QString& nm_aux) {
                f_alu_pri(run, nm_aux, *students);
            });
        }
    }

    // A code such as 2010-0001 has its year in the first four characters and its number from index
    // 5 on, so both 2010 and 2010- count as the year alone.
    bool onlyYearTyped() const { return nm_aux_.mid(5).trimmed().isEmpty(); }

    // The year alone finds the first student of that year.
    bool find()
    {
        // Cuts off the separator and blanks, which would otherwise be part of the prefix to seek.
        if (onlyYearTyped())
            nm_aux_.truncate(4);
        // Fewer than four characters find nobody, and a failed search leaves an empty record
        // rather than the student found before.
        student_ =
            nm_aux_.trimmed().size() >= 4 && students_.seekPrefix(nm_aux_) ? students_.current() : Record{};
        return static_cast<bool>(student_);
    }

    void lookUp()
    {
        state_.clear();
        if (!find())
            run_.ui.stop("NO EXISTE \n" + nm_aux_, 5s);
        // The checks stop at the first that fails. The debt check comes last and writes state_, so
        // the enrolment state can be set only after it.
        if (!student_ || !passesQuestions() || !passesLastYear() || !passesDebt()) {
            code_.focus();
            return;
        }
        // Only a student already enrolled can have his enrolment annulled; the enrol button does
        // not depend on this.
        canAnnul_ = student_[matri] == Enrolment::Enrolled;
        state_ = canAnnul_ ? isEnrolled : "NO matriculado";
    }

    bool passesQuestions()
    {
        form_.refresh(); // The user should see of whom he is being asked.
        const Prompt conditional{.text = student_[apellid] + u'\n' + student_[nombres] + "\n\n"
                                         + student_[observa1].trimmed(),
                                 .icon = Icon::Stop,
                                 .buttons = Buttons::YesNo,
                                 .timeout = 9s,
                                 .title = "Matricula Condicionada"};
        const Prompt again{.text = "Ya esta Matriculado\nContinuar ?",
                           .icon = Icon::Question,
                           .buttons = Buttons::YesNo,
                           .timeout = 9s};
        // Each question is put only where it applies, and a no to the first leaves the second
        // unasked.
        return (student_[mat_condic] != YesNoWord::Yes || run_.ui.prompt(conditional))
               && (student_[matri] != Enrolment::Enrolled || run_.ui.prompt(again));
    }

    bool passesLastYear()
    {
        const DebtCheck check = checkLastYearsDebt(run_, student_[num_mat]);
        // A warning and a debt are separate answers: a warning alone is shown and lets the student
        // through.
        if (!check.warning.isEmpty())
            run_.ui.stop(check.warning, 5s);
        if (check.owes)
            run_.ui.stop("Tiene deuda pendiente del año pasado", 5s);
        return !check.owes;
    }

    bool passesDebt()
    {
        // Called at the lookup and again on enrolling, each time on a reloaded record, so a debt
        // that appeared in between still stops the enrolment.
        student_.reload();
        state_ = isBlockedByDebt(student_) ? inDebt : "";
        // The state text doubles as the result: it is empty when nothing blocks the student.
        return state_.isEmpty();
    }

    void enrol()
    {
        code_.focus();
        if (!passesDebt())
            return;
        readFolioCounters(run_);

        // Part of a number is enough to look a student up, but not to enrol him.
        if (student_.isDeleted() || (!onlyYearTyped() && student_[num_mat] != nm_aux_))
            return run_.ui.stop("No existe matrícula: " + nm_aux_, 2500ms);
        // A student without a campus takes that of this run, before the placement step receives
        // the record.
        if (student_.isBlank(cod_ext))
            student_.set(cod_ext, run_.campus.cod_ext);

        const std::optional<FolioChoice> chosen = f_am_cr1(run_, student_);
        if (!chosen || !confirmEnrolment(run_, student_, *chosen))
            return run_.ui.stop("Matriculación cancelada", 2s);
        // Set only after a folio was chosen and the enrolment confirmed, so cancelling at either
        // step does not mark him as enrolled.
        student_.set(matri, Enrolment::Enrolled);
        state_ = isEnrolled;
        form_.refresh();
        run_.ui.inform("Ok matriculado: " + nm_aux_, 2s);
    }

    void annul()
    {
        code_.focus();
        if (!run_.ui.ask(student_[num_mat] + u'\n' + fullName(student_) + "\nSeguro de Anular Matrícula ?"))
            return;
        annulEnrolment(student_);
        state_.clear();
        run_.ui.inform("Matrícula Anulada");
    }

    Run& run_;
    // Belongs to f_am_cre and outlives this screen, which is how a code passes from one screen to
    // the next.
    QString& nm_aux_;
    View students_ = run_.select(tables::G_ESTNO, {}, {num_mat});
    Record student_;
    QString state_;
    bool typing_ = true;
    bool canEnrol_ = false;
    bool canAnnul_ = false;
    WayToNewStudent next_;

    Box code_ = box("Código de Estudiante", {nm_aux_, num_mat}).named("nm_aux");
    // The lookup hangs on the focus reaching the button, so the student is found and checked
    // before enrol() works on him.
    Button enrol_ = button("Matricular", [this] { enrol(); })
                        .primary()
                        .enabledIf([this] { return canEnrol_; })
                        .onEnter([this] { lookUp(); });
    Form form_{run_.ui, "f_am_cre", "Creación de Matrículas " + run_.settings[it::anolec]};
};

} // namespace

void f_am_cre(Run& run)
{
    if (!mayEnrol(run))
        return;
    const Table students = run.open(tables::G_ESTNO); // stays open from one screen to the next
    QString nm_aux = lastStudentCode(students);
    // With no last code to start from, the box opens on the code that the next new student would
    // get.
    if (nm_aux.isEmpty())
        nm_aux = nextStudentCode(run);
    // Each turn builds a new screen, which is destroyed before the chosen way runs, so the two
    // forms are not open together.
    while (const WayToNewStudent way = EnrolmentScreen{run, nm_aux}.show())
        way(run, nm_aux);
}

} // namespace tavorin
