// kav floor-wizard, kav floor-load and kav columns: a floor from the wizard to its column
// report as a user runs it, and the shipped two-storey floor.

#include "floor/floor_fixture.h"
#include "model/project_file.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

namespace kav {
namespace {

using testing::runKav;
using Texts = std::vector<std::string>;

// Wraps a path in single quotes so the shell hands it over as one argument.
std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Quotes the path of a shipped example project or database.
std::string example(const std::string& name) {
    return quoted(testing::sourcePath("examples/" + name));
}

// Splits text into lines and each line into tab-separated cells.
std::vector<Texts> tabRows(const std::string& text) {
    std::vector<Texts> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        Texts cells;
        // A tab is appended so a trailing empty cell is still read. "a\tb\t" becomes "a\tb\t\t"
        // and yields "a", "b", "". Without the extra tab getline would stop after "b". An empty
        // line yields one empty cell.
        std::istringstream cellStream(line + '\t');
        for (std::string cell; std::getline(cellStream, cell, '\t');) {
            cells.push_back(cell);
        }
        rows.push_back(cells);
    }
    return rows;
}

// Opens a project file into a fresh Document for the tests to inspect its tables.
Document opened(const std::filesystem::path& file) {
    Document document;
    OpenProject(document, file);
    return document;
}

/// The loads (column 4) of the node lines of the first block of a floor database.
std::vector<double> firstBlockLoads(const std::string& database) {
    // Expects the database to start with the level-1 header. It reads node lines until the next
    // "[" header or the end of the text.
    std::vector<double> loads;
    std::istringstream lines(database);
    std::string line;
    std::getline(lines, line); // "[1]"
    while (std::getline(lines, line) && !line.starts_with('[')) {
        std::istringstream fields(line);
        double node, x, y, load;
        // Fields are node, x, y and load. Only the load is kept, in file order.
        fields >> node >> x >> y >> load;
        loads.push_back(load);
    }
    return loads;
}

class KavFloorCommands : public ::testing::Test {
protected:
    // Every kav run inherits KAV_DATA_DIR. Floor databases named by a drive path therefore land in
    // m_folder/runs, where the tests look for them.
    void SetUp() override { ::setenv("KAV_DATA_DIR", (m_folder / "runs").c_str(), 1); }
    void TearDown() override { ::unsetenv("KAV_DATA_DIR"); }

    // All runs share the fixture's scratch folder.
    testing::CommandResult kav(const std::string& arguments) { return runKav(arguments, m_folder); }
    std::string path(const std::string& name) const { return quoted(m_folder / name); }

    /// The panels typed into the floor loading window, no wall, and the project saved.
    void typePanels(const std::string& name, const testing::Rows& panels) {
        // The project is opened and saved back under the same name, so the panels replace whatever
        // floor loads it held.
        Document document = opened(m_folder / name);
        testing::fillTable(document.floorLoadTable, layouts::floorLoad, document.floorLoadCount,
                           panels);
        // The wall table is filled with no rows, so only the typed panels load the beams.
        testing::fillTable(document.wallLoadTable, layouts::wallLoad, document.wallLoadCount, {});
        SaveProject(document, m_folder / name);
    }

