#pragma once
// Column design: the column at every node of a floor framing, storey by storey, checked in
// axial compression against the chosen sections for the loads of its level and every level
// above, from the floor database. Only H- and I-sections may be columns.

#include "design/design_state.h"
#include "floor/column_design_matrix.h"
#include "model/document.h"
#include "model/grid_table.h"
#include "report/design_report.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// The message when no candidate section has been chosen, titled "KAV".
inline constexpr std::string_view sectionNotSelectedMessage = "Section did not Selected";

/// The "Column Design" window's state beside the document: its grid, the database label and
/// the cells of the last design. Held for the run only, never saved.
struct ColumnDesign {
    /// One row per level ("Floor 1", ...), one column per node ("C1", ...). After a design a
    /// cell holds the chosen section or "O/S"; after "Column Load", the column load + " kg.".
    GridTable columnTable;
    ColumnDesignMatrix matrix;
    std::vector<CandidateProperties> candidates; ///< candidate i at [i - 1], lightest first
    std::string databaseLabel;                   ///< shown next to "Floor DataBase"
    /// True after a design: "Column Load" and "Report" are enabled, "Column Design" is not.
    /// False after "Column Load": the other way round.
    bool showsSections = false;
};

/// What "Column Design" or "Column Load" did.
struct ColumnDesignOutcome {
    enum class Status {
        Designed,     ///< every column has a section or "O/S"
        LoadsShown,   ///< every cell shows its column load
        NoSection,    ///< sectionNotSelectedMessage
        FileError,    ///< the database could not be read: message and detail
        Incomplete,   ///< the database is not complete: message and detail
        Mismatch,     ///< the database holds another number of nodes than the floor
        UnknownGrade, ///< the document's steel grade names no grade
        DesignLimit,  ///< more candidates, or a Level Height, than a column design can take
    };
    Status status = Status::Designed;
    std::string message; ///< the message box's text; empty when Designed or LoadsShown
    std::string detail;  ///< for the command line: the file and line, or why
    int levels = 0;
    int nodes = 0;
    /// The columns ("Floor 2 C3") that no candidate passes, level by level.
    std::vector<std::string> overStressedColumns;

    bool succeeded() const { return status == Status::Designed || status == Status::LoadsShown; }
};

/// Effective length of every column, cm: KL = 100 x the Level Height rounded to whole metres
/// (halves to even: 3.5 gives 400, 2.5 gives 200). Throws NumberOverflow beyond 16 bits.
float columnEffectiveLength(std::string_view levelHeight);

/// "Column Design": the chosen sections ordered by weight, the floor database read and summed,
/// every column of level i and node k checked against every candidate, ratio = CompressionRatio
/// (|column load|, Ag, KL, r,min) below 1 failing, as does any section that is no H or I;
/// each cell of the column table then gets its lightest passing candidate or "O/S".
ColumnDesignOutcome DesignColumns(Document& document, ColumnDesign& design,
                                  const std::filesystem::path& database);

/// "Column Load": the same checks of the chosen sections and the database, then each cell of
/// the column table gets the column load in its shortest form followed by " kg.".
ColumnDesignOutcome ShowColumnLoads(const Document& document, ColumnDesign& design,
                                    const std::filesystem::path& database);

/// The candidates whose cell of (level, node) does not begin with "X", in candidate order:
/// the drop-down of a double-clicked cell.
std::vector<std::string> PassingColumnCandidates(const ColumnDesign& design, int level, int node);

/// Picking a section in the drop-down: written into the cell when it passes that column.
bool chooseColumnSection(ColumnDesign& design, int level, int node, std::string_view section);

/// "Report": refused while any column reads "O/S" (the report's membersNotPassingMessage);
/// nothing when no design is shown. Otherwise one row per column, r = N (i - 1) + k, reading
/// r + "-C" + k in two digits ("7-C03"), its section and the Level Height ("0.00"), and the
/// summary of the report window; "Back" of the report returns to the column design.
ReportOpening OpenColumnReport(const Document& document, const ColumnDesign& design,
                               DesignReport& report);

} // namespace kav
