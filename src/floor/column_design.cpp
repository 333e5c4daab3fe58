/*
 * Designs the columns of a multi-storey floor. It reads the column loads from a floor database,
 * checks each column at each level against every chosen candidate section in compression, and
 * writes the first passing candidate, the lightest, into a level-by-node table. ShowColumnLoads
 * fills the same table with the loads instead. readColumnLoads is the shared first step of both
 * commands, and showsSections records which of the two the table holds. OpenColumnReport builds a
 * report only from a design with no over-stressed cell, while PassingColumnCandidates and
 * chooseColumnSection let one cell take another section that passed.
 */
#include "floor/column_design.h"

#include "design/capacity_ratios.h"
#include "design/design_selection.h"
#include "design/member_checks.h"
#include "design/prepare_design.h"
#include "design/section_record.h"
#include "design/steel_grade.h"
#include "floor/floor_database.h"
#include "model/numbers.h"
#include "model/table_layouts.h"
#include "model/units.h"
#include "report/report_layouts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kav {

namespace {

constexpr int levelCaptionWidth = 750; // twips
constexpr int columnWidth = 2000;
constexpr std::string_view loadUnit = " kg.";
constexpr std::string_view lengthMask = "0.00";

using Status = ColumnDesignOutcome::Status;

// Only the status and the texts are set; levels, nodes and the over-stressed list keep their
// defaults, so a stopped outcome carries no partial design.
ColumnDesignOutcome stopped(Status status, std::string message, std::string detail = {}) {
    ColumnDesignOutcome outcome;
    outcome.status = status;
    outcome.message = std::move(message);
    outcome.detail = std::move(detail);
    return outcome;
}

// Row 0 is the heading, so row 1 is the first candidate. The column count is tested before the
// cell is read, so a table too narrow for the section column counts as having no candidate.
bool hasFirstCandidate(const GridTable& chosen) {
    return chosen.dataRows() > 0 && chosen.cols() > CandidateRow::SectionColumn &&
           !chosen.textMatrix(1, CandidateRow::SectionColumn).empty();
}

// Complete and Incomplete both end as Incomplete; readColumnLoads calls this only when the reading
// is not complete.
Status stopOfReading(FloorDatabaseReading::Status reading) {
    switch (reading) {
    case FloorDatabaseReading::Status::FileError:
        return Status::FileError;
    case FloorDatabaseReading::Status::Mismatch:
        return Status::Mismatch;
    case FloorDatabaseReading::Status::Complete:
    case FloorDatabaseReading::Status::Incomplete:
        break;
    }
    return Status::Incomplete;
}

/// Steps 1 and 2 of both commands: a chosen section, then the database read, complete.
ColumnDesignOutcome readColumnLoads(const Document& document, const std::filesystem::path& file,
                                    FloorDatabase& database) {
    // The section is checked before the database is read, so a missing section is reported even
    // when the file is also unreadable.
    if (!hasFirstCandidate(document.chosenSectionTable)) {
        return stopped(Status::NoSection, std::string(sectionNotSelectedMessage),
                       "no candidate section has been chosen");
    }
    FloorDatabaseReading reading = ReadFloorDatabase(file, projectFloor(document));
    if (!reading.complete()) {
        return stopped(stopOfReading(reading.status), std::move(reading.message),
                       std::move(reading.detail));
    }
    // The database is handed over only on a complete reading, and the returned outcome is a
    // success sized by its highest level and node.
    database = std::move(reading.database);
    ColumnDesignOutcome outcome;
    outcome.levels = database.highestLevel;
    outcome.nodes = database.highestNode;
    return outcome;
}

/// L + 1 rows ("Floor i") by N + 1 columns ("Ck"); the texts of the data cells stay.
void layOutColumnTable(GridTable& table, int levels, int nodes) {
    // Counts include the heading row and column: 3 levels and 4 nodes give a 4-row by 5-column
    // table.
    table.setRows(levels + 1);
    table.setCols(nodes + 1);
    table.setFixedRows(1);
    table.setFixedCols(1);
    table.setColWidth(0, levelCaptionWidth);
    table.setTextMatrix(0, 0, {});
    for (int node = 1; node <= nodes; ++node) {
        table.setColWidth(node, columnWidth);
        table.setTextMatrix(0, node, "C" + std::to_string(node));
    }
    for (int level = 1; level <= levels; ++level) {
        table.setTextMatrix(level, 0, "Floor " + std::to_string(level));
    }
}

bool mayBeColumn(std::string_view section) {
    return section.starts_with('H') || section.starts_with('I');
}

/// The check of every column against every candidate, then the lightest passing one.
void checkColumns(ColumnDesign& design, const FloorDatabase& database, float effectiveLength,
                  std::int16_t yieldStress, ColumnDesignOutcome& outcome) {
    ColumnDesignMatrix& matrix = design.matrix;
    // Candidates are numbered from 1, so both vectors get one extra slot and are indexed by c
    // directly, leaving slot 0 unused; design.candidates is 0-based, hence c - 1.
    const int candidates = matrix.candidateCount();
    // Every column has the same length, so a section's allowable stress is found once.
    std::vector<bool> columnKind(static_cast<std::size_t>(candidates) + 1);
    std::vector<float> allowableStress(static_cast<std::size_t>(candidates) + 1);
    for (int c = 1; c <= candidates; ++c) {
        const auto index = static_cast<std::size_t>(c);
        columnKind[index] = mayBeColumn(matrix.candidateName(c));
        allowableStress[index] = columnAllowableStress(
            effectiveLength, design.candidates[index - 1].minimumRadius, yieldStress);
    }
    for (int level = 1; level <= database.highestLevel; ++level) {
        for (int node = 1; node <= database.highestNode; ++node) {
            // The sign is dropped, so a negative load is checked as a compression of the same
            // size.
            const float load = std::fabs(database.columnLoad(level, node));
            for (int c = 1; c <= candidates; ++c) {
                const CandidateProperties& section =
                    design.candidates[static_cast<std::size_t>(c - 1)];
                // CompressionRatio (|load|, Ag, KL, r,min)
                const float ratio = compressionRatioOfStress(
                    allowableStress[static_cast<std::size_t>(c)], section.area, load);
                // A section that is no H or I fails every column it does not fail already.
                if (ratio < 1.0f || !columnKind[static_cast<std::size_t>(c)]) {
                    // A ratio below 1 marks this candidate failed at this column in the matrix
                    // that PassingColumnCandidates reads later.
                    matrix.markFailed(level, node, c);
                }
            }
            // The candidates are lightest first, so the first unmarked one is the lightest that
            // passes. When none passes, the cell keeps overStressMark and the column is listed,
            // for example "Floor 2 C3".
            std::string chosen(overStressMark);
            for (int c = 1; c <= candidates; ++c) {
                if (!matrix.fails(level, node, c)) {
                    chosen = matrix.text(level, node, c);
                    break;
                }
            }
            if (chosen == overStressMark) {
                outcome.overStressedColumns.push_back("Floor " + std::to_string(level) + " C" +
                                                      std::to_string(node));
            }
            design.columnTable.setTextMatrix(level, node, std::move(chosen));
        }
    }
}

} // namespace