    // Created with the fixture, so it exists before SetUp builds its runs path.
    testing::ScratchFolder m_folder{"cli-floor"};
};

// The wizard's worked example: 2 bays of 6 m along X, 1 bay of 4 m along Y.
//
//    4 ---3--- 5 ---4--- 6        panel 1 (nodes 1 2 5 4): two-way, DL 360 + LL 300
//    |         |         |        panel 2 (nodes 2 3 6 5): one-way along X
//    5    1    6    2    7
//    |         |         |
//    1 ---1--- 2 ---2--- 3
//
// The loading's worked example, w = 660 kg/m^2 on 6 m by 4 m: two-way puts 880 kg/m on the
// short edges (members 5 and 6) and 1124 on the long ones (1 and 3); one-way along X puts 1980
// on members 6 and 7 and nothing on 2 and 4. Member 6 carries both panels: 880 + 1980.
const char* const beamLoads = "Member\tLoad\n"
                              "1\t-1124\n"
                              "2\t0\n"
                              "3\t-1124\n"
                              "4\t0\n"
                              "5\t-880\n"
                              "6\t-2860\n"
                              "7\t-1980\n";

// Storey height 3 m: KL = 300 cm. With the example's candidates, node 1 carries 4710.5 kg per
// level: H-150X75X14 (KL/r = 181, 5741 kg) takes it on floor 2, not the 9421 kg of floor 1,
// which H-100X100X17.2 (KL/r = 121, 15376 kg) takes; node 2's 19870 kg on floor 1 needs
// H-125X125X23.8 (27753 kg).
const char* const wizardFloorColumns =
    "\tC1\tC2\tC3\tC4\tC5\tC6\n"
    "Floor 1\tH-100X100X17.2(kg/m)\tH-125X125X23.8(kg/m)\tH-100X100X17.2(kg/m)\t"
    "H-100X100X17.2(kg/m)\tH-125X125X23.8(kg/m)\tH-100X100X17.2(kg/m)\n"
    "Floor 2\tH-150X75X14(kg/m)\tH-100X100X17.2(kg/m)\tH-150X75X14(kg/m)\t"
    "H-150X75X14(kg/m)\tH-100X100X17.2(kg/m)\tH-150X75X14(kg/m)\n";

TEST_F(KavFloorCommands, WizardFloorGoesFromItsBaysToAColumnReportWhereEveryColumnPasses) {
    // "Create" from the boxes, or the bays given span by span: the same floor.
    for (const char* bays :
         {"Length=12 'No. Bay=2' Width=4 'No Bay=1'", "--lengths 6,6 --widths 4"}) {
        // Both spellings of the bays write the same floor.SDS. The second pass leaves the file
        // that the rest of the test loads.
        const auto wizard =
            kav("floor-wizard --project " + example("two-storey-floor.SDS") + " " + bays +
                " 'Apply to Floor Level=1' To=2 'Floor DataBase=C:\\road' " + path("floor.SDS"));
        ASSERT_EQ(wizard.exitCode, 0) << wizard.err;
        // 3 by 2 grid points give 6 nodes. 2 bays on each of 2 lines along X plus 3 lines along Y
        // give 4 + 3 = 7 members.
        EXPECT_EQ(wizard.out, "Floor Level 1 To 2: 6 nodes, 7 members\n");
        const Document floor = opened(m_folder / "floor.SDS");
        EXPECT_EQ(floor.structureKind, StructureKind::Floor);
        // Nodes run along X first, then along Y, at the 6 m and 4 m spacings.
        EXPECT_EQ(testing::column(floor.nodeTable, 2),
                  (Texts{"0.00", "6.00", "12.00", "0.00", "6.00", "12.00"}))
            << bays;
        EXPECT_EQ(testing::column(floor.nodeTable, 3),
                  (Texts{"0.00", "0.00", "0.00", "4.00", "4.00", "4.00"}));
        // Start and end nodes: members 1 to 4 run along X, 5 to 7 along Y, as in the sketch above.
        EXPECT_EQ(testing::column(floor.memberTable, 2),
                  (Texts{"1", "2", "4", "5", "1", "2", "3"}));
        EXPECT_EQ(testing::column(floor.memberTable, 3),
                  (Texts{"2", "3", "5", "6", "4", "5", "6"}));
        // A support at every one of the six nodes.
        EXPECT_EQ(floor.supportCount, "6");
        EXPECT_EQ(floor.floorWizard.levelHeight, "3");
    }

    // The seventh cell is 2 for the two-way panel and 1 for the one-way one. Only the one-way
    // panel fills the eighth.
    typePanels("floor.SDS", {{"1", "2", "5", "4", "360", "300", "2", ""},
                             {"2", "3", "6", "5", "360", "300", "1", "0"}});
    const auto loading = kav("floor-load " + path("floor.SDS") + " " + path("loaded.SDS"));
    ASSERT_EQ(loading.exitCode, 0) << loading.err;
    // The printed table lists every member, including the unloaded members 2 and 4.
    EXPECT_EQ(loading.out, beamLoads);
    const Document loaded = opened(m_folder / "loaded.SDS");
    // The saved uniform loads leave out the zero loads, so only five members carry one.
    EXPECT_EQ(loaded.uniformLoadCount, "5");
    EXPECT_EQ(testing::column(loaded.uniformLoadTable, 1), (Texts{"1", "3", "5", "6", "7"}));
    EXPECT_EQ(testing::column(loaded.uniformLoadTable, 2),
              (Texts{"-1124", "-1124", "-880", "-2860", "-1980"}));

    // "Back" appends levels 1 and 2 to road.FLO (the ".FLO" added); the floor's supports
    // carry all its load: 2 x 1124 x 6 + (880 + 2860 + 1980) x 4 = 36368 kg.
    const auto design = kav("design " + path("loaded.SDS"));
    ASSERT_EQ(design.exitCode, 0) << design.err;
    // The "C:\road" box maps to the run folder, with ".FLO" added to the name.
    const std::filesystem::path database = m_folder / "runs" / "road.FLO";
    // Then the notes of what the complete checks would fail (beams braced at their ends).
    const std::string appended =
        "kav: floor levels 1 to 2 (6 nodes) appended to " + database.string() + "\n";
    // Only the start of stderr is compared, so the notes that follow are not pinned.
    EXPECT_EQ(design.err.substr(0, appended.size()), appended);
    const std::vector<double> nodeLoads = firstBlockLoads(testing::readBytes(database));
    ASSERT_EQ(nodeLoads.size(), 6u);
    // Six node loads summed, with 1 kg of slack for rounding in the per-node values.
    EXPECT_NEAR(std::accumulate(nodeLoads.begin(), nodeLoads.end(), 0.0), 36368.0, 1.0);

    const auto columns = kav("columns " + path("loaded.SDS"));
    EXPECT_EQ(columns.exitCode, 0) << columns.err;
    EXPECT_EQ(columns.out, wizardFloorColumns);

    // The report: row r = 6 (level - 1) + node, "r-Ckk", the column's section, 3.00 m.
    const auto report = kav("columns " + path("loaded.SDS") + " --report");
    ASSERT_EQ(report.exitCode, 0) << report.err;
    // Parsed so that sections[level][node] is a column's section. Row 0 is the C1 to C6 heading
    // and cell 0 the floor label, so indices line up directly.
    const auto sections = tabRows(wizardFloorColumns);
    const auto rows = tabRows(report.out);
    // Two heading rows, then 12 member rows (6 columns on 2 levels), then the rows that follow
    // them.
    ASSERT_EQ(rows.size(), 2u + 12u + 3u + 3u + 2u);
    EXPECT_EQ(rows[0], Texts{"Design Results"});
    for (std::size_t row = 2; row < 14; ++row) {
        // stoi reads the leading row number, and the node follows "-C". For "10-C04", node = (10 -
        // 1) % 6 + 1 = 4 and level = (10 - 1) / 6 + 1 = 2.
        const int member = std::stoi(rows[row][0]);
        const int node = std::stoi(rows[row][0].substr(rows[row][0].find("-C") + 2));
        EXPECT_EQ(node, (member - 1) % 6 + 1) << rows[row][0];
        // The report's section for each row must match the columns table for the same level and
        // node.
        EXPECT_EQ(rows[row][1], sections[static_cast<std::size_t>((member - 1) / 6 + 1)]
                                        [static_cast<std::size_t>(node)]);
        // Every column is one storey, 3.00 m, long. The total below is 6 x 3 x 17.2 + 2 x 3 x 23.8
        // + 4 x 3 x 14 = 309.6 + 142.8 + 168 = 620.40.
        EXPECT_EQ(rows[row][2], "3.00");
    }
    // 6 x 3 m of H-100X100X17.2, 2 x 3 m of H-125X125X23.8, 4 x 3 m of H-150X75X14.
    EXPECT_EQ(rows.back(), (Texts{"", "", "", "Total", "620.40"}));
}

// The shipped floor: 3 by 3 nodes, 4 m and 3 m bays; its database holds levels 1 and 2 with
// node 5 at 10465 kg, so column C5 of floor 1 carries 20930 kg: H-125X125X23.8 (27753 kg).
const char* const exampleColumns =
    "\tC1\tC2\tC3\tC4\tC5\tC6\tC7\tC8\tC9\n"
    "Floor 1\tH-150X75X14(kg/m)\tH-100X100X17.2(kg/m)\tH-150X75X14(kg/m)\tH-100X100X17.2(kg/m)\t"
    "H-125X125X23.8(kg/m)\tH-100X100X17.2(kg/m)\tH-150X75X14(kg/m)\tH-100X100X17.2(kg/m)\t"
    "H-150X75X14(kg/m)\n"
    "Floor 2\tH-150X75X14(kg/m)\tH-100X100X17.2(kg/m)\tH-150X75X14(kg/m)\tH-150X75X14(kg/m)\t"
    "H-100X100X17.2(kg/m)\tH-150X75X14(kg/m)\tH-150X75X14(kg/m)\tH-150X75X14(kg/m)\t"
    "H-150X75X14(kg/m)\n";

TEST_F(KavFloorCommands, ShippedExampleDesignsItsColumnsFromTheRunFolderOrTheShippedDatabase) {
    const std::string project = example("two-storey-floor.SDS");
    const std::filesystem::path runDatabase = m_folder / "runs" / "two-storey-floor.FLO";
    // Before any design the run folder holds no database, so columns exits 66 and names the
    // run-folder path it tried.
    const auto before = kav("columns " + project);
    EXPECT_EQ(before.exitCode, 66);
    EXPECT_EQ(before.err, "kav: Data File Error!\nkav: The floor database \"" +
                              runDatabase.string() + "\": the file cannot be read\n");

    // Designing the shipped project writes a run-folder database byte-for-byte equal to the
    // shipped one.
    ASSERT_EQ(kav("design " + project).exitCode, 0);
    EXPECT_EQ(testing::readBytes(runDatabase),
              testing::readBytes(testing::sourcePath("examples/two-storey-floor.FLO")));
    // The empty option uses the run-folder database, the second names the shipped one. Both must
    // give the same table.
    for (const std::string& database :
         {std::string(), " --floor-db " + example("two-storey-floor.FLO")}) {
        const auto columns = kav("columns " + project + database);
        EXPECT_EQ(columns.exitCode, 0) << columns.err;
        EXPECT_EQ(columns.out, exampleColumns) << database;
    }

    // Report rows go by column, then level. With 9 nodes, row r = 9 (level - 1) + node, so
    // "10-C01" is C1 on floor 2.
    const auto csv = kav("columns " + project + " --report --csv");
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_TRUE(
        csv.out.starts_with("Design Results\nMember,Section,Length\n"
                            "1-C01,H-150X75X14(kg/m),3.00\n10-C01,H-150X75X14(kg/m),3.00\n"))
        << csv.out;
    // Sum is weight times length. H-100X100X17.2: 6 columns x 3 m = 18.00, 17.20 x 18.00 = 309.60.
    // H-125X125X23.8: 3.00 m gives 71.40. H-150X75X14: 11 columns x 3 m = 33.00, giving 462.00.
    // The total is 843.00.
    EXPECT_TRUE(csv.out.ends_with("\nSummary\nNo.,Section,Weight,Length,Sum (kg.)\n"
                                  "1,H-100X100X17.2(kg/m),17.20,18.00,309.60\n"
                                  "2,H-125X125X23.8(kg/m),23.80,3.00,71.40\n"
                                  "3,H-150X75X14(kg/m),14.00,33.00,462.00\n"
                                  ",,,,\n,,,Total,843.00\n"))
        << csv.out;
}

TEST_F(KavFloorCommands, ShippedFloorFramedAgainLoadsItsBeamsAsTheShippedProject) {
    // Two 4 m bays by two 3 m bays, taken to level 3.
    const auto wizard = kav("floor-wizard --project " + example("two-storey-floor.SDS") +
                            " --lengths 4,4 --widths 3,3 To=3 " + path("floor.SDS"));
    ASSERT_EQ(wizard.exitCode, 0) << wizard.err;
    // A 3 by 3 grid gives 9 nodes. 2 bays on each of 3 lines in each direction give 12 members.
    EXPECT_EQ(wizard.out, "Floor Level 1 To 3: 9 nodes, 12 members\n");
    const auto loading = kav("floor-load " + path("floor.SDS") + " " + path("loaded.SDS"));
    ASSERT_EQ(loading.exitCode, 0) << loading.err;
    const Document shipped = opened(testing::sourcePath("examples/two-storey-floor.SDS"));
    const Document loaded = opened(m_folder / "loaded.SDS");
    EXPECT_EQ(loaded.uniformLoadCount, shipped.uniformLoadCount);
    // Cells 1 and 2 of the uniform load rows must match the shipped project's, row for row.
    for (int column : {1, 2}) {
        EXPECT_EQ(testing::column(loaded.uniformLoadTable, column),
                  testing::column(shipped.uniformLoadTable, column));
    }
}

TEST_F(KavFloorCommands, DamagedDatabasesAreRefusedNamingTheLine) {
    struct Case {
        std::string bytes;
        std::string message;
        std::string detail;
    };
    // Damages: a level header without its "]", a node line before any header, and a short level
    // reported as incomplete.
    const Case cases[] = {
        {testing::crlf({"[1]", "1 0 0 5", "[2", "1 0 0 5"}), "Data File Error!",
         "line 3: the level header \"[2\" has no \"]\""},
        {testing::crlf({"1 0 0 5", "[1]"}), "Data File Error!", "line 1: a node line comes"},
        {testing::crlf({"[1]", "1 0 0 5", "2 4 0 0"}), "Floor DataBase Not Complete.", "line 3"},
    };
    for (const Case& row : cases) {
        testing::writeBytes(m_folder / "damaged.FLO", row.bytes);
        const auto result = kav("columns " + example("two-storey-floor.SDS") + " --floor-db " +
                                path("damaged.FLO"));
        // Each damage exits 1 with nothing on stdout. stderr starts with the headline, then the
        // database path followed by a comma and the line detail.
        EXPECT_EQ(result.exitCode, 1) << row.detail;
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with("kav: " + row.message + "\nkav: The floor database \"" +
                                           (m_folder / "damaged.FLO").string() + "\", "))
            << result.err;
        EXPECT_NE(result.err.find(row.detail), std::string::npos) << result.err;
    }
}

