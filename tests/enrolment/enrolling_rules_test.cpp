/*
 * Tests the enrolment rules directly, with no screen in between, against the tables of a school
 * folder that the School fixture holds. A test seeds students, parents, grades or counters, calls
 * a rule with the fixture's run, and reads the outcome back from the records or the files. The
 * rules share state on disk, above all the student table, the folio counters and the parents base,
 * so several tests cut a write short at each step or let two processes work at once. For folios
 * the order is fixed: read the counters, make the offer, then assign.
 */
#include "enrolment/rules/folios.h"
#include "enrolment/rules/new_students.h"
#include "enrolment/rules/placement.h"
#include "enrolment/rules/student_sheet.h"
#include "platform/base/files.h"
#include "students/rules/family.h"
#include "support/failures.h"
#include "support/processes.h"
#include "support/school.h"
#include "support/tools.h"

#include <QJsonArray>

namespace tavorin {
namespace {

using namespace estno;

struct EnrollingRules : testing::Test, School {
    // As an enrolment does, with the folio that it offers or with a typed one.
    int takeFolio(const FieldValues& values = {}, std::optional<int> typed = {})
    {
        const Record student = addStudent("PAZ", "EVA", "B1A", values);
        // Read again before each offer: the offer and the assignment both work from the run, and
        // an earlier call or another desktop may have moved the counters since.
        readFolioCounters(run);
        // The answer of assignFolio is dropped here; callers judge by the number in the record,
        // which is 0 when no folio was given.
        assignFolio(run, student, typed ? FolioChoice{*typed} : offerFolio(run, student));
        return student[folio];
    }

