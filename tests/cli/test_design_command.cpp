// kav design: the whole road of a project to its report, as a user runs it.

#include "fea/engine/input_file_failure.h"
#include "model/project_file.h"
#include "support/run_command.h"
#include "support/typed_projects.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <vector>

namespace kav {
namespace {

using testing::runKav;

// Single quotes keep a path with spaces as one argument on the command line.
std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Gives the path of a project under examples/, already quoted for the command line.
std::string example(const std::string& name) {
    return quoted(testing::sourcePath("examples/" + name));
}

// Splits the text into lines and each line at its tabs. A line with no tab is one cell, and
// "\t\t\t\t" gives five empty cells, which is how the report's spacer row is compared below.
std::vector<std::vector<std::string>> tabRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos;
             start = tab + 1) {
            cells.push_back(line.substr(start, tab - start));
        }
        cells.push_back(line.substr(start));
        rows.push_back(cells);
    }
    return rows;
}

/// Every test's run files in its own scratch folder, named by $KAV_DATA_DIR.
class KavDesignCommand : public ::testing::Test {
protected:
    // Each test's kav.dat and kav.out go to runs/ inside its own folder. TearDown unsets the
    // variable so that it does not reach later tests.
    void SetUp() override { ::setenv("KAV_DATA_DIR", (m_folder / "runs").c_str(), 1); }
    void TearDown() override { ::unsetenv("KAV_DATA_DIR"); }

    // The scratch folder is the working folder of every run, so relative paths land there.
    testing::CommandResult design(const std::string& arguments) {
        return runKav("design " + arguments, m_folder);
    }

    testing::ScratchFolder m_folder{"cli-design"};
};

// The summary's Sum is the weight per metre times the total length: 3.06 x (4.00 + 2.50 + 2.50) =
// 3.06 x 9.00 = 27.54. Total adds up the sums.
const char* const exampleReport = "Design Results\n"
                                  "Member\tSection\tLength\n"
                                  "1\tL-50X50X3.06(kg/m)\t4.00\n"
                                  "2\tL-50X50X3.06(kg/m)\t2.50\n"
                                  "3\tL-50X50X3.06(kg/m)\t2.50\n"
                                  "\n"
                                  "Summary\n"
                                  "No.\tSection\tWeight\tLength\tSum (kg.)\n"
                                  "1\tL-50X50X3.06(kg/m)\t3.06\t9.00\t27.54\n"
                                  "\t\t\t\t\n"
                                  "\t\t\tTotal\t27.54\n";

// The basic checks pass these angles, but the complete checks' slenderness limits do not. Each
// ratio is the slenderness over its limit: 408 / 300 = 1.36 and 255.1 / 200 = 1.28.
const std::string noteOfTheExample =
    "kav: note: the complete checks would fail member 1 (L-50X50X3.06(kg/m)): slenderness "
    "limit, ratio 1.36\n"
    "kav: note: the complete checks would fail member 2 (L-50X50X3.06(kg/m)): slenderness "
    "limit, ratio 1.28\n"
    "kav: note: the complete checks would fail member 3 (L-50X50X3.06(kg/m)): slenderness "
    "limit, ratio 1.28\n";

TEST_F(KavDesignCommand, PrintsTheReportOfTheExampleAndKeepsTheRunFiles) {
    const auto result = design(example("three-node-truss.SDS"));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The tie spans 4 m: L/rv = 400 / 0.98 = 408 > 300. The rafters carry 833 kg of
    // compression over 2.5 m: KL/rv = 255.1 > 200. The notes the basic checks leave, each
    // ratio the slenderness over its limit.
    EXPECT_EQ(result.err, noteOfTheExample);
    EXPECT_EQ(result.out, exampleReport);
    // The run files stay in runs/ after the design. "NORMAL EXIT" in the listing shows that the
    // engine finished.
    EXPECT_TRUE(std::filesystem::exists(m_folder / "runs" / "kav.dat"));
    EXPECT_NE(testing::readBytes(m_folder / "runs" / "kav.out").find("NORMAL EXIT"),
              std::string::npos);

    // Only the report is compared under SM520: the same angle is chosen for every member, so the
    // report matches the default grade's.
    const auto graded = design(example("three-node-truss.SDS") + " --grade 'SM520'");
    EXPECT_EQ(graded.exitCode, 0) << graded.err;
    EXPECT_EQ(graded.out, exampleReport);
}

