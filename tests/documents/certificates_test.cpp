#include "core/layouts/shipped.h"
#include "core/rules/class_lists.h"
#include "documents/rules/enrolment_certificates.h"
#include "documents/rules/year_end_documents.h"
#include "platform/base/files.h"
#include "support/gradebook.h"
#include "support/printed.h"
#include "support/saved_workbook.h"
#include "support/tools.h"

#include <QImage>

namespace tavorin {
namespace {

using namespace estno;
using enum Quimestre;

constexpr auto longestSurnames = "VILLAVICENCIO MONTEALEGRE PEÑA";
constexpr auto longestNames = "MARÍA GUADALUPE DE LOS ÁNGELES";

class Certificates : public Gradebook {
protected:
    Certificates()
    {
        addArtwork();
        run.settings.set(it::nombre, "UNIDAD EDUCATIVA DE MUESTRA");
        run.settings.set(it::ciudad, "Loja");
        run.settings.set(it::rector, "Mgs. Inés Ejemplo Peña");
        run.settings.set(it::secre, "Lic. Raúl Modelo Ríos");
        run.settings.save(run.folder);
        run.fechita = "Loja,  9 de diciembre de 2026";
        add(tables::G_ESPEC, {{espec::simbolo, "D3Z"}, {espec::descrip, "CONTABILIDAD Y ADMINISTRACIÓN"}});
    }

    Printed print(Screen& screen, const QString& button, const QString& layout)
    {
        addLayouts(run, {layout});
        const Printed printed = expectPrint(user, layout);
        screen.click(button);
        return printed;
    }
};

class YearEndDocuments : public Certificates {
protected:
    void open(const User::Script& script)
    {
        user.expectForm("certificado", script);
        choose("LISTADOS", "MINISTERIO", "Promoción / Hoja / Registro");
    }

    void subject(const Record& student, const QString& cod_mat, Grade definitive,
                 const FieldValues& ofSubject = {}, int absences = 0)
    {
        addGrades(student, addSubject(cod_mat, "MATERIA " + cod_mat.right(2), ofSubject),
                  {{mates::pro_def, definitive}, {mates::unjustified(Second), absences}});
    }

