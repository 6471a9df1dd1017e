/*
 * Fills an empty data folder with a whole invented school. The classes are planned first, from the
 * number of students and the curriculum; teachers, students and grade records are then made from
 * that plan, and applicants come last. Students are dealt out to the classes in turn and stored in
 * the order of their codes, and the grade records are made by reading them back from the table.
 * Large tables are written through Filling, whose last rows reach the file only when the caller
 * commits.
 */
#include "app/sample/sample_school.h"

#include "app/sample/sample_marks.h"
#include "core/rules/course.h"
#include "core/rules/grade_record.h"
#include "core/rules/grading.h"
#include "core/rules/memory_files.h"
#include "core/rules/settings.h"
#include "core/rules/setup/curriculum.h"
#include "core/rules/subject_code.h"
#include "core/rules/tables/all.h"
#include "platform/base/error.h"

namespace tavorin {
namespace {

constexpr std::array campusCodes{"001", "002"};
constexpr int highestNumber = 9999; // of a folio, and of the students registered in one year

// One class of the plan, with the curriculum's records of the subjects it takes.
struct Class {
    QString cod_ext;
    QString curso;
    QString espec;
    QString paral;
    std::vector<Record> subjects;
};

// Classes are added in rounds from the top course down, so that even the smallest school has both
// campuses and both specialties.
std::vector<Class> planClasses(int students, const View& subjects)
{
    constexpr int classSize = 40;
    const QStringList courses = allCourses();
    const int perRound = static_cast<int>(courses.size());
    // One class for every 40 students or part of 40, but at least one full round and the four top
    // courses of the next. The upper limit is 52 rounds: two campuses with the letters A to Z.
    const int count = std::clamp((students + classSize - 1) / classSize, perRound + 4, perRound * 2 * 26);

    std::vector<Class> classes;
    for (int i = 0; i < count; ++i) {
        // Even rounds go to the first campus and odd ones to the second, and the letter advances
        // every two rounds: round 3 is class B of campus 002.
        const int round = i / perRound;
        Class next{.cod_ext = campusCodes[round % 2],
                   .curso = courses[perRound - 1 - i % perRound],
                   .paral = QChar{u'A' + round / 2}};
        if (isBachillerato(next.curso))
            next.espec = standardSpecialties[(round + 1) / 2 % 2].letter;
        // Has to follow the choice of specialty, because the symbol that the codes start with
        // depends on it.
        for (const Record subject : subjects)
            if (subject[mater::cod_mat].startsWith(specialtySymbol(next.curso, next.espec)))
                next.subjects.push_back(subject);
        classes.push_back(std::move(next));
    }
    return classes;
}

// A table whose appends and edits are gathered, and sent to the file after every so many students,
// so that a school of any size is made in little memory.
struct Filling {
    Filling(DataFolder& folder, const Schema& schema) : table{folder.open(schema)} {}

    // After each student.
    void studentDone()
    {
        // Rows left over after the last multiple of 512 wait for the caller's own commit.
        if (++students % 512 == 0)
            batch.commit();
    }

