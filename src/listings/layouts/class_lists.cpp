/*
 * Builds the printed lists of students and registers each one under the name it is fetched by. The
 * builders are layered: classList puts the class headings on top and a row number in front,
 * handSheet adds the student's name, blank columns, a row height and signatures to that, and a few
 * layouts then replace single parts of the result. These functions only describe a page; text in
 * braces is an expression that gets its value when the list prints. Most entries share one source
 * of rows, while the age lists and the grace exam bring a sample of their own.
 */
#include "listings/layouts/class_lists.h"

#include "core/layouts/templates.h"
#include "core/rules/class_lists.h"
#include "core/rules/tables/students.h"
#include "core/screens/documents.h"
#include "listings/rules/secretariat_lists.h"
#include "listings/screens/makeup_lists.h"

namespace tavorin {
namespace {

using namespace paper;

// Over every list: the class, its specialty and the three headings that the screen offers.
Block classHeadings()
{
    // The second row stays if either field is filled, because the two texts are joined before the
    // test: no tutor but a subject of "Física" keeps it, and only two blanks drop it.
    return Block{facts({{"Curso", "{nivel_aux}", 3}, {"Especialidad", "{esp_aux}", 2}}),
                 facts({{"Tutor", "{pro_guia}", 3}, {"Asignatura", "{asignatura}", 2}})
                     .when("not empty(pro_guia + asignatura)")};
}

// Goes under classHeadings on sheets meant for one teacher. The teacher is read from profesor, a
// different field from the tutor's pro_guia.
Block teacherHeading()
{
    return facts({{"Asignatura", "{asignatura}", 3}, {"Docente", "{profesor}", 2}});
}

// The first signer's name is read from pro_guia at printing, so it is the same tutor that the
// class headings show.
Block tutorSignature()
{
    return signatures({{"{pro_guia}", "DOCENTE TUTOR"}, secretary()});
}

// The row number is put in front here, so callers must leave it out of their columns or it would
// print twice.
List classList(const Text& title, Columns columns, bool landscape = false)
{
    return List{.title = title,
                .landscape = landscape,
                .above = classHeadings(),
                .columns = Columns{rowNumber()} + columns};
}

// A sheet whose columns are written in by hand.
List handSheet(const Text& title, Columns columns, int blank, double width, bool landscape = false)
{
    // The order on paper is number, name, the caller's own columns, then the blank ones. Callers
    // that name all their columns pass 0 for both the count and the width.
    List list = classList(title, Columns{studentName(36)} + columns + blankColumns(blank, width), landscape);
    // A starting height for handwriting. Layouts that need more room, such as 9 for a signature or
    // 12 for remarks, overwrite it after this call.
    list.rowHeight = 6;
    list.below = tutorSignature();
    return list;
}

Layout alu_mat()
{
    return classList(
        "Nómina de estudiantes matriculados",
        {{"Código", estno::num_mat}, studentName(), {"Cédula", estno::cedula}, {"Sexo", estno::sexo}});
}

Layout alu_mat1()
{
    return classList("Nómina de estudiantes matriculados",
                     {studentName(),
                      {"Nacimiento", Text{estno::fec_nac}},
                      {"Matrícula", Text{estno::fec_mat}},
                      {"Veces", estno::veces, 4},
                      {"Folio", Text{estno::folio}.blankWhenZero(), 4}});
}

// 25 blank columns of 2.6 take 65 beside the name, against 20 of 2.8, or 56, in alu_faltas; the
// wider sheet is the landscape one.
Layout alu_faltas1()
{
    return handSheet("Registro de asistencia", {}, 25, 2.6, true);
}

Layout alu_faltas()
{
    return handSheet("Registro de asistencia", {}, 20, 2.8);
}

Layout s_cedula()
{
    return classList("Nómina con cédula de identidad", {studentName(), {"Cédula", estno::cedula, 14}});
}

Layout alu_prof()
{
    List list = handSheet("Nómina para el docente", {}, 12, 3.4, true);
    // Assigning above discards what handSheet put there, so the class headings are given again;
    // with teacherHeading alone the sheet would no longer name its class.
    list.above = Block{classHeadings(), teacherHeading()};
    return list;
}

Layout secretar()
{
    return classList("Nómina para Secretaría", {{"Código", estno::num_mat},
                                                studentName(),
                                                {"Cédula", estno::cedula},
                                                {"Nacimiento", Text{estno::fec_nac}},
                                                {"Folio", Text{estno::folio}.blankWhenZero(), 4},
                                                {"Veces", estno::veces, 4}});
}

Layout alu_atraso()
{
    return handSheet("Registro de atrasos", {}, 16, 3.2);
}

Layout secret_2()
{
    return classList("Nómina con representante",
                     {studentName(30), {"Representante", estno::represe, 30}, {"Teléfono", estno::telefo1}});
}

Layout alu_firma()
{
    // A column with an empty text prints only its heading and leaves the cell free for the
    // signature.
    List list = handSheet("Nómina para firmas", {{"Firma", "", 30}}, 0, 0);
    list.rowHeight = 9;
    return list;
}

Layout padron_e()
{
    List list = handSheet("Padrón electoral", {{"Cédula", estno::cedula, 12}, {"Firma", "", 26}}, 0, 0);
    list.rowHeight = 9;
    return list;
}

// Eight narrow columns under two headings, four for each half of the year.
Layout reg_conducta()
{
    Columns partials;
    // The order matters: the first four entries belong to the first half of the year and the rest
    // to the second. P1 to P3 occur twice and are told apart only by the heading above them.
    for (const char* partial : {"P1", "P2", "P3", "Q1", "P1", "P2", "P3", "Q2"})
        partials.push_back({partial, "", 4});
    // The list is cut at position 4, giving P1, P2, P3, Q1 and P1, P2, P3, Q2. If a partial is
    // added to the first half, both uses of 4 must move with it.
    return handSheet("Registro de comportamiento",
                     {spanning("1er. Quimestre", {partials.begin(), partials.begin() + 4}),
                      spanning("2do. Quimestre", {partials.begin() + 4, partials.end()})},
                     0, 0);
}

// Averages and percentages are headings only; nothing is computed, and the cells are left for the
// teacher to fill in.
Layout registro_e()
{
    return handSheet("Registro de notas del examen",
                     {{"P1", "", 5},
                      {"P2", "", 5},
                      {"P3", "", 5},
                      {"Prom.", "", 5},
                      {"80%", "", 5},
                      {"Examen", "", 6},
                      {"20%", "", 5},
                      {"Nota Quim.", "", 7}},
                     0, 0, true);
}

// The register of partial marks in two forms, which differ in the behaviour columns and in what
// stands below the table.
List partialRegister(bool withCriteria)
{
    Columns marks;
    for (const char* mark : {"Tareas", "Act. Indiv.", "Act. Grup.", "Lecc.", "Evalua", "Prom."})
        marks.push_back({mark, "", 5.5});
    // Holds exactly one column in both forms, a plain one of 5 or a spanning one over 3 + 3 + 3 +
    // 4 = 13, which is why behaviour[0] is enough further down.
    Columns behaviour{{"Comp.", "", 5}};
    if (withCriteria)
        behaviour = {
            spanning("Comportamiento", {{"1", "", 3}, {"2", "", 3}, {"3", "", 3}, {"Letra", "", 4}})};
    List list = handSheet("Registro de notas parciales",
                          {spanning("Componentes", marks), behaviour[0], {"Faltas", "", 5}}, 0, 0, true);
    list.above = Block{classHeadings(), teacherHeading()};
    // Replaces the signatures that handSheet set, so neither form of this register carries them.
    // With criteria, the legend explains the column headings 1, 2 and 3 by the texts it_c1 to
    // it_c3; without, the space below is an empty block.
    list.below =
        withCriteria ? legend("Criterios", {{"1", "{it_c1}"}, {"2", "{it_c2}"}, {"3", "{it_c3}"}}) : Block{};
    return list;
}

Layout registro()
{
    return partialRegister(false);
}

Layout registro1()
{
    return partialRegister(true);
}

Layout hoja_H()
{
    return handSheet("Hoja de trabajo", {}, 30, 2.6, true);
}

Layout esc_grado1()
{
    List list = handSheet("Escritos de grado", {{"Tema", "", 40}, {"Nota", "", 6}, {"Firma", "", 16}}, 0, 0);
    list.rowHeight = 9;
    return list;
}

// The common frame of the two age lists. It does not go through classList, because its heading
// shows the date the ages are counted to in place of the tutor and the subject. The age is a field
// of the age table, so these lists need rows made by ageTable and not bare student records.
List ageList(const Text& title)
{
    return List{.title = title,
                .above = facts({{"Curso", "{nivel_aux}", 3}, {"A la fecha", "{fec_cal}", 2}}),
                .columns = {rowNumber(),
                            {"Código", estno::num_mat},
                            studentName(),
                            {"Cédula", estno::cedula, 12},
                            {"Sexo", estno::sexo, 4},
                            {"Nacimiento", Text{estno::fec_nac}},
                            {"Edad", Text{edades::anis}.right(), 7}}};
}

Layout ageTableList()
{
    return ageList("Estudiantes con sus edades");
}

// The layout selects nobody: edad_aux only fills the title, and the rows handed to it decide who
// is listed. With 16 the title reads "Estudiantes de 16 años o más".
Layout agesOverList()
{
    List list = ageList("Estudiantes de {edad_aux} años o más");
    // Position 3 is counted from the columns of ageList: number 0, code 1, name 2, so the class
    // lands between the name and the identity number. A column added earlier in ageList would
    // shift this place.
    list.columns.insert(list.columns.begin() + 3, {"Curso", "{curso}{espec} {paral}", 6});
    return list;
}

Layout observa()
{
    List list = handSheet("Observaciones", {{"Observaciones", "", 60}}, 0, 0);
    list.rowHeight = 12;
    return list;
}

// The part is appended to the title, so "(B)" gives "Registro de asistencia, segunda parte (B)";
// the three sheets are otherwise the same.
Layout secondPart(const QString& part)
{
    return handSheet("Registro de asistencia, segunda parte " + part, {}, 22, 2.7, true);
}

Layout birthList()
{
    return classList("Datos de nacimiento", {studentName(34),
                                             {"Nacimiento", Text{estno::fec_nac}},
                                             {"Cédula", estno::cedula, 12},
                                             {"Lugar", estno::lug_nac, 16},
                                             {"Nacionalidad", estno::naciona, 12}});
}

Layout alu_otro()
{
    return handSheet("Nómina", {}, 8, 5);
}

// Built directly and not through classList, since it has a subtitle, names no tutor and is signed
// by the rector and the secretary.
Layout lis_mat()
{
    return List{.title = "Nómina de estudiantes matriculados",
                .subtitle = "Para el Ministerio de Educación",
                .landscape = true,
                .above = facts(
                    {{"Curso", "{niv_()}", 3}, {"Paralelo", "{paral}", 1}, {"Especialidad", "{des_aux}", 3}}),
                .columns = {rowNumber(),
                            {"Cédula", estno::cedula, 12},
                            studentName(),
                            {"Sexo", estno::sexo, 4},
                            {"Nacimiento", Text{estno::fec_nac}},
                            {"Lugar de nacimiento", estno::lug_nac, 18},
                            {"Nacionalidad", estno::naciona, 12},
                            {"Matrícula", Text{estno::fec_mat}},
                            {"Veces", estno::veces, 4},
                            {"Retiro", estno::reti, 4}},
                .below = Block{space(6), signatures({rector(), secretary()})}};
}

// The list can run over several classes, so the class facts stand in the group heading and not
// above the whole list. Course and parallel are joined in the key, which gives two parallels of
// one course a heading each.
Layout gracia()
{
    return List{
        .title = "Estudiantes para el examen de gracia",
        .subtitle = "Año Lectivo {it_anolec}",
        .groupBy = "curso+paral",
        .groupHeading = classFacts(),
        .columns = {rowNumber(), {"Código", estno::num_mat}, studentName(), {"Cédula", estno::cedula, 12}},
        .below = Block{space(6), signatures({rector(), secretary()})}};
}

// The age tables are made from the class list, as their screen makes them.
Print ageSample(Run& run, const QString& layout, Decimal daysInYear)
{
    // Ordering by course and parallel makes the current record belong to the lowest class in the
    // data; its two fields then choose the students of that class.
    const Record first = View{run.open(tables::G_ESTNO), enrolled(), {estno::curso, estno::paral}}.current();
    const View students = secretariatList(run, first[estno::curso], first[estno::paral]);
    const Table ages = ageTable(students.records(), run.today(), daysInYear);
    // fec_cal must be the date the ages were counted to in ageTable, or the heading "A la fecha"
    // would not match the ages below it. edad_aux matters only to the title of agesOverList.
    return ClassList{.context = {first[estno::curso], first[estno::paral]},
                     .nivel_aux = headingsOf(run, first).nivel_aux,
                     .fec_cal = run.today(),
                     .edad_aux = 16}
        .print(run, layout, ages, View{ages}.records());
}

} // namespace

void addClassListLayouts(Layouts& layouts)
{
    const PrintedFrom ofClass{Family::ClassList, tables::G_ESTNO};
    // std::function lets plain functions stand beside the lambdas, which are needed where a
    // builder takes an argument, as secondPart does.
    const std::pair<const char*, std::function<Layout()>> lists[]{
        {"alu_mat", alu_mat},
        {"alu_mat1", alu_mat1},
        {"alu_faltas1", alu_faltas1},
        {"alu_faltas", alu_faltas},
        {"s_cedula", s_cedula},
        {"alu_prof", alu_prof},
        {"secretar", secretar},
        {"alu_atraso", alu_atraso},
        {"secret_2", secret_2},
        {"alu_firma", alu_firma},
        {"padron_e", padron_e},
        {"reg_conducta", reg_conducta},
        {"registro_e", registro_e},
        {"registro", registro},
        {"registro1", registro1},
        {"hoja_H", hoja_H},
        {"esc_grado1", esc_grado1},
        {"observa", observa},
        {"alu_faltas2", [] { return secondPart("(A)"); }},
        {"fec_nac", birthList},
        {"alu_faltas3", [] { return secondPart("(B)"); }},
        {"alu_otro", alu_otro},
        {"alu_faltas4", [] { return secondPart("(C)"); }},
        {"lis_mat", lis_mat}};
    // The builder is stored and not run here, so registering a layout does not yet build it. Names
    // must be unique in the map, because a second assignment under the same name replaces the
    // first.
    for (const auto& [name, build] : lists)
        layouts[name] = {build, ofClass};
    // The two age lists give a sample function in place of a table of rows, since their rows are
    // calculated. Their samples differ only in the year length handed to ageTable.
    layouts["edades"] = {ageTableList,
                         {.family = Family::ClassList, .sample = [](Run& run, const QString& layout) {
                              return ageSample(run, layout, tropicalYear);
                          }}};
    layouts["edades2"] = {agesOverList,
                          {.family = Family::ClassList, .sample = [](Run& run, const QString& layout) {
                               return ageSample(run, layout, listYear);
                           }}};
    // Sets no family, so it keeps the default of PrintedFrom. Its sample ignores the layout name
    // it is given.
    layouts["gracia"] = {gracia, {.rows = tables::G_ESTNO, .sample = [](Run& run, const QString&) {
                                      return graceList(run, "  ", " ");
                                  }}};
}

} // namespace tavorin
