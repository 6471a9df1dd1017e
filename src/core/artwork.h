#pragma once

namespace tavorin {

class DataFolder;

// Draws the pictures that `iconos` lacks. A school may put its own there, such as its crest.
void writeMissingArtwork(const DataFolder& folder);

} // namespace tavorin
