/*
 * Builds the class board and its derived forms. buildBoard groups the selected records into one
 * run per student, takes the board's subjects from the first student's course and specialty, and
 * places each record where the student's own list has its subject. A record without a free place
 * goes to the surplus callback, which decides whether the build goes on. boardTable then lays the
 * board out as an in-memory table, with the group values that gradeValue and letterValue describe,
 * and quantitativeTotals adds up one student's grades.
 */
#include "listings/rules/board_builder.h"

#include "core/rules/class_lists.h"
#include "core/rules/subject_code.h"
#include "core/rules/tables/grade_records.h"

#include <set>

namespace tavorin {
namespace {

// buildBoard starts a new run whenever num_mat changes, so two students with the same name must
// not have their records interleaved. The subject code then settles the order within a student.
Order withRunsApart(Order order)
{
    order.push_back(mates::num_mat);
    order.push_back(mates::cod_mat);
    return order;
}

QString symbolOf(const Record& record)
{
    return specialtySymbol(record[mates::curso], record[mates::espec]);
}

// Each course and specialty's own list, looked up once.
class SubjectLists {
public:
    SubjectLists(Run& run, BoardSubjects subjects) : run_{run}, subjects_{subjects} {}

    // The returned reference stays valid while other lists are added, since std::map does not move
    // its elements.
    const std::vector<Record>& of(const QString& symbol)
    {
        auto found = lists_.find(symbol);
        if (found == lists_.end())
            found = lists_.emplace(symbol, subjectList(run_, symbol, subjects_)).first;
        return found->second;
    }