/// The shipped floor with another "Floor DataBase" box.
std::string shippedFloorNaming(const std::string& database) {
    // The shipped project must contain the shipped path text. Otherwise find gives npos and
    // replace throws std::out_of_range.
    std::string project = testing::readBytes(testing::sourcePath("examples/two-storey-floor.SDS"));
    const std::string shipped = "C:\\two-storey-floor.FLO";
    project.replace(project.find(shipped), shipped.size(), database);
    return project;
}

TEST_F(KavFloorCommands, AProjectsFloorDatabaseStaysInTheRunFolderUnlessTheUserNamesIt) {
    const std::filesystem::path runs = m_folder / "runs";
    const std::filesystem::path outside = m_folder / "outside.FLO";
    struct Case {
        std::string box;
        int exitCode;
        std::string err;
        std::filesystem::path written; ///< "" when nothing may be written
    };
    // The first three boxes are accepted and written inside runs. The last three leave the run
    // folder, by climbing with ".." or by naming another place, and are refused with exit 1.
    const Case cases[] = {
        // A drive path names a file of the run folder, the ".FLO" added to the name first.
        {"C:\\", 0, "appended to " + (runs / ".FLO").string(), runs / ".FLO"},
        {"C:\\..", 0, "appended to " + (runs / "...FLO").string(), runs / "...FLO"},
        {"C:\\jobs\\..\\a", 0, "appended to " + (runs / "a.FLO").string(), runs / "a.FLO"},
        {"C:\\a\\..\\..\\x.FLO", 1,
         "kav: The floor database \"C:\\a\\..\\..\\x.FLO\" would leave the run folder \"" +
             runs.string() + "\" with \"..\": it is not used.\n",
         ""},
        {outside.string(), 1,
         "kav: The project names the floor database \"" + outside.string() +
             "\", outside the run folder \"" + runs.string() +
             "\". Name it with --floor-db to use it.\n",
         ""},
        {"../outside.FLO", 1, "outside the run folder", ""},
    };
    for (const Case& c : cases) {
        // Each case rewrites named.SDS, so no case sees another's box.
        testing::writeBytes(m_folder / "named.SDS", shippedFloorNaming(c.box));
        const auto design = kav("design " + path("named.SDS"));
        EXPECT_EQ(design.exitCode, c.exitCode) << c.box << design.err;
        EXPECT_NE(design.err.find(c.err), std::string::npos) << design.err;
        if (!c.written.empty()) {
            EXPECT_TRUE(std::filesystem::is_regular_file(c.written)) << c.box;
            // The written database is removed so the next case starts from an empty run folder.
            std::filesystem::remove(c.written);
        } else {
            // A refused box must make columns refuse with the very same message as design.
            EXPECT_EQ(kav("columns " + path("named.SDS")).err, design.err) << c.box;
        }
        // No case may write runs.FLO beside the run folder or create the outside file.
        EXPECT_FALSE(std::filesystem::exists(m_folder / "runs.FLO")) << c.box;
        EXPECT_FALSE(std::filesystem::exists(outside)) << c.box;
    }

    // Named on the command line, the file outside is the user's choice.
    testing::writeBytes(m_folder / "named.SDS", shippedFloorNaming(outside.string()));
    // --floor-db names the outside file itself, so the box's path is no longer refused.
    const std::string named = path("named.SDS") + " --floor-db " + quoted(outside);
    ASSERT_EQ(kav("design " + named).exitCode, 0);
    // Design writes the shipped floor's levels into the outside file.
    EXPECT_EQ(testing::readBytes(outside),
              testing::readBytes(testing::sourcePath("examples/two-storey-floor.FLO")));
    const auto columns = kav("columns " + named);
    EXPECT_EQ(columns.exitCode, 0) << columns.err;
    EXPECT_EQ(columns.out, exampleColumns);
}

