#include "verification/case_quantities.h"

#include "design/member_checks.h"
#include "fea/deck_writer.h"
#include "graphics/model_geometry.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"
#include "workflow/buckling_analysis.h"
#include "workflow/support_reactions.h"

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

/// The point loads acting at the node in the loads the quantity names.
std::array<double, 2> appliedLoad(const Quantity& quantity, const Document& document, int node) {
    if (quantity.scope == Quantity::Scope::Analysis) {
        return pointLoadAtNode(document, {}, node);
    }
    if (quantity.scope == Quantity::Scope::LoadCase) {
        const CaseFactor alone{quantity.scopeName, 1.0};
        return pointLoadAtNode(document, std::span(&alone, 1), node);
    }
    std::array<double, 2> total{};
    for (const LoadCombination& combination : document.loadCases.combinations) {
        if (combination.name != quantity.scopeName || combination.factors.empty()) {
            continue;
        }
        const std::array<double, 2> load = pointLoadAtNode(document, combination.factors, node);
        total[0] += load[0];
        total[1] += load[1];
    }
    return total;
}

/// The reaction at a supported node (supportReaction) of the quantity's results and loads.
ProgramValue reaction(const Quantity& quantity, const RoadResults& results,
                      const AnalysisResults& analysis) {
    const Document& document = *results.document;
    const std::optional<std::array<double, 3>> total = supportReaction(
        document, analysis, quantity.subject, appliedLoad(quantity, document, quantity.subject));
    if (!total) {
        return unavailable("no member of the listing meets node " +
                           std::to_string(quantity.subject));
    }
    return numberValue((*total)[static_cast<std::size_t>(quantity.axis)]);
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