TEST_F(KavDesignCommand, PrintsTheSameTablesAsCsv) {
    const auto result = design("--csv " + example("three-node-truss.SDS"));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The tables are the same with commas in place of tabs, so the empty spacer row becomes four
    // commas.
    EXPECT_EQ(result.out, "Design Results\n"
                          "Member,Section,Length\n"
                          "1,L-50X50X3.06(kg/m),4.00\n"
                          "2,L-50X50X3.06(kg/m),2.50\n"
                          "3,L-50X50X3.06(kg/m),2.50\n"
                          "\n"
                          "Summary\n"
                          "No.,Section,Weight,Length,Sum (kg.)\n"
                          "1,L-50X50X3.06(kg/m),3.06,9.00,27.54\n"
                          ",,,,\n"
                          ",,,Total,27.54\n");
}

TEST_F(KavDesignCommand, DesignsEveryMemberOfTheLatticeTruss) {
    // Runs the design without and with --grouping. *grouping != '\0' below tells the two runs
    // apart.
    for (const char* grouping : {"", " --grouping"}) {
        const auto result = design(example("lattice-truss.SDS") + grouping);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const auto rows = tabRows(result.out);
        // rows[0] is the title and rows[1] the header, so member m sits at rows[m + 1]. The blank
        // row, Summary, the summary header, the spacer and Total bring the count to 59 + 7, so
        // being greater than that asks for at least one section row.
        constexpr std::size_t memberCount = 59;
        ASSERT_GT(rows.size(), memberCount + 7);
        EXPECT_EQ(rows[0], std::vector<std::string>{"Design Results"});
        for (std::size_t member = 1; member <= memberCount; ++member) {
            const auto& row = rows[member + 1];
            ASSERT_EQ(row.size(), 3u);
            EXPECT_EQ(row[0], std::to_string(member));
            EXPECT_TRUE(row[1].starts_with("L-") || row[1].starts_with("H-")) << row[1];
        }
        // The columns, members 58 and 59, form group 5: an H-section when grouped.
        EXPECT_EQ(rows[59][1].starts_with("H-"), *grouping != '\0') << rows[59][1];
        // The members fill rows 2 to 60 and row 61 is blank, so Summary is at 59 + 3 = 62.
        EXPECT_EQ(rows[memberCount + 3], std::vector<std::string>{"Summary"});

        // The total is the sum of the section sums, each as printed.
        double sum = 0.0;
        // Section rows start past Summary and its header, at memberCount + 5, and stop before the
        // spacer and Total rows, hence index + 2 < size.
        for (std::size_t index = memberCount + 5; index + 2 < rows.size(); ++index) {
            sum += std::stod(rows[index][4]);
        }
        // The sum is printed with two decimals, as the report prints it, so the comparison is
        // exact.
        char total[32];
        std::snprintf(total, sizeof total, "%.2f", sum);
        EXPECT_EQ(rows.back(), (std::vector<std::string>{"", "", "", "Total", total}));
        EXPECT_EQ(rows[rows.size() - 2], (std::vector<std::string>{"", "", "", "", ""}));
    }
}

TEST_F(KavDesignCommand, ListingGoesWhereItIsAsked) {
    const auto result =
        design(example("three-node-truss.SDS") + " --listing " + quoted(m_folder / "run.out"));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, exampleReport);
    EXPECT_NE(testing::readBytes(m_folder / "run.out").find("NORMAL EXIT"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "runs" / "kav.out"));
    EXPECT_TRUE(std::filesystem::exists(m_folder / "runs" / "kav.dat"));
}

