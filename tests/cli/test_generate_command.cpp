// kav generate and kav advisor: the generator windows and the advisor as a user drives them
// from the command line, checked through `kav show`, `kav forces` and `kav design`.

#include "model/project_file.h"
#include "support/files.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

namespace kav {
namespace {

using testing::runKav;
using Rows = std::vector<std::vector<std::string>>;

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

std::vector<std::string> tabCells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream stream(line);
    for (std::string cell; std::getline(stream, cell, '\t');) {
        cells.push_back(cell);
    }
    if (!line.empty() && line.back() == '\t') {
        cells.emplace_back();
    }
    return cells;
}

/// What `kav show` prints: the "caption<TAB>text" lines and each "[Table]" with its rows
/// (captions included, so rows[r] is data row r).
struct ShownProject {
    std::map<std::string, std::string> texts;
    std::map<std::string, Rows> tables;

    explicit ShownProject(const std::string& out) {
        std::istringstream lines(out);
        Rows* table = nullptr;
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("[")) {
                table = &tables[line.substr(1, line.size() - 2)];
            } else if (!line.empty() && table != nullptr) {
                table->push_back(tabCells(line));
            } else if (!line.empty()) {
                const auto cells = tabCells(line);
                texts[cells.at(0)] = cells.size() > 1 ? cells[1] : "";
            }
        }
    }

    /// Columns 1 and up of a data row: ("2", "1.00", "0.10") for node 2.
    std::vector<std::string> row(const std::string& table, int number) const {
        const auto& cells = tables.at(table).at(static_cast<std::size_t>(number));
        return {cells.begin() + 1, cells.end()};
    }
};

const char* const latticeExample = "L1=1 L2=4 L3=1 No.Web1=1 No.Web2=4 No.Web3=1 Slope=0.6 "
                                   "Depth=0.5 'Bay Spancing=5' 'Dead Load=50' 'Live Load=100'";

class KavGenerateCommand : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("KAV_DATA_DIR", (m_folder / "runs").c_str(), 1); }
    void TearDown() override { ::unsetenv("KAV_DATA_DIR"); }

    testing::CommandResult kav(const std::string& arguments) { return runKav(arguments, m_folder); }

    std::string path(const std::string& name) const { return quoted(m_folder / name); }

    ShownProject show(const std::string& name) {
        const auto result = kav("show " + path(name));
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return ShownProject(result.out);
    }

    /// The lattice truss of the worked example, on the candidates of the three-node truss.
    void generateMainTruss(const std::string& name) {
        const auto result = kav("generate lattice Height=0 --project " +
                                quoted(testing::sourcePath("examples/three-node-truss.SDS")) + " " +
                                latticeExample + " " + path(name));
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }

    testing::ScratchFolder m_folder{"cli-generate"};
};

using Cells = std::vector<std::string>;

