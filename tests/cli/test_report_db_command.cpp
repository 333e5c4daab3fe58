// kav report-db: a job's report database built from designs, shown and pruned from the
// command line.

#include "model/project_file.h"
#include "report/report_database.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

namespace kav {
namespace {

using testing::readBytes;
using testing::runKav;
using testing::writeBytes;
using Rows = std::vector<std::vector<std::string>>;

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

std::string latticeTruss() {
    return quoted(testing::sourcePath("examples/lattice-truss.SDS"));
}

std::vector<std::string> tabCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
        cells.push_back(line.substr(start, tab - start));
    }
    cells.push_back(line.substr(start));
    return cells;
}

/// The rows under a heading line, captions first, up to the next blank line.
Rows rowsUnder(const std::string& out, const std::string& heading) {
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line) && line != heading) {
    }
    Rows rows;
    while (std::getline(lines, line) && !line.empty()) {
        rows.push_back(tabCells(line));
    }
    return rows;
}

/// An amount as the summaries write it, "0.00".
std::string amount(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

/// Three times a summary's amount: two sets and one.
std::string threeTimes(const std::string& text) {
    return amount(3 * std::stod(text));
}

const std::string exampleLines = "T1 H-100X100X17.2(kg/m) 17.20 3.00 51.60 2 6 103.2\r\n"
                                 "T2 H-100X100X17.2(kg/m) 17.20 4.00 68.80 1 4 68.8\r\n";

class KavReportDbCommand : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("KAV_DATA_DIR", runs().c_str(), 1); }
    void TearDown() override { ::unsetenv("KAV_DATA_DIR"); }

    std::filesystem::path runs() const { return m_folder / "runs"; }
    std::filesystem::path job() const { return m_folder / "job.Rep"; }

    testing::CommandResult run(const std::string& args) { return runKav(args, m_folder); }

    testing::ScratchFolder m_folder{"cli-report-db"};
};

TEST_F(KavReportDbCommand, TwoSetsAndOneOfTheLatticeTrussTotalThreeTimesItsDesign) {
    const auto design = run("design " + latticeTruss());
    ASSERT_EQ(design.exitCode, 0) << design.err;
    const Rows designSummary = rowsUnder(design.out + "\n", "Summary");
    const std::size_t sections = designSummary.size() - 3; // captions, empty row, "Total"
    ASSERT_GT(sections, 1u);

    const std::string add = "report-db add " + quoted(job()) + " " + latticeTruss() + " ";
    for (const char* set : {"--set T1", "--sets 1 --set T2"}) {
        const auto added = run(add + set);
        ASSERT_EQ(added.exitCode, 0) << added.err;
        EXPECT_EQ(added.out + added.err, "");
    }
    const auto shown = run("report-db show " + quoted(job()));
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.err, "");
    const Rows database = rowsUnder(shown.out, "Data Base");
    const Rows summary = rowsUnder(shown.out, "Summary");
    ASSERT_EQ(database.size(), 2 * sections + 1);
    ASSERT_EQ(summary.size(), sections + 3);
    for (std::size_t index = 1; index <= sections; ++index) {
        const auto& designed = designSummary[index]; // No., Section, Weight, Length, Sum
        for (const auto& [row, set, sets] :
             {std::tuple{index, "T1", "2"}, std::tuple{index + sections, "T2", "1"}}) {
            const auto& cells = database[row];
            const std::vector<std::string> stored(cells.begin(), cells.begin() + 7);
            EXPECT_EQ(stored,
                      (std::vector<std::string>{std::to_string(row), set, designed[1], designed[2],
                                                designed[3], designed[4], sets}));
        }
        EXPECT_EQ(summary[index],
                  (std::vector<std::string>{std::to_string(index), designed[1],
                                            threeTimes(designed[3]), threeTimes(designed[4])}));
    }
    const std::string designTotal = designSummary.back()[4];
    const std::vector<std::string> totalRow{"", "", "Total", threeTimes(designTotal)};
    EXPECT_EQ(summary.back(), totalRow);

    // Row 1 is T1's share of the first section: once deleted, that section counts once.
    const auto deleted = run("report-db delete " + quoted(job()) + " 1");
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err;
    EXPECT_EQ(deleted.out + deleted.err, "");
    const auto again = run("report-db show " + quoted(job()));
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const Rows left = rowsUnder(again.out, "Data Base");
    const Rows leftSummary = rowsUnder(again.out, "Summary");
    ASSERT_EQ(left.size(), 2 * sections);
    EXPECT_EQ(left[1][2], designSummary[2][1]) << "the rows after it moved up";
    EXPECT_EQ(leftSummary[1][3], designSummary[1][4]);
    const double withoutRow = 3 * std::stod(designTotal) - 2 * std::stod(designSummary[1][4]);
    EXPECT_EQ(leftSummary.back()[3], amount(withoutRow));
}