    // Where a student of that course and specialty has the subject: -1 where his list lacks it.
    int placeOf(const QString& symbol, const QString& cod_mat)
    {
        const std::vector<Record>& list = of(symbol);
        const auto found =
            std::ranges::find_if(list, [&](const Record& s) { return s[mater::cod_mat] == cod_mat; });
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

private:
    Run& run_;
    BoardSubjects subjects_;
    std::map<QString, std::vector<Record>> lists_;
};

// Places the records of one student, in code order. False when the user chose to stop.
bool place(BoardStudent& student, const std::vector<Record>& records, int groups, SubjectLists& lists,
           const Surplus& surplus)
{
    student.grades.assign(static_cast<std::size_t>(groups), Record{});
    for (const Record& grade : records) {
        // The place is a position, not a code: the third subject of his own list goes to the
        // board's third group, even if the first student's list has another subject there.
        const int at = lists.placeOf(symbolOf(grade), grade[mates::cod_mat]);
        // Three cases are surplus: his list lacks the subject, its place lies beyond the board's
        // groups, or an earlier record already took the place. So of two records for one subject
        // the first stays.
        if (at >= 0 && at < groups && !student.grades[static_cast<std::size_t>(at)]) {
            student.grades[static_cast<std::size_t>(at)] = grade;
            continue;
        }
        if (!surplus(grade, student.first))
            return false;
    }
    return true;
}

} // namespace

Condition onBoard(const Settings& settings, BoardSubjects subjects)
{
    const Condition component = startsWith(mater::subg, "P");
    if (subjects == BoardSubjects::Promotion)
        return !component && mater::promocion == YesNoWord::Yes;
    // A subject that is neither component nor composite passes under both settings.
    return settings[it::subg] == "NO" ? !component : mater::subg != SubjectGroup::Composite;
}

std::vector<Record> subjectList(Run& run, const QString& symbol, BoardSubjects subjects)
{
    return run
        .select(tables::G_MATER, startsWith(mater::cod_mat, symbol) && onBoard(run.settings, subjects),
                {mater::cod_mat})
        .records();
}

Record BoardStudent::operator[](int group) const
{
    // Group 13 gives place 2. A group below 11 turns negative and wraps to a huge std::size_t, so
    // the one comparison catches both ends.
    const auto at = static_cast<std::size_t>(group - ClassBoard::firstGroup);
    return at < grades.size() ? grades[at] : Record{};
}

Record ClassBoard::subject(int group) const
{
    const auto at = static_cast<std::size_t>(group - firstGroup);
    return at < subjects.size() ? subjects[at] : Record{};
}

ClassBoard buildBoard(Run& run, const BoardRequest& request, const Surplus& surplus)
{
    const Condition ofClass =
        inClass(request.curso, request.paral) && onBoard(run.settings, request.subjects) && request.records;
    ClassBoard board;
    std::vector<std::pair<Record, std::vector<Record>>> runs;
    if (request.ofStudents) {
        const View students = run.select(tables::G_ESTNO, onClassList(run, request.curso, request.paral),
                                         {estno::apellid, estno::nombres, estno::num_mat});
        std::map<QString, std::vector<Record>> recordsOf;
        for (const Record grade : run.select(tables::G_MATES, ofClass, {mates::num_mat, mates::cod_mat}))
            recordsOf[grade[mates::num_mat]].push_back(grade);
        // Indexing the map gives a student without grades an empty vector, so he still gets a
        // line; records of anyone not on the list are dropped.
        for (const Record student : students)
            runs.emplace_back(student, std::move(recordsOf[student[estno::num_mat]]));
    } else {
        const View records = run.select(tables::G_MATES, ofClass && inCampus(run) && listed(run.settings),
                                        withRunsApart(request.order));
        for (const Record grade : records) {
            if (runs.empty() || runs.back().first[mates::num_mat] != grade[mates::num_mat])
                runs.emplace_back(grade, std::vector<Record>{});
            runs.back().second.push_back(grade);
        }
    }
    if (runs.empty())
        return board;

    // With ofStudents this is a student record read through the mates fields, so both tables must
    // use the same names for them.
    const Record first = runs.front().first;
    board.curso = first[mates::curso];
    board.espec = first[mates::espec];
    const Record specialty = run.open(tables::G_ESPEC).first(espec::simbolo == board.curso + board.espec);
    board.esp_aux = specialty ? specialty[espec::descrip] : board.espec;

    SubjectLists lists{run, request.subjects};
    // The subjects must be set before the loop, since groups() depends on them and sizes each
    // student's grades.
    board.subjects = lists.of(specialtySymbol(board.curso, board.espec));
    for (auto& [student, records] : runs) {
        // The row joins the board before its records are placed, so after a stop the last student
        // is there with the grades placed so far, and those after him are missing.
        BoardStudent& row = board.students.emplace_back(BoardStudent{student, {}});
        if (!place(row, records, board.groups(), lists, surplus)) {
            board.stopped = true;
            break;
        }
    }
    return board;
}

QString surplusStop(const Record& student)
{
    return "Error en: " + student[mates::num_mat] + u'\n' + student[mates::apellid] + u' '
           + student[mates::nombres]
           + "\nexede en materias\n\nPasos para corregir error:\n1. Ir al Manú ACADEMICO / Ver g_mates.dbf\n"
             "2. Filtrar en numero de matricula\n3. Eluminar materia sobrante";
}

QString surplusQuestion(const Record& student)
{
    return "Error en: " + student[mates::num_mat] + u'\n' + student[mates::apellid] + u'\n'
           + student[mates::nombres] + "\nexede en materias\n\nContinuar ?";
}

GroupValue gradeValue(const QString& prefix, std::function<Grade(const Record& grade)> grade)
{
    return {prefix, FieldType::Number, 5, 2,
            [grade = std::move(grade)](const Record& record) { return Value{grade(record)}; }};
}

GroupValue gradeValue(const QString& prefix, const GradeField& field)
{
    // Copying the field into the lambda lets the result outlive the caller's reference.
    return gradeValue(prefix, [field](const Record& record) { return record[field]; });
}

GroupValue letterValue(const QString& prefix, const TextField& field)
{
    return {prefix, FieldType::Text, 1, 0, [field](const Record& record) { return Value{record[field]}; }};
}

AnyField groupField(const QString& prefix, int group, FieldType type, int width, int decimals)
{
    // A field holds a view of its name, so each name is kept once for the run.
    static std::set<std::string> names;
    // std::set never moves its elements, and insert returns the existing one for a repeated name,
    // so the view in the field stays valid.
    const std::string& name = *names.insert((prefix + QString::number(group)).toStdString()).first;
    return {name, type, width, decimals};
}

Table boardTable(const ClassBoard& board, const BoardColumns& columns)
{
    const Fields ofStudent{mates::num_mat, mates::apellid, mates::nombres,
                           mates::curso,   mates::espec,   mates::paral};
    Fields fields = ofStudent;
    for (const StudentValue& value : columns.student)
        fields.push_back(value.field);
    for (int group = ClassBoard::firstGroup; group <= board.lastGroup(); ++group) {
        fields.push_back(groupField("ma", group, FieldType::Text, columns.nameWidth));
        fields.push_back(groupField("cu", group, FieldType::Text, 1));
        for (const GroupValue& value : columns.group)
            fields.push_back(groupField(value.prefix, group, value.type, value.width, value.decimals));
    }

    const Table table = Table::inMemory(fields, "junta");
    for (const BoardStudent& student : board.students)
        table.append([&](const Record& row) {
            row.copyFrom(student.first, ofStudent);
            for (const StudentValue& value : columns.student)
                row.setValue(value.field, value.value(student));
            for (int group = ClassBoard::firstGroup; group <= board.lastGroup(); ++group) {
                const Record subject = board.subject(group);
                // The field is built again with the same prefix, group, type and width as in the
                // declaration above; the two must change together.
                row.setValue(groupField("ma", group, FieldType::Text, columns.nameWidth),
                             subject[mater::nom_mat].left(columns.nameWidth));
                row.setValue(groupField("cu", group, FieldType::Text, 1), subject[mater::cuan]);
                const Record grade = student[group];
                // A missing grade leaves the group's value fields as append made them, while the
                // subject name and mark are already written.
                if (!grade)
                    continue;
                for (const GroupValue& value : columns.group)
                    row.setValue(groupField(value.prefix, group, value.type, value.width, value.decimals),
                                 value.value(grade));
            }
        });
    return table;
}

Totals quantitativeTotals(const BoardStudent& student, const std::function<Grade(const Record&)>& grade,
                          const std::function<bool(Grade)>& counted)
{
    Totals totals;
    for (const Record& record : student.grades) {
        if (!record || record[mates::cuan] == YesNoLetter::Yes)
            continue;
        const Grade value = grade(record);
        // The sum takes every quantitative grade, and the test limits only the count: for 8, 0 and
        // 7 with a test for non-zero grades, the sum is 15 and the count 2.
        totals.sum += value;
        if (counted == nullptr || counted(value))
            ++totals.count;
    }
    return totals;
}

} // namespace tavorin