    static QString rows(const SubjectResults& results, const QStringList& fields)
    {
        QStringList lines;
        for (const Record row : results.rows) {
            Fields wanted;
            for (const QString& name : fields)
                wanted.push_back(*row.table().field(name));
            lines << held(row, wanted);
        }
        return lines.join(u'|');
    }
};

TEST_F(YearEndDocuments, TheLastSubjectThatGoesWrongDecidesThePromotion)
{
    const Record ana = student();
    subject(ana, "B1 01", 7_grade, {{mater::orden, "09"}}, 18);
    subject(ana, "B1 02", 6.99_grade);
    subject(ana, "B1 03", 9_grade, {{mater::h_falta, 19.4_dec}}, 20);
    addSubject("B1 04", "SIN NOTAS");
    subject(ana, "B1 01A1", 2_grade);

    const SubjectResults promotion = promotionResults(run, ana, Printing::Single);
    EXPECT_EQ(rows(promotion, {"cod_mat", "ap_re", "promo", "curso2"}),
              "B1 02 REPROBADO NO _|B1 03 faltas -f Problemas en faltas|B1 04 _ _ _|"
              "B1 01 PROMOVIDO SI Noveno Grado de Educación General Básica");
    EXPECT_EQ(promotion.verdict(), "PROBLEMAS EN FALTAS");
    EXPECT_EQ(gradeSheetResults(run, ana, Printing::Single).verdict(), "NO ES PROMOVIDO.");
}

TEST_F(YearEndDocuments, EachDocumentTakesItsOwnSubjectsAndOnlyTheGradeSheetFailsAPrimaryPupil)
{
    const Record ana = student("P5A");
    subject(ana, "P5 01", 9.5_grade, {{mater::cuan, "S"}});
    subject(ana, "P5 02", 6.5_grade);
    subject(ana, "P5 03", 8_grade, {{mater::promocion, "NO"}});
    const QStringList fields{"cod_mat", "promo"};

    EXPECT_EQ(rows(promotionResults(run, ana, Printing::Single), fields), "P5 01 SI|P5 02 SI");
    EXPECT_EQ(promotionResults(run, ana, Printing::Single).proy_aux, 9.5_grade);
    EXPECT_EQ(rows(promotionResults(run, ana, Printing::Continuous), fields), "P5 02 SI|P5 01 SI");
    EXPECT_EQ(rows(gradeSheetResults(run, ana, Printing::Single), fields), "P5 02 NO|P5 01 SI");
    EXPECT_EQ(rows(gradeSheetResults(run, ana, Printing::Continuous), fields), "P5 02 NO|P5 03 SI|P5 01 SI");
}

TEST_F(YearEndDocuments, EveryCourseLeadsToTheNext)
{
    for (const auto& [course, next] : {std::pair{"I1", "Nivel Inicial 2"},
                                       {"I2", "Primer Grado"},
                                       {"P0", "Primer Grado"},
                                       {"P7", "Octavo Grado"},
                                       {"B3", "Primer Curso"},
                                       {"D3", "Graduado"},
                                       {"DD", "Error"}})
        EXPECT_TRUE(promotedTo(run.settings, course).startsWith(next)) << course;
}

TEST_F(YearEndDocuments, AHandWorkedClassGoesFromItsGradesToItsCertificates)
{
    const Record language = addSubject("B1 01", "LENGUA", {{mater::area, "LETRAS"}});
    const Record maths = addSubject("B1 02", "MATEMÁTICA", {{mater::area, "CIENCIAS"}});
    const Record projects = addSubject("B1 03", "HUERTO", {{mater::cuan, "S"}});
    const auto year = [&](const Record& student, const Record& subject, Grade first, Grade second,
                          Grade suple = {}) {
        addGrades(student, subject, {{mates::nota1, first}, {mates::nota2, second}, {mates::suple, suple}});
    };
    const Record ana = addStudent("ANDRADE", "ANA");
    year(ana, language, 9_grade, 9.11_grade);
    year(ana, maths, 6_grade, 6.5_grade, 8_grade);
    year(ana, projects, 10_grade, 10_grade);
    year(addStudent("BRAVO", "EVA"), maths, 5_grade, 6_grade, 4_grade);
    year(addStudent("CUEVA", "LUIS", "B1A", {{sexo, "M"}}), language, 8.2_grade, 8.2_grade);

    open([&](Screen& screen) {
        EXPECT_FALSE(screen.isEnabled("continuo"));
        user.expectQuestion("Seguro de Calcular", Answer::Yes);
        screen.click("Filtrar Paral").click("Calcular Notas");

        EXPECT_TRUE(print(screen, "Imprimir#2", "hoj_cal")
                        .shows({"ANDRADE ANA", "LENGUA 9.00 9.11 9.05 9.05 PROMOVIDO",
                                "MATEMÁTICA 6.00 6.50 6.25 8.00 7.00 PROMOVIDO", "Promedio general 8.02"}));
        const Printed certificate = print(screen, "Imprimir", "cer_promoc");
        EXPECT_TRUE(certificate.shows({"la estudiante ANDRADE ANA", "LENGUA 9,05 NUEVE COMA CERO CINCO",
                                       "MATEMÁTICA 7,00 SIETE", "8,02 OCHO COMA CERO DOS", "EX EXCELENTE",
                                       "es promovida al Noveno Grado"}));
        EXPECT_FALSE(certificate.has("HUERTO"));

        user.expectMessage("No aprobado\nBRAVO");
        screen.clickCell(1, "CEP").click("Imprimir");
        user.expectQuestion("No aprobado\nDesea continuar ?", Answer::No);
        screen.click("Imprimir#2");
        user.expectQuestion("No aprobado", Answer::Yes);
        EXPECT_TRUE(
            print(screen, "Imprimir#2", "hoj_cal").shows({"5,50 4,00 0,00 REPROBADO", "NO ES PROMOVIDO."}));

        EXPECT_TRUE(print(screen, "continuo", "cer_promoc")
                        .shows({"el estudiante CUEVA LUIS", "8,20 OCHO COMA VEINTE", "es promovido al"}));
        EXPECT_EQ(screen.currentRow(), -1);
        EXPECT_FALSE(screen.click("Básica 2").isEnabled("continuo"));
        EXPECT_TRUE(screen.click("Bachiller 2").isEnabled("continuo"));

        user.expectMessage("No existe archivo de impresión: imp\\hoj_cal1");
        user.expectMessage("No existe archivo de impresión: imp\\hoj_cal1");
        screen.clickCell(1, "CEP").click("Modelo 2").click("continuo#2");
        user.expectForm("modi_repo");
        screen.click("mod");
    });
}

TEST_F(YearEndDocuments, TheSelectionNarrowsTheListUntilSomethingReplacesIt)
{
    addStudent("A", "", "B1A", {{ap_re, "A"}});
    addStudent("B", "", "B1A", {{ap_re, "A"}, {suple, "SI"}, {remed, "NO"}});
    addStudent("C", "", "B1A", {{ap_re, "A"}, {suple, "SI"}, {remed, "SI"}});
    addStudent("D", "", "B1A", {{ap_re, "A"}, {remed, "SI"}, {graci, "SI"}});
    addStudent("E", "", "B1A", {{ap_re, "R"}, {suple, "SI"}});
    addStudent("F", "", "B2A", {{estno::faltas, "SI"}, {cod_ext, "002"}});
    addStudent("G", "", "B2A", {{estno::faltas, "SI"}, {reti, "S"}});

    open([&](Screen& screen) {
        const auto listed = [&] { return screen.cells("Apellidos / Nombres").join("").remove(u' '); };
        for (const auto& [option, names] :
             {std::pair{"Aprobados", "A"}, {"Supletorio", "B"}, {"Remedial", "C"}, {"Gracia", "D"}}) {
            screen.click(option);
            EXPECT_EQ(listed(), names);
        }
        EXPECT_TRUE(screen.click("Filtrar Paral").isChecked("Todos"));
        EXPECT_TRUE(
            print(screen.click("Solo Aprobados"), " Imprim", "reg_ren1").has("Total de estudiantes: 4"));
        screen.click("Solo Aprobados").click("Reset");
        EXPECT_EQ(listed(), "ABCD");

        print(screen.click("Todos"), "Imprimir#4", "perdido_f1");
        EXPECT_EQ(listed(), "F");
    });
}

TEST_F(YearEndDocuments, TheWorkbookLeavesARowBetweenClassesAndNoAnnualGradeOfZero)
{
    addStudent("ANDRADE", "ANA", "D3ZA",
               {{cedula, "0102030400"},
                {aprov1q, 7.5_grade},
                {aprov2q, 7.75_grade},
                {aprov_q, 7.62_grade},
                {recup, "NO"},
                {suple, "SI"},
                {aprov, 8_grade}});
    addStudent("BRAVO", "EVA", "D3ZB");
    open([&](Screen& screen) { screen.click("Enviar a Excel Rendimiento Anual"); });

    const SavedWorkbook sheet{user.opened.value(0)};
    EXPECT_EQ(sheet["A3"], "Año Lectivo: 2026-2027");
    EXPECT_EQ(sheet.row(5).join(u'|'), "EsPa|||1.Q.|2.Q.|Quim|pera|torio|dial|cia|Anual");
    EXPECT_EQ(sheet.row(6).join(u'|'), "D3ZA|0102030400|ANDRADE ANA|7.5|7.75|7.62||SI|||8");
    EXPECT_EQ(sheet.row(8).join(u'|'), "D3ZB||BRAVO EVA|0|0|0");
    EXPECT_EQ(sheet.cell("D6").format, "0.00");
    EXPECT_NE(sheet.cell("D8").format, "0.00");
}

TEST_F(YearEndDocuments, EveryLayoutHoldsEighteenSubjectsAndTheLongestNamesOnOnePage)
{
    const FieldValues passed{{ap_re, "A"},          {aprov1q, 8.44_grade}, {aprov2q, 8.65_grade},
                             {aprov_q, 8.54_grade}, {aprov, 8.54_grade},   {comp1, "A"},
                             {comp2, "B"},          {compor, "B"},         {suple, "SI"},
                             {cedula, "0102030400"}};
    const Record student =
        addStudent(longestSurnames, longestNames, "D3ZA", passed + FieldValues{{estno::faltas, "SI"}});
    for (int i = 1; i < 40; ++i)
        addStudent("ZAMBRANO LOOR", "JUAN CARLOS", "D3ZA", passed);
    const QStringList names{"LENGUA Y LITERATURA", "MATEMÁTICA", "PROBLEMAS DEL MUNDO CONTEMPORÁNEO ACTUAL"};
    const QStringList areas{"CIENCIAS NATURALES", "EDUCACIÓN CULTURAL Y ARTÍSTICA",
                            "MÓDULO INTERDISCIPLINAR DE EMPRENDEDORES"};
    for (int i = 10; i < 28; ++i) {
        const Grade mark = Grade::fromHundredths(644 + 10 * i);
        const Record subject = addSubject("D3Z" + QString::number(i), names[i % 3],
                                          {{mater::area, areas[i % 3]}, {mater::cuan, i == 27 ? "S" : "N"}});
        addGrades(student, subject,
                  {{mates::nota1, mark},
                   {mates::nota2, mark},
                   {mates::pro_not, mark},
                   {mates::pro_def, mark},
                   {mates::justified(First), 2},
                   {mates::unjustified(First), 3},
                   {mates::f_tot, i - 6},
                   {mates::behaviour(First), "A"},
                   {mates::behaviour(Second), "B"},
                   {mates::comp0, "B"}});
    }
    const std::vector<std::array<const char*, 4>> documents{
        {"Básica 1", "Imprimir", "cer_promoc", "7,44 SIETE COMA CUARENTA Y CUATRO"},
        {"Básica 2", "Imprimir", "cer_promoc1", "PROMOVIDO"},
        {"Bachiller 1", "Imprimir", "cer_promoc2", "último curso del Bachillerato"},
        {"Bachiller 2", "Imprimir", "cer_promoc3", "CONTABILIDAD"},
        {"Modelo 1", "Imprimir#2", "hoj_cal", "7,44 7,44 7,44 7,44"},
        {"Modelo 2", "Imprimir#2", "hoj_cal1", "180 18,0 2 3"},
        {"Modelo 3", "Imprimir#2", "hoj_cal2", "A B B"},
        {"1. (1Q. 2Q. Prom.)", " Imprim", "reg_ren1", "8,44 8,65 8,54"},
        {"2. (1Q. 2Q. Prom. Suple)", " Imprim", "reg_ren2", "8,54 SI 8,54"},
        {"3. (Prom. Comp. Aprov.)", " Imprim", "reg_ren3", "8,54 B 8,54"},
        {"4. (Aprov. Equivale)", " Imprim", "reg_ren4", "8,54 Alcanza"},
        {"5. (Aprov. Num. y Let.)", " Imprim", "reg_ren5", "OCHO COMA CINCUENTA Y CUATRO"},
        {"6. (Aprov. Comport.)", " Imprim", "reg_ren6", "8,54 A B B"},
        {"Modelo 1#2", "Imprimir#3", "cer_comp1", "B ("},
        {"Modelo 2#2", "Imprimir#3", "cer_comp2", "Primer quimestre A"},
        {"con Materias", "Imprimir#4", "perdido_f2", "Asignaturas: 3"},
        {"Nomina", "Imprimir#4", "perdido_f1", "Estudiantes: 1"}};

    open([&](Screen& screen) {
        screen.fill("Curso:", "D3").click("Filtrar Paral");
        for (const auto& [option, button, layout, text] : documents) {
            const Printed printed = print(screen.click(option), button, layout);
            EXPECT_TRUE(printed.shows({"VILLAVICENCIO", text})) << layout;
            EXPECT_EQ(printed.pages(), 1) << layout;
        }
    });
}

class EnrolmentCertificates : public Certificates {
protected:
    void open(const User::Script& script)
    {
        user.expectForm("cer_mat", script);
        choose("LISTADOS", "Libro de Matricula / Certificados");
    }

