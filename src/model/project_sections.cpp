#include "model/project_sections.h"

namespace kav::project_file {

const std::array<GeneratorSection, 4>& generatorSections() {
    static const std::vector<int> truss{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    static const std::array<GeneratorSection, 4> sections{{
        {"[LATTICE]", &Document::lattice, truss},
        {"[HOWEROOF]", &Document::howeRoof, truss},
        {"[ARCH]", &Document::arch, truss},
        {"[PORTAL]", &Document::portal, {1, 2, 3, 7, 9, 10, 11, 12}},
    }};
    return sections;
}

} // namespace kav::project_file