// The lattice truss: L1 = L3 = 1, L2 = 4, one panel per metre, Slope 0.6, Depth 0.5, loads
// (50 + 100) kg/m^2 x 5 m = 750 kg/m on the upper chord.
//
//    8 ____9____10___11___12___13___14      upper chord 7-12, verticals 13-19,
//     |  / |  / |  / |  / |  / |  / |        diagonals 20-25 (i + 1 to N + 1 + i)
//     |/   |/   |/   |/   |/   |/   |
//     1----2----3----4----5----6----7       lower chord 1-6, supports at 2 and 6
TEST_F(KavGenerateCommand, LatticeTrussGivesTheWorkedExampleWithAndWithoutColumns) {
    struct Case {
        std::string options;
        std::string nodeCount, memberCount;
        Cells node2, node14, lastMember, support1;
    };
    const Case cases[] = {
        {"Height=0",
         "14",
         "25",
         {"2", "1.00", "0.10"},
         {"14", "6.00", "1.10"},
         {"25", "7", "13", "", "", "4"},
         {"2", "1", "1", "1"}},
        {"Height=3 --columns",
         "16",
         "27",
         {"2", "1.00", "3.10"},
         {"14", "6.00", "4.10"},
         {"27", "16", "6", "", "", "5"},
         {"15", "1", "1", "1"}},
    };
    for (const Case& row : cases) {
        const auto result =
            kav("generate lattice " + row.options + " " + latticeExample + " " + path("out.SDS"));
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        const ShownProject shown = show("out.SDS");
        EXPECT_EQ(shown.texts.at("Kind"), "Truss Design");
        EXPECT_EQ(shown.texts.at("No. Node"), row.nodeCount) << row.options;
        EXPECT_EQ(shown.texts.at("No. Member"), row.memberCount);
        EXPECT_EQ(shown.texts.at("No. Point Load"), "7");
        EXPECT_EQ(shown.tables.at("NodeTable").size(), std::stoul(row.nodeCount) + 1)
            << "the 1000 rows of the open generator are gone";
        EXPECT_EQ(shown.row("NodeTable", 2), row.node2);
        EXPECT_EQ(shown.row("NodeTable", 14), row.node14);
        EXPECT_EQ(shown.row("MemberTable", 20), (Cells{"20", "2", "8", "", "", "4"}));
        EXPECT_EQ(shown.row("MemberTable", std::stoi(row.memberCount)), row.lastMember);
        EXPECT_EQ(shown.row("SupportTable", 1), row.support1);
        EXPECT_EQ(shown.row("PointLoadTable", 1), (Cells{"8", "0", "-375"}));
        EXPECT_EQ(shown.row("PointLoadTable", 4), (Cells{"11", "0", "-750"}));
        EXPECT_EQ(shown.row("PointLoadTable", 7), (Cells{"14", "0", "-375"}));
    }
    const ShownProject columns = show("out.SDS");
    EXPECT_EQ(columns.row("NodeTable", 15), (Cells{"15", "1.00", "0.00"}));
    EXPECT_EQ(columns.row("NodeTable", 16), (Cells{"16", "5.00", "0.00"}));
    EXPECT_EQ(columns.row("MemberTable", 26), (Cells{"26", "15", "2", "", "", "5"}));
}

TEST_F(KavGenerateCommand, EachWindowGivesItsWorkedExampleAndTakesItsKind) {
    struct Case {
        std::string arguments;
        std::string kind, nodeCount, memberCount;
        int node;
        Cells nodeRow;
        int member;
        Cells memberRow;
        Cells lastLoad;
    };
    const std::string loads = " 'Bay Spancing=5' 'Dead Load=50' 'Live Load=100' Height=0";
    const Case cases[] = {
        {"howe L1=1 L2=8 L3=1 No.Web1=1 No.Web2=8 No.Web3=1 Slope=1 Depth=0.5" + loads,
         "Truss Design",
         "22",
         "41",
         6,
         {"6", "5.00", "1.25"},
         37,
         {"37", "6", "18", "", "", "4"},
         {"22", "0", "-375"}},
        {"arch L1=1 L2=10 L3=1 No.Web1=1 No.Web2=10 No.Web3=1 Slope=2 Depth=0.5" + loads,
         "Truss Design",
         "26",
         "49",
         7,
         {"7", "6.00", "3.18"},
         44,
         {"44", "7", "21", "", "", "4"},
         {"26", "0", "-375"}},
        {"portal L1=1.5 L2=8 L3=1.5 Slope=1.2 Height=0 'Bay Spancing=6' 'Dead Load=30' "
         "'Live Load=50'",
         "Frame Design",
         "11",
         "10",
         6,
         {"6", "5.50", "1.65"},
         10,
         {"10", "10", "11", "", "", "1"},
         {"11", "0", "-360"}},
    };
    for (const Case& row : cases) {
        const auto result = kav("generate " + row.arguments + " " + path("out.SDS"));
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const ShownProject shown = show("out.SDS");
        EXPECT_EQ(shown.texts.at("Kind"), row.kind) << row.arguments;
        EXPECT_EQ(shown.texts.at("No. Node"), row.nodeCount);
        EXPECT_EQ(shown.texts.at("No. Member"), row.memberCount);
        EXPECT_EQ(shown.row("NodeTable", row.node), row.nodeRow);
        EXPECT_EQ(shown.row("MemberTable", row.member), row.memberRow);
        EXPECT_EQ(shown.tables.at("PointLoadTable").back(),
                  (Cells{shown.texts.at("No. Point Load"), row.lastLoad[0], row.lastLoad[1],
                         row.lastLoad[2]}));
    }
}