TEST_F(KavFloorCommands, ATypoOrAMissingLevelOfTheDatabaseStopsTheDesignWithItsLine) {
    const std::string shipped =
        testing::readBytes(testing::sourcePath("examples/two-storey-floor.FLO"));
    const std::string project =
        testing::readBytes(testing::sourcePath("examples/two-storey-floor.SDS"));
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Everything before the level-2 header: a database that holds level 1 only.
    const std::string levelOne = shipped.substr(0, shipped.find("[2]"));
    // The project's floor-wizard line is changed so the floor spans levels 1 to 3 instead of 1 to
    // 2.
    const std::string toLevelThree =
        replaced(project, "1 2 C:\\two-storey-floor.FLO 3", "1 3 C:\\two-storey-floor.FLO 3");
    const std::string database = (m_folder / "probe.FLO").string();
    struct Case {
        std::string project;
        std::string bytes;
        std::string err;
    };
    // Cases: a letter O inside a load, a decimal comma in a node field, a database that ends at
    // level 1, and a database whose second header reads [3].
    const Case cases[] = {
        {project, replaced(shipped, "5 4 3 10465", "5 4 3 1O465"),
         "kav: Data File Error!\nkav: The floor database \"" + database +
             "\", line 6, field 4 (load): \"1O465\" is not a number\n"},
        {project, replaced(shipped, "3 8 0 1624.5", "3,1"),
         "kav: Data File Error!\nkav: The floor database \"" + database +
             "\", line 4, field 1 (node): \"3,1\" is not a number (use a point for decimals)\n"},
        {toLevelThree, levelOne,
         "kav: Floor DataBase Not Complete.\nkav: The floor database \"" + database +
             "\" holds no level 2: the floor wizard puts this floor on levels 1 to 3 (\"Apply to "
             "Floor Level\" to \"To\"), but the database ends at level 1. Analyse the floor and "
             "press \"Back\" to add its levels, or lower \"To\" to 1.\n"},
        {toLevelThree, replaced(shipped, "[2]", "[3]"),
         "kav: Floor DataBase Not Complete.\nkav: The floor database \"" + database +
             "\": there is no level [2]\n"},
    };
    // Project and database are both rewritten per case, and the whole stderr must equal the
    // expected text.
    for (const Case& c : cases) {
        testing::writeBytes(m_folder / "probe.SDS", c.project);
        testing::writeBytes(m_folder / "probe.FLO", c.bytes);
        const auto result =
            kav("columns " + path("probe.SDS") + " --floor-db " + path("probe.FLO"));
        EXPECT_EQ(result.exitCode, 1) << c.err;
        EXPECT_EQ(result.out, "") << "nothing designed";
        EXPECT_EQ(result.err, c.err);
    }
    // The shipped database holds both levels of the shipped floor.
    testing::writeBytes(m_folder / "probe.FLO", shipped);
    // Level 2 restored: the same command now succeeds.
    EXPECT_EQ(kav("columns " + example("two-storey-floor.SDS") + " --floor-db " + path("probe.FLO"))
                  .exitCode,
              0);
}

