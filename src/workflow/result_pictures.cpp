#include "workflow/result_pictures.h"

#include "design/design_selection.h"
#include "fea/deck_writer.h"
#include "graphics/model_drawing.h"
#include "model/numbers.h"
#include "model/typed_readers.h"
#include "report/calculation_sheet.h"
#include "report/governing_combinations.h"
#include "workflow/buckling_analysis.h"
#include "workflow/main_workflow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace kav {

namespace {

constexpr std::array<std::pair<ResultPicture, std::string_view>, 5> pictureNames = {{
    {ResultPicture::Deformed, "deformed"},
    {ResultPicture::Axial, "axial"},
    {ResultPicture::Moment, "moment"},
    {ResultPicture::Utilisation, "utilisation"},
    {ResultPicture::BucklingMode, "buckling"},
}};

/// The mode of the lowest buckling load factor of the design, as node displacements.
Drawing bucklingPicture(const Document& document, const DesignState& state) {
    const BucklingCheck* lowest = state.chosenSectionAnalysis
                                      ? lowestBuckling(state.chosenSectionAnalysis->buckling)
                                      : nullptr;
    if (lowest == nullptr) {
        return DrawBucklingMode(document, {},
                                "the complete checks' analysis with the chosen sections makes it");
    }
    NodeDisplacements mode;
    for (const auto& [node, moved] : lowest->mode) {
        NodeDisplacement& displacement = mode[node];
        displacement.x = moved[0];
        displacement.y = moved[1];
        displacement.rotationZ = moved[2];
    }
    std::string text =
        "load factor " + formatSingleMask(static_cast<float>(lowest->loadFactor), "0.00");
    if (!lowest->loads.empty()) {
        text += " under \"" + lowest->loads + "\"";
    }
    return DrawBucklingMode(document, mode, text);
}

/// What the chosen section carries over what it can carry; for a member no candidate passes
/// ("O/S"), what the best of them would (above 1); none without a section or ratio.
std::optional<double> utilisationOf(const Document& document, const DesignState& state,
                                    int member) {
    const CalculationSheet sheet = calculationSheet(document, state, member);
    const bool overStressed = sheet.chosenSection == overStressMark;
    std::optional<double> found;
    for (const CandidateCalculation& candidate : sheet.candidates) {
        const std::optional<float> utilisation = candidate.verdict.utilisation();
        if (!utilisation || std::isinf(*utilisation) || !(candidate.chosen || overStressed)) {
            continue;
        }
        found = found ? std::min(*found, static_cast<double>(*utilisation))
                      : static_cast<double>(*utilisation);
    }
    return found;
}

} // namespace

std::string_view resultPictureName(ResultPicture picture) {
    for (const auto& [each, name] : pictureNames) {
        if (each == picture) {
            return name;
        }
    }
    return {};
}

std::optional<ResultPicture> resultPictureNamed(std::string_view name) {
    for (const auto& [picture, each] : pictureNames) {
        if (each == name) {
            return picture;
        }
    }
    return std::nullopt;
}

