#include "workflow/result_pictures.h"

#include "design/design_selection.h"
#include "fea/deck_writer.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"
#include "report/calculation_sheet.h"
#include "workflow/main_workflow.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <unordered_map>

namespace kav {

namespace {

constexpr std::array<std::pair<ResultPicture, std::string_view>, 4> pictureNames = {{
    {ResultPicture::Deformed, "deformed"},
    {ResultPicture::Axial, "axial"},
    {ResultPicture::Moment, "moment"},
    {ResultPicture::Utilisation, "utilisation"},
}};

/// What the chosen section carries over what it can carry; for a member no candidate passes
/// ("O/S"), what the best of them would (above 1); none without a section or ratio.
std::optional<double> utilisationOf(const Document& document, const DesignState& state,
                                    int member) {
    const CalculationSheet sheet = calculationSheet(document, state, member);
    const bool overStressed = sheet.chosenSection == overStressMark;
    std::optional<double> found;
    for (const CandidateCalculation& candidate : sheet.candidates) {
        const std::optional<float> ratio = candidate.verdict.ratio;
        if (!ratio || !(*ratio > 0.0f) || !(candidate.chosen || overStressed)) {
            continue;
        }
        const double utilisation = 1.0 / static_cast<double>(*ratio);
        found = found ? std::min(*found, utilisation) : utilisation;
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

/// The value of a force cell; none for a cell without a number or beyond a double.
std::optional<double> forceIn(const GridTable& forces, int row, int col) {
    const std::string& text = forces.textMatrix(row, col);
    const double value = textValue(text);
    return readsAsNumber(text) && std::isfinite(value) ? std::optional<double>(value)
                                                       : std::nullopt;
}

} // namespace

MemberResults memberResults(const Document& document, const DesignState& state) {
    namespace column = columns::memberForce;
    const GridTable& forces = document.memberForceTable;
    const StructureKind kind = analysedKind(document.structureKind);
    // A truss carries no bending: no column to read it from.
    const int momentColumn = kind == StructureKind::Floor   ? column::momentY
                             : kind == StructureKind::Frame ? column::momentZ
                                                            : -1;
    const std::unordered_map<int, int> sides = memberThirdAxisSides(document);
    MemberResults results;
    // Three rows a member: its first end, midspan, its second end.
    for (int row = 1; row + 2 <= forces.dataRows(); row += 3) {
        const std::optional<int> member = numberInCell(forces, row, column::member);
        if (!member || results.contains(*member)) {
            continue;
        }
        MemberResult& result = results[*member];
        result.axialForce = forceIn(forces, row, column::axial);
        const std::optional<double> first =
            momentColumn >= 0 ? forceIn(forces, row, momentColumn) : std::nullopt;
        const std::optional<double> middle =
            momentColumn >= 0 ? forceIn(forces, row + 1, momentColumn) : std::nullopt;
        const std::optional<double> second =
            momentColumn >= 0 ? forceIn(forces, row + 2, momentColumn) : std::nullopt;
        if (first && middle && second) {
            // End forces act on the member: the first end's moment turns round to be read
            // along the member as midspan and the second end are. The side of the member's
            // local axes turns every member's moments to one sense in the X-Y plane.
            auto side = sides.find(*member);
            const double sense = side == sides.end() ? 1.0 : side->second;
            result.moment = std::array<double, 3>{-sense * *first, sense * *middle,
                                                  sense * *second};
        }
        result.utilisation = utilisationOf(document, state, *member);
    }
    return results;
}

bool hasDesignResults(const Document& document, const DesignState& state) {
    const GridTable& forces = document.memberForceTable;
    return !state.candidates.empty() && forces.dataRows() >= 3 &&
           numberInCell(forces, 1, columns::memberForce::member).has_value();
}

void showResultPicture(Document& document, std::optional<ResultPicture> picture) {
    if (!picture) {
        drawModel(document);
        return;
    }
    document.picture = {PictureRequest::View::Result, 0, *picture};
    document.shown(DocumentPart::Picture);
}

Drawing drawResultPicture(const Document& document, const DesignState& state,
                          ResultPicture picture) {
    switch (picture) {
    case ResultPicture::Deformed:
        return DrawDeformedShape(document, state.displacements);
    case ResultPicture::Axial:
        return DrawAxialForces(document, memberResults(document, state));
    case ResultPicture::Moment:
        return DrawMomentDiagram(document, memberResults(document, state));
    case ResultPicture::Utilisation:
        return DrawUtilisation(document, memberResults(document, state));
    }
    return {};
}

} // namespace kav
