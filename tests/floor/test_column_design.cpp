/*
 * Tests the column design of a floor. DesignColumns reads a floor database of per-level node
 * loads, sums each column's load with the levels above, and gives every column the lightest
 * candidate section that passes, recording each check in a matrix indexed by level, node and
 * candidate. The fixture writes the database to a scratch folder and chooses three candidates out
 * of weight order, so the tests also see DesignColumns reorder them lightest first. Further tests
 * cover the effective length taken from the level height, refused runs, ShowColumnLoads, the
 * column report, and the matrix's storage and bounds.
 */
#include "floor/column_design.h"

#include "design/section_record.h"
#include "floor_fixture.h"
#include "model/table_layouts.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::ScratchFolder;
using Texts = std::vector<std::string>;

// Each candidate is a section name followed by four property texts, placed from column 0 of the
// chosen section table.
const CandidateRow heavyH{{"H-150X150X31.5(kg/m)", "40.14", "31.5", "3.75", "219"}};
const CandidateRow lightH{{"H-100X100X17.2(kg/m)", "21.9", "17.2", "2.47", "77"}};
const CandidateRow angle{{"L-100X100X10.7(kg/m)", "13.62", "10.7", "1.98", "24.4"}};
const CandidateRow channel{{"C-100X50X9.36(kg/m)", "11.92", "9.36", "1.54", "37.6"}};

void choose(Document& document, const std::vector<CandidateRow>& rows) {
    GridTable& chosen = document.chosenSectionTable;
    ApplyLayout(chosen, layouts::chosenSections, static_cast<int>(rows.size()) + 1, 5, 1, 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int col = 0; col < CandidateRow::columnCount; ++col) {
            chosen.setTextMatrix(static_cast<int>(i) + 1, col,
                                 rows[i].texts[static_cast<std::size_t>(col)]);
        }
    }
}

/// Two levels of two nodes: the columns of level 1 carry 16,000 kg, those of level 2 6,000
/// and 4,000 kg.
const std::string twoLevels =
    testing::crlf({"[1]", "1 0 0 10000", "2 6 0 12000", "[2]", "1 0 0 6000", "2 6 0 4000"});

// Writes the given database as Floor01.FLO in its own scratch folder but records a different path
// as floorDatabase. DesignColumns is handed file() to read, and the databaseLabel check below
// shows the label comes from floorDatabase.
struct ColumnFixture {
    explicit ColumnFixture(const std::string& database, std::string levelHeight = "3")
        : folder("column-design") {
        testing::writeBytes(file(), database);
        document.floorWizard.levelHeight = std::move(levelHeight);
        document.floorWizard.floorDatabase = "C:\\Floor01.FLO";
        choose(document, {heavyH, angle, lightH});
    }
    std::filesystem::path file() const { return folder / "Floor01.FLO"; }

    ScratchFolder folder;
    Document document;
    ColumnDesign design;
};

