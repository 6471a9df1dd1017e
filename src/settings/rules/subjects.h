#pragma once

#include "platform/tables/data_folder.h"

namespace tavorin {

class Settings;

// The second quimestre takes the first one's number of marks wherever it has none of its own.
void completeMarkCounts(const Table& subjects);

// The next component after a component, else the next subject. Nothing after the ninth and the 99th.
std::optional<QString> codeAfter(const QString& cod_mat);

// With the code after that of `previous`, whether or not it is taken. No record when there is none.
Record appendSubjectAfter(const Table& subjects, const Record& previous);

// These two follow the typing of a cell. Each corrects the subject, and gives the complaint if any.
std::optional<QString> applyCodeRules(const Record& subject);
std::optional<QString> applyMarkCountRule(const Record& subject);

// Fills in what follows from its code and flags.
void describeSubject(const Record& subject, const Table& specialties);

void calculateAllowedAbsences(const View& subjects, const Settings& settings);

// A subject that counts for promotion and has no area becomes an area of its own.
void fillEmptyAreas(const View& subjects);

inline constexpr auto standardCatalogue = "reconstruye/g_mater_sta.dbf";
void importCurriculum(DataFolder& folder, const QString& course); // but for the codes already present

void deleteGradesOf(DataFolder& folder, const QString& cod_mat);

// In the catalogue and in every table that refers to it. Components keep their own codes.
void changeSubjectCode(DataFolder& folder, const QString& from, const QString& to,
                       const std::function<void(const QString& num_mat)>& onGradeRecord);

} // namespace tavorin