TEST_F(KavReportDbCommand, ShowPrintsTheDatabaseAndItsTotalsBySection) {
    const std::string captions = " No.\t Truss\t Section\t Weight\t L/Set\t W/Set\t No.Set\t "
                                 "Length\t Weight\n";
    const std::string storedRows = "1\tT1\tH-100X100X17.2(kg/m)\t17.20\t3.00\t51.60\t2\t6\t103.2\n"
                                   "2\tT2\tH-100X100X17.2(kg/m)\t17.20\t4.00\t68.80\t1\t4\t68.8\n";
    const std::string summary = "\nSummary\nNo.\tSection\tLength\t Weight\n"
                                "1\tH-100X100X17.2(kg/m)\t10.00\t172.00\n"
                                "\t\t\t\n"
                                "\t\tTotal\t172.00\n";
    struct Case {
        std::optional<std::string> file; ///< the file's bytes; none: no file
        std::string options;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        {exampleLines, "", "Data Base\n" + captions + storedRows + summary, ""},
        {exampleLines, " --csv",
         "Data Base\n No., Truss, Section, Weight, L/Set, W/Set, No.Set, Length, Weight\n"
         "1,T1,H-100X100X17.2(kg/m),17.20,3.00,51.60,2,6,103.2\n"
         "2,T2,H-100X100X17.2(kg/m),17.20,4.00,68.80,1,4,68.8\n"
         "\nSummary\nNo.,Section,Length, Weight\n"
         "1,H-100X100X17.2(kg/m),10.00,172.00\n,,,\n,,Total,172.00\n",
         ""},
        {exampleLines + "a line of notes\r\nT3 H-100X100X17.2(kg/m) 17.20 x 51.60 2 6 103.2\r\n",
         "",
         "Data Base\n" + captions + storedRows + "3\ta\tline\tof\tnotes\t\t\t\t\n" +
             "4\tT3\tH-100X100X17.2(kg/m)\t17.20\tx\t51.60\t2\t6\t103.2\n" + summary,
         "kav: 2 lines of C:\\job.Rep are unreadable and left out of the totals\n"
         "kav: C:\\job.Rep, line 3 holds 4 fields; a line of the database holds eight: set "
         "name, section, Weight, L/Set, W/Set, No.Set, Length and Weight\n"
         "kav: C:\\job.Rep, line 4, field 4 (L/Set, m): \"x\" is not a number\n"},
        {std::nullopt, "",
         "Data Base\n" + captions +
             "\nSummary\nNo.\tSection\tLength\t Weight\n\t\t\t\n\t\tTotal\t0.00\n",
         "kav: C:\\job.Rep does not exist yet\n"},
    };
    for (const Case& row : cases) {
        std::filesystem::remove_all(runs());
        if (row.file) {
            std::filesystem::create_directories(runs());
            writeBytes(runs() / "job.Rep", *row.file);
        }
        const auto shown = run("report-db show" + row.options + " 'C:\\job.Rep'");
        EXPECT_EQ(shown.exitCode, 0) << row.err;
        EXPECT_EQ(shown.out, row.out);
        EXPECT_EQ(shown.err, row.err);
    }
}

TEST_F(KavReportDbCommand, TheSameSetIsStoredTwiceOnlyWithAgain) {
    const std::string add = "report-db add " + quoted(job()) + " " + latticeTruss() + " --set T1";
    const auto first = run(add);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::string once = readBytes(job());

    const auto second = run(add);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("\"T1\" is already stored"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("--again"), std::string::npos) << second.err;
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(readBytes(job()), once) << "nothing written";

    const auto again = run(add + " --again");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out + again.err, "");
    EXPECT_EQ(readBytes(job()), once + once) << "two copies of the set";
}

TEST_F(KavReportDbCommand, AnAddEndsALastLineLeftOpenFirst) {
    // A database edited by hand, its last line without a line end: the added set starts a
    // line of its own, so neither line is lost from the totals.
    const std::string open = exampleLines.substr(0, exampleLines.size() - 2);
    writeBytes(job(), open);
    const auto added = run("report-db add " + quoted(job()) + " " + latticeTruss() + " --set T3");
    ASSERT_EQ(added.exitCode, 0) << added.err;
    const std::string bytes = readBytes(job());
    EXPECT_TRUE(bytes.starts_with(exampleLines)) << bytes;
    EXPECT_EQ(bytes.find("T3 ", exampleLines.size()), exampleLines.size()) << bytes;
}