TEST(DesignColumns, GivesEachColumnItsLightestPassingHOrISection) {
    ColumnFixture fixture(twoLevels);
    const ColumnDesignOutcome outcome =
        DesignColumns(fixture.document, fixture.design, fixture.file());
    // outcome.detail is printed on failure to show why the design stopped.
    ASSERT_EQ(outcome.status, ColumnDesignOutcome::Status::Designed) << outcome.detail;
    EXPECT_EQ(outcome.levels, 2);
    EXPECT_EQ(outcome.nodes, 2);
    EXPECT_TRUE(outcome.overStressedColumns.empty());

    // A caption row and column plus one row per level and one column per node, captioned "Floor n"
    // and "Cn".
    const GridTable& table = fixture.design.columnTable;
    ASSERT_EQ(table.rows(), 3);
    ASSERT_EQ(table.cols(), 3);
    EXPECT_EQ(table.textMatrix(0, 2), "C2");
    EXPECT_EQ(table.textMatrix(2, 0), "Floor 2");
    EXPECT_EQ(table.colWidth(0), 750);
    EXPECT_EQ(table.colWidth(1), 2000);
    // KL 300 cm: the H-100 carries 699 x 21.9 = 15,308 kg, short of the 16,000 of level 1.
    EXPECT_EQ(table.textMatrix(1, 1), heavyH.section());
    EXPECT_EQ(table.textMatrix(1, 2), heavyH.section());
    EXPECT_EQ(table.textMatrix(2, 1), lightH.section());
    EXPECT_EQ(table.textMatrix(2, 2), lightH.section());
    EXPECT_EQ(fixture.design.databaseLabel, "C:\\Floor01.FLO");
    // The candidates were ordered lightest first; the angle fails as no column section.
    EXPECT_EQ(fixture.document.chosenSectionTable.textMatrix(1, 0), angle.section());
    // Matrix indices read as (level, node, candidate in sorted order). A failed check shows the
    // section with an X in front, a passing one shows it bare, and a level outside the prepared
    // block shows an empty text.
    EXPECT_EQ(fixture.design.matrix.text(2, 2, 1), "X" + angle.section());
    EXPECT_EQ(fixture.design.matrix.text(1, 1, 2), "X" + lightH.section());
    EXPECT_EQ(fixture.design.matrix.text(1, 1, 3), heavyH.section());
    EXPECT_EQ(fixture.design.matrix.text(3, 1, 1), "");

    // The section that passes the heavy level-1 column is offered above it too.
    EXPECT_EQ(PassingColumnCandidates(fixture.design, 1, 2), (Texts{heavyH.section()}));
    EXPECT_EQ(PassingColumnCandidates(fixture.design, 2, 2),
              (Texts{lightH.section(), heavyH.section()}));
    // A passing candidate is accepted and written into the column table; lightH fails at level 1
    // node 1, so it is refused there and the table keeps its entry.
    EXPECT_TRUE(chooseColumnSection(fixture.design, 2, 2, heavyH.section()));
    EXPECT_FALSE(chooseColumnSection(fixture.design, 1, 1, lightH.section()));
    EXPECT_EQ(table.textMatrix(2, 2), heavyH.section());
}

TEST(DesignColumns, ChecksWithTheLevelHeightInWholeMetres) {
    // 10,000 kg: the H-100 passes at KL 300 and 350 cm (11,458 kg) but not at 400 (8,774 kg).
    const std::string oneLevel = testing::crlf({"[1]", "1 0 0 10000"});
    const std::pair<const char*, const char*> cases[] = {
        {"3", "H-100X100X17.2(kg/m)"},
        {"3.5", "H-150X150X31.5(kg/m)"}, // checked at 4 m
        {"4.5", "H-150X150X31.5(kg/m)"}, // checked at 4 m
        {"2.5", "H-100X100X17.2(kg/m)"}, // checked at 2 m
    };
    for (const auto& [height, section] : cases) {
        ColumnFixture fixture(oneLevel, height);
        DesignColumns(fixture.document, fixture.design, fixture.file());
        EXPECT_EQ(fixture.design.columnTable.textMatrix(1, 1), section) << height;
    }
    EXPECT_EQ(columnEffectiveLength("3.5"), 400.0f);
    EXPECT_EQ(columnEffectiveLength("2.5"), 200.0f);
}

