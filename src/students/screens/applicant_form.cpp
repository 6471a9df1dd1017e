/*
 * Shows the form for an applicant's personal and family data, and prints his sheet. f_inscrip1
 * rereads the record and hands it to ApplicantForm, whose boxes are tied directly to the record's
 * fields. The form object itself keeps only what the record lacks, such as the sibling's name, the
 * chosen layout and whether Escape was pressed. Handlers on leaving a box steer the rest: the
 * course is checked, and a sibling's code leads to a question that must be answered before his
 * family data are copied.
 */
#include "students/screens/applicant_form.h"

#include "core/rules/course.h"
#include "core/rules/student.h"
#include "core/rules/tables/applicants.h"
#include "core/screens/documents.h"
#include "core/screens/school_controls.h"
#include "students/rules/age.h"
#include "students/rules/applicants.h"
#include "students/rules/family.h"
#include "students/screens/person_controls.h"

#include <QRegularExpression>

namespace tavorin {
namespace {

using namespace inscrip;

// The handlers capture `this`, so the object has to stay alive and in place for as long as the
// form is open.
class ApplicantForm {
public:
    ApplicantForm(Run& run, const Record& applicant) : run_{run}, applicant_{applicant} {}

    void show()
    {
        form_.onKey(Qt::Key_Escape, [this] {
            // Set before closing, because the course box may lose the focus on the way out, and
            // its check would then complain and take the focus back.
            escaping_ = true;
            form_.close();
        });
        const Item personal = Column{Row{identity(), birth()}, placement(), admission(), stretch};
        const Item family = Column{parents(), Row{home(), representative()}, stretch};
        form_.show(
            Column{Tabs{{"Datos del Estudiante", personal}, {"Padres y Representante", family}}, actions()});
    }

private:
    Box field(const QString& caption, const AnyField& which) const
    {
        return box(caption, {applicant_, which});
    }
    Box text(const QString& caption, const AnyField& which) const
    {
        return field(caption, which).width(12).wide();
    }
    Box number(const AnyField& which) const { return cedulaBox(run_.ui, "Cedula", {applicant_, which}); }

    Item identity()
    {
        return Group{" ESTUDIANTE ", text("Apellidos:", apellid), text("Nombres:", nombres),
                     number(cedula), field("Celular", tel_est),   text("Email", ema_e).width(34)};
    }

    Item birth()
    {
        return Group{
            " NACIMIENTO ",
            Row{withCalendar(run_, field("Fecha:", fec_nac)), label("Formato Fecha   dd / mm / aa").note()},
            field("Lugar (ciudad):", lug_nac),
            field("Provincia:", provinc),
            field("Nacionalidad", naciona),
            text("Plantel que proviene", plantel)};
    }

    Item placement()
    {
        // The picker and the box below write the same field. Picking goes straight on to the
        // parallel, while a course typed by hand is checked when the box is left.
        const Choice picked = Choice{{applicant_, curso}}.startsBlank().onChoose(parallel_.focusing());
        course_.onLeave([this] {
            if (!escaping_ && !checkCourse(run_.ui, applicant_[curso], u'1'))
                course_.focus();
        });
        // The sibling's boxes end in the parallel's, so they have to come before it.
        return Column{coursePicker(picked, allCourses()), Row{course_, siblingPanel()},
                      Row{parallel_, sexBox(run_.ui, applicant_)}};
    }

    Item admission()
    {
        // The state is kept as the word itself, so "COBRAR" has to be spelled here as addApplicant
        // writes it.
        return Group{
            "",
            Row{captioned("Estado", Row{Choice{{applicant_, pago}}.literal({"PAGADO", "COBRAR", "ESPERA"})}),
                stretch, field("Nota:", nota), field("Fecha y Hora Evaluación", fec_eva),
                label("dd/mm/aaaa 12:30").note()}};
    }

    Item siblingPanel()
    {
        // The code, the name and the question are shown only while `hno` is 1. Ticking the box
        // leads to the code; unticking it clears the link.
        const auto linked = [this] { return applicant_[hno] == 1; };
        const CheckBox link = checkBox("Hermano", {applicant_, hno}).storing(1, 0).onChange([this, linked] {
            if (linked())
                siblingCode_.focus();
            else
                unlinkSibling();
        });
        return Row{link, siblingCode_.shownIf(linked).onLeave([this] { lookUpSibling(); }),
                   readOut(
                       "", [this] { return siblingName_; }, 40)
                       .named("sibling")
                       .shownIf(linked),
                   siblingAnswer_.shownIf(linked).onLeave([this] { confirmSibling(); })};
    }

    // Builds the same group for either parent: `fields` decides which part of the record it edits,
    // and the caller supplies the wording.
    Item parent(const QString& title, const ParentFields& fields, const QStringList& civilStates)
    {
        // Made before the choice of civil state, which sends the focus here once a state is
        // picked.
        const Box name = text("Apellidos/ Nombres", fields.name);
        const Choice civilState = Choice{{applicant_, fields.civilState}}.onChoose(name.focusing());
        return Group{title,
                     name,
                     Row{number(fields.cedula), text("Nacionalidad", fields.nationality)},
                     text("Profesión", fields.profession).mask("!"),
                     field("Teléfono celular", fields.phone),
                     text("Nivel de Educ.", fields.education).mask("!"),
                     text("Email", fields.email),
                     text("Lugar Trabajo", fields.workAddress),
                     inTwoLines(civilState.numbered(civilStates))};
    }

