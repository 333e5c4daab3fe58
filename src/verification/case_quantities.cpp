#include "verification/case_quantities.h"

#include "design/member_checks.h"
#include "fea/deck_writer.h"
#include "graphics/model_geometry.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"
#include "workflow/buckling_analysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace kav::verification {

namespace {

using Kind = Quantity::Kind;

ProgramValue unavailable(std::string why) {
    return {std::nullopt, {}, std::move(why)};
}

ProgramValue numberValue(double value) {
    std::ostringstream text;
    text.precision(6);
    text << value;
    return {value, text.str(), {}};
}

std::string memberText(int member) {
    return "member " + std::to_string(member);
}

/// The results the quantity is read from: the listing's, a load case's or a combination's.
const AnalysisResults* scopedResults(const Quantity& quantity, const RoadResults& results,
                                     std::string& why) {
    switch (quantity.scope) {
    case Quantity::Scope::Analysis:
        return &results.document->analysis;
    case Quantity::Scope::LoadCase: {
        const auto& cases = results.document->loadCases.cases;
        for (std::size_t k = 0; k < cases.size(); ++k) {
            if (cases[k].name == quantity.scopeName) {
                if (k < results.state->caseResults.size()) {
                    return &results.state->caseResults[k];
                }
                why = "the design kept no results of load case \"" + quantity.scopeName + "\"";
                return nullptr;
            }
        }
        why = "the project has no load case \"" + quantity.scopeName + "\"";
        return nullptr;
    }
    case Quantity::Scope::Combination: {
        const auto& combinations = results.state->combinations;
        for (std::size_t k = 0; k < combinations.size(); ++k) {
            if (combinations[k].name == quantity.scopeName &&
                k < results.state->combinationResults.size()) {
                return &results.state->combinationResults[k];
            }
        }
        why = "the design has no combination \"" + quantity.scopeName + "\"";
        return nullptr;
    }
    }
    return nullptr;
}

/// Point loads (FX, FY in kg) of a point load table at a node.
std::array<double, 2> pointLoadAt(const GridTable& table, int node, double factor) {
    std::array<double, 2> load{};
    for (int row = 1; row < table.rows() && table.cols() > 3; ++row) {
        if (numberInCell(table, row, 1) == node) {
            load[0] += factor * textValue(table.textMatrix(row, 2));
            load[1] += factor * textValue(table.textMatrix(row, 3));
        }
    }
    return load;
}

/// The point loads acting at the node in the loads the quantity names. A floor's loads are
/// the members' uniform loads, already in its end forces.
std::array<double, 2> appliedLoad(const Quantity& quantity, const Document& document, int node) {
    if (analysedKind(document.structureKind) == StructureKind::Floor) {
        return {};
    }
    const auto& cases = document.loadCases.cases;
    const auto caseTable = [&cases](const std::string& name) -> const GridTable* {
        for (const LoadCase& loadCase : cases) {
            if (loadCase.name == name) {
                return &loadCase.pointLoadTable;
            }
        }
        return nullptr;
    };
    if (quantity.scope == Quantity::Scope::Analysis) {
        return pointLoadAt(document.pointLoadTable, node, 1.0);
    }
    if (quantity.scope == Quantity::Scope::LoadCase) {
        const GridTable* table = caseTable(quantity.scopeName);
        return table ? pointLoadAt(*table, node, 1.0) : std::array<double, 2>{};
    }
    std::array<double, 2> total{};
    for (const LoadCombination& combination : document.loadCases.combinations) {
        if (combination.name != quantity.scopeName) {
            continue;
        }
        for (const CaseFactor& factor : combination.factors) {
            if (const GridTable* table = caseTable(factor.caseName)) {
                const std::array<double, 2> load = pointLoadAt(*table, node, factor.factor);
                total[0] += load[0];
                total[1] += load[1];
            }
        }
    }
    return total;
}

/*
 * Reaction at a supported node from the end forces of the members meeting there:
 *   R = sum over member ends at the node of (N e1 + V2 e2 + V3 e3) - P,
 * the end forces (axial N, shears V2, V3, kg) in the member's local axes, e1 along the member,
 * e3 = (0, 0, side) towards the side of global Z the deck gives it, e2 = e3 x e1; P the point
 * load at the node. The model lies in the X-Y plane. Double precision.
 */
ProgramValue reaction(const Quantity& quantity, const RoadResults& results,
                      const AnalysisResults& analysis) {
    const Document& document = *results.document;
    const NodePositions positions(document.nodeTable);
    const std::unordered_map<int, int> sides = memberThirdAxisSides(document);
    std::array<double, 3> total{};
    bool meets = false;
    for (const MemberEndForces& forces : analysis.members) {
        const bool atFirst = forces.firstNode == quantity.subject;
        if (!atFirst && forces.secondNode != quantity.subject) {
            continue;
        }
        const std::optional<ViewPoint> from = positions.find(forces.firstNode);
        const std::optional<ViewPoint> to = positions.find(forces.secondNode);
        if (!from || !to) {
            continue;
        }
        const double dx = to->x - from->x;
        const double dy = to->y - from->y;
        const double length = std::hypot(dx, dy);
        if (length == 0.0) {
            continue;
        }
        const auto found = sides.find(forces.member);
        const double side = found == sides.end() ? 1.0 : found->second;
        const std::array<double, 3> e1{dx / length, dy / length, 0.0};
        const std::array<double, 3> e2{-side * e1[1], side * e1[0], 0.0};
        const std::array<double, 3> e3{0.0, 0.0, side};
        const EndForces& end = atFirst ? forces.first : forces.second;
        for (std::size_t axis = 0; axis < 3; ++axis) {
            total[axis] += end.axial * e1[axis] + end.shearY * e2[axis] + end.shearZ * e3[axis];
        }
        meets = true;
    }
    if (!meets) {
        return unavailable("no member of the listing meets node " +
                           std::to_string(quantity.subject));
    }
    const std::array<double, 2> load = appliedLoad(quantity, document, quantity.subject);
    total[0] -= load[0];
    total[1] -= load[1];
    return numberValue(total[static_cast<std::size_t>(quantity.axis)]);
}

ProgramValue nodeValue(const Quantity& quantity, const AnalysisResults& analysis) {
    const auto found = analysis.displacements.find(quantity.subject);
    if (found == analysis.displacements.end()) {
        return unavailable("node " + std::to_string(quantity.subject) + " is not in the listing");
    }
    const NodeDisplacement& moved = found->second;
    const bool rotation = quantity.kind == Kind::Rotation;
    switch (quantity.axis) {
    case Quantity::Axis::X:
        return numberValue(rotation ? moved.rotationX : moved.x);
    case Quantity::Axis::Y:
        return numberValue(rotation ? moved.rotationY : moved.y);
    case Quantity::Axis::Z:
        return numberValue(rotation ? moved.rotationZ : moved.z);
    }
    return unavailable("no axis");
}

/// Axial force, shear and moment as the listing prints them; the shear and moment in the plane
/// the kind bends in (a floor about its local 2-axis, a truss or frame about the 3-axis).
ProgramValue memberForce(const Quantity& quantity, const Document& document,
                         const AnalysisResults& analysis) {
    const MemberEndForces* forces = analysis.find(quantity.subject);
    if (forces == nullptr) {
        return unavailable(memberText(quantity.subject) + " is not in the listing");
    }
    const bool floor = analysedKind(document.structureKind) == StructureKind::Floor;
    if (quantity.kind == Kind::Axial) {
        return numberValue(-forces->first.axial); // the listing prints compression positive
    }
    if (quantity.kind == Kind::MidspanMoment) {
        return numberValue(floor ? forces->midspanMomentY : forces->midspanMomentZ);
    }
    const bool first = forces->firstNode == quantity.endNode;
    if (!first && forces->secondNode != quantity.endNode) {
        return unavailable(memberText(quantity.subject) + " has no end at node " +
                           std::to_string(quantity.endNode));
    }
    const EndForces& end = first ? forces->first : forces->second;
    if (quantity.kind == Kind::Shear) {
        return numberValue(floor ? end.shearZ : end.shearY);
    }
    return numberValue(floor ? end.momentY : end.momentZ);
}

ProgramValue beamLoad(const Quantity& quantity, const Document& document) {
    const GridTable& table = document.uniformLoadTable;
    double load = 0.0;
    for (int row = 1; row < table.rows() && table.cols() > 2; ++row) {
        if (numberInCell(table, row, 1) == quantity.subject) {
            load = textValue(table.textMatrix(row, 2)); // the last row of a member counts
        }
    }
    return numberValue(load);
}

std::optional<std::string> chosenSection(const Document& document, int member) {
    const GridTable& table = document.memberSectionTable;
    const std::optional<int> row = firstRowOf(table, columns::memberSection::member, member);
    if (!row || table.textMatrix(*row, columns::memberSection::section).empty()) {
        return std::nullopt;
    }
    return table.textMatrix(*row, columns::memberSection::section);
}

/// The verdict of the member's chosen section, or why there is none.
const CandidateVerdict* chosenVerdict(const RoadResults& results, int member, std::string& why) {
    const std::optional<std::string> section = chosenSection(*results.document, member);
    const MemberCheck* check = results.state->checkOf(member);
    if (!section || check == nullptr) {
        why = memberText(member) + " has no design";
        return nullptr;
    }
    const GridTable& candidates = results.document->chosenSectionTable;
    for (int row = 1; row < candidates.rows(); ++row) {
        const std::size_t index = static_cast<std::size_t>(row - 1);
        if (candidates.textMatrix(row, 0) == *section && index < check->verdicts.size()) {
            return &check->verdicts[index];
        }
    }
    why = memberText(member) + " reads \"" + *section + "\", which is no candidate";
    return nullptr;
}

/// The allowable stress (kg/cm^2) the chosen section's check worked with, taken back from its
/// ratio (allowable x property / demand): the property is Ag for an axial force, Sx for a
/// moment (kg-m, so x 100). So it carries what the check applied, a combination's stress
/// factor included.
ProgramValue allowableStress(const Quantity& quantity, const RoadResults& results) {
    using Criterion = CandidateVerdict::Criterion;
    struct Reading {
        Criterion criterion;
        int propertyColumn;
        double demandToKgCm;
        const char* checked;
    };
    const Reading reading = [&quantity]() -> Reading {
        switch (quantity.stress) {
        case Quantity::Stress::Tension:
            return {Criterion::Tension, 1, 1.0, "in tension"};
        case Quantity::Stress::Bending:
            return {Criterion::Bending, 4, 100.0, "in bending"};
        case Quantity::Stress::Compression:
            break;
        }
        return {Criterion::Compression, 1, 1.0, "in compression"};
    }();
    std::string why;
    const CandidateVerdict* verdict = chosenVerdict(results, quantity.subject, why);
    if (verdict == nullptr) {
        return unavailable(why);
    }
    if (const std::shared_ptr<const MemberWorking>& working = verdict->working) {
        // A complete check keeps its allowable stresses: read them back, times k.
        const bool bending = quantity.stress == Quantity::Stress::Bending;
        const bool compression = quantity.stress == Quantity::Stress::Compression;
        const bool matches = bending ? working->bends
                                     : working->kind != MemberCheckKind::SlendernessLimit &&
                                           (working->axial > 0.0f) == compression;
        if (!matches) {
            return unavailable(memberText(quantity.subject) + " is not checked " + reading.checked);
        }
        const bool net = working->equation == "D1 net";
        const float allowable = bending ? working->allowableBendingStress
                                : net   ? working->allowableNetStress
                                        : working->allowableAxialStress;
        return numberValue(working->stressFactor * static_cast<double>(allowable));
    }
    if (verdict->criterion != reading.criterion || !verdict->ratio) {
        return unavailable(memberText(quantity.subject) + " is not checked " + reading.checked);
    }
    const GridTable& candidates = results.document->chosenSectionTable;
    const std::optional<std::string> section = chosenSection(*results.document, quantity.subject);
    for (int row = 1; row < candidates.rows(); ++row) {
        if (candidates.textMatrix(row, 0) == *section) {
            const double property = textValue(candidates.textMatrix(row, reading.propertyColumn));
            return numberValue(static_cast<double>(*verdict->ratio) * std::fabs(verdict->demand) *
                               reading.demandToKgCm / property);
        }
    }
    return unavailable(memberText(quantity.subject) + " has no section property");
}

ProgramValue designValue(const Quantity& quantity, const RoadResults& results) {
    std::string why;
    switch (quantity.kind) {
    case Kind::Section: {
        const std::optional<std::string> section =
            chosenSection(*results.document, quantity.subject);
        if (!section) {
            return unavailable(memberText(quantity.subject) + " has no design");
        }
        return {std::nullopt, *section, {}};
    }
    case Kind::Ratio:
    case Kind::Interaction: {
        const CandidateVerdict* verdict = chosenVerdict(results, quantity.subject, why);
        if (verdict == nullptr) {
            return unavailable(why);
        }
        if (quantity.kind == Kind::Interaction &&
            verdict->criterion != CandidateVerdict::Criterion::AxialBending) {
            return unavailable(memberText(quantity.subject) +
                               " is not governed by axial force with bending (--complete-checks)");
        }
        const std::optional<float> utilisation = verdict->utilisation();
        if (!utilisation) {
            return unavailable(memberText(quantity.subject) + " has no ratio");
        }
        return numberValue(*utilisation);
    }
    case Kind::Allowable:
        return allowableStress(quantity, results);
    case Kind::Weight:
        if (results.report == nullptr) {
            return unavailable("the design has no report");
        }
        return numberValue(textValue(summaryTotal(results.report->summaryTable)));
    case Kind::Deflection: {
        const auto& analysis = results.state->chosenSectionAnalysis;
        if (!analysis || analysis->deflections.empty()) {
            return unavailable("no deflection was checked (--complete-checks)");
        }
        double largest = 0.0;
        for (const DeflectionCheck& deflection : analysis->deflections) {
            largest = std::max(largest, std::fabs(deflection.displacement) * 1000.0);
        }
        return numberValue(largest);
    }
    case Kind::Drift: {
        const auto& analysis = results.state->chosenSectionAnalysis;
        if (!analysis || analysis->drifts.empty()) {
            return unavailable("no drift was checked (--complete-checks, a frame with columns)");
        }
        double largest = 0.0;
        for (const DriftCheck& drift : analysis->drifts) {
            largest = std::max(largest, std::fabs(drift.displacement) * 1000.0);
        }
        return numberValue(largest);
    }
    case Kind::Buckling: {
        const auto& analysis = results.state->chosenSectionAnalysis;
        const BucklingCheck* lowest = analysis ? lowestBuckling(analysis->buckling) : nullptr;
        if (lowest == nullptr) {
            return unavailable("no buckling load was found (--complete-checks, a frame in "
                               "compression)");
        }
        return numberValue(lowest->loadFactor);
    }
    default:
        return unavailable("no design quantity");
    }
}

} // namespace

