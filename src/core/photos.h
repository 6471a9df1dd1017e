#pragma once

#include <QString>

namespace tavorin {

class DataFolder;

// The picture to show for a student, as a path within the data folder: his photo when it can be read
// and measures exactly 130 by 154 pixels, and otherwise the placeholder.
QString foto_(const DataFolder& folder, const QString& num_mat);
bool hasPhoto(const DataFolder& folder, const QString& num_mat); // and not the placeholder

} // namespace tavorin
