/*
 * Describes the printed lists and sheets of students and applicants and registers each under its
 * name. A layout function returns a description only: columns, boxes and texts with placeholders
 * that stand for fields of a record. The sheets are put together from blocks that each build one
 * part, and the two applicant lists share their leading columns. Registration pairs the layout
 * function itself, not its result, with the family and the records it is printed from.
 */
#include "students/layouts.h"

#include "core/layouts/templates.h"
#include "core/rules/tables/all.h"
#include "core/rules/tables/applicants.h"
#include "core/screens/documents.h"
#include "students/rules/family.h"
#include "students/screens/applicant_form.h"
#include "students/screens/applicants.h"

namespace tavorin {
namespace {

using namespace paper;

Layout alumnos()
{
    return List{.title = "Nómina de estudiantes",
                .columns = {rowNumber(),
                            {"Código", estno::num_mat},
                            studentName(),
                            {"Cédula", estno::cedula},
                            {"Sexo", estno::sexo},
                            {"Nacimiento", estno::fec_nac},
                            {"Curso", estno::curso, 4},
                            {"Esp.", estno::espec},
                            {"Par.", estno::paral},
                            {"Matr.", estno::matri}}};
}

// Sets out withdrawn students but does not pick them: nothing here filters the records by reti.
// The course template joins three fields, so curso 1, espec A and paral B print as "1A B". A
// further value of reti would need its own line in the legend below.
Layout retirados()
{
    return List{.title = "Estudiantes retirados",
                .columns = {rowNumber(),
                            {"Código", estno::num_mat},
                            studentName(),
                            {"Curso", "{curso}{espec} {paral}", 7},
                            {"Retiro", estno::reti, 5},
                            {"Fecha", estno::fec_ret},
                            {"Motivo", Text{estno::observa}.growing()}},
                .counted = "Total de retirados",
                .below = legend("Clases de retiro", {{"S", "Retirado"},
                                                     {"C", "Retirado con carpeta"},
                                                     {"P", "Retirado con carpeta y con pase"},
                                                     {"M", "Pase a la sección matutina"},
                                                     {"V", "Pase a la sección vespertina"},
                                                     {"N", "Pase a la sección nocturna"}})};
}

// A por_d of 0 prints as an empty cell, so the column shows a number only where there is a
// percentage.
Layout discapac()
{
    return List{.title = "Estudiantes con capacidades diferentes",
                .columns = {rowNumber(),
                            {"Código", estno::num_mat},
                            studentName(),
                            {"Ext.", estno::cod_ext},
                            {"Curso", "{curso}{espec} {paral}", 7},
                            {"Discapacidad", estno::capacidad, 20},
                            {"%", Text{estno::por_d}.blankWhenZero()},
                            {"Carné", estno::n_carne},
                            {"Etnia", estno::etnia, 15}}};
}

// Gives both applicant lists the same number, name and course columns, with the details added
// after them. The applicantList() called with a run during registration is another function of the
// same name; the arguments tell the two apart.
List applicantList(const Columns& details, bool landscape)
{
    const Columns first{
        rowNumber(), {"Inscr.", inscrip::num_ins}, studentName(), {"Curso", "{curso} {paral}", 6}};
    return {.title = "Nómina de inscritos",
            .subtitle = "{tal_aux}",
            .landscape = landscape,
            .columns = first + details,
            .counted = "Total de inscritos"};
}

Layout nom_ins()
{
    using namespace inscrip;
    return applicantList({{"Cédula", cedula},
                          {"Sexo", sexo},
                          {"Nacimiento", fec_nac},
                          {"Pago", pago, 9},
                          {"Nota", Text{nota}.blankWhenZero()}},
                         false);
}

// Set across the page, unlike nom_ins(), by the last argument.
Layout nom_ins1()
{
    using namespace inscrip;
    return applicantList({{"Plantel del que proviene", plantel},
                          {"Representante", represe},
                          {"Teléfono", tel_rep},
                          {"Evaluación", fec_eva, 17},
                          {"Nota", Text{nota}.blankWhenZero()}},
                         true);
}

// The course box stays empty when curso is empty and otherwise prints the result of niv_(). Both
// sheets use this block, so changing a box here alters the school's sheet and the family's receipt
// alike.
Block applicant()
{
    using namespace inscrip;
    return {
        boxes({{"Inscripción", Text{num_ins}.bold().left()},
               {"Grado o curso", "{iif(empty(curso), '', niv_())}", 3.4},
               {"Paralelo", paral, 0.6},
               {"Estado del pago", pago}}),
        boxes({{"Apellidos y nombres", Text{"{apellid} {nombres}"}.bold(), 4.4},
               {"Sexo", sexo, 0.6},
               {"Cédula", cedula}}),
        boxes({{"Fecha de nacimiento", Text{fec_nac}.longDate().left(), 1.8},
               {"Edad", "{anis}", 0.5},
               {"Lugar", lug_nac, 1.35},
               {"Provincia", provinc, 1.35},
               {"Nacionalidad", naciona}}),
        boxes({{"Plantel del que proviene", plantel, 2.8}, {"Correo", ema_e, 2.2}, {"Celular", tel_est}})};
}

Block representative()
{
    using namespace inscrip;
    // Holds a text for the layout and not the word itself, as no record is known yet. A parentesco
    // of 2 prints as Madre.
    const QString relation = wordFor("parentesco", {{"1", "Padre"},
                                                    {"2", "Madre"},
                                                    {"3", "Estudiante"},
                                                    {"4", "Otro"},
                                                    {"5", "Abuelo(a)"},
                                                    {"6", "Hermano(a)"}});
    return {boxes({{"Representante", represe, 4}, {"Parentesco", relation}, {"Cédula", ced_repre}}),
            boxes({{"Correo", email, 5}, {"Teléfono", tel_rep}})};
}

// Serves both parents: the fields choose whose data is printed, and the ending fits the words to
// the person. Code 1 gives Soltero with o and Soltera with a, while codes 2, 5 and 6 read the same
// for both.
Block parent(const ParentFields& fields, QChar ending)
{
    // The name of the field is taken from the argument, since father and mother each bring their
    // own civil state field.
    const QString civilState = wordFor(fields.civilState.title(), {{"1", QString{"Solter"} + ending},
                                                                   {"2", "Matrimonio eclesiástico"},
                                                                   {"3", QString{"Divorciad"} + ending},
                                                                   {"4", QString{"Viud"} + ending},
                                                                   {"5", "Unión libre"},
                                                                   {"6", "Matrimonio civil"}});
    return {boxes({{"Apellidos y nombres", fields.name, 2.5},
                   {"Estado civil", civilState, 1.3},
                   {"Nacionalidad", fields.nationality, 1.1},
                   {"Cédula", fields.cedula, 1.1}}),
            boxes({{"Profesión", fields.profession},
                   {"Nivel de educación", fields.education},
                   {"Lugar de trabajo", fields.workAddress}}),
            boxes({{"Correo", fields.email, 5}, {"Celular", fields.phone}})};
}

Block home()
{
    using namespace inscrip;
    // The joining " y " appears only when direcc2 is filled: Olmedo and Sucre print as "Olmedo y
    // Sucre", and Olmedo alone prints just as it is.
    return {boxes({{"Dirección", "{direcc1}{iif(empty(direcc2), '', ' y ' + direcc2)}"}}),
            boxes({{"Ciudad", ciudad, 2},
                   {"Parroquia", parroquia, 2},
                   {"Teléfono", telefo1},
                   {"Otro teléfono", telefo3}})};
}

// As in the applicant lists, a nota of 0 leaves its box blank.
Block admission()
{
    using namespace inscrip;
    return boxes({{"Fecha y hora de la evaluación", Text{fec_eva}.bold().left()},
                  {"Nota", Text{nota}.blankWhenZero().left()},
                  {"Hermano en el plantel", num_hno}});
}

Block applicantSignatures()
{
    return signatures({{inscrip::represe, "REPRESENTANTE"}, secretary()});
}

// For the school's file.
Layout inscrip1()
{
    return RecordSheet{.title = "Ficha de inscripción",
                       .body = {heading("Aspirante"), applicant(), heading("Padre"), parent(father, u'o'),
                                heading("Madre"), parent(mother, u'a'), heading("Domicilio y representante"),
                                home(), representative(), heading("Admisión"), admission(),
                                applicantSignatures()}};
}

// For the family to take home.
Layout inscrip2()
{
    // Reuses the blocks of the full sheet but leaves out the parents and the home address.
    return RecordSheet{
        .title = "Comprobante de inscripción",
        .halfPage = true,
        .body = {applicant(), space(2), representative(), space(2), admission(), applicantSignatures()}};
}

} // namespace

void addStudentLayouts(Layouts& layouts)
{
    // The three student lists share one source and name just a table, without a sample function of
    // their own.
    const PrintedFrom students{Family::List, tables::G_ESTNO};
    layouts["alumnos"] = {alumnos, students};
    layouts["retirados"] = {retirados, students};
    layouts["discapac"] = {discapac, students};
    // The sample takes the applicants without a filter, in the order of num_ins. The layout name
    // is passed in, so the same function serves both lists.
    const PrintedFrom applicants{
        .family = Family::ClassList, .sample = [](Run& run, const QString& layout) {
            return applicantList(run, layout, "Todos", run.select(tables::G_INSCRIP, {}, {inscrip::num_ins}));
        }};
    layouts["nom_ins"] = {nom_ins, applicants};
    layouts["nom_ins1"] = {nom_ins1, applicants};
    // The first applicant of the table serves as the sample for either sheet. Inside this function
    // the variable hides the applicant() block of the same name, which inscrip1() and inscrip2()
    // still reach.
    const PrintedFrom applicant{.family = Family::Certificate, .sample = [](Run& run, const QString& layout) {
                                    return applicantSheet(run, layout, run.open(tables::G_INSCRIP).first());
                                }};
    layouts["inscrip1"] = {inscrip1, applicant};
    layouts["inscrip2"] = {inscrip2, applicant};
}

} // namespace tavorin
