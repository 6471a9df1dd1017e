/*
 * Prints the class lists of the secretary's and the ministry's screens through a scripted user,
 * then searches the printed text for who is there and who is not. The fixture fills one school
 * with students who fail different filters: parallel, withdrawal, campus, age or a missing birth
 * date. A test that needs other settings or records changes them first, then registers the script
 * for the form, and only then picks the menu entry that opens it. The last test checks the age
 * arithmetic on its own, without a school.
 */
#include "core/rules/tables/staff.h"
#include "core/rules/tables/students.h"
#include "documents/certificate_school.h"
#include "listings/rules/secretariat_lists.h"

namespace tavorin {
namespace {

using namespace estno;

// CUEVA turns eighteen on the day of the list, with four leap days since his birth.
class ClassLists : public CertificateSchool {
protected:
    ClassLists()
    {
        add(tables::G_ESPEC, {{espec::simbolo, "B1 "},
                              {espec::descrip, "BÁSICA SUPERIOR"},
                              {espec::detalle, "JORNADA MATUTINA"}});
        // The long surnames strain the column widths and also serve to find ANA in a print. Born
        // on 4 March 2012, she is 14 on 9 December 2026, so a list of those over 18 must drop her.
        ana = addStudent(longestSurnames, longestNames, "B1A",
                         {{cedula, "1104567890"},
                          {fec_nac, QDate{2012, 3, 4}},
                          {represe, "PEÑA ROSA"},
                          {telefo1, "0991234567"},
                          {lug_nac, "LOJA"},
                          {naciona, "ECUATORIANA"}});
        luis = addStudent("CUEVA", "LUIS", "B1A",
                          {{sexo, "M"}, {cedula, "1712345678"}, {fec_nac, QDate{2008, 12, 9}}});
        // With no birth date he still gets a row in the list with ages, its date and age blank,
        // but the list of those over 18 passes him by.
        addStudent("SIN FECHA", "PEDRO", "B1A", {{sexo, "M"}});
        // DÍAZ, ELIZALDE and FLORES are 24 or older on the day of the list, so age cannot be what
        // keeps them out of B1 A: the parallel, the withdrawal and the campus must do it, one
        // each.
        addStudent("DÍAZ", "OTRO", "B1B", {{fec_nac, QDate{2000, 1, 1}}});
        addStudent("ELIZALDE", "RETIRADA", "B1A", {{reti, "S"}, {fec_nac, QDate{2001, 1, 1}}});
        addStudent("FLORES", "DE OTRA SEDE", "B1A", {{cod_ext, "002"}, {fec_nac, QDate{2002, 1, 1}}});
        run.settings.set(it::reti, 2);
        run.settings.save(run.folder);
    }

    // The script is registered before the menu entry is chosen, because choosing opens the form
    // and the script plays while it is open.
    void open(const QString& bar, const QString& form, const User::Script& script)
    {
        user.expectForm(form, script);
        choose("LISTADOS", bar);
    }

