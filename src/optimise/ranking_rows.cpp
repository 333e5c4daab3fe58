/*
 * Turns designed or proposed truss variants into rows of display texts, one per caption.
 * rankingRow takes its texts straight from the truss window fields and from the design's total.
 * advisorProposals and advisorProposalText reuse it with rank 0, then drop or pick columns.
 */
#include "optimise/ranking_rows.h"

#include "model/numbers.h"

namespace kav {

const std::array<std::string_view, rankingColumnCount>& rankingCaptions() {
    static constexpr std::array<std::string_view, rankingColumnCount> captions{
        "No.", "Type", "Depth", "No.Web1", "No.Web2", "No.Web3", "Slope", "Total (kg.)", "Ratio"};
    return captions;
}

std::array<std::string, rankingColumnCount> rankingRow(int rank, const RankedVariant& ranked) {
    const GeneratorFields& fields = ranked.variant.fields;
    // A smallestRatio of 1.25 shows as 0.80; a ratio of 0 or below shows "inf" instead of being
    // divided.
    return {std::to_string(rank), std::string(advisorTrussName(ranked.variant.type)),
            fields.text(8), fields.text(4), fields.text(5), fields.text(6), fields.text(7),
            ranked.design.total,
            // Demand / capacity, as every ratio is shown: the member that works hardest.
            ranked.design.smallestRatio > 0.0f
                ? formatMask(1.0 / static_cast<double>(ranked.design.smallestRatio), "0.00")
                : std::string("inf")};
}

AdvisorProposals advisorProposals(const Document& project, const TrussSearchSpace& space) {
    AdvisorProposals proposals;
    for (AdvisorTrussType type : space.types) {
        const TrussVariant proposal{type, proposeTruss(space.values, type)};
        const VariantDesign design = designVariant(project, proposal, space.values.s);
        // Rank 0 only fills the "No." column, which the emplace below leaves out by starting at
        // begin() + 1.
        auto row = rankingRow(0, {0, proposal, design});
        // A failing proposal shows "O/S" as its total and no ratio, and never counts towards
        // lightestKg.
        if (!design.passed()) {
            row[7] = "O/S";
            row[8] = "";
        } else if (!proposals.lightestKg || design.totalKg < *proposals.lightestKg) {
            proposals.lightestKg = design.totalKg;
        }
        proposals.rows.emplace_back(row.begin() + 1, row.end());
    }
    return proposals;
}

std::string advisorProposalText(const AdvisorFields& fields, AdvisorTrussType chosen) {
    AdvisorValues values;
    if (!readAdvisorValues(fields, values)) {
        return "";
    }
    std::vector<AdvisorTrussType> types{chosen};
    // None widens the list to the search's default types.
    if (chosen == AdvisorTrussType::None) {
        types = TrussSearchSpace{}.types;
    }
    std::string text;
    for (AdvisorTrussType type : types) {
        const TrussVariant proposal{type, proposeTruss(values, type)};
        // Only the type, depth, panel and slope columns are read, so the design is left empty
        // because those columns do not use it.
        const auto row = rankingRow(0, {0, proposal, VariantDesign{}});
        text += (text.empty() ? "" : "\n") + row[1] + ": Depth " + row[2] + " m, panels " + row[3] +
                " / " + row[4] + " / " + row[5] + ", Slope " + row[6] + " m";
    }
    return text;
}

std::string noPassingVariantMessage(const SearchOutcome& outcome) {
    return "No variant passes: every one of the " + std::to_string(outcome.designed) +
           " designed has a member without a section. Choose heavier candidate sections "
           "(3. KAV Section, or a project that has them) or a wider range of depths.";
}

} // namespace kav