// The advisor's Howe roof (2 20 2, 5 m bays: 20 panels, lower chord 1-20, upper chord 21-40)
// without its columns, on the lower chord nodes 2 and 20. Both supports holding X make it an
// arch: the thrust puts the bottom chord in compression and eases the top chord, and the design
// says so. A pin and a roller give the simply supported truss: bottom chord in tension, top
// chord in compression, no note. "fixed" is the default, byte for byte.
TEST_F(KavGenerateCommand, TheBearingsOfAHoweRoofAndItsThrust) {
    ASSERT_EQ(kav("advisor howe 2 20 2 5 5 " + path("advised.SDS")).exitCode, 0);
    const auto axial = [this](int member) {
        const auto forces = kav("forces " + path("runs/kav.out"));
        EXPECT_EQ(forces.exitCode, 0) << forces.err;
        const std::size_t line = forces.out.find("\n" + std::to_string(member) + "\t");
        EXPECT_NE(line, std::string::npos) << member;
        const auto cells =
            tabCells(forces.out.substr(line + 1, forces.out.find('\n', line + 1) - line - 1));
        return std::stod(cells.at(2)); // at its first node, compression above 0
    };
    struct Case {
        std::string bearings;
        Cells left, right;
        bool note;
    };
    const Case cases[] = {
        {"", {"2", "1", "1", "1"}, {"20", "1", "1", "1"}, true},
        {"--bearings fixed", {"2", "1", "1", "1"}, {"20", "1", "1", "1"}, true},
        {"--bearings pin-pin", {"2", "1", "1", "0"}, {"20", "1", "1", "0"}, true},
        {"--bearings pin-roller", {"2", "1", "1", "0"}, {"20", "0", "1", "0"}, false},
    };
    std::map<std::string, std::array<double, 2>> chords; // midspan bottom and top chord
    for (const Case& each : cases) {
        const std::string name = "roof" + std::to_string(chords.size()) + ".SDS";
        const auto result =
            kav("generate howe --project " + path("advised.SDS") +
                " Height=0 'Including Column=0' " + each.bearings + " " + path(name));
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const ShownProject shown = show(name);
        EXPECT_EQ(shown.row("SupportTable", 1), each.left) << each.bearings;
        EXPECT_EQ(shown.row("SupportTable", 2), each.right) << each.bearings;
        const auto design = kav("design " + path(name));
        ASSERT_EQ(design.exitCode, 0) << design.err;
        const bool noted =
            design.err.find("kav: note: the supports at nodes 2 and 20 both hold X and carry a "
                            "thrust of ") != std::string::npos;
        EXPECT_EQ(noted, each.note) << each.bearings << "\n" << design.err;
        chords[each.bearings] = {axial(10), axial(30)};
    }
    EXPECT_EQ(testing::readBytes(m_folder / "roof0.SDS"),
              testing::readBytes(m_folder / "roof1.SDS"))
        << "fixed is what a generator gave before";
    EXPECT_GT(chords[""][0], 0.0) << "the thrust squeezes the bottom chord";
    EXPECT_LT(chords["--bearings pin-roller"][0], 0.0) << "a simply supported truss stretches it";
    EXPECT_GT(chords["--bearings pin-roller"][1], 3.0 * chords[""][1])
        << "without the thrust the top chord carries the roof's moment alone";
}

