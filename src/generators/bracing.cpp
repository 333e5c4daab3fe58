/*
 * Captures the analysed main truss into document.mainTrussCapture, derives the "Lateral Force" and
 * "Bracing Depth" labels from the captured member that "Bracing to Member" names, and builds the
 * bracing truss on "Apply". A capture must come before bracingToMemberChanged, which reads only
 * the capture. openBracingWindow captures while the mark is still 0, and updateMainTruss captures
 * again and recomputes the labels. applyBracing checks its four fields and the member against the
 * capture, then hands buildBracing's model to applyGeneration, which writes it only when it
 * passed.
 */
#include "generators/bracing.h"

#include "design/prepare_design.h"
#include "generators/main_truss.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/table_operations.h"
#include "model/typed_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace kav {

namespace {

// Bound on the magnitude of "Lateral Force", which buildBracing writes as the FX of two point
// loads.
constexpr int largestLateralForce = 32767; // kg, a 16-bit load cell

// A bracing field reached by member pointer, with the control number and caption that a refusal
// names.
struct LabelField {
    const std::string BracingWindowFields::*text;
    int controlNumber;
    const char* caption;
};

// Order matters: applyBracing reports the first field that fails, and it checks all four for one
// number before it checks any for a positive value.
constexpr std::array<LabelField, 4> applyFields{{
    {&BracingWindowFields::bracingToMember, 1, "Bracing to Member"},
    {&BracingWindowFields::lateralForce, 9, "Lateral Force"},
    {&BracingWindowFields::length, 1, "Length"},
    {&BracingWindowFields::bracingDepth, 2, "Bracing Depth"},
}};

/// "Length" and "Main Trusss :" from the main truss when it is found; otherwise both stay as
/// they are and "Length" is the user's to type.
void showMainTruss(Document& document) {
    BracingWindowFields& bracing = document.bracing;
    const std::optional<MainTruss> truss = findMainTruss(document);
    // Set on every call, so a truss found later takes "Length" back from the user.
    bracing.lengthTyped = !truss;
    if (truss) {
        bracing.length = formatSingleMask(truss->bay, "0.00");
        bracing.mainTruss = truss->name;
    }
}

} // namespace

void CaptureMainTruss(Document& document) {
    MainTrussCapture& capture = document.mainTrussCapture;
    int visited = 0;
    // Forces of another model would brace this one wrongly: only the current analysis counts.
    const std::span<const MemberEndForces> members = document.analysisCurrent()
                                                         ? std::span(document.analysis.members)
                                                         : std::span<const MemberEndForces>();
    // Entries of members not met in this pass keep what an earlier capture stored.
    for (const MemberEndForces& forces : members) {
        // Counts every row read, including those whose member is skipped below.
        ++visited;
        const int member = forces.member;
        // Members outside 0 to lastMember are counted in visited but store nothing.
        if (member < 0 || member > MainTrussCapture::lastMember) {
            continue;
        }
        const auto index = static_cast<std::size_t>(member);
        capture.lengths[index] = MemberLength(document.nodeTable, document.memberTable, member);
        capture.forces[index] = std::fabs(toSingle(forces.first.axial));
    }
    // At least 1 even with no current analysis, so openBracingWindow captures only once; capped to
    // fit the int16 field. Example: 10 rows read gives mark 11.
    capture.mark = static_cast<std::int16_t>(std::min(visited + 1, 32767));
}

void openBracingWindow(Document& document) {
    if (document.mainTrussCapture.mark == 0) {
        CaptureMainTruss(document);
        showMainTruss(document);
    }
    // bracingToMemberChanged runs only when ClearIfNotNumber altered the text, so a numeric choice
    // keeps its labels as they are.
    const std::string before = document.bracing.bracingToMember;
    ClearIfNotNumber(document.bracing.bracingToMember);
    if (document.bracing.bracingToMember != before) {
        bracingToMemberChanged(document);
    }
}

void bracingToMemberChanged(Document& document) {
    BracingWindowFields& bracing = document.bracing;
    const MainTrussCapture& capture = document.mainTrussCapture;
    const int member = integerPart(textValue(bracing.bracingToMember));
    // No captured values back the member, so both labels are emptied.
    if (member <= 0 || member > capture.mark || member > MainTrussCapture::lastMember) {
        bracing.lateralForce.clear();
        bracing.bracingDepth.clear();
        return;
    }
    const auto index = static_cast<std::size_t>(member);
    // Example: a captured force of 1234.5 gives 246.9 and the label "246".
    bracing.lateralForce = std::to_string(integerPart(capture.forces[index] * 0.2));
    bracing.bracingDepth = formatSingleMask(capture.lengths[index], "0.00");
}

void updateMainTruss(Document& document) {
    CaptureMainTruss(document);
    showMainTruss(document);
    // Emptied and then recomputed, so the labels follow the new capture rather than the old one.
    document.bracing.bracingToMember.clear();
    bracingToMemberChanged(document);
}

void fillBracingSample(Document& document) {
    document.bracing.length = "5";
    document.bracing.bracingDepth = ".5";
}

