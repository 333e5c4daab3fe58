/*
 * Tests how a floor's analysed node loads are appended to and read back from the floor database.
 * The database is a text file of "[level]" header lines, each followed by "node X Y load" lines.
 * The append tests build a document through the floor fixture and run createFloorLoads and
 * acceptFloorLoads. They then run testing::analyse into a ScratchFolder before AppendFloorLevels
 * or floorNodeLoads read document.analysis. ReadFloorDatabase is checked on hand-written bytes: it
 * sums each node's loads from the highest level down, lets a repeated level's later lines replace
 * its earlier ones, and reports bad input as FileError, Incomplete or Mismatch, naming the file
 * path and usually the line.
 */
#include "floor/floor_database.h"

#include "floor/floor_loading.h"
#include "floor/floor_wizard.h"
#include "floor_fixture.h"
#include "input/geometry.h"
#include "model/field_readers.h"
#include "model/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kav {
namespace {

using testing::crlf;
using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

/// The 6 m by 4 m floor of the database's example: nodes 1 (0,0), 2 (6,0), 3 (6,4), 4 (0,4),
/// all supported, and one panel of 385 kg/m^2 spanning along X onto members 2 and 4.
Document exampleFloor() {
    // Four nodes and four members round the rectangle; the third list names every node, and the
    // doc comment above calls all four nodes supported.
    Document document =
        testing::floorModel({{"1", "0", "0"}, {"2", "6", "0"}, {"3", "6", "4"}, {"4", "0", "4"}},
                            {{"1", "1", "2"}, {"2", "2", "3"}, {"3", "3", "4"}, {"4", "4", "1"}},
                            {{"1"}, {"2"}, {"3"}, {"4"}});
    // The panel's 235 and 150 add to the 385 kg/m^2 of the doc comment; "1" and "0" make it
    // one-way along X, as in the loading tests.
    testing::fillTable(document.floorLoadTable, layouts::floorLoad, document.floorLoadCount,
                       {{"1", "2", "3", "4", "235", "150", "1", "0"}});
    // createFloorLoads fills the beam load table and acceptFloorLoads hands it to the uniform
    // loads, the loads the analysis then reads.
    createFloorLoads(document);
    acceptFloorLoads(document);
    // The wizard puts this floor on levels 1 to 2 with a Level Height of 3; the stored database
    // name has no extension yet.
    document.floorWizard.firstLevel = "1";
    document.floorWizard.lastLevel = "2";
    document.floorWizard.levelHeight = "3";
    document.floorWizard.floorDatabase = "C:\\Floor01";
    return document;
}

// The panel carries 385 x 6 x 4 = 9240 kg; on four supports each node takes 9240 / 4 = 2310 kg,
// written once for each of levels 1 and 2.
TEST(AppendFloorLevels, WritesTheExampleDatabase) {
    ScratchFolder folder("floor-database-example");
    Document document = exampleFloor();
    testing::analyse(document, folder);
    // The path has no extension: the file is written as Floor01.FLO, and the wizard's stored name
    // gains the same extension.
    const FloorLevelsAppend append =
        AppendFloorLevels(document, document.analysis, folder / "Floor01");

    ASSERT_EQ(append.status, FloorLevelsAppend::Status::Written) << append.message;
    EXPECT_EQ(append.file, folder / "Floor01.FLO");
    EXPECT_EQ(document.floorWizard.floorDatabase, "C:\\Floor01.FLO");
    const std::string block = crlf({"1 0 0 2310", "2 6 0 2310", "3 6 4 2310", "4 0 4 2310"});
    // Each level header is followed by its node block, every line ending in CRLF, with the levels
    // in ascending order.
    EXPECT_EQ(readBytes(folder / "Floor01.FLO"), "[1]\r\n" + block + "[2]\r\n" + block);
    // A lower-case extension is an extension all the same.
    EXPECT_EQ(withFloorDatabaseExtension("D:\\a.flo"), "D:\\a.flo");
    // Without a dot, "FLO" is the name and not an extension, so ".FLO" is still added.
    EXPECT_EQ(withFloorDatabaseExtension("FLO"), "FLO.FLO");
}

// Each case changes one field of an otherwise valid floor without analysing it; the status must
// match, and no file may appear.
TEST(AppendFloorLevels, WritesNothingOutsideItsConditions) {
    struct Case {
        const char* name;
        std::function<void(Document&)> change;
        FloorLevelsAppend::Status status;
    };
    // A frame or an empty Level Height gives NotAFloor. Levels that are not whole or are above 20,
    // a first level above the last (3 to 2), and more than 1000 nodes give Refused.
    const Case cases[] = {
        {"a frame", [](Document& d) { d.structureKind = StructureKind::Frame; },
         FloorLevelsAppend::Status::NotAFloor},
        {"no Level Height", [](Document& d) { d.floorWizard.levelHeight = ""; },
         FloorLevelsAppend::Status::NotAFloor},
        {"level 0.5", [](Document& d) { d.floorWizard.firstLevel = "0.5"; },
         FloorLevelsAppend::Status::Refused},
        {"level 21", [](Document& d) { d.floorWizard.lastLevel = "21"; },
         FloorLevelsAppend::Status::Refused},
        {"levels reversed", [](Document& d) { d.floorWizard.firstLevel = "3"; },
         FloorLevelsAppend::Status::Refused},
        {"1001 nodes", [](Document& d) { d.nodeCount = "1001"; },
         FloorLevelsAppend::Status::Refused},
    };
    for (const Case& c : cases) {
        ScratchFolder folder("floor-database-refused");
        Document document = exampleFloor();
        c.change(document);
        EXPECT_EQ(AppendFloorLevels(document, document.analysis, folder / "F.FLO").status, c.status)
            << c.name;
        // The file is checked after each case so that a refused append is seen to write nothing at
        // all.
        EXPECT_FALSE(std::filesystem::exists(folder / "F.FLO")) << c.name;
    }
}

// The last level is set to 1 so that one block is appended after the hand-written one.
TEST(AppendFloorLevels, AppendsWholeLinesAfterAnOpenLastLine) {
    ScratchFolder folder("floor-database-open-line");
    Document document = exampleFloor();
    testing::analyse(document, folder);
    document.floorWizard.lastLevel = "1";
    // The file ends without a line end; the append must end that line first, or the new "[1]"
    // would join "1 0 0 5".
    writeBytes(folder / "F.FLO", "[1]\r\n1 0 0 5"); // edited by hand, no line end
    AppendFloorLevels(document, document.analysis, folder / "F.FLO");
    // The 29 characters are the old header (5), the old line (7) with its added CRLF (2), the new
    // header (5) and the new line (10). Level 1 now appears twice; on reading, the later lines
    // replace the earlier ones.
    EXPECT_EQ(readBytes(folder / "F.FLO").substr(0, 29), "[1]\r\n1 0 0 5\r\n[1]\r\n1 0 0 2310");
}

/// The vertical forces of a floor's node loads against the load applied to it.
double totalOf(const std::vector<float>& loads) {
    // The float loads are summed in double so that the total is compared with no float rounding
    // added along the way.
    double total = 0.0;
    for (float load : loads) {
        total += load;
    }
    return total;
}

TEST(FloorNodeLoads, ASampleFloorOnFourCornersCarriesItsWholeLoad) {
    // Beams resting on beams: every floor load must act downward, so the four supports carry
    // the 23,232 kg of the three sample panels and the free nodes nothing.
    ScratchFolder folder("floor-database-sample");
    Document document;
    loadSampleFloor(document);
    loadSampleFloorPanels(document);
    createFloorLoads(document);
    acceptFloorLoads(document);
    testing::analyse(document, folder);

    // The vector is indexed by node number, so the sample's 12 nodes give 13 entries, entries 1 to
    // 12 being the nodes.
    const std::vector<float> loads = floorNodeLoads(document, document.analysis);
    ASSERT_EQ(loads.size(), 13u);
    EXPECT_NEAR(totalOf(loads), 23232.0, 1.0);
    double corners = 0.0;
    // Each corner must carry a positive share, and together they must carry the whole 23,232 kg
    // within 1 kg of float rounding.
    for (int node : {1, 3, 10, 12}) {
        corners += loads[static_cast<std::size_t>(node)];
        EXPECT_GT(loads[static_cast<std::size_t>(node)], 0.0f) << node;
    }
    EXPECT_NEAR(corners, 23232.0, 1.0);
    // The eight remaining nodes must each come within half a kilogram of zero.
    for (int node : {2, 4, 5, 6, 7, 8, 9, 11}) {
        EXPECT_NEAR(loads[static_cast<std::size_t>(node)], 0.0, 0.5) << node;
    }
}

TEST(FloorNodeLoads, AFloorSupportedAtEveryNodeKeepsItsResults) {
    // A wizard floor of 2 x 2 bays under the sample-like panels. The loads written as the
    // table gives them (every member's load along its local 3-axis) and as they now act
    // (downward) give the same node loads and the same moments, sign aside.
    Document document;
    document.structureKind = StructureKind::Floor;
    prepareFloorWizard(document);
    // The wizard fields are set as text in declaration order; createEqualSpans and
    // applyFloorWizard then generate the 2 x 2 bays, nine nodes in all.
    document.floorWizard = {"8", "2", "6", "2", "1", "1", "C:\\F.FLO", "3"};
    createEqualSpans(document);
    ASSERT_TRUE(applyFloorWizard(document).generated);
    // Four panels, one per bay: one-way with directions 0 and 90, and two-way. This gives members
    // loads of different sizes and spans.
    testing::fillTable(document.floorLoadTable, layouts::floorLoad, document.floorLoadCount,
                       {{"1", "2", "5", "4", "360", "150", "1", "0"},
                        {"2", "3", "6", "5", "360", "200", "1", "90"},
                        {"4", "5", "8", "7", "360", "300", "2", ""},
                        {"5", "6", "9", "8", "250", "250", "2", ""}});
    createFloorLoads(document);
    ASSERT_TRUE(acceptFloorLoads(document).handedOver);

    ScratchFolder folder("floor-database-supported");
    // Both copies are taken after acceptance, so they share the same uniform loads; downward is
    // analysed with them as they stand.
    Document downward = document;
    testing::analyse(downward, folder);

    // The same loads given against each member's local 3-axis: the deck then writes every
    // load as the table holds it.
    Document alongLocalAxes = document;
    // memberThirdAxisSides gives, per member number, a factor that each uniform load is multiplied
    // by, so that the load is stated against that member's local 3-axis.
    const auto sides = memberThirdAxisSides(document);
    GridTable& uniform = alongLocalAxes.uniformLoadTable;
    for (int row = 1; row < uniform.rows(); ++row) {
        const int side = sides.at(wholeValue(uniform.textMatrix(row, 1)));
        uniform.setTextMatrix(row, 2,
                              std::to_string(side * wholeValue(uniform.textMatrix(row, 2))));
    }
    testing::analyse(alongLocalAxes, folder);

    // Shear-Z as the listing gives it, summed per node, is what the database always stored.
    std::vector<float> asListed(10, 0.0f);
    const GridTable& listed = alongLocalAxes.memberForceTable;
    for (int row = 1; row < listed.rows(); ++row) {
        // Rows whose label starts with "N" hold node results: column 4 is their Shear-Z, and
        // ExponentField gives the node index from the label.
        if (listed.textMatrix(row, 1).starts_with("N")) {
            float& total =
                asListed[static_cast<std::size_t>(ExponentField(listed.textMatrix(row, 1), 2))];
            // Each partial sum is brought back to float through toSingle, so the expected totals
            // take the same float steps and EXPECT_EQ can compare them exactly.
            total = toSingle(static_cast<double>(total) + textValue(listed.textMatrix(row, 4)));
        }
    }
    EXPECT_EQ(floorNodeLoads(downward, downward.analysis), asListed);
    // Node 5 is a corner of all four panels, so it must come out with a positive load.
    EXPECT_GT(asListed[5], 0.0f);

    // The two runs may give the same moment with opposite signs, so only the text after a leading
    // minus is compared.
    const auto magnitude = [](std::string text) {
        return text.starts_with("-") ? text.substr(1) : text;
    };
    // Both listings must have the same row count for the row-by-row comparison of column 6 to line
    // up.
    ASSERT_EQ(downward.memberForceTable.rows(), listed.rows());
    for (int row = 1; row < listed.rows(); ++row) {
        EXPECT_EQ(magnitude(downward.memberForceTable.textMatrix(row, 6)),
                  magnitude(listed.textMatrix(row, 6)))
            << row;
    }
}

TEST(ReadFloorDatabase, SumsTheLevelsFromTheTopDown) {
    ScratchFolder folder("floor-database-read");
    // Levels 1 to 3 of one floor, 4 to 5 of another, and the first floor analysed again for
    // levels 1 to 2 with other loads: later lines replace earlier ones.
    const std::string first = crlf({"1 0 0 100", "2 6 0 200"});
    const std::string second = crlf({"1 0 0 10", "2 6 0 20"});
    const std::string again = crlf({"1 0 0 1000", "2 6 0 2000"});
    // The last header ends in a bare LF, which must be taken as a line end like CRLF.
    writeBytes(folder / "F.FLO", "[1]\r\n" + first + "[2]\r\n" + first + "[3]\r\n" + first +
                                     "[4]\r\n" + second + "[5]\r\n" + second + "[1]\r\n" + again +
                                     "[2]\n" + again);
    const FloorDatabaseReading reading = ReadFloorDatabase(folder / "F.FLO");
    ASSERT_TRUE(reading.complete()) << reading.detail;
    const FloorDatabase& database = reading.database;
    EXPECT_EQ(database.highestLevel, 5);
    EXPECT_EQ(database.highestNode, 2);
    // After replacement, levels 1 and 2 hold 1000/2000, level 3 holds 100/200, and levels 4 and 5
    // hold 10/20. Summing from level 5 down gives node 1 the loads 10, 20, 120, 1120 and 2120, and
    // node 2 twice those.
    const float expected[][2] = {{2120, 4240}, {1120, 2240}, {120, 240}, {20, 40}, {10, 20}};
    for (int level = 1; level <= 5; ++level) {
        for (int node = 1; node <= 2; ++node) {
            EXPECT_EQ(database.columnLoad(level, node), expected[level - 1][node - 1])
                << level << " " << node;
        }
    }
}

// Each case writes the bytes, or no file at all, and reads them back. It checks the status, the
// fixed message of that status, and that the detail holds both the expected phrase and the file
// path.
TEST(ReadFloorDatabase, NamesTheFileAndLineOfBadInput) {
    struct Case {
        const char* bytes; // nullptr: no file at all
        FloorDatabaseReading::Status status;
        const char* detail;
    };
    using Status = FloorDatabaseReading::Status;
    // Malformed headers, levels outside 1 to 20, nodes outside 1 to 1000, text in place of a
    // number and loads beyond the 16-bit range are FileError. A load that rounds to 0 (0.4), a
    // missing load field, a gap between levels, unequal node counts, a skipped node and a header
    // without node lines are Incomplete.
    const Case cases[] = {
        {nullptr, Status::FileError, "F.FLO\": the file cannot be read"},
        {"", Status::FileError, "F.FLO\": the file holds no level"},
        {"\r\n  \r\n", Status::FileError, "the file holds no level"},
        {"[1\r\n1 0 0 5\r\n", Status::FileError, "line 1: the level header \"[1\" has no \"]\""},
        {"[1]\r\n1 0 0 5\r\n[21]\r\n", Status::FileError, "line 3: the level 21 is outside 1"},
        {"[0]\r\n", Status::FileError, "line 1: the level 0 is outside 1 to 20"},
        {"1 0 0 5\r\n", Status::FileError, "line 1: a node line comes before the first level"},
        {"[1]\r\n1001 0 0 5\r\n", Status::FileError, "line 2: the node 1001 is outside 1 to 1000"},
        {"[1]\r\nabc\r\n", Status::FileError, "line 2, field 1 (node): \"abc\" is not a number"},
        {"[1]\r\n1 0 0 40000\r\n", Status::FileError,
         "line 2: \"1 0 0 40000\" has a node or load beyond -32768 to 32767"},
        {"[1]\r\n1 0 0 5\r\n2 0 0 0.4\r\n", Status::Incomplete,
         "line 3: node 2 of level [1] has the load 0"},
        {"[1]\r\n1 0 0 5\r\n2 0 0\r\n", Status::Incomplete, "line 3: node 2 of level [1]"},
        {"[1]\r\n1 0 0 5\r\n[3]\r\n1 0 0 5\r\n", Status::Incomplete, "there is no level [2]"},
        {"[1]\r\n1 0 0 5\r\n2 0 0 5\r\n[2]\r\n1 0 0 5\r\n", Status::Incomplete,
         "line 4: level [2] has nodes up to 1, another level up to 2"},
        {"[1]\r\n1 0 0 5\r\n3 0 0 5\r\n", Status::Incomplete,
         "line 1: level [1] has no line for node 2"},
        {"[1]\r\n", Status::Incomplete, "line 1: level [1] has no node lines"},
        {"[1]\r\n1 0 0 5\r\n[2]\r\n", Status::Incomplete, "line 3: level [2] has no node lines"},
    };
    for (const Case& c : cases) {
        ScratchFolder folder("floor-database-bad");
        if (c.bytes != nullptr) {
            writeBytes(folder / "F.FLO", c.bytes);
        }
        const FloorDatabaseReading reading = ReadFloorDatabase(folder / "F.FLO");
        EXPECT_EQ(reading.status, c.status) << c.detail;
        EXPECT_EQ(reading.message, c.status == Status::FileError ? "Data File Error!"
                                                                 : "Floor DataBase Not Complete.");
        EXPECT_NE(reading.detail.find(c.detail), std::string::npos) << reading.detail;
        EXPECT_NE(reading.detail.find((folder / "F.FLO").string()), std::string::npos);
    }
}

TEST(ReadFloorDatabase, AnUpwardLoadIsSummedAsTheAnalysisGaveIt) {
    // A support beside a loaded bay may lift: the stored load is negative, the column takes
    // the sum of the levels above all the same.
    ScratchFolder folder("floor-database-uplift");
    // Node 1 at level 1 takes -3 + 8 = 5, the uplift reducing the sum; at level 2 only level 2's 8
    // counts.
    writeBytes(folder / "F.FLO", "[1]\r\n1 0 0 -3\r\n2 0 0 10\r\n[2]\r\n1 0 0 8\r\n2 0 0 4\r\n");
    const FloorDatabaseReading reading = ReadFloorDatabase(folder / "F.FLO");
    ASSERT_TRUE(reading.complete()) << reading.detail;
    EXPECT_EQ(reading.database.columnLoad(1, 1), 5.0f);
    EXPECT_EQ(reading.database.columnLoad(2, 1), 8.0f);
}

TEST(ReadFloorDatabase, AFolderOrAHugeLineIsRefusedInAFewWords) {
    ScratchFolder folder("floor-database-folder");
    // A directory under the file's name must be reported as a folder rather than as a file that
    // cannot be read.
    std::filesystem::create_directory(folder / "F.FLO");
    const FloorDatabaseReading asFolder = ReadFloorDatabase(folder / "F.FLO");
    EXPECT_EQ(asFolder.status, FloorDatabaseReading::Status::FileError);
    EXPECT_EQ(asFolder.detail,
              "The floor database \"" + (folder / "F.FLO").string() + "\" is a folder, not a file");

    // A header of 10 MB without "]": the message quotes its first 80 characters.
    writeBytes(folder / "H.FLO", "[" + std::string(10'000'000, '7') + "\r\n");
    const FloorDatabaseReading huge = ReadFloorDatabase(folder / "H.FLO");
    EXPECT_EQ(huge.status, FloorDatabaseReading::Status::FileError);
    EXPECT_NE(huge.detail.find("header \"[" + std::string(79, '7') + "…\" has no"),
              std::string::npos)
        << huge.detail.substr(0, 300);
    EXPECT_LT(huge.detail.size(), 250u);
}

TEST(ReadFloorDatabase, AFieldThatIsNotOneNumberIsRefusedAsTheModelTablesRefuseIt) {
    // Read by their leading digits, "1O465" would be a load of 1 kg and "3,1" node 3: a column
    // a size lighter. Every field is one number, or the line is refused, naming its field.
    struct Case {
        std::string line;
        std::string detail; // "" when the line is read
    };
    // A tab does not separate fields, so "1\t0" is one field, while runs of leading, trailing and
    // inner spaces are allowed. "1E0" is accepted as the whole number 1.
    const Case cases[] = {
        {"5 4 3 1O465", "line 2, field 4 (load): \"1O465\" is not a number"},
        {"3,1", "line 2, field 1 (node): \"3,1\" is not a number (use a point for decimals)"},
        {"1 4,5 0 5", "line 2, field 2 (X): \"4,5\" is not a number (use a point for decimals)"},
        {"1 0 3m 5", "line 2, field 3 (Y): \"3m\" is not a number"},
        {"1 0 0 5kg", "line 2, field 4 (load): \"5kg\" is not a number"},
        {"1 0 0 1 0465", "line 2: \"1 0 0 1 0465\" has 5 fields; a node line has four"},
        {"1.5 0 0 5", "line 2, field 1 (node): \"1.5\" is not a whole number"},
        {"1\t0 0 5", "line 2, field 1 (node): \"1\t0\" is not a number"}, // not node 10
        {"-1 0 0 5", "line 2: the node -1 is outside 1 to 1000"},
        {"1 0 0 5", ""},
        {"  1   0   0   5  ", ""},
        {"1E0 0 0 5", ""},
        {"1 -2.5 4.5 1E3", ""},
    };
    for (const Case& c : cases) {
        ScratchFolder folder("floor-database-typed");
        writeBytes(folder / "F.FLO", "[1]\r\n" + c.line + "\r\n");
        // A floor of one node matches the single line "1 ...", so only the field checks decide
        // each outcome.
        const FloorDatabaseReading reading = ReadFloorDatabase(folder / "F.FLO", {.nodes = 1});
        if (c.detail.empty()) {
            EXPECT_TRUE(reading.complete()) << c.line << ": " << reading.detail;
            continue;
        }
        EXPECT_EQ(reading.status, FloorDatabaseReading::Status::FileError) << c.line;
        EXPECT_EQ(reading.message, "Data File Error!");
        // A refused line's detail must begin with the quoted path, a comma, and then the line and
        // field it names.
        EXPECT_EQ(reading.detail.find("The floor database \"" + (folder / "F.FLO").string() +
                                      "\", " + c.detail),
                  0u)
            << reading.detail;
    }
    // The level of a header is one number too.
    for (const std::string header : {"[1O]", "[2,0]", "[one]"}) {
        ScratchFolder folder("floor-database-header");
        writeBytes(folder / "F.FLO", "[1]\r\n1 0 0 5\r\n" + header + "\r\n1 0 0 5\r\n");
        const FloorDatabaseReading reading = ReadFloorDatabase(folder / "F.FLO");
        EXPECT_EQ(reading.status, FloorDatabaseReading::Status::FileError) << header;
        EXPECT_NE(reading.detail.find("line 3: the level header \"" + header + "\": \""),
                  std::string::npos)
            << reading.detail;
    }
}

TEST(ReadFloorDatabase, IsHeldAgainstTheNodesAndLevelsOfTheProjectsFloor) {
    using Status = FloorDatabaseReading::Status;
    const std::string oneLevel = crlf({"[1]", "1 0 0 5", "2 6 0 5"});
    const std::string twoLevels = crlf({"[1]", "1 0 0 5", "2 6 0 5", "[2]", "1 0 0 5", "2 6 0 5"});
    struct Case {
        std::string bytes;
        ProjectFloor floor;
        Status status;
        std::string detail;
    };
    // A node beyond the floor's count is named by its line, and a database with fewer nodes than
    // the floor is named by its level. A zero load is reported as Incomplete even against a floor
    // of 9 nodes. Every wizard level from first to last must be present in the database.
    const Case cases[] = {
        {oneLevel, {.nodes = 2}, Status::Complete, ""},
        {oneLevel, {}, Status::Complete, ""}, // a floor without nodes takes any database
        {oneLevel,
         {.nodes = 3},
         Status::Mismatch,
         "\": level [1] holds nodes 1 to 2, the floor has 3 nodes"},
        {oneLevel,
         {.nodes = 1},
         Status::Mismatch,
         "\", line 3: the floor has no node 2, only nodes 1 to 1, a column at each"},
        {twoLevels,
         {.nodes = 9},
         Status::Mismatch,
         "levels [1] to [2] hold nodes 1 to 2, the floor has 9"},
        {crlf({"[1]", "1 0 0 0"}),
         {.nodes = 9},
         Status::Incomplete,
         "node 1 of level [1] has the load 0"},
        // A node the floor does not have is named by its line before the levels are compared.
        {crlf({"[1]", "1 0 0 5", "[2]", "1 0 0 5", "7 0 0 5"}),
         {.nodes = 1},
         Status::Mismatch,
         "line 5: the floor has no node 7, only nodes 1 to 1"},
        // The floor wizard puts the floor on levels 1 to 3; the database holds level 1 only.
        {oneLevel,
         {.nodes = 2, .firstLevel = 1, .lastLevel = 3},
         Status::Incomplete,
         "\" holds no level 2: the floor wizard puts this floor on levels 1 to 3 (\"Apply to "
         "Floor Level\" to \"To\"), but the database ends at level 1. Analyse the floor and "
         "press \"Back\" to add its levels, or lower \"To\" to 1."},
        {twoLevels,
         {.nodes = 2, .firstLevel = 3, .lastLevel = 4},
         Status::Incomplete,
         "holds no level 3: the floor wizard puts this floor on levels 3 to 4"},
        {twoLevels, {.nodes = 2, .firstLevel = 1, .lastLevel = 2}, Status::Complete, ""},
        // Levels above the floor's are other floors' loads, carried by its columns.
        {twoLevels, {.nodes = 2, .firstLevel = 1, .lastLevel = 1}, Status::Complete, ""},
    };
    for (const Case& c : cases) {
        ScratchFolder folder("floor-database-fit");
        writeBytes(folder / "F.FLO", c.bytes);
        const FloorDatabaseReading reading = ReadFloorDatabase(folder / "F.FLO", c.floor);
        EXPECT_EQ(reading.status, c.status) << c.detail;
        EXPECT_NE(reading.detail.find(c.detail), std::string::npos) << reading.detail;
        // A failing read carries the message of its status, and its detail starts with the quoted
        // path.
        if (c.status != Status::Complete) {
            EXPECT_EQ(reading.message, c.status == Status::Mismatch
                                           ? "The floor database does not fit the floor."
                                           : "Floor DataBase Not Complete.");
            EXPECT_EQ(reading.detail.find("The floor database \"" + (folder / "F.FLO").string()),
                      0u);
        }
    }
}

// projectFloor takes the node count from the model and the levels from the wizard text: 1 to 3
// here.
TEST(ProjectFloor, TakesTheWizardsLevelsOnlyWhenTheFloorAppendsThem) {
    Document document = exampleFloor();
    document.floorWizard.lastLevel = "3";
    const ProjectFloor floor = projectFloor(document);
    EXPECT_EQ(floor.nodes, 4);
    EXPECT_EQ(floor.firstLevel, 1);
    EXPECT_EQ(floor.lastLevel, 3);
    // With a Level Height of "0", lastLevel becomes 0, so the database is held to no wizard
    // levels.
    document.floorWizard.levelHeight = "0"; // "Back" appends nothing: no levels to hold
    EXPECT_EQ(projectFloor(document).lastLevel, 0);
}

// Given the name without extension, the reset removes Floor01.FLO alone and leaves the
// extensionless file in place.
TEST(ResetFloorDatabase, DeletesOnlyAFloorDatabase) {
    ScratchFolder folder("floor-database-reset");
    writeBytes(folder / "Floor01.FLO", "[1]\r\n");
    writeBytes(folder / "Floor01", "not a floor database");
    const FloorDatabaseReset reset = resetFloorDatabase(folder / "Floor01");
    EXPECT_TRUE(reset.removed);
    EXPECT_FALSE(std::filesystem::exists(folder / "Floor01.FLO"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Floor01"));
    // Floor01.FLO is already gone, so the reset finds nothing to remove and reports removed as
    // false.
    EXPECT_FALSE(resetFloorDatabase(folder / "Floor01.FLO").removed); // nothing left
}

} // namespace
} // namespace kav
