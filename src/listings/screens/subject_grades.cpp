/*
 * Shows a form for choosing a class, one of its subjects and a period, then prints the grades of
 * that subject or sends them to a spreadsheet. Entering the subject box fills its list from the
 * typed course and parallel, and picking a row looks up the name and teacher to display. The
 * outputs share the course, parallel and subject fields but query the records afresh, so they do
 * not depend on the texts shown. Only the printed layout depends on the chosen period.
 */
#include "listings/screens/subject_grades.h"

#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/tables/grade_records.h"
#include "core/screens/documents.h"
#include "core/screens/period_choice.h"
#include "core/screens/school_controls.h"
#include "core/screens/spreadsheets.h"
#include "listings/rules/subject_grades.h"
#include "platform/forms/batch.h"

namespace tavorin {
namespace {

class SubjectGrades {
public:
    explicit SubjectGrades(Run& run) : run_{run} {}

    void show()
    {
        Form form{run_.ui, "lis_nota_mat", "NOTAS (imprimir)", {.escape = false}};
        const Box parallel = box("Paralelo:", {pa_aux_, estno::paral}).mask("!").named("pa_aux");
        const Choice picked = Choice{cu_aux_}.startsBlank().onChoose(parallel.focusing());
        const auto chosen = [this] { return chosen_; };
        form.show(Column{
            coursePicker(picked, coursesBetween("P2", "D3")),
            Row{box("Grado/Curso:", {cu_aux_, estno::curso}).mask("!9").named("cu_aux"), parallel, stretch},
            Row{subjectList(),
                readOut(
                    "", [this] { return name_; }, 40)
                    .named("nom_mat"),
                stretch},
            Row{readOut(
                    "", [this] { return teacher_; }, 50)
                    .named("doc_aux"),
                stretch},
            Row{periodButtons(period_,
                              {.partial = [](int partial) { return "Parcial " + QString::number(partial); },
                               .fourth = "Exámen"}),
                stretch},
            Row{button("Imprimir", [this] { print(); }).primary().enabledIf(chosen),
                button("mod", [this] { document().print(run_, layout(), grades()).design(); }),
                button("Enviar a Excel", [this] { toSheet(); }).enabledIf(chosen), stretch, closeButton()}});
    }

private:
    // The rows are loaded each time the box is entered, because the course or parallel may have
    // changed since. The list drops open only if that loading succeeded.
    DropDown subjectList()
    {
        return dropDown("Codigo materia:", {cm_aux_, mates::cod_mat}, [this] { return subjects_; })
            .visibleRows(15)
            .width(9)
            .onEnter([this] { listSubjects(); })
            .dropsOnEntry([this] { return listed_; })
            .onPick([this](const ListRow& row) { choose(row.value.text()); });
    }

    void listSubjects()
    {
        // Cleared before the class is looked up, so that an unknown class leaves the list shut
        // instead of dropping down the rows of the class before it.
        listed_ = false;
        const Record first = firstOfAnyClass(run_, cu_aux_, pa_aux_);
        if (!first)
            return run_.ui.stop(noSuchClass(cu_aux_, pa_aux_));
        subjects_.clear();
        for (const Record& subject : subjectsOfClass(run_, first))
            subjects_.push_back(
                {subject[mater::cod_mat],
                 {subject[mater::cod_mat], subject[mater::nom_mat], subject[mater::subg].text()}});
        // The first subject is proposed in the box. A class without subjects leaves the typed code
        // as it was.
        if (!subjects_.empty())
            cm_aux_ = subjects_.front().value.text();
        listed_ = true;
    }

    void choose(const QString& cod_mat)
    {
        cm_aux_ = cod_mat;
        const SubjectOfClass found = subjectOfClass(run_, cm_aux_, pa_aux_);
        name_ = found.subject[mater::nom_mat];
        // A subject that nobody teaches in this parallel shows an empty line, not "Docente: " with
        // nothing after it.
        teacher_ = found.taught ? "Docente: " + found.doc_aux : QString{};
        chosen_ = true;
    }

    // The subject's name and teacher as they stand now, for this parallel.
    ClassSheet document()
    {
        const SubjectOfClass found = subjectOfClass(run_, cm_aux_, pa_aux_);
        return {.context = {cu_aux_, pa_aux_, found.doc_aux},
                .cm_aux = cm_aux_,
                .subject = found.subject,
                .first = firstOfAnyClass(run_, cu_aux_, pa_aux_)};
    }

    View grades() { return subjectGrades(run_, cu_aux_, pa_aux_, cm_aux_); }
    QString layout() const { return gradeSheetLayout(period_, run_.settings); }

    void print()
    {
        // Must come before layout(), which reads the run's settings to pick the sheet.
        run_.restoreSettings();
        document().print(run_, layout(), grades()).print();
    }

    void toSheet()
    {
        // Declared outside the block so that the workbook outlives the waiting notice, which ends
        // with the block, before the workbook is shown.
        std::optional<Workbook> book;
        {
            const Waiting waiting{run_.ui, "Un momento por favor, exportando a Excel...!"};
            book = subjectYearSheet(run_, grades());
        }
        showWorkbook(run_, *book, "notas-materia");
    }

    Run& run_;
    QString cu_aux_ = "B1";
    QString pa_aux_ = "A";
    QString cm_aux_ = "B1 01";
    // Stands in the name box as a prompt until choose() replaces it.
    QString name_ = "escojer materia";
    QString teacher_;
    Period period_;
    std::vector<ListRow> subjects_;
    bool listed_ = false;
    // Set by the first pick from the list; until then printing and the spreadsheet are disabled.
    bool chosen_ = false;
};

} // namespace

void lis_nota_mat(Run& run)
{
    SubjectGrades{run}.show();
}

} // namespace tavorin