// Each refused run must leave showsSections false and the column table at the size of a new
// ColumnDesign. The message is compared on the expected text's length only, so the empty text for
// UnknownGrade accepts any message.
TEST(DesignColumns, StopsWithTheMessagesOfItsChecks) {
    using Status = ColumnDesignOutcome::Status;
    struct Case {
        const char* name;
        std::function<void(ColumnFixture&)> change;
        Status status;
        const char* message;
    };
    const Case cases[] = {
        {"no section", [](ColumnFixture& f) { choose(f.document, {}); }, Status::NoSection,
         "Section did not Selected"},
        {"no database", [](ColumnFixture& f) { std::filesystem::remove(f.file()); },
         Status::FileError, "Data File Error!"},
        {"a zero load",
         [](ColumnFixture& f) { testing::writeBytes(f.file(), "[1]\r\n1 0 0 0\r\n2 0 0 5\r\n"); },
         Status::Incomplete, "Floor DataBase Not Complete."},
        {"no grade", [](ColumnFixture& f) { f.document.steelGrade = "SS999"; },
         Status::UnknownGrade, ""},
        {"a floor of three nodes", [](ColumnFixture& f) { f.document.nodeCount = "3"; },
         Status::Mismatch, "The floor database does not fit the floor."},
        // Read by its leading digit the load would be 1 kg, and the column a size lighter.
        {"a load typed 1O465",
         [](ColumnFixture& f) {
             testing::writeBytes(f.file(), "[1]\r\n1 0 0 10000\r\n2 6 0 1O465\r\n");
         },
         Status::FileError, "Data File Error!"},
        {"a node the floor does not have", [](ColumnFixture& f) { f.document.nodeCount = "1"; },
         Status::Mismatch, "The floor database does not fit the floor."},
        {"a floor on levels 1 to 3 and a database of 2",
         [](ColumnFixture& f) {
             // Levels 1 to 3 on a floor, against a database holding levels 1 and 2 only, reads as
             // an incomplete database rather than a mismatch.
             f.document.structureKind = StructureKind::Floor;
             f.document.floorWizard.firstLevel = "1";
             f.document.floorWizard.lastLevel = "3";
         },
         Status::Incomplete, "Floor DataBase Not Complete."},
    };
    for (const Case& c : cases) {
        // Each case starts from a new fixture, so the database and chosen sections are the
        // two-level defaults before the change.
        ColumnFixture fixture(twoLevels);
        c.change(fixture);
        const ColumnDesignOutcome outcome =
            DesignColumns(fixture.document, fixture.design, fixture.file());
        EXPECT_EQ(outcome.status, c.status) << c.name;
        EXPECT_EQ(outcome.message.substr(0, std::string(c.message).size()), c.message) << c.name;
        EXPECT_FALSE(fixture.design.showsSections) << c.name;
        EXPECT_EQ(fixture.design.columnTable.rows(), ColumnDesign().columnTable.rows())
            << c.name << ": nothing is designed";
    }
}

TEST(DesignColumns, AnglesAndChannelsLeaveEveryColumnOverStressed) {
    ColumnFixture fixture(twoLevels);
    choose(fixture.document, {angle, channel});
    const ColumnDesignOutcome outcome =
        DesignColumns(fixture.document, fixture.design, fixture.file());
    // Neither candidate passes any column, so all four are listed level by level and node by node,
    // and the report is refused.
    EXPECT_EQ(outcome.overStressedColumns,
              (Texts{"Floor 1 C1", "Floor 1 C2", "Floor 2 C1", "Floor 2 C2"}));
    DesignReport report;
    EXPECT_EQ(OpenColumnReport(fixture.document, fixture.design, report), ReportOpening::Refused);
}

TEST(ShowColumnLoads, ShowsTheSummedLoadsAndHoldsBackTheReport) {
    ColumnFixture fixture(twoLevels);
    DesignColumns(fixture.document, fixture.design, fixture.file());
    const ColumnDesignOutcome outcome =
        ShowColumnLoads(fixture.document, fixture.design, fixture.file());
    EXPECT_EQ(outcome.status, ColumnDesignOutcome::Status::LoadsShown);
    const GridTable& table = fixture.design.columnTable;
    // Each column shows its own level's load plus those above: level 1 node 1 is 10,000 + 6,000
    // and node 2 is 12,000 + 4,000, both 16,000 kg.
    EXPECT_EQ(table.textMatrix(1, 1), "16000 kg.");
    EXPECT_EQ(table.textMatrix(1, 2), "16000 kg.");
    EXPECT_EQ(table.textMatrix(2, 1), "6000 kg.");
    EXPECT_EQ(table.textMatrix(2, 2), "4000 kg.");
    // Showing loads replaces the sections in the table, so showsSections is cleared and the report
    // finds no design to open.
    EXPECT_FALSE(fixture.design.showsSections);
    DesignReport report;
    EXPECT_EQ(OpenColumnReport(fixture.document, fixture.design, report), ReportOpening::NoDesign);
}

