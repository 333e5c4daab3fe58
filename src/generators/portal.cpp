#include "generators/portal.h"

#include "generators/dead_live_cases.h"
#include "model/numbers.h"

namespace kav {

PortalPanels portalPanels(float l1, float l2, float l3) {
    return {integerPart(l1), 2LL * integerPart(l2 / 2.0), integerPart(l3)};
}

Generation buildPortal(const GeneratorFields& fields, bool includeColumns) {
    FieldReader reader(fields);
    float l1 = reader.length(1);
    const float l2 = reader.length(2);
    const float l3 = reader.length(3);
    const PortalPanels panels = portalPanels(l1, l2, l3);
    if (reader.ok() && panels.n() > maximumPortalMembers) {
        reader.fail(1, "L1 + L2 + L3",
                    "must give at most " + std::to_string(maximumPortalMembers) +
                        " rafter members");
    }
    if (!reader.ok()) {
        return {reader.check(), std::nullopt};
    }
    const int n1 = static_cast<int>(panels.n1);
    const int n2 = static_cast<int>(panels.n2);
    const int n3 = static_cast<int>(panels.n3);
    if (n1 == 0) {
        l1 = 0.0f; // a cantilever shorter than 1 m is dropped
    }
    if (n2 == 0) {
        // The ridge lies between the two halves of the span, each at least one member long;
        // spans shorter than that leave no frame at all.
        reader.fail(2, "must be at least 2");
    }
    const float slope = reader.real(7);
    const float h = readStandingHeight(reader, includeColumns);
    const float w = readLineLoad(reader);
    if (!reader.ok()) {
        return {reader.check(), std::nullopt};
    }
    const int n = n1 + n2 + n3;

    GeneratedModel model(n + 1);
    divideGableLine(model, l1, l2, l3, slope, h, n1, n2, n3);
    for (int i = 1; i <= n; ++i) {
        model.addMember(i, i + 1, 1);
    }
    if (includeColumns) {
        addColumns(model, n1 + 1, n1 + n2 + 1, 2, fields.bearings);
    } else {
        setSupports(model, n1 + 1, n1 + n2 + 1, fields.bearings);
    }
    GeneratorCheck check = checkFiniteCoordinates(model, "L1 + L2 + L3", "Slope + Height");
    if (check) {
        check = checkDistinctNodes(model, "L1 + L2 + L3", "Slope + Height");
    }
    if (check) {
        check = addTributaryLoads(model, 1, n + 1, w);
    }
    if (!check) {
        return {check, std::nullopt};
    }
    return {check, std::move(model)};
}

GeneratorCheck GeneratePortal(Document& document, bool includeColumns) {
    return applyGeneration(document, buildPortal(document.portal, includeColumns));
}

GeneratorCheck applyPortal(Document& document, GeneratedLoads loads) {
    const GeneratorFields& fields = document.portal;
    GeneratorCheck check = CheckGeneratorFields(fields, portalCheckedControls());
    if (check) {
        const bool includeColumns = fields.includingColumn == CheckState::Ticked;
        check = applyGeneration(document,
                                withLoads(buildPortal(fields, includeColumns), fields, loads));
    }
    showDesignLoadCaption(document, fields.text(11), fields.text(12));
    return check;
}

GeneratorCheck applyPortal(Document& document) {
    return applyPortal(document, GeneratedLoads::Combined);
}

} // namespace kav
