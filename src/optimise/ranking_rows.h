#pragma once
// The ranking of a truss search as rows of texts, as the command line prints it and the
// advisor window shows it.

#include "optimise/truss_search.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

inline constexpr int rankingColumnCount = 9;

/// "No.", "Type", "Depth", "No.Web1", "No.Web2", "No.Web3", "Slope", "Total (kg.)", "Ratio".
const std::array<std::string_view, rankingColumnCount>& rankingCaptions();

/// The row of the variant at place rank (from 1): the type's MainTrussName, its window's
/// Depth, No.Web1 to No.Web3 and Slope texts, the report's total and the largest ratio,
/// demand / capacity, of its members ("0.00").
std::array<std::string, rankingColumnCount> rankingRow(int rank, const RankedVariant& ranked);

/// The advisor's own proposal for each type searched, designed with the same candidates: one
/// row each as the ranking's without its "No." ("O/S" for the total of one that does not
/// pass), and the lightest passing total among them.
struct AdvisorProposals {
    std::vector<std::vector<std::string>> rows;
    std::optional<double> lightestKg;
};
AdvisorProposals advisorProposals(const Document& project, const TrussSearchSpace& space);

/// What the advisor proposes for its five fields, before any design, one line per type (the
/// chosen one, or all three when none is chosen): "Lattice Truss: Depth 1.33 m, panels
/// 1 / 15 / 1, Slope 0.42 m" (Depth, No.Web1 to No.Web3 and Slope as the ranking shows them);
/// "" when the fields do not read.
std::string advisorProposalText(const AdvisorFields& fields, AdvisorTrussType chosen);

/// What a search that found no passing variant says, with what to try.
std::string noPassingVariantMessage(const SearchOutcome& outcome);

} // namespace kav
