/*
 * Builds the year-end papers: promotion and behaviour certificates, grade sheets, annual registers
 * and the lists of students who lose the year through absences. Small helpers make columns and
 * blocks, a builder for each kind of paper puts them together, and addYearEndLayouts files the
 * results under their names. Each entry holds a function that builds the layout on demand, and
 * beside it the table or the sample that it is printed from. The promotion certificates and grade
 * sheets get their sample from the same functions for one student, promotionCertificateOf and
 * gradeSheetOf.
 */
#include "documents/layouts/certificates.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/all.h"
#include "core/rules/tables/grade_records.h"
#include "documents/layouts/phrases.h"
#include "documents/screens/year_end_documents.h"

namespace tavorin {
namespace {

using namespace paper;

// Shared by the final mark and the result of a subject, so that both turn red on the same rows.
constexpr auto subjectGoesWrong = "promo = 'NO' or promo = '-f'";

TableColumn subjectName(double characters = 36)
{
    return {"Asignatura", Text{mater::nom_mat}.growing(), characters};
}

// A qualitative subject shows the letter of its grade.
Text mark(const QString& field)
{
    // With "nota1" this reads iif(cuan = 'S' and nota1 > 0, club_(nota1), nota1). A missing grade
    // skips club_ and stays 0, which prints as a blank. Red is decided on the number, so it also
    // applies to a grade shown as a letter.
    return number(QString{"iif(cuan = 'S' and %1 > 0, club_(%1), %1)"}.arg(field), 2)
        .blankWhenZero()
        .redWhen(QString{"%1 < nota_aprob"}.arg(field));
}

TableColumn finalMark(const Text& heading)
{
    // Red follows the subject's promo and not a comparison with nota_aprob, as in mark(). The foot
    // is the student's recorded est.aprov, not a mean of the rows above. The local name hides the
    // function mark().
    const Text mark = number("iif(cuan = 'S' and pro_def > 0, club_(pro_def), pro_def)", 2);
    return TableColumn{heading, mark.redWhen(subjectGoesWrong), 7}.strong().total(grade("est.aprov"));
}

TableColumn finalMarkInFiguresAndWords()
{
    // A subject in letters gives the club_1 reading of its grade, and the others are spelled out
    // by NtoL. The words at the foot are left out while est.aprov is 0, since there is no average
    // to spell.
    const Text words{"{upper(iif(cuan = 'S' and pro_def > 0, club_1(pro_def), NtoL(pro_def)))}"};
    return spanning("Calificación final",
                    {finalMark("Número"), TableColumn{"Letras", words.scaled(0.85), 32}.total(
                                              inWords("est.aprov").when("est.aprov > 0"))});
}

TableColumn subjectResult()
{
    // Plain ap_re is the result of the subject on this row; the student's own is est.ap_re, which
    // gradeSheet uses.
    return {"Resultado", Text{"{ap_re}"}.scaled(0.85).centered().redWhen(subjectGoesWrong), 11};
}

Text behaviourMeaning(const QString& letter)
{
    // Takes the name of a field, not a letter: "comp1" gives "{comp_(comp1)}".
    return "{comp_(" + letter + ")}";
}

Block yearBehaviour()
{
    // compor is the field with the letter, while comp_() and compor_() are functions that give its
    // short meaning and its long description.
    return boxes({{"Comportamiento", Text{"**{compor}**  {comp_(compor)}"}, 1.2},
                  {"Descripción", Text{"{compor_(compor)}"}.scaled(0.9).growing(), 3.4}});
}

Block promotionSentence()
{
    const QString graduates = "curso2_aux = 'Graduado'";
    // This and the result below test the same conditions in the same order, so that the two halves
    // of the sentence match. With ap_re_au1 = 1, curso2_aux = 'Noveno' and sexo = 'F' they give
    // "es promovida al" and "Noveno"; for 'Graduado', "ha aprobado el" and "último curso del
    // Bachillerato".
    const QString lead =
        QString{"iif(ap_re_au1 <> 1, 'se deja constancia del resultado:', iif(%1, 'ha aprobado el', "
                "iif(sexo = 'F', 'es promovida al', 'es promovido al')))"}
            .arg(graduates);
    // Periods are taken out of ap_re_aux because the paragraph adds its own after the result.
    const QString result = QString{"iif(ap_re_au1 <> 1, strtran(ap_re_aux, '.', ''), iif(%1, 'último curso "
                                   "del Bachillerato', curso2_aux))"}
                               .arg(graduates);
    return paragraph("Por lo tanto, {" + lead + "} **{" + result
                     + "}**. Para constancia suscriben en unidad de acto "
                       "el Rectorado y la Secretaría del plantel.");
}

// The flags are independent, and addYearEndLayouts registers all four combinations.
struct PromotionKind {
    bool bachillerato = false;
    bool byArea = false; // else with each subject's scale and result
};

Layout promotionCertificate(PromotionKind kind)
{
    // The scale stays blank for a subject in letters and for a grade of 0, as cuali() is meant
    // here for a known number.
    const Columns columns =
        kind.byArea
            ? Columns{{"Área", Text{mater::area}.scaled(0.8).colored(grey).growing(), 31},
                      subjectName(40),
                      finalMarkInFiguresAndWords()}
            : Columns{subjectName(46),
                      finalMarkInFiguresAndWords(),
                      {"Escala", Text{"{iif(cuan = 'S' or pro_def = 0, '', cuali(pro_def))}"}.centered(), 6},
                      subjectResult()};
    // Chosen twice: the kind decides at building whether the certificate has the box, and proy_aux
    // decides at printing whether this student gets it. The other kinds pass an empty block.
    const Block projects = kind.byArea && !kind.bachillerato
                               ? boxes({{"Proyectos escolares", "**{club_(proy_aux)}**  {club_1(proy_aux)}"}})
                                     .when("proy_aux > 0")
                               : Block{};
    return paper::Certificate{
        .title = "CERTIFICADO DE PROMOCIÓN",
        .subtitle = kind.bachillerato ? "Bachillerato" : "Educación General Básica",
        .look = {.size = 10.5, .serif = true},
        .groupBy = "num_mat",
        .body =
            paragraph("De conformidad con el Reglamento General a la Ley Orgánica de Educación Intercultural "
                      "y demás normativa vigente, se certifica que "
                      + theStudent() + ", del " + theClass("esp_aux")
                      + ", obtuvo las siguientes calificaciones durante el año lectivo {it_anolec}:"),
        .columns = columns,
        .totalLabel = "Promedio general",
        .below = {Block{yearBehaviour(), projects}.sized(9), space(3), promotionSentence()}};
}

Columns quimestreMarks()
{
    return {
        spanning("Quimestres", {{"1.º", mark("nota1")}, {"2.º", mark("nota2")}, {"Prom.", mark("pro_not")}})};
}

// These go in as plain fields, without the letters and the red that mark() adds.
Columns supplementaryMarks()
{
    return {spanning("Exámenes",
                     {{"Suple.", mates::suple}, {"Remed.", mates::remedial}, {"Gracia", mates::gracia}})};
}

Columns hoursAndAbsences()
{
    // A count adds up at the foot over the student's subjects. "Límite" is written apart because
    // it has a decimal and no total.
    const auto count = [](const char* heading, const QString& field) {
        return TableColumn{heading, number(field).blankWhenZero(), 4}.total(number("sum(" + field + ")"));
    };
    return {count("Horas", "hora_t"),
            spanning("Faltas",
                     {{"Límite", number("hora10", 1), 5}, count("Just.", "f_ju"), count("Injust.", "f_in")})};
}

Columns subjectBehaviour()
{
    return {spanning("Comport.", {{"1.º", estno::comp1}, {"2.º", estno::comp2}, {"Año", mates::comp0}})};
}

Layout gradeSheet(const Columns& columns)
{
    // With ap_re_au1 at 0 the text of ap_re_aux is printed as it stands. Otherwise only 'A' gives
    // APROBADO, and any other result gives NO APROBADO.
    const QString result = "{iif(ap_re_au1 = 0, ap_re_aux, iif(est.ap_re = 'A', 'APROBADO', 'NO APROBADO'))}";
    // The name of the subject always comes first and its result last; the caller's columns go
    // between them.
    return RecordSheet{
        .title = "Hoja de Calificaciones",
        .look = {.size = 8.5},
        .groupBy = "num_mat",
        .body = {boxes({{"Estudiante", Text{"{apellid} {nombres}"}.bold(), 4.2},
                        {"Código", "{num_mat}"},
                        {"Cédula", "{est.cedula}", 1.2}}),
                 boxes({{"Grado o curso", "{niv_()}", 3.4},
                        {"Paralelo", "{paral}", 0.8},
                        {"Especialidad", "{esp_aux}", 2.2}}),
                 space(2)},
        .columns = Columns{subjectName()} + columns + Columns{subjectResult()},
        .totalLabel = "Promedio general",
        .below = {space(4), yearBehaviour(),
                  boxes({{"Resultado del año", Text{result}.bold(), 1.2},
                         {"Aprovechamiento", Text{"{iif(est.aprov > 0, equivale(est.aprov), '')}"}, 3.4}}),
                  space(4), signatures({rector(), secretary()})}};
}

TableColumn average(const Text& heading, const GradeField& field)
{
    // Here a row is a student, so the foot is the average of the class, taken without a filter.
    return TableColumn{heading, field, 6}.total(meanGrade(field.title()));
}

Layout annualRegister(const Text& subtitle, const Columns& columns)
{
    const Text result = wordFor(
        "ap_re", {{"'A'", "Aprobado"}, {"'R'", "Reprobado"}, {"'I'", "Retirado"}, {"'N'", "Falta nota"}});
    // The group key includes espec, so a change of specialty inside a parallel also starts a new
    // group, on a new page and with its own average.
    return List{.title = "Registro Anual de Rendimiento",
                .subtitle = subtitle,
                .look = {.size = 8},
                .groupBy = "curso + espec + paral",
                .groupHeading = classFacts({{"Especialidad", "{esp.descrip}", 1.5}}),
                .newPage = true,
                .columns = Columns{rowNumber(), studentName(46)} + columns
                           + Columns{{"Resultado", result.centered().redWhen("ap_re = 'R'"), 9}},
                .totalLabel = "Promedio del curso",
                .below = signatures({rector(), secretary()})};
}

void addAnnualRegisters(Layouts& layouts)
{
    using namespace estno;
    const auto add = [&](const char* name, const char* subtitle, const Columns& columns) {
        // The builder outlives this call, so it copies the columns. Of the subtitle it copies just
        // the pointer, which therefore has to be a string literal, as in the calls below.
        layouts[name] = [=] { return annualRegister(subtitle, columns); };
    };
    // Prints the flag only when it is 'SI', which leaves the cell blank for students who did not
    // sit that exam.
    const auto sat = [](const char* heading, const CodeField<YesNoWord>& flag) {
        return TableColumn{heading, Text{flag}.when(flag.title() + " = 'SI'"), 5};
    };
    const TableColumn quimestreMean = average("Promedio", aprov_q);
    const TableColumn byQuimestre =
        spanning("Quimestres", {average("1.º", aprov1q), average("2.º", aprov2q), quimestreMean});
    const TableColumn year = average("Nota anual", aprov).strong();
    const TableColumn exams = spanning(
        "Exámenes", {sat("Recup.", recup), sat("Suple.", suple), sat("Remed.", remed), sat("Gracia", graci)});

    add("reg_ren1", "Promedios quimestrales", {{"Cédula", cedula, 11}, byQuimestre});
    add("reg_ren2", "Promedios quimestrales y exámenes complementarios", {byQuimestre, exams, year});
    add("reg_ren3", "Promedio, comportamiento y aprovechamiento",
        {{"Cédula", cedula, 11}, average("Promedio quimestral", aprov_q), {"Comport.", compor, 7}, year});
    // An average of 0 means that there is none yet, so the equivalence is left out, as are the
    // words in the next register.
    add("reg_ren4", "Aprovechamiento y su equivalencia",
        {year, {"Equivalencia", Text{"{equivale(aprov)}"}.scaled(0.9).when("aprov > 0"), 36}});
    add("reg_ren5", "Aprovechamiento en números y letras",
        {year, {"En letras", inWords("aprov").when("aprov > 0"), 32}});
    add("reg_ren6", "Aprovechamiento y comportamiento",
        {year, spanning("Comportamiento", {{"1.º", comp1},
                                           {"2.º", comp2},
                                           {"Año", compor},
                                           {"Equivalencia", behaviourMeaning("compor"), 17}})});
}

Layout behaviourCertificate(bool byQuimestre)
{
    // Ends in a space because both forms of the statement go on with the same sentence.
    const QString opening =
        "Que " + theIdentifiedStudent() + " del " + theClass() + ", durante el año lectivo {it_anolec} ";
    // One row of the table. Its three texts follow the order of the columns: period, letter and
    // meaning.
    const auto line = [](const char* period, const QString& letter) {
        return std::vector<Text>{period, Text{"{" + letter + "}"}.bold().centered(),
                                 behaviourMeaning(letter)};
    };
    const Block table = fixedTable({{"Período", {}, 22}, {"Valoración", {}, 10}, {"Equivalencia", {}, 26}},
                                   {line("Primer quimestre", "comp1"), line("Segundo quimestre", "comp2"),
                                    line("Año lectivo", "compor")});
    // The single sentence asks empty(compor) three times because its bold marks must stand outside
    // the braces. With a letter it reads "obtuvo en comportamiento la valoración", the letter with
    // its meaning in bold, a colon and the description. Without one it says that there is no final
    // mark yet, the bold part is empty and the last part gives just the period.
    const Block statement =
        byQuimestre
            ? Block{paragraph(opening + "obtuvo la siguiente valoración de su comportamiento:"),
                    table.sized(11), space(6)}
            : paragraph(opening
                        + "{iif(empty(compor), 'aún no registra una valoración final de su comportamiento', "
                          "'obtuvo en comportamiento la valoración ')}"
                          "**{iif(empty(compor), '', compor + ' (' + comp_(compor) + ')')}**"
                          "{iif(empty(compor), '.', ': ' + compor_(compor))}");
    return paper::Certificate{.title = "CERTIFICADO DE COMPORTAMIENTO",
                              .body = {weCertify(), statement, closingFormula()}};
}

// The last parameter is the noun for what is counted: students in perdido_f1, and subjects in
// perdido_f2, where a student may fill several rows. Unlike the annual registers, the classes are
// not divided by specialty.
Layout absenceList(const Text& subtitle, const Columns& columns, const QString& counted)
{
    return List{
        .title = "Estudiantes que pierden el año por faltas",
        .subtitle = subtitle,
        .groupBy = "curso + paral",
        .groupHeading = classFacts(),
        .columns = Columns{rowNumber(), {"Ext.", estno::cod_ext}, {"Código", estno::num_mat}, studentName(44)}
                   + columns,
        .counted = counted,
        .below = signatures({rector(), secretary()})};
}

// The first student of the first class of the basic courses from the eighth grade, or of the
// bachillerato, as the screen would stand on him.
Record firstStudentOf(Run& run, bool bachillerato)
{
    using namespace estno;
    // The class comes before the name in the sort order; sorted by name first, the view would
    // start with a student of any class.
    return View{run.open(tables::G_ESTNO),
                enrolled() && startsWith(curso, bachillerato ? "D" : "B"),
                {curso, paral, apellid, nombres}}
        .current();
}

} // namespace

void addYearEndLayouts(Layouts& layouts)
{
    using enum PromotionModel;
    // Nothing checks that the model and the kind agree. The model goes to promotionCertificateOf,
    // while the kind sets the columns and, through bachillerato, the level of the sample student.
    // Both lambdas hold copies, because the parameters are gone when they run.
    const auto promotion = [&](const char* name, PromotionModel model, PromotionKind kind) {
        const bool bachillerato = kind.bachillerato;
        layouts[name] = {
            [kind] { return promotionCertificate(kind); },
            {.family = Family::Certificate, .sample = [model, bachillerato](Run& run, const QString&) {
                 return promotionCertificateOf(run, firstStudentOf(run, bachillerato), model,
                                               Printing::Single);
             }}};
    };
    promotion("cer_promoc", Basica1, {.byArea = true});
    promotion("cer_promoc1", Basica2, {});
    promotion("cer_promoc2", Bachiller1, {.bachillerato = true, .byArea = true});
    promotion("cer_promoc3", Bachiller2, {.bachillerato = true});

    // Model 0 is filed as "hoj_cal" without a number, and 1 and 2 as "hoj_cal1" and "hoj_cal2".
    // The same number goes to gradeSheetOf, so the columns given here must suit that model. The
    // sample is a student of the basic courses.
    const auto sheet = [&](int model, const Columns& columns) {
        layouts[model == 0 ? QString{"hoj_cal"} : "hoj_cal" + QString::number(model)] = {
            [columns] { return gradeSheet(columns); },
            {.family = Family::Certificate, .sample = [model](Run& run, const QString&) {
                 return gradeSheetOf(run, firstStudentOf(run, false), model, Printing::Single);
             }}};
    };
    sheet(0, quimestreMarks() + supplementaryMarks() + Columns{finalMark("Nota final")});
    sheet(1, quimestreMarks() + Columns{finalMark("Nota final")} + hoursAndAbsences());
    sheet(2, Columns{finalMarkInFiguresAndWords()} + subjectBehaviour());

    // addAnnualRegisters gives only the name and the builder of each register; the family and the
    // table come from this call.
    addAs(layouts, {Family::StudentDocument, tables::G_ESTNO}, addAnnualRegisters);

    const PrintedFrom certificate{Family::Certificate, tables::G_ESTNO};
    layouts["cer_comp1"] = {[] { return behaviourCertificate(false); }, certificate};
    layouts["cer_comp2"] = {[] { return behaviourCertificate(true); }, certificate};

    layouts["perdido_f1"] = {[] {
                                 return absenceList(
                                     "Nómina", {{"Cédula", estno::cedula, 11}, {"Teléfono", estno::telefo1}},
                                     "Estudiantes");
                             },
                             {.rows = tables::G_ESTNO, .sample = absentStudentsSample}};
    // Its rows are subjects, hence G_MATES, while the list above prints one row per student.
    layouts["perdido_f2"] = {[] {
                                 return absenceList(
                                     "Asignaturas con más faltas injustificadas que las permitidas",
                                     {subjectName(32),
                                      {"Límite", mates::h_falta, 5},
                                      TableColumn{"Faltas", mates::f_tot, 5}.strong()},
                                     "Asignaturas");
                             },
                             {Family::List, tables::G_MATES}};
}

} // namespace tavorin
