/*
 * Designs one truss variant on its own copy of the project and sums up the result as a total
 * weight and the smallest capacity ratio among its members. designVariant generates the variant
 * with its load cases kept and runs the design road in memory without progress output. On success
 * it reads the report's total and looks up each member's verdict for the section that member was
 * given.
 */
#include "optimise/variant_design.h"

#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"
#include "optimise/kept_load_cases.h"
#include "workflow/design_road.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace kav {

namespace {

std::unordered_map<std::string, int> candidateNumbers(const DesignMatrix& matrix) {
    std::unordered_map<std::string, int> numbers;
    // Counting down makes the lowest number the last one written for a repeated name.
    for (int candidate = matrix.candidateCount(); candidate >= 1; --candidate) {
        numbers[matrix.candidateName(candidate)] = candidate; // the first of equal names wins
    }
    return numbers;
}

std::unordered_map<int, std::string> sectionsOfMembers(const GridTable& memberSections) {
    std::unordered_map<int, std::string> sections;
    // Row 0 is not read; rows whose member does not read as a whole number are skipped, and
    // emplace keeps the first row of a repeated member.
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
    return generateKeepingCases(document, variant.type, variant.fields, baySpacing);
}

float smallestCapacityRatio(const Document& document, const DesignState& state) {
    const auto candidates = candidateNumbers(state.designMatrix);
    const auto sections = sectionsOfMembers(document.memberSectionTable);
    float smallest = std::numeric_limits<float>::infinity();
    for (const MemberCheck& check : state.checks) {
        const auto section = sections.find(check.member);
        const auto candidate =
            section == sections.end() ? candidates.end() : candidates.find(section->second);
        const auto index = candidate == candidates.end()
                               ? check.verdicts.size()
                               : static_cast<std::size_t>(candidate->second - 1);
        // A member without a section, or with a section outside the candidates, gives 0, which
        // rankingRow shows as "inf".
        if (index >= check.verdicts.size()) {
            return 0.0f;
        }
        // A verdict with no ratio counts as 0 too; with no checks at all, the result stays
        // infinity.
        smallest = std::min(smallest, check.verdicts[index].ratio.value_or(0.0f));
    }
    return smallest;
}

VariantDesign designVariant(const Document& project, const TrussVariant& variant,
                            float baySpacing) {
    VariantDesign design;
    // The copy keeps parallel designs of one project apart, since each writes only its own
    // document.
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
    // Any other unreported outcome keeps the default status, with the road's message.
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
