#pragma once
// The member end forces read back from the analysis listing into the member force table.
//
// Inside every STRE section of the listing each 3-D beam prints three lines: its first node
// with six end forces, "MIDSPAN" with two moments, its second node with six end forces. They
// become three rows of the table, word for word as printed.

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

/// Lays the table out as the member force table: 2000 rows, the 8 captioned columns, one
/// caption row, no numbered column. The text of the data cells stays.
void applyMemberForceLayout(GridTable& table);

/// Reads the STRE sections of the listing file into the table and sets its Rows to the rows
/// read + 1; cells the listing does not give keep their text. The table grows when the listing
/// holds more rows than it has, and gets the 8 columns when it has fewer.
/// Throws ListingReadError, and changes nothing, when the file cannot be opened.
void ReadMemberForces(GridTable& table, const std::filesystem::path& listing);

/// The same for a listing held as text (lines ended by CR LF or LF).
void readMemberForcesText(GridTable& table, std::string_view listing);

} // namespace kav
