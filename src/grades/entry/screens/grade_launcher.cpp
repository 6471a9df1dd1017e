/*
 * Runs the form in which a user picks a course, parallel, subject and period before a grade grid
 * opens. Entering the subject box lists the subjects of the typed class, picking one ties the
 * choice to that class, and only then does "Continuar" become available. That button checks
 * access, reloads the settings, gathers the class's records and calls the design's open. The
 * choice is kept in chosen_ and copied to run.context around the grid and when the launcher
 * closes, so that later screens start from it.
 */
#include "grades/entry/screens/grade_launcher.h"

#include "core/rules/accounts.h"
#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/screens/help.h"
#include "core/screens/school_controls.h"
#include "grades/entry/rules/marks.h"

namespace tavorin {

namespace {

constexpr auto noSubjectYet = "escojer materia";

class Launcher {
public:
    Launcher(Run& run, const LauncherDesign& design) : run_{run}, design_{design}
    {
        // The rest of chosen_ comes from run_.context, but the course and parallel start from the
        // design and "A", whatever an earlier screen had chosen.
        chosen_.cu_aux = design.cu_aux;
        chosen_.pa_aux = "A";
    }

    void show()
    {
        // The class and the teacher stay chosen for the next screens.
        form_.onClose([this] { run_.context = chosen_; });
        if (!design_.helpTopic.isEmpty())
            form_.onKey(Qt::Key_F1, [this] { showHelpTopic(run_, design_.helpTopic); });
        form_.show(Column{classChoice(), subjectChoice(), label([this] { return teacherLine_; }),
                          design_.periods ? design_.periods(period_) : Item{""},
                          Row{design_.picture.isEmpty() ? stretch : Item{brandPicture(run_, design_.picture)},
                              stretch, button("Continuar", [this] { carryOn(); }).primary().enabledIf([this] {
                                  return subjectChosen();
                              }),
                              closeButton()}});
    }

private:
    Item classChoice()
    {
        const Box parallel = box("Paralelo:", {chosen_.pa_aux, estno::paral}).mask("!").named("pa_aux");
        const Box courseBox =
            box(design_.courseCaption, {chosen_.cu_aux, estno::curso}).mask("!9").named("cu_aux");
        // Both boxes are built first because a course button has to know where to send the focus:
        // to the parallel, or to the course box itself when the design asks for it.
        const Box next = design_.buttonToCourseBox ? courseBox : parallel;
        const Choice course = Choice{chosen_.cu_aux}.startsBlank().onChoose([next] { next.focus(); });
        return Column{coursePicker(course, design_.courses, design_.courseCaptions),
                      Row{courseBox, parallel, stretch}};
    }

    Item subjectChoice()
    {
        // The list depends on the class typed above, so it is read again at each entry.
        // listSubjects runs on entry and leaves in listed_ whether there is anything to drop down.
        const DropDown subjects =
            dropDown("Codigo materia:", {cm_aux_, mates::cod_mat}, [this] { return subjects_; })
                .visibleRows(15)
                .width(9)
                .onEnter([this] { listSubjects(); })
                .dropsOnEntry([this] { return listed_; })
                .onPick([this](const ListRow& row) { pick(row); });
        return Row{subjects,
                   readOut(
                       "", [this] { return nom_mat_; }, 40)
                       .named("nom_mat"),
                   stretch};
    }

    // Compares the class of the last pick with the one now in the boxes. A subject picked for B1
    // and A stores "B1A"; changing the parallel to B makes the boxes read "B1B", and "Continuar"
    // goes off without any event having to reset it. An empty chosenFor_ equals no string, not
    // even an empty one.
    bool subjectChosen() const { return chosenFor_ == chosen_.cu_aux + chosen_.pa_aux; }

    void listSubjects()
    {
        // Lowered before the class is looked up, so that an unknown class does not drop down the
        // subjects of the previous one.
        listed_ = false;
        const Record first = design_.anyCampus ? firstOfAnyCampus(run_, chosen_.cu_aux, chosen_.pa_aux)
                                               : firstOfClass(run_, chosen_.cu_aux, chosen_.pa_aux);
        if (!first) {
            run_.ui.stop(noSuchClass(chosen_.cu_aux, chosen_.pa_aux));
            return;
        }
        student_ = first;
        subjects_.clear();
        // The specialty comes from the class's first student and decides the subjects offered for
        // the whole class.
        catalogue_ = subjectsOfClass(run_, chosen_.cu_aux, first[estno::espec]);
        for (const Record& subject : catalogue_)
            subjects_.push_back(
                {subject[mater::cod_mat],
                 {subject[mater::cod_mat], subject[mater::nom_mat], subject[mater::descrip]}});
        cm_aux_ = catalogue_.empty() ? QString{} : catalogue_.front()[mater::cod_mat];
        // The list now stands on its first subject: the grid must not open for one subject under the
        // name of another, so the choice is made again.
        chosenFor_.reset();
        nom_mat_ = noSubjectYet;
        teacherLine_.clear();
        listed_ = true;
    }

