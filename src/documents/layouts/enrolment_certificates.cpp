/*
 * Makes the layouts of enrolment certificates and of the papers related to them, such as the exam
 * request, the certificate of eligibility and the census sheet. Small functions give the shared
 * phrases and rows of boxes, and `certificate` sets them in the common frame of title, statement
 * and closing formula. The texts are templates whose braces are filled from the student's record
 * and the institution's data at printing. Layouts are registered by name as functions, so a sheet
 * is put together only when its function is called.
 */
#include "core/rules/tables/students.h"
#include "documents/layouts/certificates.h"
#include "documents/layouts/phrases.h"
#include "enrolment/layouts/book_sheet.h"

namespace tavorin {
namespace {

using namespace paper;
using namespace estno;

// Ends without a full stop, because the callers go on with a full stop, a colon or a further
// clause.
QString isEnrolled()
{
    return "Que " + theIdentifiedStudent() + " se encuentra legalmente " + agreeing("matriculad") + " en el "
           + theClass() + ", sección {lower(it_seccion)}, en el año lectivo **{it_anolec}**";
}

// A date stands in a value of its own, so that it takes the format of the print.
QString bookEntry()
{
    // Each separator hangs on its value: with folio 0 and no date the sentence ends after the
    // code, with folio 57 it goes on ", folio n.º 57". The folio is tested a second time so that
    // no 0 is printed. Here too the caller adds the full stop.
    return "Su matrícula consta en el libro respectivo con el código **{num_mat}**"
           "{iif(folio = 0, '', ', folio n.º ')}**{iif(folio = 0, '', folio)}**"
           "{iif(empty(fec_mat), '', ', con fecha ')}**{fec_mat}**";
}

Block placementBoxes()
{
    return {boxes({{"Apellidos y nombres", Text{"{apellid} {nombres}"}.bold(), 4}, {"Cédula", cedula, 1.2}}),
            boxes({{"Grado o curso", "{niv_()}", 3},
                   {"Paralelo", paral, 0.6},
                   {"Especialidad", "{esp.descrip}", 1.6}})};
}

Block bookBoxes()
{
    // A folio of 0 means that none is recorded, so its box stays blank, in keeping with the
    // wording of `bookEntry`.
    return boxes({{"Código", num_mat},
                  {"Folio", Text{folio}.blankWhenZero(), 0.6},
                  {"Fecha de matrícula", fec_mat, 2},
                  {"Matrícula", "{vec_aux}", 1.6}});
}

Block originBoxes()
{
    return boxes({{"Fecha de nacimiento", fec_nac, 1.6},
                  {"Lugar de nacimiento", lug_nac, 2},
                  {"Nacionalidad", naciona, 1.6}});
}

Block familyBoxes()
{
    return {boxes({{"Padre", n_padre}, {"Madre", n_madre}}), boxes({{"Representante legal", represe, 2.6},
                                                                    {"Cédula", ced_repre, 1.3},
                                                                    {"Teléfono", tel_rep, 1.3}})};
}

// Gives details under a statement one size and the same space below, whether they are boxes or a
// table.
Block particulars(const Block& lines)
{
    return {lines.sized(10), space(6)};
}

Layout certificate(const Text& title, const Block& statement, bool withPhoto = false)
{
    // The empty blocks on both sides keep the photo in the middle column. Without a photo the
    // portrait is an empty block, so the body has the same four parts either way.
    const Block portrait = withPhoto ? Block{beside({Block{}, photo(24), Block{}}), space(5)} : Block{};
    return Certificate{.title = title, .body = {portrait, weCertify(), statement, closingFormula()}};
}

// Half a page, which the family takes home on the day of enrolment.
Layout enrolmentSlip(bool withPhoto)
{
    const Block statement{"Se certifica que consta en el libro de matrícula del año lectivo **{it_anolec}** "
                              + gendered("el", "la") + " siguiente estudiante:",
                          space(2), placementBoxes(), bookBoxes()};
    // A record sheet and not a `certificate`, since it needs half a page and signatures of its
    // own. The photo stands beside the statement here, not above it, which saves height.
    return RecordSheet{.title = "Certificado de Matrícula",
                       .look = {.size = 10, .serif = true},
                       .halfPage = true,
                       .body = {withPhoto ? beside({statement, photo(26)}) : statement, space(4),
                                Text{"{fechita}"}.right(), signatures({rector(), secretary()})}};
}

// Registers the five enrolment certificates once for each value of `withPhoto`. The photo versions
// have an "f" at the end of the name: "cer_mat2" without, "cer_mat2f" with.
void addEnrolmentCertificates(Layouts& layouts, bool withPhoto)
{
    const QString suffix = withPhoto ? "f" : "";
    const auto add = [&](const char* name, const char* ending, const Block& details) {
        // The inner function runs after this method has returned, so it must copy what it uses;
        // references to `ending` or `details` would dangle. `ending` is copied as a bare pointer,
        // which holds because string literals are passed.
        layouts[name + suffix] = [=] {
            return certificate("CERTIFICADO DE MATRÍCULA", {paragraph(isEnrolled() + ending), details},
                               withPhoto);
        };
    };
    // `ending` closes the first paragraph: a full stop when a sentence of its own follows, a colon
    // when boxes do.
    add("cer_mat1", ".", paragraph(bookEntry() + ", y es su **{vec_aux}** en este nivel."));
    add("cer_mat2", ", según el siguiente detalle:", particulars({placementBoxes(), bookBoxes()}));
    // Goes round `add`, because the slip has its own frame and takes neither an ending nor
    // details.
    layouts["cer_mat3" + suffix] = [=] { return enrolmentSlip(withPhoto); };
    add("cer_mat4",
        ". En su expediente constan estos datos:", particulars({bookBoxes(), originBoxes(), familyBoxes()}));
    add("cer_mat5", ".", paragraph(bookEntry() + '.'));
}

Layout attendanceCertificate(const Block& details)
{
    // The wording follows `reti`: blank says that the student attends classes normally, anything
    // else that he attended until his withdrawal. One layout thus serves both cases.
    return certificate("CERTIFICADO DE MATRÍCULA Y ASISTENCIA",
                       {paragraph(isEnrolled()
                                  + ", y **{iif(empty(reti), 'asiste normalmente a clases', 'asistió a "
                                    "clases hasta su retiro')}**."),
                        details});
}

// A letter from the student to the rector, so it takes neither `weCertify` nor the closing formula
// and names its own signers: the student and the legal representative. Examination, subject and
// reason are left as lines to fill in.
Layout examRequest()
{
    return Certificate{
        .title = "SOLICITUD DE EXAMEN",
        .body = {Text{"{it_rector}"}.bold(), "{it_rec1} DE {it_nombre}", "Presente.", space(8),
                 paragraph("De mi consideración:"),
                 paragraph("Yo, **{apellid} {nombres}**, estudiante del " + theClass()
                           + ", con código {num_mat}, solicito a usted, de la manera más comedida, que me "
                             "autorice a rendir en el "
                             "año lectivo {it_anolec} el examen que detallo a continuación."),
                 beside({Block{writingLines("Examen", 1)}, writingLines("Asignatura", 1)}, 8),
                 writingLines("Motivo", 2), space(7),
                 paragraph("Por la atención que se sirva dar a la presente, le anticipo mi agradecimiento.")},
        .signers = {{"{nombres} {apellid}", "ESTUDIANTE"}, {represe, "REPRESENTANTE LEGAL"}}};
}

Layout degreeInProcess()
{
    // The wording is fixed: nothing in this layout tests whether the requirements were met, so the
    // choice of student decides whether it is true.
    return certificate(
        "CERTIFICADO DE TÍTULO EN TRÁMITE",
        {paragraph("Que " + theIdentifiedStudent() + " cursó en este plantel el " + theClass()
                   + ", en el año lectivo **{it_anolec}**, y cumplió los requisitos para su graduación."),
         paragraph("Su **título de Bachiller se encuentra en trámite** de registro y refrendación ante "
                   "las autoridades educativas competentes.")});
}

// The certifying person comes from `unos`, `doss` and `tres`, which appear both in the opening
// sentence and under the signature; a change to one place needs the same in the other. `details`
// may be an empty block.
Layout eligibility(const Block& details)
{
    return Certificate{
        .title = "CERTIFICADO DE APTITUD",
        .subtitle = "Exámenes escritos de grado",
        .body = {paragraph("Quien suscribe, **{unos} {doss}**, en su calidad de {tres},"),
                 formalWord("CERTIFICA"),
                 paragraph("Que " + theIdentifiedStudent() + " del " + theClass()
                           + ", ha cumplido los requisitos reglamentarios y se encuentra **"
                           + gendered("APTO", "APTA")
                           + " para rendir los exámenes escritos de grado** del año lectivo {it_anolec}."),
                 details, paragraph("Se extiende el presente certificado para los fines consiguientes.")},
        .signers = {{"{unos} {doss}", "{tres}"}, secretary()}};
}

Block graduationRequirements()
{
    // Each row gives only the first of the three cells; who verified it and when stay without
    // text.
    const std::vector<std::vector<Text>> requirements{{"Expediente académico completo"},
                                                      {"Promociones de los cursos anteriores"},
                                                      {"Programa de participación estudiantil"},
                                                      {"Trabajo de grado"}};
    return particulars(
        fixedTable({{"Requisito", {}, 40}, {"Verificado por", {}, 24}, {"Fecha", {}, 12}}, requirements));
}

// Sets out the student's record for checking, under headings for student, home, family and other
// data. The photo shares the first row with the identity boxes, and a percentage of 0 is left
// blank. Lines for corrections come before the signatures, so that the representative signs below
// what was written there.
Layout census()
{
    return RecordSheet{
        .title = "Censo Estudiantil",
        .body = {heading("Estudiante"),
                 beside({Block{placementBoxes(), originBoxes(),
                               boxes({{"Código", num_mat},
                                      {"Fecha de matrícula", fec_mat, 1.2},
                                      {"Sexo", sexo, 0.6},
                                      {"Edad", "{anis}", 0.6},
                                      {"Etnia", etnia, 1.8}})},
                         photo(27)},
                        2),
                 heading("Domicilio"),
                 boxes({{"Calle principal", direcc1, 2.3},
                        {"Número", dir_num, 0.6},
                        {"Calle secundaria", direcc2, 2.3}}),
                 boxes({{"Provincia", dir_pro},
                        {"Cantón", canton},
                        {"Parroquia", parroquia},
                        {"Teléfono", telefo1}}),
                 heading("Familia"), familyBoxes(),
                 boxes({{"Ocupación del padre", pro_pad},
                        {"Instrucción del padre", nivel_p},
                        {"Ocupación de la madre", pro_mad},
                        {"Instrucción de la madre", nivel_m}}),
                 heading("Otros datos"),
                 boxes({{"Capacidades diferentes", capacidad, 2},
                        {"Carné", n_carne},
                        {"Porcentaje", Text{por_d}.blankWhenZero()}}),
                 boxes({{"Plantel del que proviene", plantel, 2}, {"Deporte", deporte1}, {"Arte", arte1}}),
                 space(4), writingLines("Correcciones y observaciones del representante", 4), space(6),
                 signatures({{represe, "REPRESENTANTE LEGAL"}, secretary()})}};
}

} // namespace

void addEnrolmentCertificateLayouts(Layouts& layouts)
{
    // Takes the sheet of the enrolment book and changes only its page setting, on a copy of its
    // own, so later changes to that sheet show up here too.
    layouts["lib_mat5"] = [] {
        RecordSheet book = enrolmentBookSheet(false);
        book.newPage = false;
        return book;
    };
    // Two passes give ten layouts, from "cer_mat1" to "cer_mat5" and the same names with "f".
    addEnrolmentCertificates(layouts, false);
    addEnrolmentCertificates(layouts, true);

    // Both share the sentence on attendance and differ in what follows: the book entry as a
    // sentence, or boxes with the book and family data.
    layouts["cer_mat_asi"] = [] { return attendanceCertificate(paragraph(bookEntry() + '.')); };
    layouts["cer_mat_asi2"] = [] { return attendanceCertificate(particulars({bookBoxes(), familyBoxes()})); };

    // Functions without parameters are stored as they are; those that need details are wrapped in
    // a lambda.
    layouts["sol_exa"] = examRequest;
    layouts["tit_tra"] = degreeInProcess;
    // The three certificates of eligibility have the same text, followed by nothing, by the
    // placement and book boxes, or by the table of requirements.
    layouts["apt_gra"] = [] { return eligibility({}); };
    layouts["apt_gra2"] = [] { return eligibility(particulars({placementBoxes(), bookBoxes()})); };
    layouts["apt_gra3"] = [] { return eligibility(graduationRequirements()); };

    layouts["otro1"] = [] {
        return certificate("CERTIFICADO DE ESTUDIOS",
                           {paragraph("Que " + theIdentifiedStudent()
                                      + " realiza sus estudios en este plantel, donde cursa el " + theClass()
                                      + ", en el año lectivo **{it_anolec}**."),
                            paragraph(bookEntry() + '.')});
    };
    layouts["otro2"] = [] {
        // The preceding text ends in "a", which the gendered part completes: "al estudiante" or "a
        // la estudiante". The space inside " la" is therefore needed.
        return certificate(
            "CERTIFICADO DE EXPEDIENTE",
            {paragraph("Que en la Secretaría de este plantel reposa el expediente académico correspondiente a"
                       + gendered("l", " la") + " estudiante **{apellid} {nombres}**, del " + theClass()
                       + '.'),
             paragraph(bookEntry() + '.')});
    };
    layouts["otro3"] = [] {
        // Both phrases lack their full stop, so the joining text supplies one between them and one
        // at the end. The three lines below leave room for a statement that no other layout
        // covers.
        return certificate("CERTIFICADO", {paragraph(isEnrolled() + ". " + bookEntry() + '.'),
                                           writingLines("Se certifica además:", 3), space(8)});
    };
    layouts["otro4"] = census;
}

} // namespace tavorin
