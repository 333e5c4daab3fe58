/*
 * Builds an arch truss whose lower chord points lie on a circle through the span's ends at the
 * given rise. The fields are read and checked, the radius found, and points placed along the left
 * cantilever, the span and the right cantilever, then shifted so the left end is at x = 0 and the
 * lower end at the column height. Chords, verticals and ridge diagonals are added and finishTruss
 * completes the model. The entry points apply it directly or through the arch window with loads.
 */
#include "generators/arch_truss.h"

#include "model/numbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kav {

namespace {

constexpr double radiansPerDegree = 0.017453292;

/// Fails when the fields give no arch: a half span of 0 in single precision, a negative rise.
void checkArch(FieldReader& reader, const TrussInput& input) {
    if (!(toSingle(input.l2 / 2.0) > 0.0f)) {
        reader.fail(2, "must be above 0");
    } else if (input.slope < 0.0f) {
        reader.fail(7, "must not be negative");
    }
}

} // namespace

float arcRadius(float span, float f) {
    const double c = toSingle(span / 2.0);
    const double angle = (90.0 - 2.0 * std::atan(f / c) / radiansPerDegree) * radiansPerDegree;
    return toSingle(f + c * std::tan(angle));
}

void ArcPoints(float span, float f, float xa, float xb, int n, int start, std::span<float> x,
               std::span<float> y) {
    // Indices start to start + n are written, so start + n must be below both sizes.
    if (n < 1 || start < 0 ||
        static_cast<std::size_t>(start) + static_cast<std::size_t>(n) >=
            std::min(x.size(), y.size())) {
        throw std::invalid_argument("ArcPoints: no room for the points or n below 1");
    }
    const double radius = arcRadius(span, f);
    const float dx = toSingle((static_cast<double>(xb) - xa) / n);
    float current = xa;
    for (int i = 0; i <= n; ++i) {
        if (i > 0) {
            // Each x adds dx to the previous one in single precision, so the last may miss xb by
            // accumulated rounding.
            current = toSingle(static_cast<double>(current) + dx);
        }
        const auto index = static_cast<std::size_t>(start + i);
        const double across = current;
        x[index] = current;
        // Height above the circle's centre; the max with 0 keeps a point just outside the radius
        // from a negative root.
        y[index] = toSingle(std::sqrt(std::max(0.0, radius * radius - across * across)));
    }
}

Generation buildArchTruss(const GeneratorFields& fields, bool includeColumns) {
    FieldReader reader(fields);
    const TrussInput input = readTrussInput(reader, includeColumns, false);
    // checkArch runs only after a clean read, so the first error found is the one reported.
    if (reader.ok()) {
        checkArch(reader, input);
    }
    if (!reader.ok()) {
        return {reader.check(), std::nullopt};
    }
    const int n = input.n();
    const int n1 = input.n1;
    const int n2 = input.n2;
    const int n3 = input.n3;
    const float radius = arcRadius(input.l2, input.slope);
    const float halfSpan = toSingle(input.l2 / 2.0);
    const float leftEnd = toSingle(-static_cast<double>(input.l1) - input.l2 / 2.0);
    const float rightEnd = toSingle(input.l2 / 2.0 + input.l3);
    if (!std::isfinite(radius)) {
        return {GeneratorCheck::fail(7, "Slope", "gives no circle within single precision"),
                std::nullopt};
    }
    // A cantilever end farther out than R has no point on the circle; checked only when that
    // cantilever has panels.
    if (n1 > 0 && -leftEnd > radius) {
        return {GeneratorCheck::fail(1, "L1", "reaches beyond the arch's circle"), std::nullopt};
    }
    if (n3 > 0 && rightEnd > radius) {
        return {GeneratorCheck::fail(3, "L3", "reaches beyond the arch's circle"), std::nullopt};
    }

    GeneratedModel model(2 * n + 2);
    if (n1 > 0) {
        // Neighbouring calls share a boundary index: the cantilever's last point, n1 + 1, is
        // rewritten by the span's first at exactly -halfSpan.
        ArcPoints(input.l2, input.slope, leftEnd, -halfSpan, n1, 1, model.x, model.y);
    }
    ArcPoints(input.l2, input.slope, -halfSpan, halfSpan, n2, n1 + 1, model.x, model.y);
    if (n3 > 0) {
        ArcPoints(input.l2, input.slope, halfSpan, rightEnd, n3, n1 + n2 + 1, model.x, model.y);
    }

    // Move the left end to x = 0 and the lower chord end that lies lower to height h. The
    // upper chord is raised after the move: near the centre's height of a flat arch (R of
    // 1E8 m for a Slope of 0) a single would lose the depth.
    const double shiftX = input.l1 + input.l2 / 2.0;
    // The lower of nodes 1 and n + 1, so with unequal cantilevers the lower end sits at h and the
    // other above it.
    const double lowest = std::min(model.y[1], model.y[static_cast<std::size_t>(n) + 1]);
    for (std::size_t node = 1; node <= static_cast<std::size_t>(n) + 1; ++node) {
        model.x[node] = toSingle(model.x[node] + shiftX);
        model.y[node] = toSingle(model.y[node] - lowest + input.h);
    }
    raiseUpperChord(model, n, input.depth);

    addChordsAndVerticals(model, n);
    addRidgeDiagonals(model, n, ridgePanel(n1, n2));
    // The span's end nodes, n1 + 1 and n1 + n2 + 1, go to finishTruss.
    GeneratorCheck check = finishTruss(model, input, n1 + 1, n1 + n2 + 1);
    if (!check) {
        return {check, std::nullopt};
    }
    return {check, std::move(model)};
}

GeneratorCheck GenerateArchTruss(Document& document, bool includeColumns) {
    return applyGeneration(document, buildArchTruss(document.arch, includeColumns));
}

GeneratorCheck applyArchTruss(Document& document, GeneratedLoads loads) {
    return applyTrussWindow(document, document.arch, "Arch Truss", buildArchTruss, loads);
}

GeneratorCheck applyArchTruss(Document& document) {
    return applyArchTruss(document, GeneratedLoads::Combined);
}

} // namespace kav