TEST_F(KavGenerateCommand, AnUnknownBearingsWordIsRefusedAndNothingWritten) {
    struct Case {
        std::string arguments;
        std::string err;
    };
    const std::string howe = "generate howe L1=1 L2=8 L3=1 No.Web1=1 No.Web2=8 No.Web3=1 Slope=1 "
                             "Depth=0.5 'Bay Spancing=5' 'Dead Load=50' 'Live Load=100' Height=0 ";
    const Case cases[] = {
        {howe + "--bearings pinned", "kav: --bearings: must be fixed, pin-pin or pin-roller\n"},
        {howe + "--bearings Pin-Roller", "kav: --bearings: must be fixed, pin-pin or pin-roller\n"},
        {"generate portal L1=1.5 L2=8 L3=1.5 Slope=1.2 Height=0 'Bay Spancing=6' "
         "'Dead Load=30' 'Live Load=50' --bearings pin-roller",
         "kav: --bearings: must be fixed or pinned\n"},
        {"generate bracing Length=5 --bearings fixed",
         "kav: --bearings: the Bracing window has no bearings to choose\n"},
        {"advisor howe 2 20 2 5 5 --bearings hinged",
         "kav: --bearings: must be fixed, pin-pin or pin-roller\n"},
    };
    for (const Case& each : cases) {
        const auto result = kav(each.arguments + " " + path("out.SDS"));
        EXPECT_EQ(result.exitCode, 1) << each.arguments;
        EXPECT_EQ(result.err, each.err) << each.arguments;
        EXPECT_FALSE(std::filesystem::exists(m_folder / "out.SDS")) << each.arguments;
    }
    const auto portal = kav("generate portal L1=1.5 L2=8 L3=1.5 Slope=1.2 Height=4 "
                            "'Bay Spancing=6' 'Dead Load=30' 'Live Load=50' --columns "
                            "--bearings pinned " +
                            path("portal.SDS"));
    ASSERT_EQ(portal.exitCode, 0) << portal.err;
    EXPECT_EQ(show("portal.SDS").row("SupportTable", 2), (Cells{"13", "1", "1", "0"}));
}