TEST_F(KavReportDbCommand, AnAddThatIsRefusedOrStopsWritesNothing) {
    Document overloaded;
    OpenProject(overloaded, testing::sourcePath("examples/three-node-truss.SDS"));
    overloaded.pointLoadTable.setTextMatrix(1, 3, "-30000");
    SaveProject(overloaded, m_folder / "overloaded.SDS");
    struct Case {
        std::string set;
        std::string project;
        int exitCode;
        std::string err;
    };
    writeBytes(job(), exampleLines);
    const Case cases[] = {
        {"'T 1'", latticeTruss(), 1, "kav: " + setNameProblem("T 1") + "\n"},
        {"-", latticeTruss(), 1, "kav: " + setNameProblem("-") + "\n"},
        // A line break or carriage return would cut every line of the set in two.
        {"\"$(printf 'A\\nB')\"", latticeTruss(), 1, "kav: " + setNameProblem("A\nB") + "\n"},
        {"\"$(printf 'A\\rB')\"", latticeTruss(), 1, "kav: " + setNameProblem("A\rB") + "\n"},
        {"\"$(printf 'A\\tB')\"", latticeTruss(), 1,
         "kav: \"Save Report As\" cannot hold a tab: it would break the set's lines in the "
         "database\n"},
        // Stored as "T?", two such names would pass for one set and the other for a new one.
        {"T\xC3\xA9", latticeTruss(), 1,
         "kav: \"Save Report As\" cannot hold \"\xC3\xA9\" (U+00E9): the database's code page "
         "(Windows-874, Thai) has no such character, and the name would be stored with \"?\" in "
         "its place\n"},
        {"T4 --sets -2", latticeTruss(), 1,
         "kav: \"No. Sets\": \"-2\" gives -2 sets; the database takes 0 to 32767\n"},
        {"T4 --sets 3,1", latticeTruss(), 1,
         "kav: \"No. Sets\": \"3,1\" is not a number (use a point for decimals)\n"},
        {"T1", latticeTruss(), 1,
         "kav: " + setAlreadyHeld(job(), "T1") + " (--again stores it all the same)\n"},
        {"T3", quoted(m_folder / "overloaded.SDS"), 3,
         "Some Members Not Pass the Design Criterion\n"
         "Members without a passing section: 1 2 3\n"},
    };
    for (const Case& row : cases) {
        const auto added =
            run("report-db add " + quoted(job()) + " " + row.project + " --set " + row.set);
        EXPECT_EQ(added.exitCode, row.exitCode) << row.set;
        EXPECT_EQ(added.err, row.err);
        EXPECT_EQ(readBytes(job()), exampleLines) << row.set;
        EXPECT_EQ(std::filesystem::exists(runs() / "kav.dat"), row.exitCode == 3)
            << "a refused set runs no design";
    }
}

TEST_F(KavReportDbCommand, WrongArgumentsAreUsageErrorsAndWriteNothing) {
    writeBytes(job(), exampleLines);
    const std::string db = quoted(job());
    const std::string add = "add " + db + " " + latticeTruss();
    const std::string usage = "usage: kav report-db add DB.Rep";
    struct Case {
        std::string arguments;
        std::string err; ///< the start of what err says
    };
    const Case cases[] = {
        {"", usage},
        {"list " + db, "kav: report-db has no action \"list\"\n" + usage},
        {"add " + db, usage},
        {add, usage},
        {add + " --set", usage},
        {add + " --set T1 --sets", usage},
        {add + " " + latticeTruss() + " --set T1", usage},
        {add + " --set T1 --colour", usage},
        {add + " --set T1 --grade SS41", "kav: no steel grade is named \"SS41\"\n"},
        {"show", usage},
        {"show " + db + " " + db, usage},
        {"show " + db + " --colour", usage},
        {"delete " + db, usage},
        {"delete " + db + " one", usage},
        {"delete " + db + " -1", usage},
        {"delete " + db + " 0", "kav: " + job().string() + " has no row 0\n"},
        {"delete " + db + " 1 3", "kav: " + job().string() + " has no row 3\n"},
    };
    for (const Case& row : cases) {
        const auto result = run("report-db " + row.arguments);
        EXPECT_EQ(result.exitCode, 64) << row.arguments;
        EXPECT_TRUE(result.err.starts_with(row.err)) << row.arguments << '\n' << result.err;
        EXPECT_EQ(result.out, "") << row.arguments;
    }
    EXPECT_EQ(readBytes(job()), exampleLines);
    EXPECT_FALSE(std::filesystem::exists(runs() / "kav.dat")) << "no design ran";

    const auto help = run("--help");
    EXPECT_NE(help.out.find("\n  report-db add DB.Rep PROJECT.SDS --set NAME"), std::string::npos);
}

} // namespace
} // namespace kav
