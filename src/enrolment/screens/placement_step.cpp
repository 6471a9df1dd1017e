/*
 * Lets the user settle the course, parallel, specialty, enrolment type and folio of one student
 * before the full sheet opens. The boxes write straight into the student's record, while the type
 * and the folio are held in the step itself. Continuing checks the placement, writes the type to
 * the record and then judges the folio; only a folio above zero and not above `highestFolio`
 * closes the form as passed. The folio counters can be corrected on the same form, and saving them
 * may renew the folio on offer.
 */
#include "enrolment/screens/placement_step.h"

#include "core/rules/course.h"
#include "core/rules/procedures.h"
#include "core/rules/student.h"
#include "core/rules/subject_code.h"
#include "core/rules/tables/students.h"
#include "core/rules/tables/subjects.h"
#include "core/screens/school_controls.h"
#include "enrolment/rules/placement.h"
#include "enrolment/rules/student_sheet.h"
#include "enrolment/screens/enrolment_controls.h"
#include "students/rules/student_edits.h"
#include "students/screens/person_controls.h"

namespace tavorin {
namespace {

class PlacementStep {
public:
    PlacementStep(Run& run, const Record& student) : run_{run}, student_{student} {}

    std::optional<FolioChoice> show()
    {
        // An increment of 1 pins the half to 1 on opening, because counters() enables the choice
        // of half only when the increment is 2 and the user could not change it there.
        if (run_.folios.fol4 == 1)
            run_.folios.fol2 = 1;
        form_.show(
            Row{Column{course(), person(), enrolmentTypePicker(mat_ord_), enrolment(),
                       Row{label("El folio se quedará almacenado solo cuando termine su matrícula").note(),
                           stretch, continue_, closeButton()}},
                Column{photoBox(run_, student_[estno::num_mat]), brandPicture(run_), stretch, counters()}});
        return passed_ ? std::optional{folio_} : std::nullopt;
    }

private:
    Binding field(const AnyField& which) const { return {student_, which}; }

    Item course()
    {
        // The box and the picker both write `curso`. Typing is tested when the box is left;
        // picking moves on to the parallel.
        const Choice picked = Choice{field(estno::curso)}.onChoose(parallel_.focusing());
        // A new student has no course yet: that is no error to show before anything was typed.
        const auto name = [this] {
            return student_.isBlank(estno::curso) ? QString{} : nivel_(run_.settings, student_).trimmed();
        };
        return Column{box("Número de Matrícula :", field(estno::num_mat)).readOnly(),
                      Row{course_.mask("!9").onLeave([this] { testCourse(); }),
                          readOut("", name, 42).wide().named("nivel")},
                      coursePicker(picked, allCourses())};
    }

    Item person()
    {
        return Column{parallel_,
                      Row{box("Apellidos :", field(estno::apellid)), box("Nombres :", field(estno::nombres))},
                      sexBox(run_.ui, student_, "M"), timesBox(student_)};
    }

    Item enrolment()
    {
        // This can only take the warning away: `&=` leaves false as it is, and turns true into
        // false once the folio is above zero. With the warning up and folio 15, `15 <= 0` is false
        // and the label goes. goOn() is what raises it, so nobody is warned before trying to
        // continue.
        const auto settleFolio = [this] { folioMissing_ &= folio_.fol_aux <= 0; };
        return Group{
            "Matrícula",
            withCampusName(run_, campusList(run_, "Extensión:", field(estno::cod_ext)).dropsOnEntry()),
            box("Codigo Ministerio Educación", field(estno::cod_minedu)).onLeave(settleFolio), specialty(),
            Row{folioBox_.onChange([this] { folio_.isNext = false; }).onLeave(settleFolio),
                label("Folio es Importante").alert().shownIf([this] { return folioMissing_; })}};
    }

    Item specialty()
    {
        // The list works with course and letter joined, the record keeps them apart. A course "4"
        // with letter "A" reads as "4A"; picking a row writes only the letter back and leaves the
        // course alone.
        const Binding symbol{
            espec::simbolo, [this] { return student_[estno::curso] + student_[estno::espec]; },
            [this](const Value& picked) { student_.set(estno::espec, specialtyOfSymbol(picked.text())); }};
        // The letter goes in front only when the student has one and the table knows it; otherwise
        // the name stands alone.
        const auto esp1 = [this] {
            const QString name = specialtyName(specialties_, student_);
            const bool lettered = !student_.isBlank(estno::espec) && specialtyOf(specialties_, student_);
            return lettered ? student_[estno::espec] + ": " + name : name;
        };
        return Row{dropDown("Especialidad :", symbol, [this] { return specialtiesOnOffer(); })
                       .width(4)
                       .onPick([this](const ListRow&) { continue_.focus(); }),
                   readOut("", esp1, 36).wide().named("esp1")};
    }