// "No.Web1" and "No.Web2" both 0 leave no truss: refused with exit 1, where the command used
// to save the project unchanged and exit 0 as if a truss had been generated.
TEST_F(KavGenerateCommand, NothingToGenerateIsRefused) {
    const auto example = testing::sourcePath("examples/three-node-truss.SDS");
    const auto result = kav("generate lattice --project " + quoted(example) + " " + latticeExample +
                            " Height=0 No.Web1=0 No.Web2=0 " + path("out.SDS"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "kav: No.Web2: must be above 0\n");
    EXPECT_FALSE(std::filesystem::exists(m_folder / "out.SDS"));
}

// What a new user's slips used to build without a word, each refused with exit 1 and the
// field named on standard error.
TEST_F(KavGenerateCommand, GeneratorsRefuseWhatTheyCannotBuildWell) {
    const std::string howe = "generate howe L1=1 L2=8 L3=1 No.Web1=1 No.Web2=8 No.Web3=1 Slope=1 "
                             "Height=0 'Bay Spancing=5' 'Dead Load=50' 'Live Load=100' ";
    const std::string lattice = std::string("generate lattice Height=3 ") + latticeExample + " ";
    const std::string portal = "generate portal Slope=1 Height=4 'Bay Spancing=6' "
                               "'Dead Load=30' 'Live Load=50' ";
    struct Case {
        std::string arguments;
        std::string err;
    };
    const Case cases[] = {
        {howe + "Depth=0", "kav: Depth: must be above 0\n"},
        {lattice + "No.Web2=0", "kav: No.Web2: must be above 0\n"},
        {lattice + "No.Web2=2.5", "kav: No.Web2: \"2.5\" is not a whole number\n"},
        {lattice + "'Bay Spancing=0'", "kav: Bay Spancing: must be above 0\n"},
        {lattice + "Height=-5 --columns", "kav: Height: must be above 0\n"},
        {lattice + "L1=1O", "kav: L1: \"1O\" is not a number\n"},
        {lattice + "L1=3,1", "kav: L1: \"3,1\" is not a number (use a point for decimals)\n"},
        {lattice + "Slope=3.1.2", "kav: Slope: \"3.1.2\" is not a number\n"},
        {lattice + "'Dead Load=1e'", "kav: Dead Load: \"1e\" is not a number\n"},
        {portal + "L1=0 L2=0 L3=0", "kav: L2: must be at least 2\n"},
        {"generate bracing Length=6 --member x", "kav: Bracing to Member: \"x\" is not a number\n"},
        {"advisor lattice 2 20 2 5 5m", "kav: Bay Spacing (S): \"5m\" is not a number\n"},
    };
    for (const Case& row : cases) {
        const auto result = kav(row.arguments + " " + path("refused.SDS"));
        EXPECT_EQ(result.exitCode, 1) << row.arguments;
        EXPECT_EQ(result.err, row.err) << row.arguments;
        EXPECT_FALSE(std::filesystem::exists(m_folder / "refused.SDS")) << row.arguments;
    }
}

// A value that would write two nodes at one point (coordinates have two decimals) is refused
// naming its field, where the generators used to build members of no length.
TEST_F(KavGenerateCommand, GeneratorsRefuseNodesAtOnePoint) {
    const std::string howe = "generate howe L1=1 L2=8 L3=1 No.Web1=1 No.Web2=8 No.Web3=1 Slope=1 "
                             "Depth=0.5 Height=3 'Bay Spancing=5' 'Dead Load=50' 'Live Load=100' ";
    const std::string lattice = std::string("generate lattice Height=3 ") + latticeExample + " ";
    const std::string arch = "generate arch L1=1 L2=10 L3=1 No.Web1=1 No.Web2=10 No.Web3=1 "
                             "Slope=2 Depth=0.5 Height=3 'Bay Spancing=5' 'Dead Load=50' "
                             "'Live Load=100' ";
    const std::string portal = "generate portal L1=1.5 L2=8 L3=1.5 Slope=1.2 Height=4 "
                               "'Bay Spancing=6' 'Dead Load=30' 'Live Load=50' ";
    const std::string tooClose =
        ": must be at least 0.01 m, as node coordinates have two decimals\n";
    const std::string narrow =
        ": gives panels narrower than 0.01 m, as node coordinates have two decimals\n";
    struct Case {
        std::string arguments;
        std::string err;
    };
    const Case cases[] = {
        {lattice + "Depth=0.004", "kav: Depth" + tooClose},
        {howe + "Depth=0.004 --columns", "kav: Depth" + tooClose},
        {arch + "Depth=0.004", "kav: Depth" + tooClose},
        {lattice + "L2=1e-9", "kav: L2" + narrow},
        {howe + "L2=1e-9", "kav: L2" + narrow},
        {arch + "L2=1e-9 --columns", "kav: L2" + narrow},
        {arch + "L1=0.001", "kav: L1" + narrow},
        {lattice + "Height=0.004 --columns", "kav: Height" + tooClose},
        {portal + "Height=0.004 --columns", "kav: Height" + tooClose},
    };
    for (const Case& row : cases) {
        const auto result = kav(row.arguments + " " + path("refused.SDS"));
        EXPECT_EQ(result.exitCode, 1) << row.arguments;
        EXPECT_EQ(result.err, row.err) << row.arguments;
        EXPECT_FALSE(std::filesystem::exists(m_folder / "refused.SDS")) << row.arguments;
    }
}

// The window's caption "Bay Spancing" is kept; the command also takes it spelt right.
TEST_F(KavGenerateCommand, BaySpacingIsTakenByEitherSpelling) {
    const std::string fields = "L1=1 L2=4 L3=1 No.Web1=1 No.Web2=4 No.Web3=1 Slope=0.6 Depth=0.5 "
                               "Height=0 'Dead Load=50' 'Live Load=100' ";
    ASSERT_EQ(kav("generate lattice " + fields + "'Bay Spancing=5' " + path("a.SDS")).exitCode, 0);
    const auto spelt = kav("generate lattice " + fields + "'Bay Spacing=5' " + path("b.SDS"));
    ASSERT_EQ(spelt.exitCode, 0) << spelt.err;
    EXPECT_EQ(testing::readBytes(m_folder / "b.SDS"), testing::readBytes(m_folder / "a.SDS"));
}

// The advisor's defaults: d = 20 / 15, N = 1 + 18 + 1, the truss on two 5 m columns.
TEST_F(KavGenerateCommand, AdvisedLatticeTrussDesignsWithEveryMemberPassing) {
    const auto advised = kav("advisor lattice 2 20 2 5 5 " + path("advised.SDS"));
    ASSERT_EQ(advised.exitCode, 0) << advised.err;
    const ShownProject shown = show("advised.SDS");
    EXPECT_EQ(shown.texts.at("Kind"), "Truss Design");
    EXPECT_EQ(shown.texts.at("No. Node"), "44");
    EXPECT_EQ(shown.texts.at("No. Member"), "83");
    EXPECT_EQ(shown.row("SupportTable", 1), (Cells{"43", "1", "1", "1"}));
    EXPECT_EQ(shown.row("MemberTable", 83), (Cells{"83", "44", "20", "", "", "5"}));
    EXPECT_EQ(shown.tables.at("ChosenSectionTable").size(), 58u);

    const auto design = kav("design " + path("advised.SDS"));
    EXPECT_EQ(design.exitCode, 0) << design.err;
    EXPECT_NE(design.out.find("\n83\t"), std::string::npos);
    EXPECT_EQ(design.out.find("O/S"), std::string::npos);
}

TEST_F(KavGenerateCommand, RefusedInputNamesTheFieldAndWritesNothing) {
    struct Case {
        std::string arguments;
        std::string err;
    };
    const Case cases[] = {
        {std::string("generate lattice Height=0 ") + latticeExample + " 'Dead Load='",
         "kav: Dead Load: must be a number\n"},
        {"generate lattice L1=1", "kav: L2: must be a number\n"},
        {"generate arch L1=5 L2=4 L3=1 No.Web1=1 No.Web2=4 No.Web3=1 Slope=0.5 Depth=0.5 "
         "Height=0 'Bay Spancing=5' 'Dead Load=50' 'Live Load=100'",
         "kav: L1: reaches beyond the arch's circle\n"},
        {"generate bracing Length=6 'Bracing Depth=1.5'", "kav: Lateral Force: must be above 0\n"},
        {"advisor howe 2 0 2 5 5", "kav: Middle Length (L2): must be above 0\n"},
        {"advisor none 2 20 2 -1 5", "kav: Column Height (H1): must be above 0\n"},
    };
    for (const Case& row : cases) {
        const auto result = kav(row.arguments + " " + path("refused.SDS"));
        EXPECT_EQ(result.exitCode, 1) << row.arguments;
        EXPECT_EQ(result.err, row.err);
        EXPECT_FALSE(std::filesystem::exists(m_folder / "refused.SDS")) << row.arguments;
    }
}

TEST_F(KavGenerateCommand, WrongArgumentsAndFilesHaveTheirExitCodes) {
    const std::string out = " " + path("out.SDS");
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"generate", 64, "usage: kav generate"},
        {"generate truss L1=1" + out, 64, "no generator is named \"truss\""},
        {"generate lattice L4=1" + out, 64, "L4: no such field in the Lattice Truss window"},
        {"generate portal Depth=0.5" + out, 64, "Depth: no such field in the Portal window"},
        {"generate lattice 'Including Column=2'" + out, 64, "Including Column: must be 1"},
        {"generate bracing --columns Length=6" + out, 64, "Including Column: no such field"},
        {"generate lattice --member 3" + out, 64, "Bracing to Member: no such field"},
        {"generate bracing 'Lateral Force=5'" + out, 64, "needs \"Length=H\""},
        {"generate bracing --cases Length=6" + out, 64, "no dead and live loads"},
        {"generate lattice L1=1", 64, "usage: kav generate"},
        {"generate lattice L1=1" + out + out, 64, "usage: kav generate"},
        {"generate lattice --project" + out, 64, "usage: kav generate"},
        {"generate lattice --colour" + out, 64, "usage: kav generate"},
        {"advisor lattice 2 20 2 5" + out, 64, "usage: kav advisor"},
        {"advisor warren 2 20 2 5 5" + out, 64, "the advisor has no type \"warren\""},
        {"advisor lattice 2 20 2 5 5 --project" + out, 64, "usage: kav advisor"},
        {"generate lattice --project " + path("missing.SDS") + " L1=1" + out, 66, "missing.SDS"},
        {"advisor none 2 20 2 5 5 --project " + path("missing.SDS") + out, 66, "missing.SDS"},
        {"advisor none 2 20 2 5 5 " + path("no/folder.SDS"), 66, "folder.SDS"},
    };
    for (const Case& row : cases) {
        const auto result = kav(row.arguments);
        EXPECT_EQ(result.exitCode, row.exitCode) << row.arguments;
        EXPECT_NE(result.err.find(row.message), std::string::npos) << row.arguments << result.err;
        EXPECT_FALSE(std::filesystem::exists(m_folder / "out.SDS")) << row.arguments;
    }
    const auto help = kav("--help");
    EXPECT_NE(help.out.find("  generate lattice|howe|arch|portal|bracing"), std::string::npos);
    EXPECT_NE(help.out.find("  advisor lattice|howe|arch|none"), std::string::npos);
}

