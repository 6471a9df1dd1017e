#include "app/layouts.h"
#include "core/rules/course.h"
#include "core/screens/documents.h"
#include "core/screens/layout_editor.h"
#include "documents/rules/earlier_averages.h"
#include "documents/rules/graduation.h"
#include "grades/calculations/rules/approval.h"
#include "grades/calculations/rules/averages.h"
#include "grades/calculations/rules/behaviour.h"
#include "grades/calculations/rules/composites.h"
#include "grades/calculations/rules/final_averages.h"
#include "grades/calculations/rules/supplementary.h"
#include "platform/reports/assumed_names.h"
#include "support/printed.h"
#include "support/school.h"
#include "support/screen.h"

namespace tavorin {
namespace {

// What a layout reads and nothing declares, and where it writes a number of the regulation.
QStringList faultsOf(const Layout& layout, ReportData data)
{
    QStringList faults;
    assumeNamesOf(layout, data);
    for (const auto& [key, name] : data.scope.names())
        if (name.group == "Valores de su pantalla")
            faults << "undeclared " + name.name;
    for (const QString& comparison : numbersOfTheRegulation(layout))
        faults << "literal " + comparison;
    return faults;
}

// A layout is printed as its screens print it, through its family, from what `printed` receives.
QStringList faultsOf(Run& run, const QString& name, const ShippedLayout& shipped,
                     ReportData* printed = nullptr)
{
    if (!shipped.from.given())
        return {"no family"};
    const ReportData data = sampleDocument(run, name, shipped.from).data();
    if (printed)
        *printed = data;
    return faultsOf(shipped(), data);
}

// The batches that close a year, in the order in which a secretariat runs them.
void calculateTheYear(Run& run)
{
    Progress progress;
    const Calculation calculation{run.folder, progress};
    for (const Quimestre quimestre : quimestres) {
        for (const QString& course : allCourses())
            calculateComposites(calculation, quimestre, course);
        calculatePartialBehaviour(calculation, quimestre);
        calculateQuimestreBehaviour(calculation, quimestre);
        for (const Period period : partialsOf(quimestre))
            calculateInitialPartialBehaviour(calculation, period, true);
        calculateInitialQuimestreBehaviour(calculation, quimestre);
    }
    calculateDefinitiveGrades(calculation);
    calculateYearBehaviour(calculation);
    calculateInitialYearBehaviour(calculation);
    classifySecondary(calculation);
    approveSecondary(calculation);
    approvePrimary(calculation);
    calculateSecondaryFinalAverages(calculation);
    const View students = run.select(tables::G_ESTNO, estno::matri == Enrolment::Enrolled);
    for (int grade = 2; grade <= 7; ++grade)
        convertToTenPoints(students, estno::pri(grade), estno::pri_1(grade));
    for (int year = 1; year <= 5; ++year)
        convertToTenPoints(students, estno::nota(year), estno::nota_1(year));
    const View graduates = run.select(tables::G_ESTNO, graduating());
    calculateShares(graduates);
    calculateGraduationGrades(graduates);
}

// Some students in every class, as a school's documents have them.
class ShippedLayouts : public testing::Test, public School {
protected:
    ShippedLayouts() : School{{.students = 100, .graded = true}} { calculateTheYear(run); }
};

TEST_F(ShippedLayouts, EachIsPrintedThroughItsFamilyAndReadsOnlyWhatItDeclares)
{
    for (const auto& [name, shipped] : allLayouts()) {
        SCOPED_TRACE(name.toStdString());
        try {
            ReportData data;
            EXPECT_EQ(faultsOf(run, name, shipped, &data).join(", "), "");
            if (!shipped.from.given())
                continue;
            const Document preview = compose(shipped(), data, name);
            EXPECT_FALSE(preview.pages.front().empty());
            if (!galleryPath({}).isEmpty())
                Printed{preview};
        } catch (const Error& error) {
            ADD_FAILURE() << error.message().toStdString();
        }
    }
}

// A misspelt name, a screen's value that the family lacks, the pass mark written as a number, and a
// layout registered without the family that prints it.
TEST_F(ShippedLayouts, AWrongLayoutIsRefused)
{
    const auto faults = [&](const QString& text, const QString& printWhen = {}) {
        Layout layout;
        layout.detail.items.push_back(LayoutItem{.text = text, .printWhen = printWhen});
        return faultsOf(layout,
                        sampleDocument(run, "libreta11a", {Family::StudentDocument, tables::G_MATES}).data());
    };
    EXPECT_EQ(
        faults("{apellid} {pro_guia} {est.nombres} {situacion()}", "pro_def < nota_aprob and n_fila > 7"),
        QStringList{});
    EXPECT_EQ(faults("{apelid} {pro_gia}"), (QStringList{"undeclared apelid", "undeclared pro_gia"}));
    EXPECT_EQ(faults("{iif(pro_def >= 7, 'Aprobada', '')}", "7.00 > est.aprov or pro_not<7"),
              (QStringList{"literal pro_def >= 7", "literal pro_not<7", "literal 7.00 > est.aprov"}));
    EXPECT_EQ(faults("{pro_def * 7}", "pro_def > 0 and f_tot < 7"), QStringList{});
    const auto page = [] { return Layout{}; };
    EXPECT_EQ(faultsOf(run, "hoja", {page}), QStringList{"no family"});
    EXPECT_EQ(faultsOf(run, "hoja", {page, {Family::List, tables::G_ESTNO}}), QStringList{});
}

// Opened from the menu without its screen, a card shows in the designer what its family gives it: the
// tutor of the school's first class, where a blank would otherwise stand.
TEST_F(ShippedLayouts, TheDesignerShowsALayoutOfAFamilyWithWhatItsFamilyGives)
{
    addLayouts(run, {"libreta11a"});
    const Record first =
        View{run.open(tables::G_ESTNO), estno::matri == Enrolment::Enrolled, {estno::curso, estno::paral}}
            .current();
    const QString tutor = run.open(tables::G_PROFESOR)
                              .first(profesor::curso == first[estno::curso]
                                     && profesor::paral == first[estno::paral])[profesor::nombres];
    ASSERT_FALSE(tutor.isEmpty());
    user.expectChooser(path("imp/libreta11a.json"));
    user.expectForm("modi_repo", [&](Screen& designer) {
        const Printed sample = expectPreview(user, "libreta11a");
        designer.click("Vista previa");
        EXPECT_TRUE(sample.shows({tutor}));
    });
    choose("LISTADOS", "Editor de Reportes");
}

} // namespace
} // namespace tavorin
