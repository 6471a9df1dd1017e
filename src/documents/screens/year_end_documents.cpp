/*
 * Builds and prints the documents of the year-end screen: promotion certificates, grade sheets,
 * annual registers, behaviour certificates and absence lists. Each group pairs a choice of model
 * with buttons, and its handlers ask a private method for a Print, which they then print or open
 * for design. The free functions do the work that needs only a student and a model, without the
 * screen. The class owns no list: it moves, filters and reorders the one in YearEnd, so what one
 * group does shows in the others.
 */
#include "documents/screens/year_end_documents.h"

#include "core/rules/class_lists.h"

#include "core/rules/tables/grade_records.h"
#include "core/screens/spreadsheets.h"
#include "platform/forms/batch.h"

namespace tavorin {
namespace {

// The first model of a family bears no number.
QString modelOf(const QString& family, int model)
{
    // Model 0 of "hoj_cal" is the layout "hoj_cal" and model 1 is "hoj_cal1". Promotion models
    // pass their enum value, so Bachiller1 gives "cer_promoc2"; reordering PromotionModel would
    // pick other layouts.
    return model == 0 ? family : family + QString::number(model);
}

// His certificate over his results.
Certificate ofStudent(Run& run, const Record& student, const SubjectResults& results)
{
    Certificate certificate = Certificate::of(run, student);
    certificate.esp_aux = results.esp_aux;
    certificate.ap_re_au1 = static_cast<int>(results.outcome);
    certificate.ap_re_aux = results.verdict();
    return certificate;
}

} // namespace

// "Básica 1" gives the qualitative subject a line of its own, under the table.
Print promotionCertificateOf(Run& run, const Record& student, PromotionModel model, Printing printing)
{
    SubjectResults results = promotionResults(run, student, printing);
    // The filter must be set before the rows are handed to the print below. Continuous printing
    // keeps all the rows, even with this model.
    if (printing == Printing::Single && model == PromotionModel::Basica1)
        results.rows.setFilter(mater::cuan != YesNoLetter::Yes);
    Certificate certificate = ofStudent(run, student, results);
    certificate.proy_aux = results.proy_aux;
    certificate.curso2_aux = promotedTo(run.settings, student[estno::curso]);
    return certificate.print(run, modelOf("cer_promoc", static_cast<int>(model)), results.rows.table(),
                             results.rows.records());
}

Print gradeSheetOf(Run& run, const Record& student, int model, Printing printing)
{
    const SubjectResults results = gradeSheetResults(run, student, printing);
    return ofStudent(run, student, results)
        .print(run, modelOf("hoj_cal", model), results.rows.table(), results.rows.records());
}

// The selection is a filter on top of the list's condition, so the chosen class stays in force.
// Storing the value as well keeps the choice on the screen in step when the call comes from
// elsewhere, such as filterClass.
void selectStudents(YearEnd& screen, Selection selection)
{
    screen.selection = selection;
    screen.students.setFilter(studentsOf(selection));
}

Item YearEndDocuments::controls()
{
    return Column{Row{promotionGroup(), gradeSheetGroup(), registerGroup()},
                  Row{behaviourGroup(), absenceGroup(), selectionGroup()}};
}

Button YearEndDocuments::exportButton()
{
    return button("Enviar a Excel Rendimiento Anual", [this] {
        // The waiting message lives only inside this lambda, so it is gone by the time the
        // workbook is shown.
        const auto fill = [this] {
            const Waiting waiting{run_.ui, "Un momento por favor, exportando a Excel...!"};
            return annualResults(run_.settings, screen_.no_aux, students_);
        };
        showWorkbook(run_, fill(), "rendimiento-anual");
    });
}

Item YearEndDocuments::promotionGroup()
{
    using enum PromotionModel;
    // Relies on the order of the enum: both Bachiller models compare as Bachiller1 or later and
    // allow continuous printing, while both Basica models switch it off.
    const Choice model = Choice{screen_.promotionModel}.onChoose(
        [this] { screen_.offersContinuousPromotion = screen_.promotionModel >= Bachiller1; });
    // A single certificate for a student who isn't approved is refused with his surname.
    const auto printOne = [this] {
        if (!isApproved())
            return run_.ui.stop("No aprobado\n" + students_[estno::apellid]);
        printWithComma(promotionCertificate(Printing::Single));
    };
    // In a continuous run those not approved are passed over without a message, so that the run
    // isn't interrupted. The button copies this lambda, which would otherwise be gone when it is
    // clicked.
    const auto printIfApproved = [this] {
        if (isApproved())
            printWithComma(promotionCertificate(Printing::Continuous));
    };
    return Group{"Certificado de Promoción",
                 Matrix{{model.option("Básica 1", Basica1), model.option("Básica 2", Basica2)},
                        {model.option("Bachiller 1", Bachiller1), model.option("Bachiller 2", Bachiller2)}},
                 stretch,
                 Row{button("Imprimir", printOne).needsRow(students_),
                     button("continuo", [=, this] { toEndOfList(printIfApproved); }).enabledIf([this] {
                         return screen_.offersContinuousPromotion;
                     }),
                     button("mod", [this] { promotionCertificate(Printing::Single).design(); })}};
}

Item YearEndDocuments::gradeSheetGroup()
{
    // Unlike the promotion certificate, a grade sheet may be printed for a student who isn't
    // approved, once the user confirms. The question comes only in that case, and the continuous
    // run doesn't ask it.
    const auto printOne = [this] {
        if (isApproved() || run_.ui.ask("No aprobado\nDesea continuar ?"))
            gradeSheet(Printing::Single).print();
    };
    const auto printAll = [this] { toEndOfList([this] { gradeSheet(Printing::Continuous).print(); }); };
    return Group{"Hoja de Calificaciones",
                 Column{Choice{gradeSheet_}.numbered({"Modelo 1", "Modelo 2", "Modelo 3"}, 0)}, stretch,
                 Row{button("Imprimir", printOne).needsRow(students_),
                     button("continuo", printAll).enabledIf([this] { return screen_.classFound; }),
                     button("mod", [this] { gradeSheet(Printing::Single).design(); })}};
}

Item YearEndDocuments::registerGroup()
{
    const Items models = Choice{register_}.numbered({"1. (1Q. 2Q. Prom.)", "2. (1Q. 2Q. Prom. Suple)",
                                                     "3. (Prom. Comp. Aprov.)", "4. (Aprov. Equivale)",
                                                     "5. (Aprov. Num. y Let.)", "6. (Aprov. Comport.)"});
    // Ticking the box acts only here, at printing. The selection it makes stays on the list
    // afterwards, until another is chosen or the class is filtered again.
    const auto print = [this] {
        if (approvedOnly_)
            selectStudents(screen_, Selection::Approved);
        printWithComma(annualRegister());
    };
    return Group{"Rendimiento Anual",
                 Row{Column{models[0], models[1], models[2]}, Column{models[3], models[4], models[5]}},
                 stretch,
                 Row{checkBox("Solo Aprobados", approvedOnly_), stretch,
                     button(" Imprim", print).enabledIf([this] { return screen_.classFound; }),
                     button("mod", [this] { annualRegister().design(); })}};
}

Item YearEndDocuments::behaviourGroup()
{
    return Group{"Certificado de Comportamiento", Row{Choice{behaviour_}.numbered({"Modelo 1", "Modelo 2"})},
                 Row{button("Imprimir", [this] { behaviourCertificate().print(); }).needsRow(students_),
                     button("Mod", [this] { behaviourCertificate().design(); })}};
}

Item YearEndDocuments::absenceGroup()
{
    // The list of students is printed from the screen's own list, which therefore takes on the new
    // condition and order and keeps them after printing. The list with subjects runs its own query
    // in absenceList and leaves the screen alone.
    const auto print = [this] {
        if (absences_ == AbsenceList::Students) {
            students_.setCondition(lostByAbsences());
            students_.setOrder(byClassAndName());
        }
        absenceList().print();
    };
    return Group{"Perdidos en Faltas", Row{Choice{absences_}.numbered({"Nomina", "con Materias"}, 0)},
                 Row{button("Imprimir", print), button("Mod", [this] { absenceList().design(); })}};
}

Item YearEndDocuments::selectionGroup()
{
    const Choice selection =
        Choice{screen_.selection}.onChoose([this] { selectStudents(screen_, screen_.selection); });
    return Group{"Seleccionar estudiantes antes de Imprimir",
                 Row{selection.numbered({"Todos", "Aprobados", "Supletorio", "Remedial", "Gracia"}, 0)}};
}

Print YearEndDocuments::promotionCertificate(Printing printing) const
{
    return promotionCertificateOf(run_, students_.current(), screen_.promotionModel, printing)
        .messageTimeout(10s);
}

Print YearEndDocuments::gradeSheet(Printing printing) const
{
    return gradeSheetOf(run_, students_.current(), gradeSheet_, printing).messageTimeout(10s);
}

// Prints the whole list as it is filtered and ordered at that moment, not just the current
// student. register_ starts at 1, so the layout at first is "reg_ren1".
Print YearEndDocuments::annualRegister() const
{
    return StudentDocument{.nom_ext_aux = screen_.no_aux}.print(run_, modelOf("reg_ren", register_),
                                                                students_);
}

Print YearEndDocuments::behaviourCertificate() const
{
    const Record student = students_.current();
    return Certificate::of(run_, student)
        .print(run_, modelOf("cer_comp", behaviour_), student)
        .messageTimeout(10s);
}

Print absentStudentsSample(Run& run, const QString& layout)
{
    using namespace estno;
    // The first enrolled student by course and paralelo decides which class serves as the sample;
    // his classmates are then read by name.
    const Record first = run.select(tables::G_ESTNO, enrolled(), {curso, paral, apellid, nombres}).current();
    return Print{run, layout,
                 run.select(tables::G_ESTNO, inClass(first[curso], first[paral]) && enrolled(), byName())};
}

Print YearEndDocuments::absenceList() const
{
    Print list = absences_ == AbsenceList::Students
                     ? Print{run_, "perdido_f1", students_}
                     : Print{run_, "perdido_f2",
                             run_.select(tables::G_MATES, overAllowedAbsences(), byClassAndName())};
    return list.messageTimeout(10s);
}

// Applies the same condition that filters the list for "Aprobados", so the check before printing
// and that selection agree on who is approved.
bool YearEndDocuments::isApproved() const
{
    return studentsOf(Selection::Approved)(students_.current());
}

// The flag belongs to the run, not to this print, and has to be set before printing begins.
void YearEndDocuments::printWithComma(const Print& print)
{
    run_.decimalComma = true;
    print.print();
}

// Starts at the current row, not at the first: in a list of 30 with row 12 current, counting from
// 0, it prints rows 12 to 29. Moving past the last row leaves no current student, which ends the
// loop, and an empty list prints nothing. The list isn't moved back afterwards.
void YearEndDocuments::toEndOfList(const Action& print)
{
    for (; students_.current(); students_.goToRow(students_.currentRow() + 1))
        print();
}

} // namespace tavorin