    // The order matters: the lock and the batch are built on the table, and are destroyed before
    // it.
    Table table;
    TableLock lock{table};
    WriteBatch batch{table};
    int students = 0;
};

void describeInstitution(const DataFolder& folder)
{
    Settings settings;
    // Read first, so that settings not named below keep their values when all are saved.
    settings.restore(folder);
    settings.set(it::nombre, SampleSchool::name);
    settings.set(it::nombre1, "LOS ARRAYANES");
    settings.set(it::rector, "Mgs. Inés Ejemplo Peña");
    settings.set(it::rec1, "RECTORA");
    settings.set(it::secre, "Lic. Raúl Modelo Ríos");
    settings.set(it::sec1, "SECRETARIO");
    settings.set(it::ciudad, "Loja");
    settings.set(it::prov, "LOJA");
    settings.set(it::codigo, "99H99999");
    settings.set(it::dir_col, "Av. de los Arrayanes 100 y Los Ceibos");
    settings.set(it::tel_col, "07-0000000");
    settings.set(it::email_i, "secretaria@arrayanes.example");
    settings.save(folder);
}

void addCampuses(DataFolder& folder)
{
    const Table campuses = folder.open(tables::G_EXTEN);
    campuses.append([](const Record& campus) {
        campus.set(extensiones::cod_ext, campusCodes[1]);
        campus.set(extensiones::nom_ext, "EXTENSIÓN EL VALLE");
    });
    // Goes over all the rows, so a campus that was already in the table is completed too.
    for (const Record campus : View{campuses}) {
        campus.set(extensiones::provincia, "LOJA");
        campus.set(extensiones::canton, "LOJA");
        campus.set(extensiones::parroquia, "EL VALLE");
        campus.set(extensiones::amie, "99H99" + campus[extensiones::cod_ext]);
    }
}

void addSpecialties(DataFolder& folder)
{
    const Table specialties = folder.open(tables::G_ESPEC);
    // Each campus gets its own row for every course and specialty, even where no class was
    // planned.
    for (const char* campus : campusCodes)
        for (const QString& course : coursesBetween("D1", "D3"))
            for (const Specialty& specialty : standardSpecialties)
                specialties.append([&](const Record& record) {
                    record.set(espec::simbolo, course + specialty.letter);
                    record.set(espec::descrip, specialty.description);
                    record.set(espec::cod_ext, campus);
                });
}

// Up to grade 7 the tutor teaches everything. Above it he teaches the first subject, and each of
// the others has teachers of its own, with eight classes apiece.
void addTeachers(DataFolder& folder, const std::vector<Class>& classes, SamplePeople& people)
{
    Filling teachers{folder, tables::G_PROFESOR};
    Filling assignments{folder, tables::G_PRO_MAT};
    // A specialist's curso and paral stay blank; only a tutor is tied to a class.
    const auto hire = [&](const Class& in, bool asTutor) {
        return teachers.table.append([&](const Record& teacher) {
            people.describeTeacher(teacher);
            teacher.set(profesor::cod_ext, in.cod_ext);
            teacher.set(profesor::curso, asTutor ? in.curso : QString{});
            teacher.set(profesor::paral, asTutor ? in.paral : QString{});
        });
    };
    std::map<QString, std::pair<Record, int>> specialists;
    const auto specialistFor = [&](const Class& in, const Record& subject) {
        // Keyed by the subject's name, since its code starts with the course and would keep one
        // teacher from serving several courses. A new key starts with a load of 0.
        auto& [teacher, load] = specialists[in.cod_ext + subject[mater::nom_mat]];
        // Hires for the 1st, 9th and 17th class, and so on. The pair is held by reference, so the
        // new teacher and the load stay in the map.
        if (load++ % 8 == 0)
            teacher = hire(in, false);
        return teacher;
    };

    for (const Class& each : classes) {
        const Record tutor = hire(each, true);
        for (const Record& subject : each.subjects) {
            if (isCompositeSubject(subject))
                continue;
            const bool byTutor = !isSecondary(each.curso) || subject == each.subjects.front();
            // specialistFor counts the class and may hire someone, so it is called only when the
            // tutor does not teach the subject.
            const Record teacher = byTutor ? tutor : specialistFor(each, subject);
            assignments.table.append([&](const Record& assignment) {
                assignment.copyFrom(subject);
                // Limited to two fields, so that the teacher's own curso and paral, blank for a
                // specialist, stay out of the assignment.
                assignment.copyFrom(teacher, {pro_mat::cod_pro, pro_mat::cod_ext});
                assignment.set(pro_mat::nom_pro, teacher[profesor::nombres]);
                assignment.set(pro_mat::paral, each.paral);
            });
        }
    }
    // studentDone is not called for these tables, so this is where their rows are sent.
    teachers.batch.commit();
    assignments.batch.commit();
}

// A student still to be made. It points into the vector of classes, which must stay alive and
// unchanged while places are in use.
struct Place {
    int yearOfEntry = 0;
    const Class* in = nullptr;
};

// The years before this one if he began in the first course, for which it is 0. Years of entry and
// of birth are both reckoned from it.
int yearsAtSchool(const Class& in)
{
    return static_cast<int>(allCourses().indexOf(in.curso));
}

// In the order of their codes, which mixes the classes as it does in a real table.
std::vector<Place> planPlaces(int students, const std::vector<Class>& classes, Dice& dice)
{
    std::map<int, int> registered;
    std::vector<Place> places;
    for (int i = 0; i < students; ++i) {
        // Dealing in turn keeps the classes within one student of each other. With fewer students
        // than classes, the last classes stay empty.
        const Class& in = classes[i % classes.size()];
        int year = SampleSchool::firstYear - dice.between(0, yearsAtSchool(in));
        // A year takes 8,999 students; the next one drawn for it goes to the latest earlier year
        // that still has room.
        while (++registered[year] > highestNumber - 1000) // leaves codes for new students
            --year;
        places.push_back({year, &in});
    }
    // Numbers are later given in this order, so the table ends up sorted by code. Being stable,
    // the sort keeps the students of one year in the order of dealing.
    std::ranges::stable_sort(places, {}, &Place::yearOfEntry);
    return places;
}

int folioAfter(int enrolments)
{
    // Runs from 1 to 9999 and starts again: 0 enrolments give folio 1, 9,998 give 9999, and 9,999
    // give 1.
    return enrolments % highestNumber + 1;
}

void enrol(const Record& student, const Class& in, int earlierEnrolments, Dice& dice)
{
    using namespace estno;
    student.set(cod_ext, in.cod_ext);
    student.set(curso, in.curso);
    student.set(estno::espec, in.espec);
    student.set(paral, in.paral);
    student.set(matri, Enrolment::Enrolled);
    student.set(mat_ord, "O");
    student.set(folio, folioAfter(earlierEnrolments));
    student.set(fec_mat, QDate{SampleSchool::firstYear, 8, dice.between(10, 28)});
    student.set(plantel, SampleSchool::name);
    student.set(sta_col, Standing::Active);
    // The bachillerato is asked about first, as isSecondary may hold for its courses too.
    student.set(ord, isBachillerato(in.curso) ? "3"
                     : isSecondary(in.curso)  ? "2"
                     : isPrimary(in.curso)    ? "1"
                                              : "");
    student.set(parterelvt, "NO");
    student.set(ap_re, Result::NotCalculated);
    for (const GradeField& average : {aprov, aprov1q, aprov2q, aprov_q})
        student.set(average, {});
    // The 24th student, the 71st and so on, about 2 %, without a throw. Since reti is filled,
    // SampleMarks gives them the first quimestre only.
    if (earlierEnrolments % 47 == 23) {
        student.set(reti, Withdrawal::Withdrawn);
        student.set(fec_ret, QDate{SampleSchool::firstYear + 1, 2, dice.between(15, 26)});
        student.set(observa, "Cambio de domicilio");
    }
}

void addStudents(DataFolder& folder, int count, const std::vector<Class>& classes, SamplePeople& people)
{
    Filling students{folder, tables::G_ESTNO};
    Filling parents{folder, tables::G_PADRES};
    Dice dice;
    std::map<int, int> lastNumber;
    int enrolled = 0;
    for (const Place& place : planPlaces(count, classes, dice)) {
        students.table.append([&](const Record& student) {
            // Each year of entry counts from 1. planPlaces keeps the count under 9,000, so four
            // digits are enough.
            const int number = ++lastNumber[place.yearOfEntry];
            student.set(estno::num_mat,
                        QString{"%1-%2"}.arg(place.yearOfEntry).arg(number, 4, 10, QChar{u'0'}));
            // A student of the first course turns 3 in firstYear, and each course above adds one
            // year.
            people.describeStudent(student, SampleSchool::firstYear - 3 - yearsAtSchool(*place.in),
                                   parents.table);
            enrol(student, *place.in, enrolled++, dice);
        });
        students.studentDone();
        parents.studentDone();
    }
    students.batch.commit();
    parents.batch.commit();
    // The folio that follows the last one given: after 100 students it is 101.
    FolioCounters{.fol1 = folioAfter(count)}.save(folder.path());
}

void addGradeRecords(DataFolder& folder, const std::vector<Class>& classes, bool graded)
{
    // Opened for writing as well, because beginStudent enters earlier averages in the student's
    // own record.
    Filling students{folder, tables::G_ESTNO};
    Filling grades{folder, tables::G_MATES};
    Filling initialGrades{folder, tables::G_INICIAL};
    SampleMarks marks;
    for (const Record student : View{students.table}) {
        const QString curso = student[estno::curso];
        const QString espec = student[estno::espec];
        // Campus and letter are ignored because classes of the same course and specialty have the
        // same subjects. A match must exist, as the result is dereferenced unchecked; addStudents
        // took each student's course and specialty from these very classes.
        const Class& in = *std::ranges::find_if(
            classes, [&](const Class& c) { return c.curso == curso && c.espec == espec; });
        const bool initial = hasInitialRecords(curso);
        // Once per student and before his subjects, so that one ability governs all of them.
        marks.beginStudent(student);
        for (const Record& subject : in.subjects) {
            grades.table.append([&](const Record& record) {
                describeGradeRecord(record, student, subject);
                // A course with initial records still gets its rows in this table, but its marks
                // go only into the initial ones.
                if (graded && !initial && !isCompositeSubject(subject))
                    marks.enterGrades(record);
            });
            if (initial)
                initialGrades.table.append([&](const Record& record) {
                    describeInitialRecord(record, student, subject);
                    if (graded)
                        marks.enterInitialGrades(record);
                });
        }
        for (Filling* filling : {&students, &grades, &initialGrades})
            filling->studentDone();
    }
    for (Filling* filling : {&students, &grades, &initialGrades})
        filling->batch.commit();
}

// Those who apply for next year's first courses, from families new to the school: some have paid, some
// owe, some wait; the evaluated have their mark.
void addApplicants(DataFolder& folder, int count, SamplePeople& people)
{
    constexpr std::array firstCourses{"I1", "P1", "B1", "D1"};
    constexpr std::array payments{"PAGADO", "COBRAR", "PAGADO", "ESPERA"};
    // The applicants' families are made in memory, so that they do not appear among the school's
    // students and parents.
    const Table child = Table::inMemory(tables::G_ESTNO.fields());
    const Table parents = Table::inMemory(tables::G_PADRES.fields());
    Filling applicants{folder, tables::G_INSCRIP};
    for (int number = 1; number <= count; ++number) {
        // Number 1 applies for P1, 2 for B1, 3 for D1 and 4 for I1, then over again.
        const QString course = firstCourses[number % firstCourses.size()];
        const Record described = child.append([&](const Record& record) {
            people.describeStudent(
                record, SampleSchool::firstYear - 2 - yearsAtSchool(Class{.curso = course}), parents);
        });
        applicants.table.append([&](const Record& applicant) {
            using namespace inscrip;
            // Comes first, so that the fields set below replace whatever was copied.
            applicant.copyFrom(described);
            applicant.set(num_ins, number);
            applicant.set(curso, course);
            applicant.set(paral, "A");
            applicant.set(plantel, course == u"I1" ? "" : "ESCUELA FISCAL LOS CEIBOS");
            applicant.set(pago, payments[number % payments.size()]);
            applicant.setValue(matri, "N"); // not yet a student of the school
            if (applicant[pago] != u"ESPERA") {
                // Evaluations fall on 2 to 21 March, at half past 8, 9, 10 or 11.
                applicant.set(fec_eva, QDateTime{QDate{SampleSchool::firstYear + 1, 3, 2 + number % 20},
                                                 QTime{8 + number % 4, 30}});
                // Spreads the marks from 7.00 to 9.99 without a throw: number 1 gets 7.37, and
                // number 9 gets 7.33, as 333 % 300 is 33.
                applicant.set(nota, Grade::fromHundredths(700 + number * 37 % 300));
            }
        });
    }
    applicants.batch.commit();
}

} // namespace

void fillWithSample(DataFolder& folder, const SampleSchool& sample)
{
    const Table subjects = folder.open(tables::G_MATER);
    // Checked before anything is written, so a folder with data is refused untouched.
    if (subjects.recordCount() > 0 || folder.open(tables::G_ESTNO).recordCount() > 0)
        throw Error{"La carpeta " + folder.path() + " ya contiene los datos de una institución"};

    describeInstitution(folder);
    addCampuses(folder);
    addSpecialties(folder);
    // The plan of classes reads these subjects, so they must be in the table first.
    appendStandardCurriculum(subjects);
    const std::vector<Class> classes = planClasses(sample.students, View{subjects});
    // One object for teachers, students and applicants, so that its count never gives two of them
    // the same number.
    SamplePeople people;
    addTeachers(folder, classes, people);
    addStudents(folder, sample.students, classes, people);
    addGradeRecords(folder, classes, sample.graded);
    // One for every 20 students, but at least four, so that each first course has an applicant.
    addApplicants(folder, std::max(4, sample.students / 20), people);
}

} // namespace tavorin
