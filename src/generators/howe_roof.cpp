/*
 * Builds a Howe roof truss from its window's fields. readTrussInput checks the input,
 * divideGableLine places lower nodes 1 to N + 1, raiseUpperChord copies them up by the depth, then
 * chords, verticals, ridge diagonals and finishTruss follow. raiseUpperChord reads the lower
 * nodes, so divideGableLine must run first.
 */
#include "generators/howe_roof.h"

#include "model/numbers.h"
#include "model/table_operations.h"

#include <cmath>

namespace kav {

void divideGableLine(GeneratedModel& model, float l1, float l2, float l3, float slope, float h,
                     int n1, int n2, int n3) {
    // Requires L2 above 0, since both rises divide by the half span.
    const double halfSpan = static_cast<double>(l2) / 2;
    const float y1 = toSingle(l1 / halfSpan * slope);
    const float y3 = toSingle(slope * (l3 / halfSpan));
    const auto raised = [h](float height) { return toSingle(static_cast<double>(h) + height); };

    const float x1 = l1;
    const float x2 = toSingle(halfSpan + l1);
    const float x3 = toSingle(static_cast<double>(l2) + l1);
    const float x4 = toSingle(static_cast<double>(l2) + l1 + l3);
    const float p0 = h;
    const float p1 = raised(y1);
    const float p2 = raised(toSingle(static_cast<double>(slope) + y1));
    const float p4 = raised(toSingle(static_cast<double>(y1) - y3));

    // With n1 = 2, n2 = 4 and n3 = 1: half is 2, ridge is 5 and rightSupport is 7. The segments
    // start at nodes 1, 3, 5 and 7, and the last cantilever ends at node 8 = N + 1. A cantilever
    // with no panels is skipped.
    const int half = n2 / 2;
    const int ridge = n1 + half + 1;
    const int rightSupport = ridge + half;
    if (n1 > 0) {
        DivideSegment(0.0f, p0, x1, p1, n1, 1, model.x, model.y);
    }
    DivideSegment(x1, p1, x2, p2, half, n1 + 1, model.x, model.y);
    DivideSegment(x2, p2, x3, p1, half, ridge, model.x, model.y);
    if (n3 > 0) {
        DivideSegment(x3, p1, x4, p4, n3, rightSupport, model.x, model.y);
    }
}

void raiseUpperChord(GeneratedModel& model, int n, float depth) {
    // Lower node i goes to n + 1 + i, so node 1 becomes n + 2 and node n + 1 becomes 2n + 2.
    for (int i = 1; i <= n + 1; ++i) {
        const auto lower = static_cast<std::size_t>(i);
        const auto upper = static_cast<std::size_t>(n + 1 + i);
        model.x[upper] = model.x[lower];
        model.y[upper] = toSingle(static_cast<double>(model.y[lower]) + depth);
    }
}

int ridgePanel(int n1, int n2) {
    // n1 = 1 and n2 = 2 give 2. An odd n2 such as n1 = 0, n2 = 5 gives 2.5, which nearbyint rounds
    // to 2 in the default rounding mode.
    return static_cast<int>(std::nearbyint(n1 + n2 / 2.0));
}

// With n = 4 and k = 2, the members are (2,6), (3,7), (3,9) and (4,10). Both loops use i = k, so
// lower node 3 gets two diagonals, to the upper nodes above 2 and above 4.
void addRidgeDiagonals(GeneratedModel& model, int n, int k) {
    for (int i = 1; i <= k; ++i) {
        model.addMember(i + 1, n + 1 + i, 4);
    }
    for (int i = k; i <= n - 1; ++i) {
        model.addMember(i + 1, n + 3 + i, 4);
    }
}

Generation buildHoweRoof(const GeneratorFields& fields, bool includeColumns) {
    FieldReader reader(fields);
    // The ridge lies between two equal halves of the middle span.
    const TrussInput input = readTrussInput(reader, includeColumns, true);
    // A refused input returns before any node is built.
    if (!reader.ok()) {
        return {reader.check(), std::nullopt};
    }
    const int n = input.n();
    GeneratedModel model(2 * n + 2);
    divideGableLine(model, input.l1, input.l2, input.l3, input.slope, input.h, input.n1, input.n2,
                    input.n3);
    raiseUpperChord(model, n, input.depth);
    addChordsAndVerticals(model, n);
    addRidgeDiagonals(model, n, ridgePanel(input.n1, input.n2));
    // The supports are the lower nodes at the two ends of the middle span.
    GeneratorCheck check = finishTruss(model, input, input.n1 + 1, input.n1 + input.n2 + 1);
    if (!check) {
        return {check, std::nullopt};
    }
    return {check, std::move(model)};
}

GeneratorCheck GenerateHoweRoof(Document& document, bool includeColumns) {
    return applyGeneration(document, buildHoweRoof(document.howeRoof, includeColumns));
}

GeneratorCheck applyHoweRoof(Document& document, GeneratedLoads loads) {
    return applyTrussWindow(document, document.howeRoof, "Howe Truss", buildHoweRoof, loads);
}

GeneratorCheck applyHoweRoof(Document& document) {
    return applyHoweRoof(document, GeneratedLoads::Combined);
}

// Only NumberOverflow is caught; any other exception propagates.
void roundFieldUpToEven(std::string& text) {
    try {
        text = std::to_string(RoundUpToEven(wholeValue(text)));
    } catch (const NumberOverflow&) {
        // A number beyond 16 bits stays as typed; the generator refuses it.
    }
}

} // namespace kav