TEST(OpenColumnReport, NamesEachColumnByLevelAndNode) {
    // Two levels of a 4-node floor; level 2, node 3 is report row 7, "7-C03".
    ColumnFixture fixture(
        testing::crlf({"[1]", "1 0 0 10000", "2 6 0 12000", "3 6 4 9000", "4 0 4 9000", "[2]",
                       "1 0 0 6000", "2 6 0 4000", "3 6 4 5000", "4 0 4 5000"}),
        "3.5");
    DesignColumns(fixture.document, fixture.design, fixture.file());
    DesignReport report;
    ASSERT_EQ(OpenColumnReport(fixture.document, fixture.design, report), ReportOpening::Opened);
    // The report records the column design as the screen to return to.
    EXPECT_EQ(report.returnTarget, ReportReturnTarget::ColumnDesign);
    const GridTable& results = report.designResultsTable;
    // Report rows are numbered on across levels, then the node in two digits, so level 2 starts
    // again at C01 on row 5.
    EXPECT_EQ(testing::column(results, 0),
              (Texts{"1-C01", "2-C02", "3-C03", "4-C04", "5-C01", "6-C02", "7-C03", "8-C04"}));
    EXPECT_EQ(results.textMatrix(7, 1), lightH.section());
    EXPECT_EQ(results.textMatrix(1, 1), heavyH.section());
    // The length shown is the level height text, 3.5, with two decimals, not the effective length
    // of 400 cm.
    EXPECT_EQ(results.textMatrix(7, 2), "3.50");
    // Four columns of each section, 3.50 m each.
    const GridTable& summary = report.summaryTable;
    EXPECT_EQ(summary.textMatrix(1, 1), lightH.section());
    // Taking 17.2 kg/m from the section name, lightH's 14.00 m gives 240.80; heavyH's 14.00 m at
    // 31.5 gives 441.00; row 4 totals both as 681.80.
    EXPECT_EQ(summary.textMatrix(1, 3), "14.00");
    EXPECT_EQ(summary.textMatrix(1, 4), "240.80");
    EXPECT_EQ(summary.textMatrix(2, 4), "441.00");
    EXPECT_EQ(summary.textMatrix(4, 3), "Total");
    EXPECT_EQ(summary.textMatrix(4, 4), "681.80");
}

// Marks and reads outside the prepared levels, nodes or candidates are ignored and read as empty,
// while preparing or resetting beyond the matrix's limits throws.
TEST(ColumnDesignMatrix, StoresOnlyThePreparedBlock) {
    ColumnDesignMatrix matrix;
    matrix.reset({"H-1", "I-2", "L-3"});
    matrix.prepare(20, 1000);
    EXPECT_EQ(matrix.storageBytes() / 1000, 60u); // one byte a cell: 20 x 1000 x 3
    matrix.markFailed(20, 1000, 3);
    matrix.markFailed(21, 1, 1); // beyond the block: nothing to mark
    // Candidate 4 of three is ignored in the same way as a mark beyond the block.
    matrix.markFailed(1, 1, 4);
    EXPECT_EQ(matrix.text(20, 1000, 3), "XL-3");
    EXPECT_TRUE(matrix.fails(20, 1000, 3));
    // Marking one candidate leaves the other candidates at the same cell passing.
    EXPECT_TRUE(matrix.passes(20, 1000, 2));
    EXPECT_EQ(matrix.text(21, 1, 1), "");
    EXPECT_EQ(matrix.text(1, 1, 4), "");
    // 101 levels is past what prepare accepts, and 501 candidates is past what reset accepts.
    EXPECT_THROW(matrix.prepare(101, 1), std::out_of_range);
    EXPECT_THROW(matrix.reset(std::vector<std::string>(501, "H")), std::length_error);
}

} // namespace
} // namespace kav
