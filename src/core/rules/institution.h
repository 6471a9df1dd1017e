#pragma once

#include "core/rules/setting.h"

#include <array>
#include <optional>

// The settings of G_INSTIT.mem: `settings[it::nombre]` is the value of it_nombre.
namespace tavorin::it {

// The institution.
inline constexpr TextSetting nombre{"it_nombre"};
inline constexpr TextSetting nombre1{"it_nombre1"};
inline constexpr TextSetting anolec{"it_anolec", "", 9, "9999-9999"};
inline constexpr TextSetting seccion{"it_seccion", "MATUTINA"};
inline constexpr TextSetting rector{"it_rector"};
inline constexpr TextSetting rec1{"it_rec1", "RECTOR(A)"};
inline constexpr TextSetting secre{"it_secre"};
inline constexpr TextSetting sec1{"it_sec1", "SECRETARIO(A)"};
inline constexpr TextSetting ciudad{"it_ciudad"};
inline constexpr TextSetting prov{"it_prov"};
inline constexpr TextSetting ruc{"it_ruc", "", 13, "9999999999999"};
inline constexpr TextSetting codigo{"it_codigo", "", 8, "99!99999"};
inline constexpr TextSetting dir_col{"it_dir_col"};
inline constexpr TextSetting tel_col{"it_tel_col", "", 10, "99-9999999"};
inline constexpr TextSetting zona{"it_zona", "ZONAL 7"};
inline constexpr TextSetting distrit{"it_distrit", "11D01"};
inline constexpr TextSetting regimen{"it_regimen", "SIERRA"};
inline constexpr TextSetting email_i{"it_email_i", "...@escuela.example", 40};

// The highest mark that can be entered. The rest of the promotion scale is only shown.
inline constexpr Setting<int> pt{"it_pt", 2, 10};
inline constexpr Setting<int> min{"it_min", 2, 7};
inline constexpr Setting<int> max{"it_max", 2, 10};
inline constexpr Setting<int> div{"it_div", 2, 2};
inline constexpr Setting<int> ta{"it_ta", 2, 5};
inline constexpr Setting<int> su{"it_su", 2, 7};
inline constexpr GradeSetting ta1{"it_ta1", 5_grade};
inline constexpr GradeSetting ta2{"it_ta2", 6.99_grade};

// Options.
inline constexpr Setting<int> reti{"it_reti", 1, 1}; // 1 lists withdrawn students, 2 leaves them out
inline constexpr YesNoSetting bloqueo{"it_bloqueo", "SI"};
inline constexpr YesNoSetting sexo{"it_sexo", "NO"};
inline constexpr YesNoSetting matri{"it_matri", "NO"};
inline constexpr Setting<int> matri_n{"it_matri_n", 4, 10};
inline constexpr YesNoSetting subg{"it_subg", "NO"};
inline constexpr YesNoSetting cerrado{"it_cerrado", "NO"};
inline constexpr YesNoSetting comp{"it_comp", "SI"};
inline constexpr YesNoSetting falta{"it_falta", "NO"};
inline constexpr YesNoSetting sup_com{"it_sup_com", "SI"};
inline constexpr Setting<int> semana{"it_semana", 2, 36};
inline constexpr Setting<int> sem_po{"it_sem_po", 2, 10};
inline constexpr TextSetting pri{"it_pri", "", 65};
inline constexpr Setting<int> alto{"it_alto", 4, 768};
inline constexpr Setting<int> ancho{"it_ancho", 4, 1024};
inline constexpr Setting<int> dec{"it_dec", 1, 0}; // 2 ranks the flag bearers with three decimals
inline constexpr TextSetting grado{"it_grado", "Si Grado"};
inline constexpr Setting<int> rec_p{"it_rec_p", 1, 1};

// The institution's mail account. Its password is in the clear only in memory.
inline constexpr TextSetting smtp{"it_smtp"};
inline constexpr TextSetting e_pto{"it_e_pto"};
inline constexpr TextSetting email{"it_email"};
inline constexpr TextSetting e_puer{"it_e_puer"};

// The scales run from the best level to the worst.
struct GradeLevel {
    TextSetting abbreviation;       // it_s1 .. it_s5
    TextSetting description;        // it_s, it_mb, it_b, it_r, it_i
    GradeSetting from;              // it_s0, it_mb0, it_b0, it_r0, it_i0
    std::optional<GradeSetting> to; // it_mb1, it_b1, it_r1
};
extern const std::array<GradeLevel, 5> gradeLevels;

struct BehaviourLevel {
    TextSetting letter;      // it_c_a .. it_c_e
    TextSetting meaning;     // it_c_a1 .. it_c_e1
    TextSetting description; // it_c_a2 .. it_c_e2
};
extern const std::array<BehaviourLevel, 5> behaviourLevels;

struct InitialLevel {
    TextSetting code;                       // it_s1_p .. it_s5_p
    TextSetting name;                       // it_s1_pr .. it_s5_pr
    std::optional<TextSetting> description; // it_s1_pro .. it_s3_pro
};
extern const std::array<InitialLevel, 5> initialLevels;

struct ProjectBand {
    TextSetting letter;      // it_club1 .. it_club5
    TextSetting meaning;     // it_club1d ..
    GradeSetting from;       // it_club1a ..
    GradeSetting to;         // it_club1b ..
    TextSetting description; // it_club1de ..
};
extern const std::array<ProjectBand, 5> projectBands;

extern const std::array<TextSetting, 5> componentNames; // it_n1 .. it_n5
extern const std::array<TextSetting, 3> criterionNames; // it_c1 .. it_c3

struct CourseSettings {
    TextSetting longName;  // it_i1 .. it_p7, it_8vo .. it_3ro
    TextSetting shortName; // it_i1c .. it_d3c
    Setting<Decimal> fee;  // it_dp_i1 .. it_dp_3a
};
const CourseSettings* ofCourse(const QString& course); // null for any code but I1 to D3

struct Preset {
    template <class T>
    Preset(const Setting<T>& setting) : setting{&setting}, value{setting.preset}
    {}

    const AnyField* setting;
    Value value;
};
std::vector<Preset> presets(); // of every setting

} // namespace tavorin::it
