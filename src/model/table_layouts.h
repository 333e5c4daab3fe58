#pragma once
// The layouts of the model and result tables: captions, widths, alignments, numbering.

#include "model/grid_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace kav {

struct TableLayout {
    std::vector<std::string> captions{}; ///< row 0, from column 0
    std::vector<int> widths{};           ///< twips, from column 0
    bool numbered = true;                ///< column 0 holds the running numbers 1, 2, ...
    std::vector<int> rightAlignedColumns{};
    int columnCount() const { return static_cast<int>(captions.size()); }
};

namespace layouts {
extern const TableLayout node;
extern const TableLayout member;
extern const TableLayout support;
extern const TableLayout pointLoad;
extern const TableLayout uniformLoad;
extern const TableLayout floorLoad;
extern const TableLayout wallLoad;
extern const TableLayout beamLoad; ///< the floor loading window's "Member" / "Load"
extern const TableLayout floorLength;
extern const TableLayout floorWidth;
extern const TableLayout memberSection;
extern const TableLayout chosenSections;
extern const TableLayout memberForces;
/// The column of the chosen sections' weight.
inline constexpr int chosenSectionWeightColumn = 2;
} // namespace layouts

/// Which weight the chosen sections show: the catalogue record's, as kav catalogue lists it.
inline constexpr std::string_view chosenSectionWeightNote =
    "Weight is the catalogue record's own weight in kg/m. The report's Summary and its total use "
    "the nominal weight in the section's name, which may differ a little.";

/// The sizes of the result tables as a window first shows them.
namespace tableSizes {
inline constexpr int memberForceRows = 2000; ///< the analysis window's force grid
inline constexpr int memberForceColumns = 8; ///< "Member" ... "Moment-Z"
inline constexpr int forceRowsPerMember = 3; ///< first node, "MIDSPAN", second node
inline constexpr int initialMemberSectionRows = 500;
} // namespace tableSizes

/// Sets Rows, Cols, FixedRows, FixedCols in this order, then the widths and alignments, the
/// captions of row 0 and, for a numbered layout, "r" into cell (r, 0) of every data row.
/// No other cell is touched, so the data of the remaining rows survives a re-layout.
void ApplyLayout(GridTable& table, const TableLayout& layout, int rows, int cols, int fixedRows,
                 int fixedCols);

/// Rows that a count text gives its table: the integer part of its value + 1 when the value is
/// above 0, else 50 (49 empty rows to type into). Counts are 16-bit: at most 32768 rows.
int rowsForCount(std::string_view countText);

/// ApplyLayout by the count rule: rowsForCount(countText) rows, the layout's columns, 1, 1.
void applyCountLayout(GridTable& table, const TableLayout& layout, std::string_view countText);

/// The member force grid laid out: its rows, the captioned columns, one caption row, no
/// numbered column. The text of the data cells stays.
void layOutMemberForces(GridTable& table, int rows = tableSizes::memberForceRows);

/// The chosen-section list emptied: every cell cleared, the layout with the caption row only.
void layOutEmptyChosenSections(GridTable& table);

} // namespace kav
