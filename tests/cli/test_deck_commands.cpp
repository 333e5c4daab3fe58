/*
 * Runs the kav deck and forces commands in scratch folders and compares what they produce with
 * what the library gives for the same project. A written deck must equal analysisDeckText of the
 * Document it came from. A refused project must print a fixed message, exit with 1 and leave no
 * deck behind. The forces command turns a listing's STRE block into a tab-separated table. The
 * last test chains deck, analyse and forces, so the listing the engine writes is read back in
 * full.
 */
#include "fea/deck_writer.h"
#include "input/load_case_operations.h"
#include "model/project_file.h"
#include "model/table_layouts.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace kav {
namespace {

using testing::runKav;

// Single quotes keep a path with spaces as one argument on the command line, as they do for 'W
// left' in the case test below.
std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Each call opens a fresh copy, so one case's change never reaches the next case or the expected
// deck.
Document example() {
    Document document;
    OpenProject(document, testing::sourcePath("examples/three-node-truss.SDS"));
    return document;
}

TEST(KavDeckCommand, WritesTheDeckOfTheExample) {
    testing::ScratchFolder folder("cli-deck");
    auto result = runKav("deck " + quoted(testing::sourcePath("examples/three-node-truss.SDS")) +
                             " " + quoted(folder / "kav.dat"),
                         folder);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The expected bytes come from the same deck writer the command uses, so this test checks that
    // the command passes the saved project through whole; it does not check the deck format
    // itself.
    EXPECT_EQ(testing::readBytes(folder / "kav.dat"), analysisDeckText(example()));
}

TEST(KavDeckCommand, RefusesWhatRunRefusesWithItsMessage) {
    testing::ScratchFolder folder("cli-deck-refused");
    struct Case {
        std::function<void(Document&)> change;
        int exitCode;
        std::string message;
    };
    // Each change breaks one thing the deck needs, and exit code 1 marks a refused project. The
    // last case writes 11 characters into a field of 10.
    const Case cases[] = {
        {[](Document& d) { d.nodeCount = ""; }, 1, "kav: Input Data Not Complete!\n"},
        {[](Document& d) { d.nodeTable.setTextMatrix(2, 3, ""); }, 1,
         "kav: Node Coordinate Data Not Complete!\n"},
        {[](Document& d) { d.memberTable.setTextMatrix(3, 3, ""); }, 1,
         "kav: Member Indicated Data Not Complete!\n"},
        {[](Document& d) { d.chosenSectionTable.setRows(1); }, 1,
         "kav: no candidate section has been chosen\n"},
        {[](Document& d) { d.nodeTable.setTextMatrix(2, 2, "12345.67890"); }, 1,
         "kav: The node table, row 2, column \"X (m.)\" holds \"12345.67890\", more than the "
         "10 characters of its field in the analysis deck.\n"},
    };
    for (const Case& row : cases) {
        Document document = example();
        row.change(document);
        // Saving over model.SDS on every round is harmless, because each case starts again from
        // example().
        SaveProject(document, folder / "model.SDS");
        auto result = runKav(
            "deck " + quoted(folder / "model.SDS") + " " + quoted(folder / "kav.dat"), folder);
        EXPECT_EQ(result.exitCode, row.exitCode) << row.message;
        EXPECT_EQ(result.err, row.message);
        // A refused project writes nothing, not even part of a deck. No earlier step of this test
        // creates kav.dat.
        EXPECT_FALSE(std::filesystem::exists(folder / "kav.dat")) << row.message;
    }
    // A project that does not exist gives 66. A command without its output path gives 64.
    EXPECT_EQ(
        runKav("deck " + quoted(folder / "missing.SDS") + " " + quoted(folder / "kav.dat"), folder)
            .exitCode,
        66);
    EXPECT_EQ(runKav("deck " + quoted(folder / "model.SDS"), folder).exitCode, 64);
}

TEST(KavDeckCommand, WritesTheDeckOfTheNamedCaseAndOfTheFirstByDefault) {
    testing::ScratchFolder folder("cli-deck-case");
    Document document = example(); // its load is the first case
    // The example's load becomes case "D" and "W left" is added after it, so the document holds W
    // left's point load when it is saved, while the first case still matches example().
    ASSERT_TRUE(startLoadCases(document, "D").done());
    ASSERT_TRUE(addLoadCase(document, "W left").done()); // current when saved
    document.pointLoadCount = "1";
    applyCountLayout(document.pointLoadTable, layouts::pointLoad, document.pointLoadCount);
    // Row 1 of the point load table gets node 3, 700 and -200. col - 1 maps columns 1 to 3 onto
    // the array's three cells.
    for (int col = 1; col <= 3; ++col) {
        document.pointLoadTable.setTextMatrix(1, col, std::array{"3", "700", "-200"}[col - 1]);
    }
    SaveProject(document, folder / "cases.SDS");
    const std::string project = quoted(folder / "cases.SDS") + " " + quoted(folder / "kav.dat");

    auto result = runKav("deck " + project + " --case 'W left'", folder);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The document itself, saved with W left current, is the expected deck for --case 'W left'.
    // With no --case, the deck of the first case is written.
    EXPECT_EQ(testing::readBytes(folder / "kav.dat"), analysisDeckText(document));
    result = runKav("deck " + project, folder);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(testing::readBytes(folder / "kav.dat"), analysisDeckText(example()));

    // The file is removed so that the unknown case below can be shown to write nothing.
    std::filesystem::remove(folder / "kav.dat");
    result = runKav("deck " + project + " --case L", folder);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "kav: the project has no load case named \"L\"\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "kav.dat"));
    EXPECT_EQ(runKav("deck " + project + " --case", folder).exitCode, 64);
}

TEST(KavForcesCommand, PrintsTheMemberForceTableOfAListing) {
    testing::ScratchFolder folder("cli-forces");
    // One member's STRE block sits between two macro-command banners. Its MIDSPAN line carries
    // only two values.
    testing::writeBytes(
        folder / "kav.out",
        testing::crlf({" CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> STRE ",
                       "   1   1 NODE(1)    1.0000E+00   2.0000E+00   3.0000E+00   4.0000E+00   "
                       "5.0000E+00   6.0000E+00",
                       "          MIDSPAN            7.0000E+00   8.0000E+00",
                       "         NODE(2)    -1.0000E+00   -2.0000E+00   -3.0000E+00   -4.0000E+00"
                       "   -5.0000E+00   -6.0000E+00",
                       " CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> DISP "}));
    auto result = runKav("forces " + quoted(folder / "kav.out"), folder);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The MIDSPAN row keeps its two values in the last two columns and leaves the four force
    // columns before them empty.
    EXPECT_EQ(result.out,
              "Member\tNode\tAxial\tShear-Y\tShear-Z\tTorsion\tMoment-Y\tMoment-Z\n"
              "1\tNODE(1)\t1.0000E+00\t2.0000E+00\t3.0000E+00\t4.0000E+00\t5.0000E+00\t"
              "6.0000E+00\n"
              "\tMIDSPAN\t\t\t\t\t7.0000E+00\t8.0000E+00\n"
              "\tNODE(2)\t-1.0000E+00\t-2.0000E+00\t-3.0000E+00\t-4.0000E+00\t-5.0000E+00\t"
              "-6.0000E+00\n");
    EXPECT_EQ(runKav("forces " + quoted(folder / "missing.out"), folder).exitCode, 66);
    EXPECT_EQ(runKav("forces", folder).exitCode, 64);
}

TEST(KavForcesCommand, ReadsBackWhatTheEngineComputedFromTheDeck) {
    testing::ScratchFolder folder("cli-deck-analyse-forces");
    std::string project = quoted(testing::sourcePath("examples/three-node-truss.SDS"));
    ASSERT_EQ(runKav("deck " + project + " " + quoted(folder / "kav.dat"), folder).exitCode, 0);
    ASSERT_EQ(
        runKav("analyse " + quoted(folder / "kav.dat") + " " + quoted(folder / "kav.out"), folder)
            .exitCode,
        0);
    auto result = runKav("forces " + quoted(folder / "kav.out"), folder);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // 10 lines are the header plus three rows (two ends and the midspan) for each of the truss's
    // three members: 1 + 3 x 3 = 10.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 10);
    EXPECT_NE(result.out.find("\n3\tNODE(3)\t"), std::string::npos) << result.out;
}

} // namespace
} // namespace kav
