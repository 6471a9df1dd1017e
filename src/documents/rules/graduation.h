#pragma once

#include "core/rules/run.h"
#include "core/rules/tables/students.h"
#include "platform/services/workbook.h"

// The graduation of the last bachillerato course: its grade, the council that signs its records and
// the roll of graduates.
namespace tavorin {

// The roll of graduates, which only one desktop at a time may have open.
namespace nogra {
using estno::apellid;
using estno::cod_ext;
using estno::curso;
using estno::espec;
using estno::fec_gra;
using estno::n_acta;
using estno::nombres;
using estno::not_def;
using estno::num_mat;
using estno::paral;
using estno::sexo;
inline constexpr TextField cep{"cep", 4, "!9!!"};
inline constexpr TextField cedula{"cedula", 15}; // as wide as the student's, so that none is cut
inline constexpr TextField nota_l{"nota_l", 30};

Fields fields();
} // namespace nogra

namespace tables {
inline constexpr Schema G_NO_GRA{"g_no_gra", nogra::fields};
} // namespace tables

Condition graduating(); // enrolled in the last course

// The listed students class by class, by course, specialty and parallel, each class in the list's own
// order: the summary prints each class once, with its total, whatever the order of the list.
std::vector<Record> classByClass(const View& list);

// The shares of every listed student, each grade back to 0; then the grades from the shares.
void calculateShares(const View& list);
void calculateGraduationGrades(const View& list);

// The council that signs the records: six members with their titles, and a free text.
struct Council {
    static constexpr auto fileName = "g_miembros.mem";

    std::array<QString, 6> names;
    std::array<QString, 6> titles;
    QString miembros;

    // The head of school and the secretary stand in for members 1 and 6 where these are empty.
    void fillFromSettings(const Settings& settings);

    // False when the folder has no file; the members are then those of the settings.
    static std::pair<Council, bool> load(const QString& folder, const Settings& settings);
    void save(const QString& folder) const;

    // "miem01" .. "miem06", "miem01v" .. "miem06v" and "miembros", as the records read them.
    std::vector<std::pair<QString, QString>> named() const;
};

// "En el cantón Loja Provincia de Loja el 9 de diciembre de 2026"
QString placeAndDate(const Settings& settings, QDate today);

// A new roll of the listed students who have a graduation grade, in list order.
Table rollOf(const View& list);

// Numbers the rows in the order shown: "001", "002" ... and on past "999".
void numberActs(const View& roll, int first);
QString actNumber(int number);

// The grade in upper-case words, for a grade from above 0 to below 11.
void writeGradeInWords(const Record& row);

// Copies each row's act number, date and identity number to its student, when the list holds him.
void writeBackToStudents(const View& roll, const View& students);

// The summary of the list, long or short.
enum class Summary { Long, Short };
Workbook graduatesSummary(const Settings& settings, const QString& campusName, const View& list,
                          Summary form);

} // namespace tavorin
