#pragma once

#include <QStringList>

#include <optional>

// A course is its code of two characters: I1, I2, P1 to P7, B1 to B3 and D1 to D3. The first is its
// level. P0 is a second code of I2, and DD marks a student who finished the last course.
namespace tavorin {

enum class LevelGroup { Initial, Preparatoria, Elemental, Media, Superior, Bachillerato };

// In the order in which a student goes through them, without P0 and DD.
QStringList allCourses();
QStringList coursesBetween(const QString& first, const QString& last);

// I1 to D2 lead to the next course and D3 to DD. Any other code leads to a blank.
QString nextCourse(const QString& course);

// These go by the level letter alone, so they take a subject's code as well.
bool isPrimary(const QString& course);      // P
bool isSecondary(const QString& course);    // B or D: those that sit supplementary exams
bool isBachillerato(const QString& course); // D

// I1, I2, P0 and P1 are graded with qualitative codes, which G_INICIAL holds.
bool hasInitialRecords(const QString& course);

std::optional<LevelGroup> levelGroupOf(const QString& course);
QString nameOf(LevelGroup group); // "Básica Elemental"

} // namespace tavorin