ProgramValue programValue(const Quantity& quantity, const RoadResults& results) {
    std::string why;
    switch (quantity.kind) {
    case Kind::Axial:
    case Kind::Shear:
    case Kind::Moment:
    case Kind::MidspanMoment:
    case Kind::Displacement:
    case Kind::Rotation:
    case Kind::Reaction: {
        const AnalysisResults* analysis = scopedResults(quantity, results, why);
        if (analysis == nullptr) {
            return unavailable(why);
        }
        if (quantity.kind == Kind::Reaction) {
            return reaction(quantity, results, *analysis);
        }
        if (quantity.kind == Kind::Displacement || quantity.kind == Kind::Rotation) {
            return nodeValue(quantity, *analysis);
        }
        return memberForce(quantity, *results.document, *analysis);
    }
    case Kind::BeamLoad:
        return beamLoad(quantity, *results.document);
    case Kind::ColumnLoad: {
        const auto found = results.columnLoads.find(quantity.subject);
        if (found == results.columnLoads.end()) {
            return unavailable(results.columnDesignFailure.empty()
                                   ? "no column C" + std::to_string(quantity.subject)
                                   : results.columnDesignFailure);
        }
        return numberValue(found->second);
    }
    default:
        return designValue(quantity, results);
    }
}

} // namespace kav::verification
