/*
 * Holds the presets of the institution's scales, names and courses as compile-time tables, and
 * gathers them with the single settings of the header into one list. presets() walks the tables
 * row by row and makes a Preset of each setting, which keeps the setting's address beside its
 * preset value. ofCourse() finds a course by its position in allCourses, so the course table and
 * that list must run in step. The tables are constants, so the addresses handed out stay valid
 * while the program runs.
 */
#include "core/rules/institution.h"

#include "core/rules/course.h"

namespace tavorin::it {

// The header's extern declaration gives this constexpr table external linkage; without that
// include it would be private to this file. Neighbouring levels meet at a hundredth: 8.99 ends the
// second where 9 starts the first, and 4 ends the fourth where 4.01 starts the third. The first
// and last rows leave out the upper bound, which makes `to` empty. A mark of 0 lies below all the
// lower bounds.
constexpr std::array<GradeLevel, 5> gradeLevels{{
    {{"it_s1", "DAR", 3, "!"}, {"it_s", "Domina los aprendizajes requeridos", 50}, {"it_s0", 9_grade}},
    {{"it_s2", "AAR", 3, "!"},
     {"it_mb", "Alcanza los aprendizajes requeridos", 50},
     {"it_mb0", 7_grade},
     GradeSetting{"it_mb1", 8.99_grade}},
    {{"it_s3", "PAR", 3, "!"},
     {"it_b", "Está próximo a alcanzar los aprendizajes requeridos", 50},
     {"it_b0", 4.01_grade},
     GradeSetting{"it_b1", 6.99_grade}},
    {{"it_s4", "NAR", 3, "!"},
     {"it_r", "No alcanza los aprendizajes requeridos", 50},
     {"it_r0", 0.01_grade},
     GradeSetting{"it_r1", 4_grade}},
    {{"it_s5", "   ", 3, "!"}, {"it_i", " ", 50}, {"it_i0", 0.01_grade}},
}};

// The first text of each setting is its name in the settings file. The preset wording can change
// freely, but a changed name no longer finds the value that was stored under the old one.
constexpr std::array<BehaviourLevel, 5> behaviourLevels{{
    {{"it_c_a", "A", 1, "U"},
     {"it_c_a1", "muy satisfactorio", 40},
     {"it_c_a2", "Lidera el cumplimiento de los compromisos establecidos para la sana convivencia social.",
      110}},
    {{"it_c_b", "B", 1, "U"},
     {"it_c_b1", "satisfactorio", 40},
     {"it_c_b2", "Cumple con los compromisos establecidos para la sana convivencia social.", 110}},
    {{"it_c_c", "C", 1, "U"},
     {"it_c_c1", "poco satisfactorio", 40},
     {"it_c_c2",
      "Falla ocasionalmente en el cumplimiento de los compromisos establecidos para la sana "
      "convivencia social.",
      110}},
    {{"it_c_d", "D", 1, "U"},
     {"it_c_d1", "mejorable", 40},
     {"it_c_d2",
      "Falla reiteradamente en el cumplimiento de los compromisos establecidos para la sana "
      "convivencia social.",
      110}},
    {{"it_c_e", "E", 1, "U"},
     {"it_c_e1", "insatisfactorio", 40},
     {"it_c_e2", "No cumple con los compromisos establecidos para la sana convivencia social.", 110}},
}};

// A settings file without codes gets them from "Institución Datos".
constexpr std::array<InitialLevel, 5> initialLevels{{
    {{"it_s1_p", "", 2, "U"},
     {"it_s1_pr", "ADQUIRIDO", 40},
     TextSetting{"it_s1_pro", "El niño o niña, evicencia el logro de los aprendizajes previstos en el tiempo "
                              "programado."}},
    {{"it_s2_p", "", 2, "U"},
     {"it_s2_pr", "EN PROCESO", 40},
     TextSetting{"it_s2_pro",
                 "El niño o niña esta en proceso para lograr los aprendizajes previstos, para lo cual "
                 "requiere acompañamiento de la docente y el padre de familia durante el tiempo necesario."}},
    {{"it_s3_p", "", 2, "U"},
     {"it_s3_pr", "INICIO", 40},
     TextSetting{"it_s3_pro",
                 "El niño o niña, está empezando a desarrollar los aprendizajes previstos o evicencia "
                 "dificultades para el desarrollo de estos, para lo cual necesita mayor tiempo de "
                 "acompañamiento e intervención, de acuerdo con su ritmo y estilo de aprendizaje."}},
    {{"it_s4_p", "", 2, "!"}, {"it_s4_pr", "", 40}},
    {{"it_s5_p", "", 2, "!"}, {"it_s5_pr", "", 40}},
}};

// The top band is the single mark 10. Below it each band ends a hundredth under the next, as 9 to
// 9.99 and 8 to 8.99, and marks under 6 have no band. A changed bound must be matched in the
// neighbouring row, or marks fall between two bands or into both.
constexpr std::array<ProjectBand, 5> projectBands{{
    {{"it_club1", "A", 3, "!"},
     {"it_club1d", "Muy Satisfactorio", 50},
     {"it_club1a", 10_grade},
     {"it_club1b", 10_grade},
     {"it_club1de",
      "Demuestra destacado desempeño en cada fase del desarrollo del proyecto escolar lo que "
      "constituye un excelente aporte a su formación integral.",
      150}},
    {{"it_club2", "B", 3, "!"},
     {"it_club2d", "Satisfactorio", 50},
     {"it_club2a", 9_grade},
     {"it_club2b", 9.99_grade},
     {"it_club2de",
      "Demuestra muy buen desempeño en cada fase del desarrollo del proyecto escolar lo que "
      "constituye un aporte a su formación integral.",
      150}},
    {{"it_club3", "C", 3, "!"},
     {"it_club3d", "Poco Satisfactorio", 50},
     {"it_club3a", 8_grade},
     {"it_club3b", 8.99_grade},
     {"it_club3de",
      "Demuestra buen desempeño en cada fase del desarrollo del proyecto escolar lo que "
      "contribuye a su formación integral.",
      150}},
    {{"it_club4", "D", 3, "!"},
     {"it_club4d", "Mejorable", 50},
     {"it_club4a", 7_grade},
     {"it_club4b", 7.99_grade},
     {"it_club4de",
      "Demuestra regular desempeño en cada fase del desarrollo del proyecto escolar lo que "
      "contribuye escasamente a su formación integral.",
      150}},
    {{"it_club5", "E", 3, "!"},
     {"it_club5d", "Insatisfactorio", 50},
     {"it_club5a", 6_grade},
     {"it_club5b", 6.99_grade},
     {"it_club5de", "", 150}},
}};

// The size is part of the type declared in the header, so a sixth name needs a change in both
// places, but none in presets().
constexpr std::array<TextSetting, 5> componentNames{{
    {"it_n1", "Tareas", 15},
    {"it_n2", "Act. Indiv.", 15},
    {"it_n3", "Act. Grup.", 15},
    {"it_n4", "Lecc.", 15},
    {"it_n5", "Evalua", 15},
}};

constexpr std::array<TextSetting, 3> criterionNames{{
    {"it_c1", "RESPETO", 15},
    {"it_c2", "RESPONSABILIDAD", 15},
    {"it_c3", "PUNTUALIDAD", 15},
}};

namespace {

// Builds one row of the table below. The fee settings differ in nothing but their name, so a row
// passes no more than that. Short presets repeat, as "1er." for both it_p1c and it_d1c, so they
// cannot identify a course.
constexpr CourseSettings course(TextSetting longName, TextSetting shortName, std::string_view fee)
{
    return {longName, shortName, {fee, 9, 0}};
}

// In the order of allCourses.
constexpr std::array courses{
    course({"it_i1", "Nivel Inicial 1"}, {"it_i1c", "Ini.1"}, "it_dp_i1"),
    course({"it_i2", "Nivel Inicial 2"}, {"it_i2c", "Ini.2"}, "it_dp_i2"),
    course({"it_p1", "Primer Grado de Educación General Básica"}, {"it_p1c", "1er."}, "it_dp_1"),
    course({"it_p2", "Segundo Grado de Educación General Básica"}, {"it_p2c", "2do."}, "it_dp_2"),
    course({"it_p3", "Tercer Grado de Educación General Básica"}, {"it_p3c", "3er."}, "it_dp_3"),
    course({"it_p4", "Cuarto Grado de Educación General Básica"}, {"it_p4c", "4to."}, "it_dp_4"),
    course({"it_p5", "Quinto Grado de Educación General Básica"}, {"it_p5c", "5to."}, "it_dp_5"),
    course({"it_p6", "Sexto Grado de Educación General Básica"}, {"it_p6c", "6to."}, "it_dp_6"),
    course({"it_p7", "Séptimo Grado de Educación General Básica"}, {"it_p7c", "7mo."}, "it_dp_7"),
    course({"it_8vo", "Octavo Grado de Educación General Básica "}, {"it_b1c", "8vo."}, "it_dp_8"),
    course({"it_9no", "Noveno Grado de Educación General Básica "}, {"it_b2c", "9no."}, "it_dp_9"),
    course({"it_10mo", "Décimo Grado de Educación General Básica "}, {"it_b3c", "10mo."}, "it_dp_10"),
    course({"it_1ro", "Primer Curso de Bachillerato "}, {"it_d1c", "1er."}, "it_dp_1a"),
    course({"it_2do", "Segundo Curso de Bachillerato "}, {"it_d2c", "2do."}, "it_dp_2a"),
    course({"it_3ro", "Tercer Curso de Bachillerato "}, {"it_d3c", "3er."}, "it_dp_3a"),
};

} // namespace

// The first code, I1, has place 0 and gets the row of it_i1; D3 has place 14 and gets that of
// it_3ro. The pointer leads into the constant table, so the caller must not free it.
const CourseSettings* ofCourse(const QString& course)
{
    const qsizetype place = allCourses().indexOf(course);
    // indexOf() gives -1 for an unknown code, which must be caught before it becomes an unsigned
    // index. Should allCourses outgrow the table, at() throws instead of reading past the end.
    return place < 0 ? nullptr : &courses.at(place);
}

// A new row in a table enters the list by itself, but a new single setting of the header must also
// be named in the braces below.
std::vector<Preset> presets()
{
    std::vector<Preset> all{
        nombre,  nombre1, anolec, seccion, rector,  rec1,    secre,   sec1,  ciudad,  prov,  ruc,   codigo,
        dir_col, tel_col, zona,   distrit, regimen, email_i, pt,      min,   max,     div,   ta,    su,
        ta1,     ta2,     reti,   bloqueo, sexo,    matri,   matri_n, subg,  cerrado, comp,  falta, sup_com,
        semana,  sem_po,  pri,    alto,    ancho,   dec,     grado,   rec_p, smtp,    e_pto, email, e_puer};
    // Takes references because Preset stores the address: a parameter by value would leave it
    // pointing at a dead copy. The loops below bind their rows by reference for the same reason.
    const auto add = [&](const auto&... settings) { (all.emplace_back(settings), ...); };
    for (const auto& [abbreviation, description, from, to] : gradeLevels) {
        add(abbreviation, description, from);
        // Three of the five levels have an upper bound, so this loop adds 15 + 3 = 18 settings.
        if (to)
            add(*to);
    }
    for (const auto& [letter, meaning, description] : behaviourLevels)
        add(letter, meaning, description);
    for (const auto& [code, name, description] : initialLevels) {
        add(code, name);
        if (description)
            add(*description);
    }
    for (const auto& [letter, meaning, from, to, description] : projectBands)
        add(letter, meaning, from, to, description);
    for (const auto& [longName, shortName, fee] : courses)
        add(longName, shortName, fee);
    // std::apply passes the elements as references to the array itself, so their addresses last as
    // well.
    std::apply(add, componentNames);
    std::apply(add, criterionNames);
    return all;
}

} // namespace tavorin::it
