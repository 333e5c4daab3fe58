#include "generators/lattice_truss.h"

#include "generators/dead_live_cases.h"
#include "model/numbers.h"

#include <array>

namespace kav {

namespace {

/// A length divided into panels must be longer than 0: its panel points would coincide.
void checkPanelLengths(FieldReader& reader, const TrussInput& input) {
    if (!reader.ok()) {
        return;
    }
    if (!(toSingle(static_cast<double>(input.l2) + input.l1 + input.l3) > 0.0f)) {
        reader.fail(2, "L1 + L2 + L3", "must be above 0");
    } else if (!(input.l2 > 0.0f)) {
        reader.fail(2, "must be above 0");
    } else if (input.n1 > 0 && !(input.l1 > 0.0f)) {
        reader.fail(1, "must be above 0 when No.Web1 is above 0");
    } else if (input.n3 > 0 && !(input.l3 > 0.0f)) {
        reader.fail(3, "must be above 0 when No.Web3 is above 0");
    }
}

} // namespace

TrussInput readTrussInput(FieldReader& reader, bool includeColumns, bool evenMiddlePanels) {
    TrussInput input;
    input.includeColumns = includeColumns;
    input.bearings = reader.bearings();
    input.n1 = reader.panelCount(4);
    input.n2 = reader.panelCount(5);
    input.n3 = reader.panelCount(6);
    if (reader.ok() && input.n() > maximumTrussPanels) {
        reader.fail(4, "No.Web1 + No.Web2 + No.Web3",
                    "must be at most " + std::to_string(maximumTrussPanels) + " in all");
    }
    // Without middle panels both supports (and both columns) would fall on one node.
    if (reader.ok() && evenMiddlePanels && (input.n2 == 0 || input.n2 % 2 != 0)) {
        reader.fail(5, "must be an even number above 0");
    } else if (reader.ok() && input.n2 == 0) {
        reader.fail(5, "must be above 0");
    }
    input.l1 = input.n1 == 0 ? 0.0f : reader.length(1);
    input.l2 = reader.length(2);
    input.l3 = reader.length(3);
    checkPanelLengths(reader, input);
    checkPanelWidth(reader, 1, input.l1, input.n1);
    checkPanelWidth(reader, 2, input.l2, input.n2);
    checkPanelWidth(reader, 3, input.l3, input.n3);
    input.slope = reader.real(7);
    input.depth = reader.positive(8);
    checkCoordinatePrecision(reader, 8, input.depth);
    input.h = readStandingHeight(reader, includeColumns);
    input.w = readLineLoad(reader);
    return input;
}

void addChordsAndVerticals(GeneratedModel& model, int n) {
    for (int i = 1; i <= n; ++i) {
        model.addMember(i, i + 1, 1);
    }
    for (int i = 1; i <= n; ++i) {
        model.addMember(n + 1 + i, n + 2 + i, 2);
    }
    for (int i = 1; i <= n + 1; ++i) {
        model.addMember(i, n + 1 + i, 3);
    }
}

GeneratorCheck finishTruss(GeneratedModel& model, const TrussInput& input, int leftTop,
                           int rightTop) {
    const int n = input.n();
    if (input.includeColumns) {
        addColumns(model, leftTop, rightTop, 5, input.bearings);
    } else {
        setSupports(model, leftTop, rightTop, input.bearings);
    }
    GeneratorCheck check = checkFiniteCoordinates(model, "L1 + L2 + L3", "Slope + Depth + Height");
    if (check) {
        check = checkDistinctNodes(model, "L1 + L2 + L3", "Slope + Depth + Height");
    }
    if (!check) {
        return check;
    }
    return addTributaryLoads(model, n + 2, 2 * n + 2, input.w);
}

Generation buildLatticeTruss(const GeneratorFields& fields, bool includeColumns) {
    FieldReader reader(fields);
    const TrussInput input = readTrussInput(reader, includeColumns, false);
    if (!reader.ok()) {
        return {reader.check(), std::nullopt};
    }
    const float length = toSingle(static_cast<double>(input.l2) + input.l1 + input.l3);
    const int n = input.n();
    const int n1 = input.n1;
    const int n2 = input.n2;
    const int n3 = input.n3;
    GeneratedModel model(2 * n + 2);

    // The ends of the three lengths along the chords, and the rise of the chords there.
    const std::array<float, 4> ends{0.0f, input.l1,
                                    toSingle(static_cast<double>(input.l1) + input.l2), length};
    std::array<float, 4> rise{};
    for (std::size_t end = 0; end < ends.size(); ++end) {
        rise[end] = toSingle(static_cast<double>(input.slope) * ends[end] / length);
    }
    const std::array<int, 3> panels{n1, n2, n3};
    const std::array<int, 3> firstIndex{1, n1 + 1, n1 + n2 + 1};
    for (std::size_t segment = 0; segment < panels.size(); ++segment) {
        if (panels[segment] <= 0) {
            continue;
        }
        const float x1 = ends[segment];
        const float x2 = ends[segment + 1];
        const auto lower = [&](std::size_t end) {
            return toSingle(static_cast<double>(input.h) + rise[end]);
        };
        const auto upper = [&](std::size_t end) {
            return toSingle(static_cast<double>(input.h) + input.depth + rise[end]);
        };
        DivideSegment(x1, lower(segment), x2, lower(segment + 1), panels[segment],
                      firstIndex[segment], model.x, model.y);
        DivideSegment(x1, upper(segment), x2, upper(segment + 1), panels[segment],
                      n + 1 + firstIndex[segment], model.x, model.y);
    }

    addChordsAndVerticals(model, n);
    for (int i = 1; i <= n; ++i) {
        model.addMember(i + 1, n + 1 + i, 4);
    }
    GeneratorCheck check = finishTruss(model, input, n1 + 1, n1 + n2 + 1);
    if (!check) {
        return {check, std::nullopt};
    }
    return {check, std::move(model)};
}

GeneratorCheck GenerateLatticeTruss(Document& document, bool includeColumns) {
    return applyGeneration(document, buildLatticeTruss(document.lattice, includeColumns));
}

GeneratorCheck applyTrussWindow(Document& document, GeneratorFields& fields,
                                std::string_view mainTrussName,
                                Generation (*build)(const GeneratorFields&, bool),
                                GeneratedLoads loads) {
    GeneratorCheck check = CheckGeneratorFields(fields, trussCheckedControls());
    if (check) {
        const bool includeColumns = fields.includingColumn == CheckState::Ticked;
        check = applyGeneration(document, withLoads(build(fields, includeColumns), fields, loads));
    }
    setMainTruss(document, mainTrussName, fields.text(10));
    showDesignLoadCaption(document, fields.text(11), fields.text(12));
    return check;
}

GeneratorCheck applyLatticeTruss(Document& document, GeneratedLoads loads) {
    return applyTrussWindow(document, document.lattice, "Lattice Truss", buildLatticeTruss, loads);
}

GeneratorCheck applyLatticeTruss(Document& document) {
    return applyLatticeTruss(document, GeneratedLoads::Combined);
}

} // namespace kav