TEST_F(KavFloorCommands, ADatabaseOfAnotherFloorIsRefusedWithItsLevelsAndCounts) {
    const std::vector<std::string> lines = {"1 0 0 5", "2 0 0 5", "3 0 0 5", "4 0 0 5", "5 0 0 5",
                                            "6 0 0 5", "7 0 0 5", "8 0 0 5", "9 0 0 5", "10 0 0 5"};
    std::string tenNodeBytes = "[1]\r\n";
    for (const std::string& line : lines) {
        tenNodeBytes += line + "\r\n";
    }
    struct Case {
        std::string bytes;
        std::string err;
    };
    // Cases: a header with no nodes, a level of one node, a level of ten nodes, and two levels of
    // two nodes each, all against a 9-node floor.
    const Case cases[] = {
        {testing::crlf({"[1]"}), "kav: Floor DataBase Not Complete.\nkav: The floor database \"" +
                                     (m_folder / "other.FLO").string() +
                                     "\", line 1: level [1] has no node lines\n"},
        {testing::crlf({"[1]", "1 0 0 5"}),
         "kav: The floor database does not fit the floor.\nkav: The floor database \"" +
             (m_folder / "other.FLO").string() +
             "\": level [1] holds nodes 1 to 1, the floor has 9 nodes, a column at each\n"},
        {tenNodeBytes, "\", line 11: the floor has no node 10, only nodes 1 to 9"},
        {testing::crlf({"[1]", "1 0 0 5", "2 0 0 5", "[2]", "1 0 0 5", "2 0 0 5"}),
         "levels [1] to [2] hold nodes 1 to 2, the floor has 9 nodes"},
    };
    for (const Case& c : cases) {
        testing::writeBytes(m_folder / "other.FLO", c.bytes);
        const auto result =
            kav("columns " + example("two-storey-floor.SDS") + " --floor-db " + path("other.FLO"));
        // Each mismatch exits 1 with nothing on stdout.
        EXPECT_EQ(result.exitCode, 1) << c.err;
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    }
}