    // The extra row carries the bare course as its value, which is also what the joined symbol
    // reads as while the letter is blank. It is left out when the offer already holds the bare
    // course, so that no value appears twice, and when there is no course yet.
    std::vector<ListRow> specialtiesOnOffer() const
    {
        const QString course = student_[estno::curso];
        const View offered = specialtiesOffered(specialties_, course, student_[estno::cod_ext]);
        std::vector<ListRow> rows = rowsOf(offered, {espec::simbolo, espec::descrip});

        // A student who is moved down from bachillerato has to be rid of his letter.
        if (!course.isEmpty() && !isBachillerato(course) && !offered.find({course}))
            rows.insert(rows.begin(), {course, {course, "Sin especialidad"}});
        return rows;
    }

    Item counters()
    {
        // A reference, so the choices below change the run's own counters at once; "Grabar" is
        // what hands them to saveFolioCounters().
        FolioCounters& folios = run_.folios;
        const Choice half = Choice{folios.fol2}.enabledIf([&folios] { return folios.fol4 == 2; });
        const Item title =
            label("Configuración para imprimir la Matricula (solo cuando debe corregir el folio)")
                .note()
                .wrapped(22);
        return Group{"",
                     title,
                     box("Secuencia de Folio", {folios.fol1, IntField{"fol1", 4}}),
                     Row{half.numbered({"Arriba", "Abajo"})},
                     Row{label("Imprimir").heading(), label("Siempre").heading()},
                     Row{Choice{folios.fol3}.numbered({"Sin foto", "Con foto"})},
                     label("Incremento").heading(),
                     Row{Choice{folios.fol4}.numbered({"en 1", "en 2"})},
                     button("Grabar", [this] { saveCounters(); })};
    }

    // The folio is offered afresh only while it is still marked as the next one and the increment
    // is 1. One typed by hand has lost that mark and stays.
    void saveCounters()
    {
        saveFolioCounters(run_);
        if (folio_.isNext && run_.folios.fol4 == 1)
            folio_ = offerFolio(run_, student_);
    }

    void testCourse()
    {
        if (!checkCourse(run_.ui, student_[estno::curso], u'0'))
            course_.focus();
    }

    // A refused placement returns before anything is written here. The type and the change stamp
    // are set before the folio is judged, so they remain in the record even when the folio sends
    // the user back.
    void goOn()
    {
        if (const auto refusal = placementRefusal(specialties_, student_))
            return run_.ui.stop(*refusal);
        student_.set(estno::mat_ord, mat_ord_);
        stampChange(run_, student_);

        // Zero or less raises the label beside the box, while a folio above the limit gets a
        // message; either way the form stays open with the focus on the box.
        folioMissing_ = folio_.fol_aux <= 0;
        if (folio_.fol_aux > highestFolio)
            run_.ui.stop(folioTooHigh);
        if (folioMissing_ || folio_.fol_aux > highestFolio) {
            folioBox_.focus();
            return;
        }
        // Defaults are filled in only once nothing can turn the user back any more.
        fillSheetDefaults(run_.settings, student_);
        passed_ = true;
        form_.close();
    }

    Run& run_;
    Record student_;
    // Members are initialised in the order of declaration, so `run_` and `student_` must stay
    // above the table, the type and the folio, which are worked out from them.
    Table specialties_ = run_.open(tables::G_ESPEC);
    // Edited here and copied to the record by goOn(), so giving up leaves the stored type as it
    // was.
    QString mat_ord_ = enrolmentTypeOf(student_);
    FolioChoice folio_ = offerFolio(run_, student_);
    bool folioMissing_ = false;
    bool passed_ = false;

    Box course_ = box("Grado/Curso :", field(estno::curso));
    Box parallel_ = box("Paralelo :", field(estno::paral)).mask("!");
    Box folioBox_ = box("Folio :", {folio_.fol_aux, estno::folio});
    Button continue_ = button("Continuar", [this] { goOn(); }).primary();
    Form form_{run_.ui, "f_am_cr1", "Matrículas " + run_.settings[it::anolec], {.closeBox = false}};
};

} // namespace

std::optional<FolioChoice> f_am_cr1(Run& run, const Record& student)
{
    return PlacementStep{run, student}.show();
}

} // namespace tavorin