    void setCounters(FolioCounters counters)
    {
        // The run must hold the counters before the save, as the save is handed nothing but the
        // run. Where they land depends on their values: with fol1 alone the tests find them in the
        // school folder, with fol4 = 2 in the run's scratch folder.
        run.folios = counters;
        saveFolioCounters(run);
    }
};

TEST_F(EnrollingRules, CodesCountWithinTheSchoolYearAndEndAt9999)
{
    // A code of another year does not count: 2025-0950 is stored, yet the next one is 2026-0001.
    addStudent("ANTIGUA", "ANA", "B2A", {{num_mat, "2025-0950"}});
    EXPECT_EQ(nextStudentCode(run), "2026-0001");
    // The students of earlier rows stay in the table, so the highest code decides and not the last
    // one added: after 2026-0009, storing 2026-0003 still gives 2026-0010. Past 9999 there is no
    // code, and the answer is empty.
    for (const auto& [stored, next] : {std::pair{"2026-0009", "2026-0010"},
                                       {"2026-0003", "2026-0010"},
                                       {"2026-0999", "2026-1000"},
                                       {"2026-9999", ""}}) {
        addStudent("PAZ", "EVA", "B1A", {{num_mat, stored}});
        EXPECT_EQ(nextStudentCode(run), next);
    }
    // With no code left the record comes back empty and nothing is appended: the count of 5 is
    // ANTIGUA and the four students of the loop.
    EXPECT_FALSE(addNewStudent(run, {"SIN", "CUPO"}));
    EXPECT_EQ(run.open(tables::G_ESTNO).count(), 5);
}

TEST_F(EnrollingRules, NoNewcomerTakesACodeThatGradeRecordsStillHold)
{
    addStudent("PAZ", "EVA", "B1A", {{num_mat, "2026-0009"}});
    const Record gone = addStudent("RUIZ", "ANA", "B1A", {{num_mat, "2026-0010"}});
    // The student of 0010 is deleted below but his grades stay, and 0011 exists in a grade table
    // alone. A newcomer given either code would inherit those grades, so the next code is 0012.
    add(tables::G_MATES, {{num_mat, "2026-0010"}});
    add(tables::G_INICIAL, {{num_mat, "2026-0011"}});
    gone.markDeleted();
    EXPECT_EQ(nextStudentCode(run), "2026-0012");
    EXPECT_EQ(addNewStudent(run, {"MORA", "LUIS"})[num_mat], "2026-0012");

    // The draft carries the deleted student's code 2026-0010. Keeping it is refused because
    // G_MATES still holds it, and a new code gives 0013, as MORA has just taken 0012.
    const Record draft = draftOfPrimaryStudent(run, gone);
    EXPECT_FALSE(addPrimaryStudent(run, draft, PrimaryCode::Kept));
    EXPECT_EQ(addPrimaryStudent(run, draft, PrimaryCode::New)[num_mat], "2026-0013");
}

// Cut short at any step, by a failing share, a full disk or a kill, each way into the student table
// leaves the students that were there byte for byte, and no newcomer; trying again gives him once.
TEST_F(EnrollingRules, ANewStudentCutShortLeavesNoTraceAndTheNextTryTakesTheNextCode)
{
    addStudent("PAZ", "EVA");
    addStudent("MORA", "LUIS", "B1A", {{matri, "X"}});
    files::makeFolder(path("../primaria"));
    // The primary school's table lies in a folder beside the school's, outside the snapshot below,
    // so one draft serves every trial.
    const Record carried =
        DataFolder{path("../primaria")}.openOrCreate(tables::G_ESTNO).append([](const Record& r) {
            fill(r, {{num_mat, "2020-0123"}, {apellid, "VERA"}, {curso, "P7"}});
        });
    const Record draft = draftOfPrimaryStudent(run, carried);
    const FolderFiles saved{path()};
    const QByteArray before = saved.bytes("G_ESTNO.dbf");
    ASSERT_FALSE(before.isEmpty());
    // Two bytes, low one first: 0x41 0x02 is 65 + 2 * 256 = 577. The casts to quint8 keep a byte
    // above 127 from turning negative where char is signed.
    const auto number = [](const QByteArray& file, int at) {
        return static_cast<quint8>(file[at]) | static_cast<quint8>(file[at + 1]) << 8;
    };
    // In a dBase file the length of the header stands at byte 8 and that of one record at byte 10,
    // so the first two students fill 2 * length bytes from the end of the header.
    const int header = number(before, 8);
    const int length = number(before, 10);
    // Straight from the format: the students, without those marked deleted.
    const auto codes = [&] {
        QStringList codes;
        for (const QJsonValue code : python("import dbfread\n"
                                            "result = [r['NUM_MAT'] for r in dbfread.DBF(sys.argv[1])]",
                                            {path("G_ESTNO.dbf")})
                                         .toArray())
            codes << code.toString();
        return codes;
    };

    struct Way {
        const char* name;
        std::function<Record(tavorin::Run&)> store;
        QString code;
    };
    const std::vector<Way> ways{
        {"typed in",
         [](tavorin::Run& own) {
             return addNewStudent(own, {"ROJAS", "ANA", "F"});
         },
         "2026-0003"},
        {"primary, new code",
         [&](tavorin::Run& own) { return addPrimaryStudent(own, draft, PrimaryCode::New); }, "2026-0003"},
        {"primary, old code",
         [&](tavorin::Run& own) { return addPrimaryStudent(own, draft, PrimaryCode::Kept); }, "2020-0123"}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each attempt opens a run of its own, so nothing that an interrupted attempt left in
        // memory can help or hinder the next.
        const auto store = [&] {
            tavorin::Run own{user, path()};
            own.restoreSettings();
            return way.store(own)[num_mat];
        };
        const QStringList there{"2026-0001", "2026-0002"};
        // A trial has three parts: put the files back, do the work, and judge the result, being
        // told whether the work ran to its end.
        const Trial trial{[&] { saved.restore(); }, [&] { store(); },
                          [&](bool completed) {
                              const QByteArray now = files::read(path("G_ESTNO.dbf"));
                              // The header is left out of the comparison, since adding a student
                              // rightly changes the record count kept there.
                              EXPECT_EQ(now.mid(header, 2 * length), before.mid(header, 2 * length));
                              // After a cut the table must list the two old students alone, and a
                              // second try must get the very code that the first would have had.
                              // Both branches then meet at the same three codes.
                              if (!completed) {
                                  ASSERT_EQ(codes(), there);
                                  EXPECT_EQ(store(), way.code);
                              }
                              EXPECT_EQ(codes(), there + QStringList{way.code});
                          }};
        failEachStep(trial);
        fillDiskAtEachStep(trial);
        killAtEachStep(trial);
    }
}

TEST_F(EnrollingRules, OneToAFolioAdvancesOnlyForTheNextOfTheBook)
{
    setCounters({.fol1 = 7});
    EXPECT_EQ(takeFolio(), 7);
    // The counter stands at 8 from here. A student who already holds 3 keeps it and a typed 40 is
    // not the next of the book, so neither moves it; a typed 8 is the next, and moves it to 9 even
    // though that student held 3.
    EXPECT_EQ(takeFolio({{folio, 3}}), 3);
    EXPECT_EQ(takeFolio({}, 40), 40);
    EXPECT_EQ(takeFolio({{folio, 3}}, 8), 8);
    EXPECT_EQ(FolioCounters::load(path()), FolioCounters{.fol1 = 9});

    // 9999 is the last folio. Giving it moves the counter to 10000, from where no folio is offered
    // and the student's stays at 0.
    setCounters({.fol1 = 9999});
    EXPECT_EQ(takeFolio(), 9999);
    EXPECT_EQ(takeFolio(), 0);
    EXPECT_EQ(FolioCounters::load(path()).fol1, 10000);
}

TEST_F(EnrollingRules, TwoToAFolioCountsHalvesInTheDesktopsCopy)
{
    // With fol4 = 2 a number serves two students: 7, 7, then 8, which leaves fol1 at 8 and fol2 at
    // 2. The student who holds 3 uses up no half. The counters go to the scratch folder, and those
    // of the school folder stay at their defaults.
    setCounters({.fol1 = 7, .fol4 = 2});
    EXPECT_EQ(takeFolio(), 7);
    EXPECT_EQ(takeFolio({{folio, 3}}), 3);
    EXPECT_EQ(takeFolio(), 7);
    EXPECT_EQ(takeFolio(), 8);
    EXPECT_EQ(FolioCounters::load(run.scratchFolder), (FolioCounters{.fol1 = 8, .fol2 = 2, .fol4 = 2}));
    EXPECT_EQ(FolioCounters::load(path()), FolioCounters{});
}

TEST_F(EnrollingRules, TwoDesktopsAtOnceShareNoCodeFolioOrParent)
{
    constexpr int each = 25;
    const auto desktop = [&] {
        tavorin::Run own{user, path()};
        own.restoreSettings();
        // Each process stops here once its run is ready, and the parent resumes them together, so
        // that the two loops really overlap.
        ChildProcess::pause();
        for (int count = 0; count < each; ++count) {
            const Record student = addNewStudent(own, {"PAZ", "EVA"});
            // Both desktops use the mothers' numbers 0 to 24, so each mother is stored from both
            // sides and must still end as one record.
            student.set(ced_mad, QString::number(count));
            readFolioCounters(own);
            ASSERT_TRUE(assignFolio(own, student, offerFolio(own, student)));
            storeFamily(own.open(tables::G_PADRES), student);
        }
    };
    ChildProcess first{desktop};
    ChildProcess second{desktop};
    ASSERT_TRUE(first.waitUntilPaused() && second.waitUntilPaused());
    first.resume();
    second.resume();
    ASSERT_TRUE(first.succeeds() && second.succeeds());

    // A code or folio given twice would collapse in its set and leave fewer than 50. The counter
    // then stands at 51, the next after 50 folios, and the parents at 25.
    std::set<QString> codes;
    std::set<int> folios;
    for (const Record& student : run.select(tables::G_ESTNO)) {
        codes.insert(student[num_mat]);
        folios.insert(student[folio]);
    }
    EXPECT_EQ(codes.size(), 2 * each);
    EXPECT_EQ(folios.size(), 2 * each);
    EXPECT_EQ(FolioCounters::load(path()).fol1, 2 * each + 1);
    EXPECT_EQ(run.open(tables::G_PADRES).count(), each);
}

TEST_F(EnrollingRules, RefusesAPlacementByWhatTheRecordHoldsNow)
{
    // The one speciality that exists is Q in course D1. A placement such as D1QA reads as course
    // D1, speciality Q, parallel A; D2QA and B3QA fail because their pairs are not in this table.
    add(tables::G_ESPEC, {{tavorin::espec::simbolo, "D1Q"}});
    const std::vector<std::tuple<QString, FieldValues, QString>> cases{
        {"D1QA", {}, ""},
        {"P0A", {}, ""},
        {"D2QA", {}, "Error de especialidad"},
        {"B3QA", {}, "Error de especialidad"},
        {"B1A", {{curso, ""}}, "Error de curso"},
        {"P8A", {}, "Error de curso"},
        {"B4A", {}, "Error de curso"},
        {"DDA", {}, "Error de curso"},
        {"D1", {}, "Error de paralelo"},
        {"D1A", {}, "Error de especilidad"},
        {"B1A", {{sexo, ""}}, "Error de sexo"}};
    for (const auto& [placement, values, refusal] : cases) {
        // The values are laid over the placement, so B1A with a blank curso shows that the record
        // is judged and not the text it was made from.
        const Record student = addStudent("PAZ", "EVA", placement, values);
        EXPECT_EQ(placementRefusal(run.open(tables::G_ESPEC), student).value_or(""), refusal)
            << placement.toStdString();
    }
}

TEST_F(EnrollingRules, LastYearsDebtIsAMissingPaymentOfAStudentWhoPaidOthers)
{
    const auto check = [&](const QString& code) { return checkLastYearsDebt(run, code); };
    // Until the setting is SI the check keeps silent, even with last year's folder absent;
    // afterwards it names the first table that it cannot find.
    EXPECT_EQ(check("2025-0001").warning, "");
    run.settings.set(it::matri, "SI");
    EXPECT_TRUE(check("2025-0001").warning.endsWith("2025/g_estno.dbf"));

    files::makeFolder(path("../2025"));
    DataFolder lastYear{path("../2025")};
    const Table students = lastYear.create("G_ESTNO", {num_mat, sta_col});
    for (const QString code : {"2025-0001", "2025-0002", "2025-0003", "2025-0004"})
        fill(students.append(), {{num_mat, code}, {sta_col, code.endsWith(u'4') ? "D" : "A"}});
    EXPECT_TRUE(check("2025-0001").warning.endsWith("2025/g_pension.dbf"));

    // The payments table comes in two layouts, and both must give the same answers: student 2 is
    // "2025-0002" in one and 20250002 in the other, and payment 9 is "  9" or 9.
    for (const bool asNumbers : {false, true}) {
        const AnyField code = asNumbers ? AnyField{IntField{"num_mat", 9}} : AnyField{num_mat};
        const AnyField number =
            asNumbers ? AnyField{IntField{"num_pag", 2}} : AnyField{TextField{"num_pag", 3}};
        files::remove(lastYear.path("g_pension.dbf"));
        const Table payments = lastYear.create("g_pension", {code, number});
        // Student 1 has payment 9 but not 10 and owes; student 2 has both. Student 3 has no
        // payments, 4 has one but the status D, and 5 is not in last year's table: these three
        // pass.
        for (const auto& [student, payment] : {std::pair{1, 9}, {2, 9}, {2, 10}, {4, 1}})
            fill(payments.append(),
                 {{code, asNumbers ? Value{20250000 + student} : "2025-000" + QString::number(student)},
                  {number, asNumbers ? Value{payment} : QString::number(payment).rightJustified(3)}});
        EXPECT_TRUE(check("2025-0001").owes);
        for (const QString passes : {"2025-0002", "2025-0003", "2025-0004", "2025-0005"})
            EXPECT_FALSE(check(passes).owes) << passes.toStdString();
    }

    // A file that is no table must end in a warning that names it.
    files::write(lastYear.path("g_pension.dbf"), "dañado");
    EXPECT_TRUE(check("2025-0001").warning.contains("g_pension"));
}

TEST_F(EnrollingRules, FeesFollowTheCourseUnlessItsSettingIsMissing)
{
    run.settings.set(it::ofCourse("B3")->fee, 125.5_dec);
    run.settings.save(run.folder);
    // What is to pay is the fee less val_des: 125.50 - 20.25 = 105.25, and for P0 0 - 20.25 =
    // -20.25. B1A keeps its stored 80 and 60; a calculation would have given 59.75.
    for (const auto& [placement, fee, toPay] :
         {std::tuple{"B3A", 125.5_dec, 105.25_dec}, {"P0A", 0_dec, -20.25_dec}, {"B1A", 80_dec, 60_dec}}) {
        const Record student = addStudent(
            "PAZ", "EVA", placement, {{val_pen, 80}, {val_des, 20.25_dec}, {val_pag, 60}, {val_banco, 60}});
        storeFees(run, student);
        EXPECT_EQ(student[val_pen], fee) << placement;
        EXPECT_EQ(student[val_pag], toPay) << placement;
        EXPECT_EQ(student[val_banco], toPay) << placement;
    }
}

TEST_F(EnrollingRules, DefaultsFillOnlyWhatIsEmpty)
{
    run.settings.set(it::ciudad, "LOJA");
    // Places and nationalities that are filled in stay, and the blank ones take LOJA and
    // ECUATORIANA. ECUA is the exception, being written out in full.
    const Record student = addStudent(
        "PAZ", "EVA", "B1A", {{lug_nac, "LIMA"}, {naciona, "PERUANA"}, {nac_pad, "ECUA"}, {ced_m, 2}});
    fillSheetDefaults(run.settings, student);
    EXPECT_EQ((QStringList{student[lug_nac], student[canton], student[naciona], student[nac_pad],
                           student[nac_mad]}),
              (QStringList{"LIMA", "LOJA", "PERUANA", "ECUATORIANA", "ECUATORIANA"}));
    EXPECT_EQ(std::pair(student[ced_p], student[ced_m]), std::pair(1, 2));
    // The age is a decimal number and not years and months: 14 years, 9 months and 6 days are
    // about 14.77 years, hence 14.8.
    EXPECT_EQ(ageInYears({2000, 3, 15}, {2014, 12, 21}), "14.8");
}

TEST_F(EnrollingRules, TheParentsBaseGivesBackWhatItWasGivenWithoutCuttingIt)
{
    const QString longName = "MONTENEGRO VALDIVIESO MARÍA DE LOS ÁNGEL";
    const Table people = run.open(tables::G_PADRES);
    // Mother and representative share the number X1, so both write to one parent. The telephone
    // that remains is the representative's 0992, which the look-up below gives back as the
    // mother's.
    const Record student = addStudent("PAZ", "EVA", "B1A",
                                      {{ced_mad, "X1"},
                                       {n_madre, longName},
                                       {nac_mad, "ECUATORIANA"},
                                       {pro_mad, "DOCENTE"},
                                       {telefo_m, "0991"},
                                       {ced_repre, "X1"},
                                       {represe, longName},
                                       {tel_rep, "0992"}});
    storeFamily(people, student);
    storeFamily(people, student);
    EXPECT_EQ(people.count(), 1);

    // The look-up replaces what the record holds, blanks included: the typed profession gives way
    // to DOCENTE, and the e-mail is emptied because the base has none.
    fill(student, {{pro_mad, "DOCENTE JUBILADA"}, {ema_m, "antes@escuela.example"}});
    lookUpParent(people, student, mother);
    EXPECT_EQ((QStringList{student[n_madre], student[nac_mad], student[pro_mad], student[telefo_m],
                           student[ema_m]}),
              (QStringList{longName, "ECUATORIANA", "DOCENTE", "0992", ""}));
}

// A write-back cut short by a full disk or a failing share, at any step, leaves each parent as he was
// or as the student's record has him: never a name of one with the telephone of the other.
TEST_F(EnrollingRules, EachParentReachesTheBaseWholeOrNotAtAll)
{
    add(tables::G_PADRES, {{cedula, "1710034065"},
                           {personas::apellidos, "PAZ LUIS"},
                           {personas::telefono, "0991111111"},
                           {personas::profesion, "CHOFER"}});
    add(tables::G_PADRES, {{cedula, "0926687856"}, {personas::apellidos, "MORA ELSA"}});
    // The record differs from the base in two fields for each parent, so a half-written parent
    // would show as a mixture of old and new.
    const QString code = addStudent("PAZ", "EVA", "B1A",
                                    {{ced_pad, "1710034065"},
                                     {n_padre, "PAZ LEÓN LUIS"},
                                     {telefo_p, "0992222222"},
                                     {ced_mad, "0926687856"},
                                     {n_madre, "MORA RUIZ ELSA"},
                                     {pro_mad, "DOCENTE"}})[num_mat];
    const FolderFiles saved{path()};
    const auto writeBack = [&] {
        // Tables and student are looked up afresh at each attempt, because restore has just
        // replaced the files.
        storeFamily(run.open(tables::G_PADRES), run.open(tables::G_ESTNO).first(num_mat == code));
    };
    for (const StepCutter cut : {fillDiskAtEachStep, failEachStep})
        expectEachRecordBeforeOrAfter(
            cut, path("G_PADRES.dbf"), [&] { saved.restore(); }, writeBack);
}

TEST_F(EnrollingRules, ARelationCopiesItsPersonIntoTheRepresentative)
{
    // Relation 1 copies the father and joins his address, 3 copies the student himself, 4 blanks
    // name and number but takes the telephone telefo1, and 5 leaves ANTES and 99 as they were.
    // Only relation 1 fills nom_rep and dir_rep here.
    const std::vector<std::pair<int, QStringList>> cases{
        {1, {"PAZ LUIS", "11", "0991", "PAZ LUIS", "SUCRE 4 OLMEDO"}},
        {3, {"PAZ EVA", "33", "0993", "", ""}},
        {4, {"", "", "072", "", ""}},
        {5, {"ANTES", "99", "", "", ""}}};
    for (const auto& [relation, expected] : cases) {
        const Record student = addStudent("PAZ", "EVA", "B1A",
                                          {{n_padre, "PAZ LUIS"},
                                           {ced_pad, "11"},
                                           {telefo_p, "0991"},
                                           {cedula, "33"},
                                           {tel_est, "0993"},
                                           {telefo1, "072"},
                                           {represe, "ANTES"},
                                           {ced_repre, "99"},
                                           {direcc1, "SUCRE"},
                                           {dir_num, "4"},
                                           {direcc2, "OLMEDO"},
                                           {ced_rep, "77"},
                                           {parentesco, relation}});
        takeRepresentative(student);
        EXPECT_EQ((QStringList{student[represe], student[ced_repre], student[telefo3], student[nom_rep],
                               student[dir_rep]}),
                  expected);
        EXPECT_EQ(student[ced_rep], "77");
    }
}

} // namespace
} // namespace tavorin