TEST_F(KavFloorCommands, AFolderOrAHugeLineForADatabaseGetsAShortPlainMessage) {
    std::filesystem::create_directory(m_folder / "folder.FLO");
    const std::string folder = (m_folder / "folder.FLO").string();
    const auto columns =
        kav("columns " + example("two-storey-floor.SDS") + " --floor-db " + path("folder.FLO"));
    // A folder given as the database gives exit 66 for columns and for design, but design words
    // its message differently, without the "Data File Error!" line.
    EXPECT_EQ(columns.exitCode, 66);
    EXPECT_EQ(columns.err, "kav: Data File Error!\nkav: The floor database \"" + folder +
                               "\" is a folder, not a file\n");
    const auto design =
        kav("design " + example("two-storey-floor.SDS") + " --floor-db " + path("folder.FLO"));
    EXPECT_EQ(design.exitCode, 66);
    EXPECT_EQ(design.err, "kav: the floor database \"" + folder + "\" is a folder, not a file\n");

    // A header of ten million digits with no "]" on one line.
    testing::writeBytes(m_folder / "huge.FLO", "[" + std::string(10'000'000, '1') + "\r\n");
    const auto huge =
        kav("columns " + example("two-storey-floor.SDS") + " --floor-db " + path("huge.FLO"));
    EXPECT_EQ(huge.exitCode, 1);
    // The message quotes the first 79 digits and an ellipsis, keeping stderr under 300 bytes.
    EXPECT_NE(huge.err.find("header \"[" + std::string(79, '1') + "…\" has no \"]\""),
              std::string::npos);
    EXPECT_LT(huge.err.size(), 300u);
}

