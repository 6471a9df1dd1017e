#include "core/rules/tables/all.h"
#include "documents/certificate_school.h"

namespace tavorin {
namespace {

using enum Quimestre;

// Counts typed into the grids of absences by partial reach the report card of the quimestre and the
// grade sheet of the year, printed through their own windows.
class PrintedAbsences : public CertificateSchool {
protected:
    PrintedAbsences()
    {
        addLayouts(run, {"libreta1a"});
        const Record language = addSubject("B1 01", "LENGUA");
        const Record maths = addSubject("B1 02", "MATEMÁTICA");
        const FieldValues marks = partialsAndExam(First, {8_grade, 8_grade, 8_grade, 8_grade})
                                  + FieldValues{{mates::nota1, 8_grade},
                                                {mates::nota2, 8_grade},
                                                {mates::pro_not, 8_grade},
                                                {mates::pro_def, 8_grade}};
        for (const Record& subject : {language, maths})
            addGrades(ana, subject, marks);
    }

    // One grid of the chooser, for every subject of Ana in order: unjustified, tab, justified, tab.
    void typeInto(Screen& chooser, const QString& partial, const QString& grid, const QStringList& rows)
    {
        chooser.click(partial);
        user.expectForm(grid, [&](Screen& screen) {
            for (const QString& row : rows)
                screen.type(row);
        });
        chooser.click("Continuar");
    }

    const Record ana = addStudent("ANDRADE", "ANA", "B1A", {{estno::ap_re, "A"}});
};

TEST_F(PrintedAbsences, CountsTypedByPartialArePrintedOnTheCardAndTheGradeSheet)
{
    // LENGUA, then MATEMÁTICA: (unjustified, justified) of each partial typed.
    user.expectForm("falta_p", [&](Screen& chooser) {
        typeInto(chooser, "1er. Parcial", "fal_1p", {"2\t1\t", "3\t\t"});
        typeInto(chooser, "2do. Parcial", "fal_1p", {"1\t4\t", "\t2\t"});
        typeInto(chooser, "1er. Parcial#2", "fal_2p", {"5\t\t", "\t3\t"});
        chooser.click("Salir");
    });
    choose("ACADEMICO", "Ingreso de Faltas", "por Materia, por Parcial");

    // First quimestre: LENGUA 5 justified (1 + 4) and 3 unjustified (2 + 1), MATEMÁTICA 2 and 3; the
    // class row adds them up to 7 and 6.
    user.expectForm("f_libreta", [&](Screen& screen) {
        const Printed cards = expectPrint(user, "libreta1a");
        screen.click("Filtrar").click("A#4").click("todos");
        EXPECT_TRUE(cards.shows({"ANDRADE ANA", "LENGUA 8.00 8.00 8.00 8.00 8.00 8.00", "AAR 5 3",
                                 "MATEMÁTICA 8.00 8.00 8.00 8.00 8.00 8.00", "AAR 2 3", "Promedio general",
                                 "AAR 7 6"}));
    });
    choose("LISTADOS", "Libreta 2º grado a 3º curso");

    // The year: LENGUA 5 justified and 3 + 5 = 8 unjustified; MATEMÁTICA 2 + 3 = 5 and 3; the sheet's
    // total 10 and 11.
    user.expectForm("certificado", [&](Screen& screen) {
        screen.click("Filtrar Paral");
        const Printed sheet = print(screen.click("Modelo 2"), "Imprimir#2", "hoj_cal1");
        EXPECT_TRUE(
            sheet.shows({"ANDRADE ANA", "LENGUA 8.00 8.00 8.00 8.00 180 18.0 5 8",
                         "MATEMÁTICA 8.00 8.00 8.00 8.00 180 18.0 5 3", "Promedio general 360 10 11"}));
    });
    choose("LISTADOS", "MINISTERIO", "Promoción / Hoja / Registro");

    const Table grades = DataFolder{path()}.open(tables::G_MATES);
    EXPECT_EQ(
        held(grades.first(mates::cod_mat == "B1 01"), {mates::justified(First), mates::unjustified(First),
                                                       mates::justified(Second), mates::unjustified(Second)}),
        "5 3 0 5");
}

} // namespace
} // namespace tavorin