    Record ana, luis;
};

TEST_F(ClassLists, EveryKindPrintsTheClassInItsOwnColumns)
{
    // Each caption is compared whole with ListKind::caption, so its odd capitals, accents and
    // double spaces must stay exactly as the program has them. CUEVA is 17.999 in one list and
    // 18.001 in another because the two divide the same days by years of different length.
    const std::vector<std::pair<QString, QStringList>> kinds{
        {"Alumnos Matriculados (1)",
         {"Código Apellidos y nombres Cédula Sexo", "2026-0002 CUEVA LUIS 1712345678 M"}},
        {"Alumnos Matriculados (2)",
         {"Nacimiento Matrícula Veces Folio", "CUEVA LUIS 9 de diciembre de 2008"}},
        {"para Faltas (1)", {"Registro de asistencia", "1 CUEVA LUIS", "DOCENTE TUTOR"}},
        {"para Faltas (2)", {"Registro de asistencia", "1 CUEVA LUIS"}},
        {"con Cedula", {"Nómina con cédula de identidad", "CUEVA LUIS 1712345678"}},
        {"para Profesores",
         {"Nómina para el docente", "Asignatura: FÍSICA Docente: LIC. PÉREZ", "1 CUEVA LUIS"}},
        {"para SecretarÍa",
         {"Nómina para Secretaría", "Código Apellidos y nombres Cédula Nacimiento Folio Veces"}},
        {"para Atrasos", {"Registro de atrasos", "1 CUEVA LUIS"}},
        {"con Representante", {"Representante Teléfono", "PEÑA ROSA 0991234567"}},
        {"para Firmas", {"Nómina para firmas", "Firma"}},
        {"Padrón Electoral", {"Padrón electoral", "Cédula Firma", "CUEVA LUIS 1712345678"}},
        {"para Conducta",
         {"Registro de comportamiento", "1er. Quimestre 2do. Quimestre", "P1 P2 P3 Q1 P1 P2 P3 Q2"}},
        {"Resgistro Nota Exámen", {"P1 P2 P3 Prom. 80% Examen 20% Nota Quim."}},
        {"Registro Notas Parciales",
         {"Tareas Act. Indiv. Act. Grup. Lecc. Evalua Prom. 1 2 3 Letra", "Criterios"}},
        {"Hoja Horizontal", {"Hoja de trabajo", "1 CUEVA LUIS"}},
        {"para Escritos de Grado", {"Tema Nota Firma"}},
        {"Con Edades",
         {"A la fecha: 09/12/2026", "CUEVA LUIS 1712345678 M 09/12/2008 17.999", "SIN FECHA PEDRO M"}},
        {"Observaciones", {"Observaciones", "1 CUEVA LUIS"}},
        {"2da. parte (A)", {"segunda parte (A)"}},
        {"Edad, mayores a:",
         {"Estudiantes de 18 años o más", "CUEVA LUIS B1 A 1712345678 M 09/12/2008 18.001",
          "Total de estudiantes: 1"}},
        {"Nombre, Fec_nac, Ced,  ...",
         {"Nacimiento Cédula Lugar Nacionalidad", "04/03/2012 1104567890 LOJA ECUATORIANA"}},
        {"2da. parte (B)", {"segunda parte (B)"}},
        {"Otro", {"Nómina", "1 CUEVA LUIS"}},
        {"2da. parte (C)", {"segunda parte (C)"}}};

    open("Para Secretaria", "listados", [&](Screen& screen) {
        EXPECT_EQ(screen.caption(), "Listados: " + run.campus.nom_ext);
        EXPECT_FALSE(screen.has("Fecha:") || screen.has("Edad:"));
        // Filled once, before the loop: the values must outlast the change from one kind to the
        // next, as "para Profesores" prints them only after five other lists.
        screen.fill("Profesor:", "LIC. PÉREZ").fill("Asignatura:", "FÍSICA");
        for (const auto& [caption, texts] : kinds) {
            SCOPED_TRACE(caption.toStdString());
            // Every caption above must exist in secretariatLists(), since the result of the search
            // is dereferenced at once.
            const ListKind& kind = *std::ranges::find(secretariatLists(), caption, &ListKind::caption);
            // No box is named for the age: the keys go to wherever the click leaves the focus, and
            // the tab then leaves that box.
            if (kind.records == ListRecords::AgesOver)
                screen.click(caption).type("18\t");
            else
                screen.click(caption);
            const Printed list = print(screen, "Imprimir", layoutOf(kind, run.settings));
            EXPECT_TRUE(list.shows({"Octavo Grado de Educación General Básica paralelo \"A\""}));
            EXPECT_TRUE(list.shows(texts));
            EXPECT_EQ(list.has(longestSurnames), kind.records != ListRecords::AgesOver) << "14 years old";
            EXPECT_FALSE(list.has("DÍAZ") || list.has("ELIZALDE") || list.has("FLORES"));
        }
        EXPECT_TRUE(screen.has("Fecha:") && screen.has("Edad:"));
    });
}

TEST_F(ClassLists, TheAgeListOfTheWholeSchoolTakesEveryCampusAndTheWithdrawnForLess)
{
    // Replaces the "S" the fixture gave her. With this value she counts in the total of 4 below,
    // beside CUEVA, FLORES and DÍAZ; ANA is too young and PEDRO has no date.
    run.open(tables::G_ESTNO).first(apellid == "ELIZALDE").set(reti, Withdrawal::WithFolder);
    open("Para Secretaria", "listados", [&](Screen& screen) {
        screen.click("Edad, mayores a:").type("18\t").click("todos");
        EXPECT_TRUE(print(screen, "Imprimir", "edades2")
                        .shows({"Todo el Plantel", "CUEVA LUIS B1 A", "ELIZALDE RETIRADA B1 A",
                                "FLORES DE OTRA SEDE B1 A", "DÍAZ OTRO B1 B", "Total de estudiantes: 4"}));
        // B1 exists, but its students are in A and B only. The message is announced before the
        // click that raises it.
        user.expectMessage("No existe curso / paralelo: B1 C");
        screen.fill("Paralelo", "C").click("Imprimir");
    });
}

TEST_F(ClassLists, TheTutorIsLookedUpEachTimeHisBoxIsEntered)
{
    addTeacher("ROSA PAZ", {{profesor::curso, "B1"}, {profesor::paral, "A"}, {profesor::titulo, "Lic."}});
    open("Para Secretaria", "listados", [&](Screen& screen) {
        screen.click("Profesor Guia:");
        EXPECT_EQ(screen.text("Profesor Guia:").trimmed(), "Lic. ROSA PAZ");
        // Nobody is tutor of B1 B, so entering the box again must wipe the typed name rather than
        // keep it or bring back ROSA PAZ.
        screen.fill("Profesor Guia:", "OTRO NOMBRE").fill("Paralelo", "B").click("Profesor Guia:");
        EXPECT_EQ(screen.text("Profesor Guia:").trimmed(), "");
    });
}

TEST_F(ClassLists, TheMinistryListTakesEveryCampusAndTheWithdrawnAndPutsTheGirlsFirstWhenAsked)
{
    run.settings.set(it::sexo, "SI");
    run.settings.save(run.folder);
    user.expectForm("lis_mat", [&](Screen& screen) {
        screen.fill("Grado/Curso:", "B1").fill("Paralelo:", "A");
        const Printed list = print(screen, "Imprimir", "lis_mat");
        // The names follow the order the title asks for: first the three added without an "M", by
        // surname, then the two with one, by surname again. DÍAZ, of parallel B, is not expected.
        EXPECT_TRUE(list.shows(
            {"ELIZALDE RETIRADA", "FLORES DE OTRA SEDE", "VILLAVICENCIO", "CUEVA LUIS", "SIN FECHA PEDRO"}));
        EXPECT_TRUE(list.has("04/03/2012 LOJA ECUATORIANA"));
        user.expectMessage("No existe curso / paralelo: B2 A");
        screen.fill("Grado/Curso:", "B2").click("Imprimir");
    });
    choose("LISTADOS", "MINISTERIO", "Lista Matriculados");
}

TEST(AgeTable, AnAgeHasThreeDecimalsAndNoneWithoutABirthDate)
{
    const QDate day{2026, 12, 9};
    // From 9 December 2008 to the same day of 2026 there are 18 × 365 + 4 = 6574 days, which reach
    // 18 only if the year is shorter than 365.222 days; listYear is, tropicalYear is not. The ten
    // years from 2016 have 3652 days, about 9.9988, so the third decimal is rounded, and a space
    // pads the single digit. A birth in 1920, 106 years back, gives no text, just like a null
    // date.
    for (const auto& [birth, year, text] : {std::tuple{QDate{2008, 12, 9}, tropicalYear, "17.999"},
                                            {QDate{2008, 12, 9}, listYear, "18.001"},
                                            {QDate{2016, 12, 9}, tropicalYear, " 9.999"},
                                            {QDate{}, tropicalYear, ""},
                                            {QDate{1920, 1, 1}, tropicalYear, ""}})
        EXPECT_EQ(ageText(ageAt(birth, day, year)), text) << birth.toString().toStdString();
}

} // namespace
} // namespace tavorin