Generation buildBracing(const BracingWindowFields& fields) {
    const float h = singleValue(fields.length);
    const float l = singleValue(fields.bracingDepth);
    // Whole kilograms: the fraction of the typed force is dropped before the checks and before the
    // load is written.
    const double force = std::trunc(textValue(fields.lateralForce));
    // The negated comparison also refuses NaN.
    if (!(h > 0.0f) || !std::isfinite(h)) {
        return {GeneratorCheck::fail(1, "Length", "must be a number above 0"), std::nullopt};
    }
    if (!(l > 0.0f) || !std::isfinite(l)) {
        return {GeneratorCheck::fail(2, "Bracing Depth", "must be a number above 0"), std::nullopt};
    }
    // Panel width, between l / 2 and l. Example: h = 5 and l = 0.5 give max(0.5, 0.25) = 0.5, so t
    // = 0.5.
    const float t = std::min(l, std::max(toSingle(h / 10.0), toSingle(l / 2.0)));
    // Example continued: trunc(5 x 0.8 / 0.5) = 8 panels.
    const double panels = std::trunc(static_cast<double>(h) * 0.8 / t);
    if (panels < 1.0) {
        return {GeneratorCheck::fail(1, "Length", "too short for one bracing panel"), std::nullopt};
    }
    if (panels > maximumTrussPanels) {
        return {GeneratorCheck::fail(1, "Length",
                                     "gives more than " + std::to_string(maximumTrussPanels) +
                                         " bracing panels"),
                std::nullopt};
    }
    // Written as a negated comparison so that NaN is refused too.
    if (!(std::fabs(force) <= largestLateralForce)) {
        return {GeneratorCheck::fail(9, "Lateral Force", "must be at most 32767 kg"), std::nullopt};
    }
    const int v = static_cast<int>(panels);
    const int f = static_cast<int>(force);
    // Height of the inner nodes; in the example, l = t puts them at 0, on the support line.
    const float inner = toSingle(static_cast<double>(l) - t);

    // Example: v = 8 gives 19 nodes; node 1 stays at (0, 0) from the constructor.
    GeneratedModel model(2 * v + 3);
    if (v >= 2) {
        // The v inner nodes 2 to v + 1 run from half a panel in to half a panel short of h.
        // Example: h = 5 and v = 8 give 0.3125 to 4.6875 in steps of 0.625.
        const double halfPanel = static_cast<double>(h) / v / 2;
        DivideSegment(toSingle(halfPanel), inner, toSingle(h - halfPanel), inner, v - 1, 2, model.x,
                      model.y);
    } else {
        // One panel: its single inner node lies in the middle.
        model.x[2] = toSingle(h / 2.0);
        model.y[2] = inner;
    }
    // Node v + 2, the right support, at (h, 0).
    model.x[static_cast<std::size_t>(v) + 2] = h;
    // Upper chord: v + 1 nodes, v + 3 to 2v + 3, from (0, l) to (h, l).
    DivideSegment(0.0f, l, h, l, v, v + 3, model.x, model.y);

    // Group 1: a chain of v + 1 members from node 1 through the inner nodes to node v + 2.
    for (int i = 1; i <= v + 1; ++i) {
        model.addMember(i, i + 1, 1);
    }
    for (int j = 1; j <= v; ++j) {
        model.addMember(v + 2 + j, v + 3 + j, 2);
    }
    for (int k = 1; k <= v; ++k) {
        // Group 3: each inner node k + 1 is joined to the two upper nodes over its panel, v + 2 +
        // k and v + 3 + k.
        model.addMember(k + 1, v + 2 + k, 3);
        model.addMember(k + 1, v + 3 + k, 3);
    }
    // Node 1 is held vertically only and node v + 2 both ways, with no moment held at either.
    model.supports = {{1, 0, 1, 0}, {v + 2, 1, 1, 0}};
    // Equal and opposite horizontal loads on the second upper node and the second last one; v = 8
    // puts them on nodes 12 and 18.
    model.pointLoads = {{v + 4, f, 0}, {2 * v + 2, -f, 0}};
    return {GeneratorCheck::pass(), std::move(model)};
}

GeneratorCheck GenerateBracing(Document& document) {
    return applyGeneration(document, buildBracing(document.bracing));
}

GeneratorCheck applyBracing(Document& document) {
    // The caption is a generator's of this run: an opened project has none to show.
    if (!document.designLoadCaption.empty()) {
        document.designLoadCaptionVisible = true;
        document.shown(DocumentPart::View);
    }
    // First pass: each field must read as one number, and notOneNumber's message names the typo.
    for (const LabelField& field : applyFields) {
        if (std::optional<std::string> typo = notOneNumber(document.bracing.*field.text)) {
            return GeneratorCheck::fail(field.controlNumber, field.caption, std::move(*typo));
        }
    }
    // A member beyond those captured shows no values to brace it with (the labels are empty).
    const int member = integerPart(textValue(document.bracing.bracingToMember));
    const int captured =
        std::min<int>(document.mainTrussCapture.mark, MainTrussCapture::lastMember);
    // Checked only once a capture exists. Example: mark 11 refuses member 12.
    if (document.mainTrussCapture.mark > 0 && member > captured) {
        return GeneratorCheck::fail(1, "Bracing to Member",
                                    "the analysed main truss has no member " +
                                        std::to_string(member));
    }
    for (const LabelField& field : applyFields) {
        // Second pass: positive values, in the same order; NaN fails the negated comparison.
        if (!(textValue(document.bracing.*field.text) > 0.0)) {
            return GeneratorCheck::fail(field.controlNumber, field.caption, "must be above 0");
        }
    }
    return GenerateBracing(document);
}

} // namespace kav
