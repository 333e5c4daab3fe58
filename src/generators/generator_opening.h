#pragma once
// What the geometry window's generator buttons do to the model before a generator window shows.

#include "generators/generator_fields.h"
#include "model/document.h"

namespace kav {

/// "Lattice Truss", "Howe Roof", "Arch Truss", "Portal" and "Bracing": the node and member tables
/// laid out with 1000 rows (their data kept) while the window is open, and the window's fields
/// that are not numbers emptied (ClearIfNotNumber); the bracing window then takes what it shows
/// from the analysed main truss (openBracingWindow). The advisor is opened from elsewhere and
/// is not prepared here.
void openGeneratorWindow(Document& document, GeneratorWindow window);

} // namespace kav