TEST_F(KavFloorCommands, RefusalsWriteNothingAndTellWhy) {
    // A wizard floor of a new project: no panels, no candidate sections.
    ASSERT_EQ(
        kav("floor-wizard Length=8 'No. Bay=2' Width=3 'No Bay=1' " + path("bare.SDS")).exitCode,
        0);
    // The wizard was run without --project, so this floor has no panels and no candidate sections.
    const std::string bare = path("bare.SDS");
    const std::string exampleProject = example("two-storey-floor.SDS");
    struct Case {
        std::string arguments;
        int exitCode;
        std::string err;
    };
    // Refusals: no downward beam load, a truss given as a floor, missing or bad bay boxes, a
    // project without sections, and missing files (exit 66). A level height of 300 instead of the
    // floor's 3 makes columns fail and exit 3, listing the columns without a passing section.
    const Case cases[] = {
        {"floor-load " + bare + " " + path("out.SDS"), 1,
         "kav: no beam carries a downward load: \"OK\" hands nothing to the force window\n"},
        {"floor-load " + example("three-node-truss.SDS") + " " + path("out.SDS"), 1,
         "is no Floor Design"},
        {"floor-wizard Length=8 'No. Bay=2' " + path("out.SDS"), 1,
         "kav: \"No. Bay\" and \"No Bay\" must both be whole numbers above 0\n"},
        // "Create" refuses what it cannot lay bays out from, naming the box.
        {"floor-wizard Length=8 'No. Bay=0' Width=3 'No Bay=1' " + path("out.SDS"), 1,
         "kav: No. Bay: must be a whole number above 0\n"},
        {"floor-wizard Length=8 'No. Bay=-9' Width=3 'No Bay=1' " + path("out.SDS"), 1,
         "kav: No. Bay: must be a whole number above 0\n"},
        {"floor-wizard Length=8 'No. Bay=abc' Width=3 'No Bay=1' " + path("out.SDS"), 1,
         "kav: No. Bay: \"abc\" is not a number\n"},
        {"floor-wizard Length=8 'No. Bay=2' Width=3,5 'No Bay=1' " + path("out.SDS"), 1,
         "kav: Width: \"3,5\" is not a number (use a point for decimals)\n"},
        {"floor-wizard --project " + exampleProject + " To=3O " + path("out.SDS"), 1,
         "kav: To: \"3O\" is not a number\n"},
        {"columns " + bare, 1, "kav: Section did not Selected\n"},
        {"columns " + example("three-node-truss.SDS"), 1, "is no Floor Design"},
        {"columns " + exampleProject + " --floor-db " + example("two-storey-floor.FLO") +
             " --level-height 300",
         3,
         "Some Members Not Pass the Design Criterion\nColumns without a passing section: "
         "Floor 1 C1, Floor 1 C2,"},
        {"floor-load " + path("missing.SDS") + " " + path("out.SDS"), 66, "missing.SDS"},
        {"floor-wizard --project " + path("missing.SDS") + " " + path("out.SDS"), 66,
         "missing.SDS"},
        {"columns " + path("missing.SDS"), 66, "missing.SDS"},
    };
    for (const Case& row : cases) {
        const auto result = kav(row.arguments);
        EXPECT_EQ(result.exitCode, row.exitCode) << row.arguments;
        EXPECT_NE(result.err.find(row.err), std::string::npos) << result.err;
        // out.SDS is checked after every case, so no refusal may leave an output behind.
        EXPECT_FALSE(std::filesystem::exists(m_folder / "out.SDS")) << row.arguments;
    }
}

