#pragma once

#include "core/rules/run.h"
#include "platform/services/workbook.h"

// The photos of a class, for the ID cards: copied to a drive, or set in a sheet beside the names.
namespace tavorin {

// The drive needs this much room before a class is copied onto it.
inline constexpr qint64 roomForPhotos = 15'000'000;

// Typed letters and stored codes become part of a path only when they hold letters, digits and "-".
bool isSafePathPart(const QString& text);

// "B1A", or "B1" for a blank parallel.
QString classFolderName(const QString& course, const QString& parallel);

// The enrolled students of the course, of the parallel too when it is not blank, by code.
View photoClass(Run& run, const QString& course, const QString& parallel);

// The students' photo file, whatever its size; nothing when there is none.
std::optional<QString> photoFile(const Run& run, const QString& num_mat);

// The ID-card data sheet of the enrolled students of exactly that course and parallel.
Workbook idCardSheet(Run& run, const QString& course, const QString& parallel);

} // namespace tavorin
