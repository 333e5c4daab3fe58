/*
 * Runs the engine on the three-node truss example and reads back each node's X and Y displacement,
 * both from the listing file and from its text in memory. It then pins down which lines the text
 * reader takes: only the first displacement section is read, and that section ends at the first
 * line without all three values.
 */
#include "fea/node_displacement_reader.h"

#include "fea/deck_writer.h"
#include "fea/engine/analysis_run.h"
#include "model/project_file.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(NodeDisplacements, TheExampleTrussSagsWhereItIsLoadedAndStaysOnItsSupports) {
    testing::ScratchFolder folder("node-displacements");
    Document document;
    OpenProject(document, testing::sourcePath("examples/three-node-truss.SDS"));
    WriteAnalysisDeck(document, folder / "kav.dat");
    fea::SilentProgress progress;
    ASSERT_TRUE(fea::RunAnalysis(folder / "kav.dat", folder / "kav.out", progress).succeeded());

    const NodeDisplacements read = readNodeDisplacements(folder / "kav.out");
    ASSERT_TRUE(read.contains(1) && read.contains(2) && read.contains(3));
    EXPECT_EQ(read.at(1).x, 0.0) << "the pin holds";
    EXPECT_EQ(read.at(1).y, 0.0);
    EXPECT_EQ(read.at(2).y, 0.0) << "the roller holds vertically";
    EXPECT_GT(read.at(2).x, 0.0) << "and rolls out as the chord stretches";
    EXPECT_LT(read.at(3).y, 0.0) << "the loaded apex goes down";
    // The apex is expected to shift in X by half the roller's slide, matching to within 1e-9.
    EXPECT_NEAR(read.at(3).x, read.at(2).x / 2, 1e-9) << "half as far as the roller";

    const std::string listing = testing::readBytes(folder / "kav.out");
    const NodeDisplacements fromText = readNodeDisplacementsText(listing);
    // Reading the same listing from memory must give the identical value, compared exactly.
    EXPECT_EQ(fromText.at(3).y, read.at(3).y);
}

TEST(NodeDisplacements, OnlyTheFirstSectionAndWholeLinesAreRead) {
    const std::string section = "     NODAL DISPLACEMENTS AT TIME\r\n\r\n\r\n"
                                "  NODE    1  DISPL   2  DISPL   3  DISPL\r\n";
    // Node 1's full line is read; node 2's line has one value and ends the section, so node 3 and
    // the whole second section are left out.
    const std::string listing =
        "1\r\n" + section + "         1   1.0000E-03  -2.0000E-03   0.0000E+00\r\n" +
        "         2   5.0000E-04\r\n" + // cut short: the section ends here
        "         3   9.0000E-03   9.0000E-03   9.0000E-03\r\n" + section +
        "         1   7.0000E-03   7.0000E-03   7.0000E-03\r\n";
    const NodeDisplacements read = readNodeDisplacementsText(listing);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.at(1).x, 1e-3);
    EXPECT_EQ(read.at(1).y, -2e-3);
    // Text with no section and a missing file both yield an empty map rather than an error.
    EXPECT_TRUE(readNodeDisplacementsText("no listing at all").empty());
    EXPECT_TRUE(readNodeDisplacements("/nonexistent/kav.out").empty());
}

} // namespace
} // namespace kav