// The height is read as whole metres and scaled by units::centimetresPerMetre. DesignColumns
// reports a NumberOverflow from here as a level height too large.
float columnEffectiveLength(std::string_view levelHeight) {
    return static_cast<float>(static_cast<double>(units::centimetresPerMetre) *
                              wholeValue(levelHeight));
}

ColumnDesignOutcome DesignColumns(Document& document, ColumnDesign& design,
                                  const std::filesystem::path& database) {
    FloorDatabase loads;
    ColumnDesignOutcome outcome = readColumnLoads(document, database, loads);
    if (!outcome.succeeded()) {
        return outcome;
    }
    std::int16_t yieldStress = 0;
    float effectiveLength = 0.0f;
    // An invalid_argument from designYieldStress is reported as an unknown steel grade. Both reads
    // come before any change to design, so a stop here leaves the last design as it was.
    try {
        yieldStress = designYieldStress(document);
        effectiveLength = columnEffectiveLength(document.floorWizard.levelHeight);
    } catch (const std::invalid_argument&) {
        return stopped(Status::UnknownGrade, unknownGradeMessage(document.steelGrade));
    } catch (const NumberOverflow&) {
        return stopped(Status::DesignLimit, "the Level Height \"" +
                                                document.floorWizard.levelHeight +
                                                "\" is beyond the whole metres a column can take");
    }
    GridTable& chosen = document.chosenSectionTable;
    // This limit is also checked before design is touched.
    if (chosen.dataRows() > ColumnDesignMatrix::maximumCandidateCount) {
        return stopped(Status::DesignLimit, "more than 500 candidate sections are chosen");
    }

    design.databaseLabel = document.floorWizard.floorDatabase;
    layOutColumnTable(design.columnTable, loads.highestLevel, loads.highestNode);
    // This reorders the document's own table. It must come before the names and properties are
    // read, so that matrix candidate c, design.candidates[c - 1] and table row c all name the same
    // section.
    sortCandidatesByWeight(chosen);
    document.shown(DocumentPart::Sections); // the candidates now lightest first
    if (!hasFirstCandidate(chosen)) {
        // A row without a name but with the lightest weight came first: nothing to try.
        return stopped(Status::NoSection, std::string(sectionNotSelectedMessage),
                       "the lightest chosen section has no name");
    }
    std::vector<std::string> names;
    // Every row is taken, named or not, so the matrix numbering follows the table rows.
    for (int row = 1; row < chosen.rows(); ++row) {
        names.push_back(chosen.textMatrix(row, CandidateRow::SectionColumn));
    }
    design.matrix.reset(std::move(names));
    design.matrix.prepare(loads.highestLevel, loads.highestNode);
    design.candidates = readCandidateProperties(chosen);

    checkColumns(design, loads, effectiveLength, yieldStress, outcome);
    // Set only after a full check, which lets OpenColumnReport accept this table.
    design.showsSections = true;
    document.shown(DocumentPart::Report);
    return outcome;
}