TEST_F(KavFloorCommands, WrongArgumentsAreUsageErrors) {
    const std::string project = example("two-storey-floor.SDS");
    const std::string out = path("out.SDS");
    // Usage errors: a misspelled box, zero or empty spans, spans given with a bay count, two
    // outputs, missing values or files, extra arguments, and options columns does not accept or
    // cannot read.
    for (const std::string& arguments : {
             std::string("floor-wizard"),
             "floor-wizard Lenght=12 " + out,
             "floor-wizard --lengths 4,0 " + out,
             "floor-wizard --widths 3,,3 " + out,
             "floor-wizard --lengths 6,6 'No. Bay=3' " + out,
             "floor-wizard " + out + " " + out,
             std::string("floor-wizard --project"),
             "floor-load " + project,
             "floor-load " + project + " " + out + " " + out,
             std::string("columns"),
             "columns " + project + " " + project,
             "columns " + project + " --grade SS41",
             "columns " + project + " --level-height 3m",
             "columns " + project + " --floor-db",
             "columns " + project + " --colour",
         }) {
        const auto result = kav(arguments);
        // Each exits 64, prints nothing on stdout and writes no out.SDS.
        EXPECT_EQ(result.exitCode, 64) << arguments;
        EXPECT_EQ(result.out, "") << arguments;
        EXPECT_FALSE(std::filesystem::exists(m_folder / "out.SDS")) << arguments;
    }
}

} // namespace
} // namespace kav
