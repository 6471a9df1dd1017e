/*
 * Keeps the class that a screen works on and turns it into student rows, grade records and
 * filled-in documents. The controls write the course and parallel into chosen_, and filter applies
 * them to the student list and refreshes the tutor and the title. Records and documents read
 * chosen_ directly, so they follow the boxes even before filter has run, whereas the title and
 * tutor stay as the last filter left them.
 */
#include "documents/screens/initial_class.h"

#include "core/layouts/shipped.h"
#include "core/rules/class_lists.h"
#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/staff.h"
#include "core/screens/school_controls.h"
#include "documents/rules/certificates.h"
#include "documents/rules/report_cards.h"
#include "documents/screens/card_controls.h"

namespace tavorin {

// The list opens on the course P1 in all its parallels, since the parallel is not part of this
// condition. chosen_ has its values by then because it is declared before students_, and titulo_
// comes later because it reads the first row.
InitialClass::InitialClass(Run& run)
    : run_{run}, grades_{run.open(tables::G_INICIAL)}, students_{run.select(tables::G_ESTNO,
                                                                            estno::curso == chosen_.cu_aux
                                                                                && inCampus(run) && enrolled()
                                                                                && attending(),
                                                                            byName())},
      titulo_{classTitle(run.settings, students_.at(0))}
{}

GridColumns InitialClass::columns(const QString& courseHeading)
{
    using namespace estno;
    return {column("Num_mat", num_mat),
            column("Apellid", apellid).width(34),
            column("Nombres", nombres).width(34),
            column(courseHeading, curso),
            column("Paral", paral),
            column("Reti", reti)};
}

Item InitialClass::controls(const Grid& list)
{
    // Passed as a function so that the read-out shows the title that filter sets later.
    const auto title = [this] { return titulo_; };
    return Column{chooser(list), Row{readOut("", title, 48).named("titulo"), stretch, tutorBox(pro_guia_)},
                  Row{list, Column{photoBox(run_, [this] { return students_[estno::num_mat]; }), stretch}}};
}

std::vector<Record> InitialClass::records(const Condition& subjects) const
{
    return cardRecords(grades_, inClass(chosen_.cu_aux, chosen_.pa_aux) && inCampus(run_) && subjects);
}

void InitialClass::sayThatItHasNoRecords() const
{
    run_.ui.stop(noSuchClass(chosen_.cu_aux, chosen_.pa_aux));
}

Print InitialClass::print(const QString& layout, const Table& table, std::vector<Record> rows) const
{
    return document().print(run_, layout, table, std::move(rows));
}

// A snapshot of the moment of the call: the student number is that of the current row, so build
// the document when it is needed and do not keep it.
StudentDocument InitialClass::document() const
{
    return {.context = {chosen_.cu_aux, chosen_.pa_aux, {}},
            .titulo = titulo_,
            .num_mat_aux = students_[estno::num_mat],
            .pro_guia = pro_guia_,
            .ex_aux = run_.campus.cod_ext,
            .no_aux = run_.campus.nom_ext};
}

Print InitialClass::printRecords(const QString& layout, std::vector<Record> records) const
{
    return print(layout, grades_, std::move(records));
}

Item InitialClass::chooser(const Grid& list)
{
    // The options and this box write the same cu_aux; choosing a level fills in the course and
    // moves the focus here.
    const Box course = box("", {chosen_.cu_aux, estno::curso});
    const Choice level = Choice{chosen_.cu_aux}.onChoose(course.focusing());
    return Row{"Grado:",
               level.option("Inicial 1 (I1)", "I1"),
               level.option("Inicial 2 (I2)", "I2"),
               level.option("1er. Grado (P1)", "P1"),
               course,
               box("Paralelo:", {chosen_.pa_aux, estno::paral}).mask("!"),
               cardButton(list, "Filtrar", [this] { filter(); }).primary()};
}

void InitialClass::filter()
{
    students_.setCondition(onClassList(run_, chosen_.cu_aux, chosen_.pa_aux));
    if (students_.empty()) {
        run_.ui.stop(noSuchClass(chosen_.cu_aux, chosen_.pa_aux), 2s);
        // Nobody was found, so the list falls back to the enrolled students of the campus whose
        // course starts with I. I1 and I2 match, P1 does not.
        students_.setCondition(startsWith(estno::curso, "I") && inCampus(run_) && enrolled());
    }
    // Looked up by the boxes even after the fallback, while the title below follows the first row
    // listed.
    pro_guia_ =
        run_.open(tables::G_PROFESOR).first(inClass(chosen_.cu_aux, chosen_.pa_aux))[profesor::nombres];
    titulo_ = classTitle(run_.settings, students_.at(0));
}

} // namespace tavorin
