#pragma once
// The parameter sections of the project file: which window's fields each carries, in which
// order. The writer and the reader both go by these lists.

#include "model/document.h"

#include <array>
#include <string_view>
#include <vector>

namespace kav::project_file {

struct GeneratorSection {
    std::string_view name; ///< "[LATTICE]", ...
    GeneratorFields Document::*fields;
    std::vector<int> controlNumbers; ///< Text1..Text12 in the order of the parameter line
};

/// "[LATTICE]", "[HOWEROOF]", "[ARCH]" (twelve fields) and "[PORTAL]" (eight), in the order
/// they are written.
const std::array<GeneratorSection, 4>& generatorSections();

/// The floor wizard's boxes in the order of the "[FLOOR]" line: Length, No. Bay, Width,
/// No Bay, Apply to Floor Level, To, Floor DataBase, Level Height (pointers to the texts, const
/// for a const wizard).
template <typename Wizard>
auto floorWizardLine(Wizard& wizard) {
    return std::array{&wizard.length,        &wizard.bayCountAlongLength,
                      &wizard.width,         &wizard.bayCountAlongWidth,
                      &wizard.firstLevel,    &wizard.lastLevel,
                      &wizard.floorDatabase, &wizard.levelHeight};
}

} // namespace kav::project_file