// Vertical 14 of the lattice truss stands on support node 2: its length is the Depth, 0.50,
// and its axial force is whatever the analysis found.
TEST_F(KavGenerateCommand, BracingOfAnAnalysedTrussTakesItsLabelsFromTheMember) {
    generateMainTruss("main.SDS");
    struct Case {
        std::string labels;
        std::string nodeCount;
        Cells outerChordStart;    ///< node v + 3 at (0, "Bracing Depth")
        std::string lateralForce; ///< empty: 20 % of the analysed axial force
    };
    const Case cases[] = {
        {"", "21", {"12", "0.00", "0.50"}, ""},
        {"'Lateral Force=500'", "21", {"12", "0.00", "0.50"}, "500"},
        // The worked bracing: "Length" 6.00, "Bracing Depth" 1.50, "Lateral Force" 500.
        {"'Bracing Depth=1.5' 'Lateral Force=500'", "15", {"9", "0.00", "1.50"}, "500"},
    };
    for (const Case& row : cases) {
        const auto result = kav("generate bracing --project " + path("main.SDS") +
                                " --member 14 Length=6 " + row.labels + " " + path("brace.SDS"));
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::string force = row.lateralForce;
        if (force.empty()) {
            const auto forces = kav("forces " + path("runs/kav.out"));
            ASSERT_EQ(forces.exitCode, 0) << forces.err;
            const std::size_t line = forces.out.find("\n14\t");
            ASSERT_NE(line, std::string::npos);
            const auto cells =
                tabCells(forces.out.substr(line + 1, forces.out.find('\n', line + 1) - line - 1));
            force = std::to_string(static_cast<int>(std::fabs(std::stod(cells.at(2))) * 0.2));
            ASSERT_NE(force, "0");
        }
        const ShownProject shown = show("brace.SDS");
        EXPECT_EQ(shown.texts.at("Kind"), "Truss Design");
        EXPECT_EQ(shown.texts.at("No. Node"), row.nodeCount) << row.labels;
        const int v = (std::stoi(row.nodeCount) - 3) / 2;
        EXPECT_EQ(shown.row("NodeTable", v + 3), row.outerChordStart) << row.labels;
        EXPECT_EQ(shown.row("PointLoadTable", 1), (Cells{std::to_string(v + 4), force, "0"}));
        EXPECT_EQ(shown.row("PointLoadTable", 2),
                  (Cells{std::to_string(2 * v + 2), "-" + force, "0"}));
    }
    // Vertical 13 hangs at the free end of the cantilever and carries nothing to brace.
    const auto idle = kav("generate bracing --project " + path("main.SDS") +
                          " --member 13 Length=6 " + path("idle.SDS"));
    EXPECT_EQ(idle.exitCode, 1);
    EXPECT_EQ(idle.err, "kav: Lateral Force: must be above 0\n");
}

