#pragma once
// The analysis listing read back once into typed results: the member end forces of its STRE
// sections and the node displacements of its first "NODAL DISPLACEMENTS" section.
//
// Inside every STRE section each 3-D beam prints three lines: its first node with six end
// forces, "MIDSPAN" with two moments, its second node with six end forces. The displacements
// are freedoms 1 to 6 of each node line (X, Y, Z and the rotations) of the first load step, whose member
// forces the checks read.

#include "model/analysis_results.h"
#include "model/grid_table.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kav {

/// The listing file could not be read; the message names it.
class ListingReadError : public std::runtime_error {
public:
    explicit ListingReadError(const std::string& what) : std::runtime_error(what) {}
};

/// The results of a listing held as text (lines ended by CR LF or LF). A force the listing
/// does not give reads 0; the displacements end at the first line that is not a node's.
/// The revision is left 0: the caller knows which model the listing is of.
AnalysisResults readAnalysisResultsText(std::string_view listing);

/// The same from the listing file. Throws ListingReadError when it cannot be opened.
AnalysisResults readAnalysisResults(const std::filesystem::path& listing);

/// The analysis window's force grid as a view of the results: laid out as the member force
/// table, three rows a member (first node, "MIDSPAN", second node) with the numbers as the
/// listing prints them, Rows the rows filled + 1.
void showMemberForces(GridTable& table, const AnalysisResults& results);

} // namespace kav
