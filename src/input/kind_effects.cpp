#include "input/kind_effects.h"

namespace kav {

bool analysisResultsComplete(const Document& document) {
    return document.analysisCurrent() && !document.analysis.members.empty();
}

KindEffects kindEffects(const Document& document) {
    KindEffects effects;
    switch (document.structureKind) {
    case StructureKind::Truss:
        effects.trussGenerators = true;
        effects.bracing = analysisResultsComplete(document);
        effects.pointLoads = true;
        break;
    case StructureKind::Frame:
        effects.portal = true;
        effects.pointLoads = true;
        break;
    case StructureKind::Floor:
        effects.floor = true;
        effects.uniformLoads = true;
        effects.floorViews = true;
        break;
    case StructureKind::None:
        break;
    }
    return effects;
}

} // namespace kav