ColumnDesignOutcome ShowColumnLoads(const Document& document, ColumnDesign& design,
                                    const std::filesystem::path& database) {
    FloorDatabase loads;
    ColumnDesignOutcome outcome = readColumnLoads(document, database, loads);
    if (!outcome.succeeded()) {
        return outcome;
    }
    // Laid out for the database read, which is the last design's layout unless the database
    // has changed since.
    layOutColumnTable(design.columnTable, loads.highestLevel, loads.highestNode);
    for (int level = 1; level <= loads.highestLevel; ++level) {
        for (int node = 1; node <= loads.highestNode; ++node) {
            // The loads keep their sign here, unlike in the check, with " kg." appended.
            design.columnTable.setTextMatrix(
                level, node, shortestSingle(loads.columnLoad(level, node)) + std::string(loadUnit));
        }
    }
    // The matrix of the last design is kept, but the report is refused until the columns are
    // designed again.
    design.showsSections = false;
    outcome.status = Status::LoadsShown;
    document.shown(DocumentPart::Report);
    return outcome;
}

std::vector<std::string> PassingColumnCandidates(const ColumnDesign& design, int level, int node) {
    std::vector<std::string> passing;
    const ColumnDesignMatrix& matrix = design.matrix;
    // Outside the matrix, or before any design, the list is empty rather than an error.
    if (level < 1 || level > matrix.levels() || node < 1 || node > matrix.nodes()) {
        return passing;
    }
    for (int c = 1; c <= matrix.candidateCount(); ++c) {
        if (!matrix.fails(level, node, c)) {
            passing.push_back(matrix.text(level, node, c));
        }
    }
    return passing;
}

bool chooseColumnSection(ColumnDesign& design, int level, int node, std::string_view section) {
    const std::vector<std::string> passing = PassingColumnCandidates(design, level, node);
    // Besides passing, the cell must lie inside the column table, which ShowColumnLoads may have
    // laid out for a different database than the matrix was built for.
    if (std::find(passing.begin(), passing.end(), section) == passing.end() ||
        level >= design.columnTable.rows() || node >= design.columnTable.cols()) {
        return false;
    }
    design.columnTable.setTextMatrix(level, node, std::string(section));
    return true;
}

ReportOpening OpenColumnReport(const Document& document, const ColumnDesign& design,
                               DesignReport& report) {
    const GridTable& columns = design.columnTable;
    // Any over-stressed cell refuses the report before the other conditions are tested.
    for (int level = 1; level < columns.rows(); ++level) {
        for (int node = 1; node < columns.cols(); ++node) {
            if (columns.textMatrix(level, node) == overStressMark) {
                return ReportOpening::Refused;
            }
        }
    }
    // "Report" is disabled while the cells show loads rather than sections.
    if (!design.showsSections || columns.rows() < 2 || columns.cols() < 2 ||
        columns.textMatrix(1, 1).empty()) {
        return ReportOpening::NoDesign;
    }
    report.returnTarget = ReportReturnTarget::ColumnDesign;
    layOutReportTables(report);
    const int levels = columns.rows() - 1;
    const int nodes = columns.cols() - 1;
    GridTable& results = report.designResultsTable;
    // There is one result row per column plus the heading, so 3 levels and 4 nodes give 13 rows.
    results.setRows(levels * nodes + 1);
    // The report gives the storey height itself, not the whole metres of the check.
    const std::string length =
        formatSingleMask(singleValue(document.floorWizard.levelHeight), lengthMask);
    for (int level = 1; level <= levels; ++level) {
        for (int node = 1; node <= nodes; ++node) {
            // Rows run node by node within each level. With 4 nodes, level 2 node 3 gives row 7,
            // labelled "7-C03".
            const int row = nodes * (level - 1) + node;
            results.setTextMatrix(row, 0, std::to_string(row) + "-C" + formatMask(node, "00"));
            results.setTextMatrix(row, 1, columns.textMatrix(level, node));
            results.setTextMatrix(row, 2, length);
        }
    }
    // The summary is built only after every result row has its section and length.
    BuildSummary(results, report.summaryTable);
    document.shown(DocumentPart::Report);
    return ReportOpening::Opened;
}

} // namespace kav