// The project's truss was generated by the lattice window: its "[LATTICE]" gives the bay
// spacing, 5 m, as "Length". Vertical 14 is 0.5 long: t = 0.5, v = 8, 19 nodes, the end
// node 10 at x = 5.
TEST_F(KavGenerateCommand, BracingTakesItsLengthFromTheProjectsGeneratedTruss) {
    generateMainTruss("main.SDS");
    const auto result =
        kav("generate bracing --project " + path("main.SDS") + " --member 14 " + path("b.SDS"));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const ShownProject shown = show("b.SDS");
    EXPECT_EQ(shown.texts.at("No. Node"), "19");
    EXPECT_EQ(shown.row("NodeTable", 10), (Cells{"10", "5.00", "0.00"}));
}

TEST_F(KavGenerateCommand, ProjectKeepsItsDescriptionCandidatesAndGeneratorFields) {
    generateMainTruss("main.SDS");
    Document described;
    OpenProject(described, m_folder / "main.SDS");
    described.description.title = "Warehouse roof";
    described.description.engineer = "A. Engineer";
    SaveProject(described, m_folder / "described.SDS");

    // Only "Live Load" typed: the other eleven fields come from the project's "[LATTICE]".
    const auto regenerated = kav("generate lattice --project " + path("described.SDS") +
                                 " 'Live Load=50' " + path("out.SDS"));
    ASSERT_EQ(regenerated.exitCode, 0) << regenerated.err;
    const ShownProject shown = show("out.SDS");
    EXPECT_EQ(shown.texts.at("Title"), "Warehouse roof");
    EXPECT_EQ(shown.texts.at("Engineer"), "A. Engineer");
    EXPECT_EQ(shown.tables.at("ChosenSectionTable"),
              (Rows{{"Section", "Ag", "Weight", "r,min", "Sx"},
                    {"L-50X50X3.06(kg/m)", "3.89", "3.06", "1.53", "2.49"}}));
    EXPECT_EQ(shown.texts.at("No. Node"), "14");
    EXPECT_EQ(shown.row("PointLoadTable", 1), (Cells{"8", "0", "-250"})) << "(50 + 50) x 5 / 2";

    // The advisor keeps the description but offers its own candidates.
    const auto advised =
        kav("advisor none 2 20 2 5 5 --project " + path("described.SDS") + " " + path("adv.SDS"));
    ASSERT_EQ(advised.exitCode, 0) << advised.err;
    const ShownProject advisedShown = show("adv.SDS");
    EXPECT_EQ(advisedShown.texts.at("Title"), "Warehouse roof");
    EXPECT_EQ(advisedShown.texts.at("No. Node"), "14") << "no type: the model stays";
    EXPECT_EQ(advisedShown.tables.at("ChosenSectionTable").size(), 58u);
}

} // namespace
} // namespace kav
