#include "harness.h"

#include "core/rules/tables/all.h"
#include "exchange/rules/grade_package.h"
#include "exchange/screens/package_steps.h"
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "platform/tables/change_each.h"

namespace tavorin {
namespace {

constexpr Period firstPartial{Quimestre::First, 1};

// The header of a teacher with eight classes of the sample school: its eight largest of the first
// campus, subject by subject.
struct Teacher {
    static constexpr auto cod_pro = "0999999999";
    static constexpr auto nombres = "DOCENTE DE PRUEBA";
    TemporaryFolder place;
    int students = 0;

    explicit Teacher(School& school)
    {
        std::map<std::pair<QString, QString>, int> sizes;
        for (const Record& record :
             school.run.select(tables::G_MATES, mates::cod_ext == school.run.campus.cod_ext))
            ++sizes[{record[mates::cod_mat], record[mates::paral]}];
        std::vector<std::pair<int, std::pair<QString, QString>>> largest;
        for (const auto& [cls, size] : sizes)
            largest.push_back({size, cls});
        std::ranges::sort(largest, std::greater{});
        largest.resize(std::min<std::size_t>(largest.size(), 8));

        const Table header = DataFolder{place.path()}.create(prof_tmp::fileName, prof_tmp::gradeFields());
        for (const auto& [size, cls] : largest) {
            students += size;
            header.append([&](const Record& row) {
                row.set(pro_mat::cod_ext, school.run.campus.cod_ext);
                row.set(pro_mat::cod_mat, cls.first);
                row.set(pro_mat::paral, cls.second);
                row.set(pro_mat::cod_pro, cod_pro);
                row.set(pro_mat::nom_pro, nombres);
                row.set(prof_tmp::tr, 1);
                row.set(prof_tmp::parcial, 1);
            });
        }
    }

    Table header() const { return DataFolder{place.path()}.open(prof_tmp::fileName); }

    // Into a copy of the school: the teacher, and the header's classes as his load.
    void hire(School& school) const
    {
        school.add(tables::G_PROFESOR, {{profesor::cod_pro, cod_pro}, {profesor::nombres, nombres}});
        const Table load = school.run.open(tables::G_PRO_MAT);
        for (const Record& row : View{header()})
            load.append([&](const Record& assignment) { assignment.copyFrom(row); });
    }
};

const Tell quietly = [](const QString&, Tone) {};

int historyRows(School& school)
{
    const Schema& history = tables::history(firstPartial);
    return school.run.folder.has(history) ? school.run.open(history).recordCount() : 0;
}

// The package as "Cargar" writes it: staged among the scratch files, then copied into the drive's folder.
void writePackage(School& school, const Table& header, const QString& drive)
{
    Run& run = school.run;
    const StagingFolder staged{run.scratchFolder};
    writeGradeClassFiles(run, header, firstPartial, Sexes::Todos, true, staged.path(), quietly);
    files::copy(header.path(), files::resolve(staged.path(), prof_tmp::fileName));
    writeSettingsCopy(run, files::resolve(staged.path(), settingsCopyName));
    run.open(tables::G_EXTEN).copyTo(files::resolve(staged.path(), campusesCopyName));
    SenderFile::of(run, "docente@escuela.example", false).save(files::resolve(staged.path(), senderFileName));
    deliverPackage(run, staged.path(), files::resolve(drive, "G_Notas"), {}, {});
}

void packageOut(benchmark::State& state)
{
    School& school = sampleSchool(state);
    const Teacher teacher{school};
    const Table header = teacher.header();
    const TemporaryFolder drive;
    for (auto _ : state)
        writePackage(school, header, drive.path());
    state.counters["students"] = teacher.students;
}

// The package brings back the marks that it took out, and each of its rows goes into the partial's
// history. The marks are taken out of the school first, so that the merge has each of the teacher's
// records to write.
void packageBack(benchmark::State& state)
{
    School& sample = sampleSchool(state);
    const Teacher teacher{sample};
    const TemporaryFolder drive;
    writePackage(sample, teacher.header(), drive.path());
    const ReturnedPackage package{files::resolve(drive.path(), "G_Notas")};
    const int stored = historyRows(sample);
    std::vector<const AnyField*> marks{&mates::partial(firstPartial)};
    for (int number = 1; number <= 5; ++number)
        marks.push_back(&mates::component(firstPartial, number));
    const QString history = QString::fromLatin1(tables::history(firstPartial).name).toLower() + ".dbf";
    const auto prepare = [&](School& school) {
        teacher.hire(school);
        changeEach(school.run.select(tables::G_MATES), [&](const Record& subject) {
            for (const AnyField* mark : marks)
                subject.setValue(*mark, {});
        });
    };
    timeOnCopies(
        state,
        [&](School& school) {
            const Table header = DataFolder{package.folder}.open(prof_tmp::fileName);
            mergeGradePackage(school.run, package, header, quietly);
        },
        prepare,
        {{"G_MATES.dbf", marks, teacher.students},
         {history, {&mates::num_mat, &historial::fecha}, teacher.students}},
        [&](School& school) {
            // Every student's row of every class reached the history of the period.
            const int added = historyRows(school) - stored;
            return added == teacher.students ? std::string{}
                                             : "the history took " + std::to_string(added) + " rows, not "
                                                   + std::to_string(teacher.students);
        });
    state.counters["students"] = teacher.students;
}

} // namespace

BENCHMARK(packageOut)->Name("package_out")->Apply(atBothSizes);
BENCHMARK(packageBack)->Name("package_back")->Apply(atBothSizes);

} // namespace tavorin