TEST_F(KavDesignCommand, ExitCodesSayWhereTheRoadStopped) {
    struct Case {
        std::function<void(Document&)> change;
        int exitCode;
        std::string err;
    };
    // The engine's failure title and message come first, then kav's own line saying why the engine
    // failed.
    const std::string engineFailure = std::string(fea::inputFileFailureTitle) + ": " +
                                      std::string(fea::inputFileFailureMessage) +
                                      "\nkav: the reference node lies on the axis of member 2\n";
    // Exit code 1 means the project was refused before analysis, 2 that the engine failed and 3
    // that members failed design. No case prints a report. At -3000, member 1 passes the basic
    // checks, so it gets the slenderness note instead of a place in the failed list.
    const Case cases[] = {
        {[](Document& d) { d.memberCount = ""; }, 1, "kav: Input Data Not Complete!\n"},
        {[](Document& d) { d.nodeTable.setTextMatrix(1, 2, ""); }, 1,
         "kav: Node Coordinate Data Not Complete!\n"},
        {[](Document& d) { d.memberTable.setTextMatrix(1, 2, ""); }, 1,
         "kav: Member Indicated Data Not Complete!\n"},
        {[](Document& d) { d.chosenSectionTable.setRows(1); }, 1,
         "kav: no candidate section has been chosen\n"},
        {[](Document& d) { d.memberTable.setTextMatrix(3, 1, "10001"); }, 1,
         "kav: Member 10001 (row 3 of the member table) is numbered outside 1 to 3, the member "
         "count: number the members 1 to 3.\n"},
        {[](Document& d) {
             // Node 3 moved onto node 1 leaves member 2 with no length, which is refused before
             // any deck is written.
             d.nodeTable.setTextMatrix(3, 2, "0.00");
             d.nodeTable.setTextMatrix(3, 3, "0.00");
         },
         1, "kav: Member 2 joins nodes 1 and 3, which are at the same point: it has no length.\n"},
        // Node 3 at (4, 4): the deck's reference node (5, 5) lies on the axis of member 2.
        {[](Document& d) {
             d.nodeTable.setTextMatrix(3, 2, "4.00");
             d.nodeTable.setTextMatrix(3, 3, "4.00");
         },
         2, engineFailure},
        {[](Document& d) { d.supportTable.setTextMatrix(1, 2, "0"); }, 1,
         "kav: No support holds the model in X: it would move freely that way.\n"},
        {[](Document& d) { d.pointLoadTable.setTextMatrix(1, 3, "3,5"); }, 1,
         "kav: Point load table, row 1, \"FY (kg.)\": \"3,5\" is not a number (use a point for "
         "decimals). Correct it before \"4. Run\".\n"},
        {[](Document& d) { d.pointLoadTable.setTextMatrix(1, 3, "-30000"); }, 3,
         "Some Members Not Pass the Design Criterion\n"
         "Members without a passing section: 1 2 3\n"},
        {[](Document& d) { d.pointLoadTable.setTextMatrix(1, 3, "-3000"); }, 3,
         "Some Members Not Pass the Design Criterion\n"
         "Members without a passing section: 2 3\n"
         "kav: note: the complete checks would fail member 1 (L-50X50X3.06(kg/m)): slenderness "
         "limit, ratio 1.36\n"},
    };
    for (const Case& row : cases) {
        // Each case reopens the unchanged example, so only its own change is tested.
        Document document;
        OpenProject(document, testing::sourcePath("examples/three-node-truss.SDS"));
        row.change(document);
        SaveProject(document, m_folder / "model.SDS");
        const auto result = design(quoted(m_folder / "model.SDS"));
        EXPECT_EQ(result.exitCode, row.exitCode) << row.err;
        EXPECT_EQ(result.err, row.err);
        EXPECT_EQ(result.out, "") << row.err;
    }
}

TEST_F(KavDesignCommand, AContinuousFloorBeamIsDesignedWithItsTwistHeld) {
    // Two spans of 4 m under 500 kg/m, every node on a support: the line may twist about
    // itself, which no load does. Held, said on standard error, designed for wL^2/8 = 1000 kg m.
    Document document =
        testing::continuousFloorBeam(2, 4.0, 500.0, 1.0, 0.0,
                                     {"", "[SECTION]", "H-150X100X21.1(kg/m) 26.84 21.1 2.37 138",
                                      "H-150X75X14(kg/m) 17.85 14 1.66 88.8"});
    // The project is saved for the command to read, because design takes a file path, not a
    // Document.
    SaveProject(document, m_folder / "floor.SDS");
    const auto result = design("--no-floor-db " + quoted(m_folder / "floor.SDS"));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("kav: warning: Node 3, rotation X: no member resists it and no load "
                              "moves it; it is held for the analysis.\n"),
              std::string::npos)
        << result.err;
    // The held rotation shows in the restraint line of node 3 in the deck that was written, with
    // its CRLF ending.
    EXPECT_NE(testing::readBytes(m_folder / "runs" / "kav.dat")
                  .find("    3    0    0    0    1    1    0    0\r\n"),
              std::string::npos);
}

TEST_F(KavDesignCommand, RefusesWrongArgumentsAndMissingFiles) {
    const std::string project = example("three-node-truss.SDS");
    // An unknown grade is a usage error, and the message lists the names that are accepted.
    const auto grade = design(project + " --grade SS41");
    EXPECT_EQ(grade.exitCode, 64);
    EXPECT_EQ(grade.err, "kav: no steel grade is named \"SS41\"\n"
                         "kav: the grades are \"SS400 / SM400\", \"SS490\", \"SM490\", "
                         "\"SM520\"\n");
    // Each of these is a usage error: no project, an option without its value, two projects, or an
    // unknown option.
    for (const std::string& arguments :
         {std::string(), project + " --grade", project + " --listing", project + " " + project,
          project + " --colour"}) {
        EXPECT_EQ(design(arguments).exitCode, 64) << arguments;
    }
    // A missing project gives 66. A listing in a folder that does not exist also gives 66, and the
    // message names the file.
    EXPECT_EQ(design(quoted(m_folder / "missing.SDS")).exitCode, 66);
    const auto listing = design(project + " --listing " + quoted(m_folder / "none" / "run.out"));
    EXPECT_EQ(listing.exitCode, 66);
    EXPECT_NE(listing.err.find("run.out"), std::string::npos) << listing.err;
}

