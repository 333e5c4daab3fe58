#include "optimise/variant_design.h"

#include "design/member_checks.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"
#include "workflow/design_road.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace kav {

namespace {

constexpr int rowsPerMember = 3; // the member force table's first node, midspan, second node
constexpr float centimetresPerMetre = 100.0f;

std::unordered_map<std::string, int> candidateNumbers(const DesignMatrix& matrix) {
    std::unordered_map<std::string, int> numbers;
    for (int candidate = matrix.candidateCount(); candidate >= 1; --candidate) {
        numbers[matrix.candidateName(candidate)] = candidate; // the first of equal names wins
    }
    return numbers;
}

std::unordered_map<int, std::string> sectionsOfMembers(const GridTable& memberSections) {
    std::unordered_map<int, std::string> sections;
    for (int row = 1; row < memberSections.rows(); ++row) {
        const auto member =
            readWholeNumber(memberSections.textMatrix(row, columns::memberSection::member));
        if (member) {
            sections.emplace(*member,
                             memberSections.textMatrix(row, columns::memberSection::section));
        }
    }
    return sections;
}

} // namespace

GeneratorCheck applyVariant(Document& document, const TrussVariant& variant, float baySpacing) {
    return acceptTruss(document, variant.type, variant.fields, baySpacing);
}

GeneratorCheck acceptVariant(Document& document, const TrussVariant& variant, float baySpacing) {
    GeneratorCheck check = applyVariant(document, variant, baySpacing);
    if (check) {
        document.advisor.type = variant.type;
        chooseAdvisorCandidates(document);
    }
    return check;
}

float smallestCapacityRatio(const Document& document, const DesignState& state) {
    const std::int16_t yieldStress = designYieldStress(document);
    const auto candidates = candidateNumbers(state.designMatrix);
    const auto sections = sectionsOfMembers(document.memberSectionTable);
    const GridTable& forces = document.memberForceTable;
    float smallest = std::numeric_limits<float>::infinity();
    for (int row = 1; row < forces.rows(); row += rowsPerMember) {
        const auto member = readWholeNumber(forces.textMatrix(row, columns::memberForce::member));
        const auto section = member ? sections.find(*member) : sections.end();
        const auto candidate =
            section == sections.end() ? candidates.end() : candidates.find(section->second);
        if (candidate == candidates.end()) {
            return 0.0f;
        }
        const float force = singleValue(forces.textMatrix(row, columns::memberForce::axial));
        const std::optional<float> ratio = trussCapacityRatio(
            force, state.memberLengths.length(*member) * centimetresPerMetre,
            state.candidates[static_cast<std::size_t>(candidate->second - 1)], yieldStress);
        smallest = std::min(smallest, ratio.value_or(0.0f));
    }
    return smallest;
}

VariantDesign designVariant(const Document& project, const TrussVariant& variant,
                            float baySpacing) {
    VariantDesign design;
    Document document = project;
    if (const GeneratorCheck check = applyVariant(document, variant, baySpacing); !check) {
        design.message = check.message();
        return design;
    }
    DesignState state;
    DesignReport report;
    fea::SilentProgress progress;
    const DesignRoadOutcome outcome = runDesignRoadInMemory(document, state, progress, report);
    if (outcome.status == DesignRoadOutcome::Status::MembersNotPassing) {
        design.status = VariantDesign::Status::NotPassing;
        design.message = outcome.message;
        return design;
    }
    if (!outcome.reported()) {
        design.message = outcome.message;
        return design;
    }
    design.status = VariantDesign::Status::Passed;
    design.total = std::string(summaryTotal(report.summaryTable));
    design.totalKg = textValue(design.total);
    design.smallestRatio = smallestCapacityRatio(document, state);
    return design;
}

} // namespace kav
