#include "generators/main_truss.h"

#include "generators/arch_truss.h"
#include "generators/howe_roof.h"
#include "generators/lattice_truss.h"
#include "model/numbers.h"
#include "model/table_operations.h"

#include <cmath>

namespace kav {

namespace {

// Half the last digit of the node table's "0.00".
constexpr float nodeTolerance = 0.005f;

struct TrussWindow {
    const char* name;
    GeneratorFields Document::*fields;
    Generation (*build)(const GeneratorFields&, bool);
};

bool buildsTheModel(const Document& document, const GeneratedModel& model) {
    if (model.nodeCount() != integerPart(textValue(document.nodeCount)) ||
        model.memberCount() != integerPart(textValue(document.memberCount))) {
        return false;
    }
    for (int node = 1; node <= model.nodeCount(); ++node) {
        const auto index = static_cast<std::size_t>(node);
        if (std::fabs(NodeX(document.nodeTable, node) - model.x[index]) > nodeTolerance ||
            std::fabs(NodeY(document.nodeTable, node) - model.y[index]) > nodeTolerance) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<MainTruss> findMainTruss(const Document& document) {
    if (document.mainTrussBay > 0.0f) {
        return MainTruss{document.mainTrussName, document.mainTrussBay};
    }
    if (document.structureKind != StructureKind::Truss) {
        return std::nullopt;
    }
    const TrussWindow windows[] = {
        {"Lattice Truss", &Document::lattice, buildLatticeTruss},
        {"Howe Truss", &Document::howeRoof, buildHoweRoof},
        {"Arch Truss", &Document::arch, buildArchTruss},
    };
    for (const TrussWindow& window : windows) {
        const GeneratorFields& fields = document.*window.fields;
        const float bay = singleValue(fields.text(10));
        if (!(bay > 0.0f) || !std::isfinite(bay)) {
            continue;
        }
        const Generation generation =
            window.build(fields, fields.includingColumn == CheckState::Ticked);
        if (generation.check.passed() && generation.model &&
            buildsTheModel(document, *generation.model)) {
            return MainTruss{window.name, bay};
        }
    }
    return std::nullopt;
}

} // namespace kav
