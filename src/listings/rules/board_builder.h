#pragma once

#include "core/rules/run.h"
#include "core/rules/tables/subjects.h"

// A class board: a line for each student of a class and, for each subject of its course, a group of
// columns numbered from 11, as the fields of a board table are ("ma11", "n11", ... "n28"). Every
// board is the same builder with its own declaration: which grade records, which subjects, which value
// in each cell and which totals.
namespace tavorin {

// The student's own fields of the board tables, beside his code and names.
namespace junta {
inline constexpr IntField mat{"mat", 2};
inline constexpr DecimalField sum_tot{"sum_tot", 6, 2};
inline constexpr DecimalField qui_1{"qui_1", 6, 2};
inline constexpr DecimalField qui_2{"qui_2", 6, 2};
inline constexpr BoolField su_re{"su_re"};
inline constexpr TextField compor{"compor", 1};
inline constexpr TextField comp1{"comp1", 1};
} // namespace junta

// Which subjects of the catalogue have a column group.
enum class BoardSubjects {
    BySetting, // it_subg "NO": the composites and not their components; otherwise the reverse
    Promotion, // those that count for promotion, the composites and not their components
};

Condition onBoard(const Settings& settings, BoardSubjects subjects); // of G_MATER or G_MATES

// The subjects of a course and specialty ("B1 ", "D1A"), in code order.
std::vector<Record> subjectList(Run& run, const QString& symbol, BoardSubjects subjects);

struct BoardStudent {
    Record first;               // names him: his student record, or his first grade record
    std::vector<Record> grades; // at each subject's place; no record where he has none

    Record operator[](int group) const; // from 11; no record past his list
};

struct ClassBoard {
    static constexpr int fewestGroups = 6;
    static constexpr int firstGroup = 11;

    QString curso; // of the first student, whose course and specialty give the subject count
    QString espec;
    QString esp_aux;              // the specialty's description, or its letter
    std::vector<Record> subjects; // of G_MATER
    std::vector<BoardStudent> students;
    bool stopped = false;      // at a record that has no place, by the user's choice
    int fewest = fewestGroups; // groups of the printed table, the extra ones empty; a sheet has none

    int count() const { return static_cast<int>(subjects.size()); }
    int groups() const { return std::max(count(), fewest); }
    int lastGroup() const { return firstGroup + groups() - 1; }
    Record subject(int group) const; // no record past the list
    bool empty() const { return students.empty(); }
};

// A grade record that has no place on the board, because his list holds no such subject or holds
// fewer than the board: whether to leave it off and go on.
using Surplus = std::function<bool(const Record& grade, const Record& student)>;

struct BoardRequest {
    QString curso;
    QString paral;
    BoardSubjects subjects = BoardSubjects::BySetting;
    Order order;             // of the students; runs of one num_mat are kept apart after it
    Condition records;       // beside the class of the run's campus and the subject rule
    bool ofStudents = false; // a line for each enrolled student of the class, with or without grades
};

// The class's records of the run's campus, the withdrawn only when it_reti is 1. An empty board means
// that the class has nobody.
ClassBoard buildBoard(Run& run, const BoardRequest& request, const Surplus& surplus);

// What the print says of a surplus record, and then stops; and what the exports ask.
QString surplusStop(const Record& student);
QString surplusQuestion(const Record& student);

// The board as a table of its own, for a layout. Besides the student's six fields and the group's
// `ma` and `cu`, which every board has, a declaration gives its fields.
struct StudentValue {
    AnyField field;
    std::function<Value(const BoardStudent& student)> value;
};

struct GroupValue {
    QString prefix; // "n" gives n11, n12 ...
    FieldType type;
    int width;
    int decimals = 0;
    std::function<Value(const Record& grade)> value; // only where there is a record
};

GroupValue gradeValue(const QString& prefix, std::function<Grade(const Record& grade)> grade);
GroupValue gradeValue(const QString& prefix, const GradeField& field);
GroupValue letterValue(const QString& prefix, const TextField& field);

struct BoardColumns {
    std::vector<StudentValue> student;
    std::vector<GroupValue> group;
    // The whole subject name: the board's heading shrinks or wraps it to its column.
    int nameWidth = mater::nom_mat.width;
};

Table boardTable(const ClassBoard& board, const BoardColumns& columns);

// A field of a group, such as "n" of group 11: "n11". Its name lives for the whole run.
AnyField groupField(const QString& prefix, int group, FieldType type, int width, int decimals = 0);

// The sum and count of a grade over the student's quantitative subjects, for `sum_tot` and `mat`.
struct Totals {
    Grade sum;
    int count = 0;
};

Totals quantitativeTotals(const BoardStudent& student, const std::function<Grade(const Record&)>& grade,
                          const std::function<bool(Grade)>& counted = {});

} // namespace tavorin