    void pick(const ListRow& row)
    {
        // The row holds only the code and texts to display, so the full subject record is found
        // again in catalogue_, which listSubjects filled together with the rows.
        const auto found = std::ranges::find(catalogue_, row.value.text(),
                                             [](const Record& subject) { return subject[mater::cod_mat]; });
        subject_ = found != catalogue_.end() ? *found : Record{};
        nom_mat_ = subject_[mater::nom_mat];
        chosenFor_ = chosen_.cu_aux + chosen_.pa_aux;
        if (!design_.teacher)
            return;
        const QString teacher = teacherOf(run_, cm_aux_, chosen_.pa_aux);
        teacherLine_ = teacher.isEmpty() ? QString{} : "Docente: " + teacher;
        // With no teacher found the line on the form is empty, but the context gets "..." so that
        // the name of an earlier subject's teacher does not stay there.
        chosen_.doc_aux = teacher.isEmpty() ? "..." : teacher;
    }

    void carryOn()
    {
        // A course without an access flag goes on only if the design allows it and the course has
        // initial records. It then skips gradeEntryAccess and carries a default GradeAccess into
        // the test below.
        const bool unflagged = !secre::courseFlag(chosen_.cu_aux);
        if (unflagged && !(design_.unflaggedInitials && hasInitialRecords(chosen_.cu_aux)))
            return run_.ui.stop("Las claves no tienen acceso definido al curso: " + chosen_.cu_aux);
        const GradeAccess access =
            unflagged ? GradeAccess{} : gradeEntryAccess(run_, chosen_.cu_aux, chosen_.pa_aux);
        if (!access) {
            run_.ui.stop(access.message);
            // A refusal of the course ends the launcher; after another refusal it stays open for a
            // different choice.
            if (access.verdict == GradeAccess::Verdict::CourseRefused)
                form_.close();
            return;
        }
        // Must come before the lines below, since the listing, its order and the maximum mark are
        // all taken from the settings.
        run_.restoreSettings();
        const Table grades = run_.open(design_.records);
        View records{grades, classRecords(run_, cm_aux_, chosen_.cu_aux, chosen_.pa_aux, design_.listing),
                     classRecordOrder(run_.settings, design_.listing)};
        const QString num_mat = student_[estno::num_mat];
        // The first student is nearly always listed, and then the file need not be read again.
        const bool listed =
            std::ranges::any_of(records, [&](const Record& r) { return r[mates::num_mat] == num_mat; });
        // The file is consulted only when the first student is not among the listed records, as a
        // listing may leave him out. No grade record there either means that there is nothing to
        // open.
        if (!listed && !hasGradeRecord(grades, cm_aux_, num_mat))
            return run_.ui.stop(noGradeRecord(cm_aux_, num_mat));

        ClassGrades chosen{.run = run_,
                           .cu_aux = chosen_.cu_aux,
                           .pa_aux = chosen_.pa_aux,
                           .cm_aux = cm_aux_,
                           .doc_aux = chosen_.doc_aux,
                           .puntos = maximumMark(run_.settings),
                           .subject = subject_,
                           .student = student_,
                           .records = records};
        run_.context = chosen_;
        design_.open(chosen, period_);
        // Written a second time because the grid may have changed the context while it was open;
        // the launcher's own choice prevails.
        run_.context = chosen_;
    }

    // The order of these members matters. chosen_ is initialised from run_, cm_aux_ and period_
    // from design_, and form_ from both, so the two references must stay first. design_ is not a
    // copy: the caller's design has to outlive the launcher.
    Run& run_;
    const LauncherDesign& design_;
    Context chosen_ = run_.context;
    QString cm_aux_ = design_.cm_aux;
    Period period_ = design_.period;
    QString nom_mat_ = noSubjectYet;
    QString teacherLine_;
    Record student_;
    Record subject_;
    std::vector<Record> catalogue_;
    std::vector<ListRow> subjects_;
    bool listed_ = false;
    // The course and parallel for which the subject was picked, or nothing while a new list awaits
    // a pick.
    std::optional<QString> chosenFor_;
    Form form_{run_.ui, design_.name, design_.caption};
};

} // namespace

void gradeLauncher(Run& run, const LauncherDesign& design)
{
    // The launcher lives only for this statement, and its callbacks capture it, so they rely on
    // show returning after the form has closed.
    Launcher{run, design}.show();
}

} // namespace tavorin