    void addPhoto(const Record& student, QSize size)
    {
        QImage photo{size, QImage::Format_RGB32};
        photo.fill(Qt::lightGray);
        files::makeFolder(path("fotos"));
        photo.save(path("fotos/" + student[num_mat] + ".JPG"), "JPG");
    }
};

TEST_F(EnrolmentCertificates, TheOrdinalFollowsTheTimesEnrolled)
{
    for (const auto& [times, word] : {std::pair{0, "PRIMERA"}, {2, "TERCERA"}, {4, "QUINTA"}, {5, "PRIMERA"}})
        EXPECT_EQ(enrolmentOrdinal(times), word + QString{" MATRÍCULA"});
}

TEST_F(EnrolmentCertificates, TheListFollowsTheClassTheOrderTheCampusAndTheSearch)
{
    add(tables::G_EXTEN, {{cod_ext, "002"}, {extensiones::nom_ext, "NORTE"}});
    addStudent("MORALES", "", "B2A", {{folio, 1}, {cod_ext, "002"}});
    addStudent("MOLINA", "", "B1A", {{folio, 3}});
    addStudent("ZURITA", "", "B1A", {{folio, 2}, {reti, "S"}});
    addStudent("ABAD", "", "B1A", {{matri, ""}});
    const QString campus = run.campus.nom_ext;

    open([&](Screen& screen) {
        const auto listed = [&] { return screen.cells("Apellidos / Nombres").join(u' ').simplified(); };
        EXPECT_EQ(listed(), "MOLINA ZURITA MORALES");
        EXPECT_FALSE(screen.isEnabled("Continuo"));
        EXPECT_TRUE(screen.click("→").isEnabled("Continuo"));
        EXPECT_EQ(listed(), "MOLINA ZURITA");

        user.expectMessage("No existe curso: D3 paralelo: A");
        screen.fill("Curso:", "d3").click("→");
        EXPECT_EQ(listed(), "ABAD MOLINA MORALES ZURITA");
        EXPECT_FALSE(screen.click("Folio").isEnabled("Solicitud Examen"));
        EXPECT_TRUE(screen.isEnabled("Imprimir#4"));
        EXPECT_EQ(listed(), "MORALES ZURITA MOLINA");

        screen.pick("Filtrar Ext", "NORTE").click("Nombre");
        EXPECT_EQ(listed(), "MORALES");
        EXPECT_EQ(screen.click("quitar").fill("apellido:", "morxx").currentRow(), 1);
        EXPECT_EQ(screen.fill("apellido:", "morx").text("apellido:"), "MO");
        EXPECT_EQ(screen.fill("apellido:", "baca").currentRow(), -1);
    });
    EXPECT_EQ(run.campus.nom_ext, campus);
}

TEST_F(EnrolmentCertificates, APrintLeavesTheListAndItsDatesWhereTheNextOneNeedsThem)
{
    const Record ana =
        addStudent("ANDRADE", "ANA", "B1A", {{fec_mat, QDate{2026, 9, 1}}, {fec_nac, QDate{2012, 3, 3}}});
    for (const char* surname : {"BRAVO", "CUEVA", "DÁVILA"})
        addStudent(surname, "EVA", "B1A", {{fec_mat, QDate{2026, 9, 2}}});
    addPhoto(ana, {131, 154});

    open([&](Screen& screen) {
        EXPECT_EQ(screen.text("edad:").trimmed(), "14.8");
        user.expectMessage("No existe formato de impresión: imp\\lib_mat1");
        screen.click("Imprimir");
        user.expectMessage("No existe archivo de impresión: imp\\otro1");
        screen.click("Imprimir#4");
        addLayouts(run, {"lib_mat2"});
        user.expectMessage("No existe fotografía\nANDRADE");
        screen.click("Sup+foto").click("Imprimir").click("Superior");

        EXPECT_TRUE(print(screen, "Imprimir", "lib_mat1").has("14 años, 9 meses y 6 días"));
        EXPECT_EQ(screen.cell(0, "Fec_Mat"), "01/09/2026");
        EXPECT_TRUE(
            print(screen.click("otro2.json"), "Imprimir#4", "otro2").shows({"ANDRADE", "01/09/2026"}));
        EXPECT_TRUE(print(screen, "Solicitud Examen", "sol_exa").has("ANDRADE"));
        EXPECT_EQ(screen.cell(0, "Fec_Mat"), "1 de septiembre de 2026");
        EXPECT_TRUE(print(screen, "Imprimir#4", "otro2").shows({"BRAVO", "septiembre"}));
        EXPECT_EQ(screen.text("edad:"), "");
        EXPECT_FALSE(print(screen, "Imprimir", "lib_mat1").has("años"));

        screen.click("→").clickCell(1, "Curso").fill("siguientes", "2");
        const Printed two = print(screen, "Continuo#2", "cer_mat5");
        EXPECT_TRUE(two.shows({"BRAVO", "CUEVA"}));
        EXPECT_EQ(two.pages(), 2);
        EXPECT_EQ(screen.currentRow(), 2);

        user.expectForm("cer_mat1", [](Screen& dialog) { dialog.click("Salir"); });
        EXPECT_EQ(screen.click("Apto Escritos de Grado").currentRow(), 3);
    });
}

TEST_F(EnrolmentCertificates, EveryLayoutHoldsTheLongestNamesOnOnePage)
{
    const Record student = addStudent(longestSurnames, longestNames, "D3ZA",
                                      {{cedula, "0102030400"},
                                       {folio, 128},
                                       {veces, 1},
                                       {fec_mat, QDate{2026, 9, 21}},
                                       {fec_nac, QDate{2009, 11, 30}},
                                       {lug_nac, "LOJA"},
                                       {naciona, "ECUATORIANA"},
                                       {n_padre, "VILLAVICENCIO ARMIJOS SEGUNDO MAXIMILIANO"},
                                       {n_madre, "MONTEALEGRE PEÑA ROSA ELENA"},
                                       {represe, "MONTEALEGRE PEÑA ROSA ELENA"}});
    addPhoto(student, {130, 154});

    open([&](Screen& screen) {
        const auto check = [&](Screen& form, const QString& button, const QString& layout,
                               const QString& text) {
            const Printed printed = print(form, button, layout);
            EXPECT_TRUE(printed.shows({"VILLAVICENCIO", text})) << qPrintable(layout);
            EXPECT_EQ(printed.pages(), 1) << qPrintable(layout);
        };
        for (const QString format : {"1", "2", "3", "4"}) {
            check(screen.click("formato " + format).click("Sin foto"), "Imprimir#2", "cer_mat" + format,
                  "SEGUNDA");
            check(screen.click("Con foto"), "Imprimir#2", "cer_mat" + format + "f", "128");
        }
        const std::vector<std::array<const char*, 4>> documents{
            {"Inf+foto", "Imprimir", "lib_mat4", "30 de noviembre de 2009"},
            {"Superior", "Continuo", "lib_mat5", "ECUATORIANA"},
            {"Forma 1", "Continuo#2", "cer_mat5", "matriculada"},
            {"Forma 2", "Continuo#2", "cer_mat5f", "CONTABILIDAD"},
            {"cer_mat_asi.json", "Imprimir#3", "cer_mat_asi", "asiste"},
            {"cer_mat_asi2.json", "Imprimir#3", "cer_mat_asi2", "ROSA ELENA"},
            {"Superior", "Solicitud Examen", "sol_exa", "solicito"},
            {"Superior", "Titulo en tramite", "tit_tra", "trámite"},
            {"otro1.json", "Imprimir#4", "otro1", "septiembre"},
            {"otro2.json", "Imprimir#4", "otro2", "21/09/2026"},
            {"otro3.json", "Imprimir#4", "otro3", "21/09/2026"},
            {"Censo Estudiantil", "Imprimir#4", "otro4", "30/11/2009"}};
        for (const auto& [option, button, layout, text] : documents)
            check(screen.click("→").click(option), button, layout, text);

        for (const QString layout : {"apt_gra", "apt_gra2", "apt_gra3"}) {
            user.expectForm("cer_mat1", [&](Screen& dialog) {
                EXPECT_EQ(dialog.text("Titulo:"), layout == u"apt_gra" ? "xxxxx" : "Dra.");
                check(dialog.fill("Titulo:", "Dra.").click(layout), "Imprimir", layout, "Dra. Mgs. Inés");
                EXPECT_FALSE(dialog.isOpen());
            });
            screen.click("→").click("Apto Escritos de Grado");
        }
    });
}

TEST_F(EnrolmentCertificates, TheWordProcessorGetsACertificateToFinish)
{
    addStudent("O'NEIL & <PAZ>", "ANA", "D3ZA");
    open([&](Screen& screen) {
        user.expectMessage("Mire el resultado en Word y grabarlo");
        screen.click("Word");
        user.desktopOpens = false;
        user.expectMessage("no tiene un procesador de textos");
        screen.click("Word");
    });

    const QString script = R"(
import zipfile, xml.etree.ElementTree as xml
content = xml.fromstring(zipfile.ZipFile(sys.argv[1]).read('content.xml'))
result = '|'.join(''.join(p.itertext()).strip() for p in content.iterfind('.//{*}p')))";
    EXPECT_EQ(python(script, {user.opened.value(0)}).toString(),
              "UNIDAD EDUCATIVA DE MUESTRA|Loja - Ecuador|Año lectivo 2026-2027|" + QString(40, u'-')
                  + "|CERTIFICADO DE MATRÍCULA Y ASISTENCIA||||Mgs. Inés Ejemplo Peña|RECTOR DEL UNIDAD "
                    "EDUCATIVA DE MUESTRA||"
                    "La Alumna O'NEIL & <PAZ> ANA|Tercer Curso de Bachillerato paralelo A|Especialidad "
                    "CONTABILIDAD Y ADMINISTRACIÓN");
}

} // namespace
} // namespace tavorin