namespace {

std::optional<double> finite(double value) {
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

/// The moment about the axis a kind is checked for at the first end, midspan, second end.
std::array<double, 3> momentsOf(const MemberEndForces& forces, StructureKind kind) {
    if (kind == StructureKind::Floor) {
        return {forces.first.momentY, forces.midspanMomentY, forces.second.momentY};
    }
    return {forces.first.momentZ, forces.midspanMomentZ, forces.second.momentZ};
}

} // namespace

MemberResults memberResults(const Document& document, const DesignState& state,
                            const AnalysisResults& forcesToShow) {
    MemberResults results;
    if (designStanding(document, state) != DesignStanding::Current) {
        return results;
    }
    const StructureKind kind = analysedKind(document.structureKind);
    const std::unordered_map<int, int> sides = memberThirdAxisSides(document);
    for (const MemberEndForces& forces : forcesToShow.members) {
        if (forces.member < 0 || results.contains(forces.member)) {
            continue;
        }
        MemberResult& result = results[forces.member];
        result.axialForce = finite(forces.first.axial);
        // A truss carries no bending.
        const std::array<double, 3> moments = momentsOf(forces, kind);
        if (kind != StructureKind::Truss &&
            std::all_of(moments.begin(), moments.end(),
                        [](double m) { return std::isfinite(m); })) {
            // End forces act on the member: the first end's moment turns round to be read
            // along the member as midspan and the second end are. The side of the member's
            // local axes turns every member's moments to one sense in the X-Y plane.
            auto side = sides.find(forces.member);
            const double sense = side == sides.end() ? 1.0 : side->second;
            result.moment =
                std::array<double, 3>{-sense * moments[0], sense * moments[1], sense * moments[2]};
        }
        result.utilisation = utilisationOf(document, state, forces.member);
    }
    return results;
}

bool hasDesignResults(const Document& document, const DesignState& state) {
    return designStanding(document, state) == DesignStanding::Current &&
           !document.analysis.members.empty();
}

void showResultPicture(Document& document, std::optional<ResultPicture> picture) {
    if (!picture) {
        drawModel(document);
        return;
    }
    document.picture = {PictureRequest::View::Result, 0, *picture};
    document.shown(DocumentPart::Picture);
}

Drawing drawResultPicture(const Document& document, const DesignState& state, ResultPicture picture,
                          const ResultSource& source) {
    if (!hasDesignResults(document, state)) {
        return DrawModel(document); // results of another model are never drawn on this one
    }
    const AnalysisResults shown = resultsOf(document, state, source);
    switch (picture) {
    case ResultPicture::Deformed:
        return DrawDeformedShape(document, shown.displacements,
                                 state.chosenSectionAnalysis &&
                                         state.chosenSectionAnalysis->failure.empty()
                                     ? AnalysedSections::Chosen
                                     : AnalysedSections::Nominal);
    case ResultPicture::Axial:
        return DrawAxialForces(document, memberResults(document, state, shown));
    case ResultPicture::Moment:
        return DrawMomentDiagram(document, memberResults(document, state, shown));
    case ResultPicture::Utilisation:
        return DrawUtilisation(document, memberResults(document, state, shown));
    case ResultPicture::BucklingMode:
        return bucklingPicture(document, state);
    }
    return {};
}

namespace {

double largestMove(const NodeDisplacements& displacements) {
    double largest = 0.0;
    for (const auto& [node, move] : displacements) {
        largest = std::max(largest, std::hypot(move.x, move.y, move.z));
    }
    return largest;
}

/// Each member's forces under the combination that governs its chosen section (the first
/// combination's when none does); the displacements of the combination moving a node farthest.
AnalysisResults envelopeResults(const Document& document, const DesignState& state) {
    const std::vector<AnalysisResults>& combinations = state.combinationResults;
    AnalysisResults envelope;
    envelope.revision = document.analysis.revision;
    double farthest = -1.0;
    for (const AnalysisResults& results : combinations) {
        if (double move = largestMove(results.displacements); move > farthest) {
            farthest = move;
            envelope.displacements = results.displacements;
        }
    }
    for (const MemberEndForces& first : combinations.front().members) {
        const std::string chosen = chosenSectionOf(document.memberSectionTable, first.member);
        const std::string name = governingCombination(state, first.member, chosen);
        const MemberEndForces* forces = &first;
        for (std::size_t index = 0; index < combinations.size(); ++index) {
            if (state.combinations[index].name == name) {
                if (const MemberEndForces* found = combinations[index].find(first.member)) {
                    forces = found;
                }
            }
        }
        envelope.members.push_back(*forces);
    }
    return envelope;
}

} // namespace

AnalysisResults resultsOf(const Document& document, const DesignState& state,
                          const ResultSource& source) {
    const auto index = static_cast<std::size_t>(source.combination);
    if (state.combinationResults.empty() || source.kind == ResultSource::Kind::Analysis ||
        (source.kind == ResultSource::Kind::Combination &&
         index >= state.combinationResults.size())) {
        return document.analysis;
    }
    if (source.kind == ResultSource::Kind::Combination) {
        return state.combinationResults[index];
    }
    return envelopeResults(document, state);
}

std::optional<ResultSource> combinationSource(const DesignState& state, std::string_view name) {
    for (std::size_t index = 0; index < state.combinations.size(); ++index) {
        if (state.combinations[index].name == name) {
            return ResultSource{ResultSource::Kind::Combination, static_cast<int>(index)};
        }
    }
    return std::nullopt;
}

} // namespace kav