    Item parents()
    {
        // Both lists keep the same order, so that a number means the same state for the father and
        // the mother.
        return Row{parent(" DATOS DEL PADRE ", father,
                          {"1.Soltero", "2.Casado Eclesiástico", "3.Divorciado", "4.Viudo", "5.Unión Libre",
                           "6.Casado civil"}),
                   parent(" DATOS DE LA MADRE ", mother,
                          {"1.Soltera", "2.Casada Eclesiástica", "3.Divorciada", "4.Viuda", "5.Unión Libre",
                           "6.Casada Civil"})};
    }

    Item home()
    {
        return Group{" PADRES ",
                     text("Dirección", direcc1),
                     field("Ciudad", ciudad),
                     field("Parroquia", parroquia),
                     field("Telf. Comvenvional", telefo1),
                     field("Otro teléfono", telefo3)};
    }

    Item representative()
    {
        // Choosing a relation copies that person at once. This is the plain copy, which leaves
        // telefo3 and the billing alone; a relation such as grandparent changes nothing in the
        // representative.
        const Choice relation =
            Choice{{applicant_, parentesco}}.onChoose([this] { copyRepresentative(applicant_); });
        return Group{"REPRESENTANTE", relationOptions(relation), text("Apellidos/ Nombres", represe),
                     Row{number(ced_repre), field("Teléfono", tel_rep)}, text("Email:", email)};
    }

    Item actions()
    {
        // The options set layout_, and report() reads it only when a preview is asked for, so the
        // last choice counts.
        const Choice sheet{layout_};
        return Row{sheet.option("Forma 1", "inscrip1"), sheet.option("Forma 2", "inscrip2"),
                   previewButtons([this] { return report(); }), stretch,
                   button("Salir", [this] { leave(); })};
    }

    // Searches the students, not the applicants, so a brother who is himself still an applicant is
    // not found. It searches anew at each call with the code that the record holds then.
    Record sibling() const { return run_.open(tables::G_ESTNO).first(estno::num_mat == applicant_[num_hno]); }

    // Reached by unticking the box, by a code that is too short and by an answer other than yes.
    // Family data already copied from a sibling stay in the applicant.
    void unlinkSibling()
    {
        applicant_.set(hno, 0);
        applicant_.set(num_hno, "");
        siblingName_.clear();
        parallel_.focus();
    }

    void lookUpSibling()
    {
        // No code, or a single character, counts as having no sibling; from two characters on it
        // is searched for.
        if (applicant_[num_hno].size() <= 1)
            return unlinkSibling();
        const Record student = sibling();
        siblingName_ = fullName(student);
        // A code that is not found keeps the link and the text typed, so that it can be corrected.
        if (student)
            siblingAnswer_.focus();
        else
            run_.ui.prompt({.text = "No encontrado:" + applicant_[num_hno], .timeout = 1500ms});
    }

    void confirmSibling()
    {
        // A blank answer counts as a no.
        if (applicant_[s_n] != YesNoLetter::Yes)
            return unlinkSibling();
        // The confirmed sibling's parents and home replace the applicant's, but a surname already
        // entered is kept.
        takeFromSibling(applicant_, sibling());
        parallel_.focus();
    }

    Print report() const { return applicantSheet(run_, layout_, applicant_); }

    // Unlike the test of the box, this lets either character be missing.
    void leave()
    {
        // An empty course passes, and so do "P" or "3" alone. "P8" does not: the form stays open
        // and the focus returns to the course.
        if (QRegularExpression{"^[IPBD ]?[1-7]?$"}.match(applicant_[curso]).hasMatch())
            return form_.close();
        complainOfCourse(run_.ui, applicant_[curso]);
        course_.focus();
    }

    Run& run_;
    Record applicant_;
    // Set when the box with the sibling's code is left and emptied with the link; the record holds
    // the code but not this name.
    QString siblingName_;
    QString layout_ = "inscrip1";
    bool escaping_ = false;

    // These boxes are members because handlers of other controls send the focus to them. They have
    // to stay below run_ and applicant_: members are initialised in the order of declaration, and
    // field() reads applicant_.
    Box course_ = field("Grado/Curso :", curso);
    Box parallel_ = field("Paralelo :", paral);
    Box siblingCode_ = field("Num_Mat", num_hno);
    Box siblingAnswer_ = field("Seguro S/N:", s_n);
    Form form_{run_.ui, "f_inscrip1", "Datos Personales Inscripciones"};
};

} // namespace

void f_inscrip1(Run& run, const Record& applicant)
{
    // The form should start from what is on file now, since the caller may have read the applicant
    // some time ago.
    applicant.reload();
    ApplicantForm{run, applicant}.show();
}

Print applicantSheet(Run& run, const QString& layout, const Record& applicant)
{
    // The age is worked out at each printing, as of the day of the run, and is blank when the
    // applicant has no birth date.
    return Certificate{.anis = ageInYears(applicant[fec_nac], run.today())}.print(run, layout, applicant);
}

} // namespace tavorin