TEST_F(KavDesignCommand, DesignsWithTheSavedGradeUnlessGradeNamesAnother) {
    // The lattice truss saved with SM490 (Fy 3250 kg/cm^2) takes lighter angles than with
    // SS400 / SM400 (Fy 2350).
    Document document;
    OpenProject(document, testing::sourcePath("examples/lattice-truss.SDS"));
    document.steelGrade = "SM490";
    SaveProject(document, m_folder / "sm490.SDS");
    const std::string savedWithSM490 = quoted(m_folder / "sm490.SDS");
    struct Case {
        std::string arguments;
        const char* total;
    };
    // The same grade gives the same total whether it was saved in the project or named with
    // --grade, and --grade overrides the saved grade in both directions.
    for (const Case& row :
         {Case{example("lattice-truss.SDS"), "280.75"}, Case{savedWithSM490, "263.55"},
          Case{savedWithSM490 + " --grade 'SS400 / SM400'", "280.75"},
          Case{example("lattice-truss.SDS") + " --grade SM490", "263.55"}}) {
        const auto result = design(row.arguments + " --no-floor-db");
        ASSERT_EQ(result.exitCode, 0) << row.arguments << '\n' << result.err;
        EXPECT_EQ(tabRows(result.out).back(),
                  (std::vector<std::string>{"", "", "", "Total", row.total}))
            << row.arguments;
    }
}

} // namespace
} // namespace kav

namespace kav {
namespace {

TEST_F(KavDesignCommand, CalcPrintsTheSheetsOfTheMembersNamed) {
    // --calc prints only the calculation sheets of the members named, in place of the report.
    const auto sheet = design(example("lattice-truss.SDS") + " --calc 34");
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    EXPECT_TRUE(sheet.out.starts_with("Member 34\n"));
    EXPECT_NE(sheet.out.find("KL = 80.00 cm"), std::string::npos) << sheet.out;
    EXPECT_NE(sheet.out.find("L-50X50X3.06(kg/m) *"), std::string::npos);
    EXPECT_EQ(sheet.out.find("Design Results"), std::string::npos) << "sheets, not the report";

    const auto rows = design(example("lattice-truss.SDS") + " --calc 34 1 --csv");
    ASSERT_EQ(rows.exitCode, 0) << rows.err;
    EXPECT_TRUE(rows.out.starts_with("Member,Section,Check,KL/r,"));
    // CSV gives one header line, then a row for each candidate of each member named: 1 + 2 x 13 =
    // 27 lines.
    EXPECT_EQ(std::count(rows.out.begin(), rows.out.end(), '\n'), 1 + 2 * 13)
        << "a row for each of the 13 candidates of both members";

    // --calc with no member numbers prints a sheet for every member.
    const auto every = design(example("three-node-truss.SDS") + " --calc");
    ASSERT_EQ(every.exitCode, 0) << every.err;
    EXPECT_NE(every.out.find("Member 3\n"), std::string::npos) << "every member without numbers";
}

TEST_F(KavDesignCommand, PdfWritesTheReportBesideThePrintedOne) {
    const std::filesystem::path pdf = m_folder / "truss.pdf";
    // The PDF is written while the report still goes to standard output. The file must start with
    // the "%PDF-" header.
    const auto written = design(example("three-node-truss.SDS") + " --pdf '" + pdf.string() + "'");
    ASSERT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(written.out, exampleReport) << "the report is printed as always";
    EXPECT_EQ(testing::readBytes(pdf).substr(0, 5), "%PDF-");

    // A PDF path inside a folder that does not exist gives 66, and the message names the PDF
    // report. --pdf without a path is a usage error.
    const std::filesystem::path nowhere = m_folder / "no" / "truss.pdf";
    const auto refused =
        design(example("three-node-truss.SDS") + " --pdf '" + nowhere.string() + "'");
    EXPECT_EQ(refused.exitCode, 66);
    EXPECT_NE(refused.err.find("the PDF report"), std::string::npos) << refused.err;
    EXPECT_EQ(design(example("three-node-truss.SDS") + " --pdf").exitCode, 64);
}

} // namespace
} // namespace kav
