#include "app/layouts.h"
#include "core/rules/course.h"
#include "core/screens/documents.h"
#include "core/screens/layout_editor.h"
#include "documents/rules/graduation.h"
#include "platform/reports/assumed_names.h"
#include "support/printed.h"
#include "support/school.h"
#include "support/screen.h"
#include "support/year_calculations.h"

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

// Some students in every class, as a school's documents have them.
class ShippedLayouts : public testing::Test, public School {
protected:
    ShippedLayouts() : School{{.students = 100, .graded = true}} { calculateTheYearAtOnce(run); }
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
            EXPECT_EQ(groupsStartingTwice(shipped(), data).join(", "), "");
            const Document preview = compose(shipped(), data, name);
            EXPECT_FALSE(preview.pages.front().empty());
            if (!galleryPath({}).isEmpty())
                Printed{preview};
        } catch (const Error& error) {
            ADD_FAILURE() << error.message().toStdString();
        }
    }
}

// A ranking and the roll are made anew for the sample, as their screens make them: every graduate of
// the school is in them, not one class, and the flag bearers' sums are added up.
TEST_F(ShippedLayouts, TheRankingsAndTheRollListEveryGraduate)
{
    const auto graduates = QString::number(run.select(tables::G_ESTNO, graduating()).records().size());
    ASSERT_NE(graduates, "0");
    for (const auto& [layout, total] :
         std::vector<std::pair<QString, QString>>{{"abande", "Total de estudiantes: "},
                                                  {"abande1", "Total de estudiantes: "},
                                                  {"mej_bac", "Total de estudiantes: "},
                                                  {"nom_grad", "Total de graduados: "},
                                                  {"nom_gradc", "Total de graduados: "}}) {
        SCOPED_TRACE(layout.toStdString());
        const ShippedLayout shipped = allLayouts().at(layout);
        const Printed printed{compose(shipped(), sampleDocument(run, layout, shipped.from).data(), layout)};
        EXPECT_TRUE(printed.has(total + graduates));
        EXPECT_FALSE(printed.has(" 0.00 "));
    }
}

// What a report prints in its alert colour, page after page.
QStringList alerted(const Document& document)
{
    QStringList texts;
    for (const Page& page : document.pages)
        for (const Mark& mark : page)
            if (mark.alert)
                texts << mark.text.text;
    return texts;
}

// A thesis of 6.50 fails and is red; its 10 % share of 0.65, and the other shares, are no grades.
TEST_F(ShippedLayouts, OnlyAFailingGradeIsPrintedRedAndNeverAShareOfOne)
{
    const View graduates = run.select(tables::G_ESTNO, graduating(), {estno::num_mat});
    for (const Record& student : graduates.records())
        ASSERT_TRUE(student[estno::nota6].passing() && student[estno::pro_gra].passing());
    graduates.at(0).set(estno::nota6, 6.5_grade);
    for (const QString layout : {"mej_bac", "mej_bac1", "acta_resum", "acta_resum1"}) {
        SCOPED_TRACE(layout.toStdString());
        const ShippedLayout shipped = allLayouts().at(layout);
        const Document printed = compose(shipped(), sampleDocument(run, layout, shipped.from).data(), layout);
        EXPECT_EQ(alerted(printed), layout == "acta_resum1" ? QStringList{} : QStringList{"6.50"});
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
