/*
 * Tests the bracing generator. analysedTruss fakes an analysed main truss with member lengths and
 * first-end axial forces. Opening the window, or calling CaptureMainTruss, captures those values.
 * bracingToMemberChanged turns the chosen member into a lateral force and a bracing depth, and
 * applyBracing or GenerateBracing replace the model with a braced frame: its nodes, members, two
 * supports and two opposite horizontal point loads. Every refusal must leave the model snapshot as
 * it was.
 */
#include "generator_fixture.h"
#include "generators/bracing.h"
#include "model/numbers.h"
#include "model/table_layouts.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using test::memberAt;
using test::nodeAt;
using test::rowText;

/// An analysed main truss of `count` members i = (i, i + 1) along X, member i of length
/// 0.5 i m and axial force axial(i) at its first end; bays of 6 m.
Document analysedTruss(int count, float (*axial)(int)) {
    Document document;
    document.nodeCount = std::to_string(count + 1);
    document.memberCount = std::to_string(count);
    applyCountLayout(document.nodeTable, layouts::node, document.nodeCount);
    applyCountLayout(document.memberTable, layouts::member, document.memberCount);
    // Node n sits at x = 0.5·(1 + … + (n−1)): 0, 0.5, 1.5, 3.0 and so on. Member i therefore runs
    // from node i to node i + 1 with length 0.5·i.
    double x = 0.0;
    for (int node = 1; node <= count + 1; ++node) {
        document.nodeTable.setTextMatrix(node, 1, std::to_string(node));
        document.nodeTable.setTextMatrix(node, 2, std::to_string(x));
        document.nodeTable.setTextMatrix(node, 3, "0");
        x += 0.5 * node;
    }
    for (int member = 1; member <= count; ++member) {
        document.memberTable.setTextMatrix(member, 1, std::to_string(member));
        document.memberTable.setTextMatrix(member, 2, std::to_string(member));
        document.memberTable.setTextMatrix(member, 3, std::to_string(member + 1));
        // One analysis entry per member, with only the first-end axial force set. The force goes
        // through textValue of its printed form, so it carries the same digits a table would show.
        MemberEndForces& forces = document.analysis.members.emplace_back();
        forces.member = member;
        forces.first.axial = textValue(std::to_string(axial(member)));
    }
    // Stamps the analysis with the document's current revision.
    document.analysis.revision = document.revision();
    document.mainTrussName = "Lattice Truss";
    // The bay becomes the bracing Length, shown with two decimals ("6.00").
    document.mainTrussBay = 6.0f;
    return document;
}

// Member 3 is the single compression member at −2500. The others are in tension at 1237·i, e.g.
// member 2 at 2474.
float compressionOf2500(int member) {
    return member == 3 ? -2500.0f : 1237.0f * member;
}

Document bracingOf(const char* length, const char* depth, const char* force) {
    Document document;
    document.bracing.length = length;
    document.bracing.bracingDepth = depth;
    document.bracing.lateralForce = force;
    return document;
}

TEST(Bracing, WorkedExample) {
    // Nine members give a capture mark of 10 (count + 1).
    Document document = analysedTruss(9, compressionOf2500);
    openBracingWindow(document);
    EXPECT_EQ(document.mainTrussCapture.mark, 10);
    EXPECT_EQ(document.bracing.length, "6.00");
    EXPECT_EQ(document.bracing.mainTruss, "Lattice Truss");
    document.bracing.bracingToMember = "3";
    bracingToMemberChanged(document);
    // Member 3: 0.2 × 2500 = 500 for the force, and its length 0.5 × 3 = 1.50 for the depth.
    EXPECT_EQ(document.bracing.lateralForce, "500");
    EXPECT_EQ(document.bracing.bracingDepth, "1.50");

    // The truss generated in this run left its caption, which Apply shows again.
    document.designLoadCaption = "Design DL = 50, LL = 100 Kg/m^2";
    ASSERT_TRUE(applyBracing(document).passed());
    EXPECT_TRUE(document.designLoadCaptionVisible);
    // Six panels: 15 nodes, made of 8 on the lower path, including both ends, and 7 on the top
    // line. Members 1–7 (/1) follow the lower path, 8–13 (/2) the top line and 14–25 (/3) the
    // diagonals. There are two point loads.
    EXPECT_EQ(document.nodeCount + " " + document.memberCount + " " + document.pointLoadCount,
              "15 25 2");
    EXPECT_EQ(nodeAt(document, 1), "0.00|0.00");
    const char* inner[] = {"0.50", "1.50", "2.50", "3.50", "4.50", "5.50"};
    for (int k = 0; k < 6; ++k) {
        // Inner nodes sit mid-panel at half the depth, 1.5 / 2 = 0.75.
        EXPECT_EQ(nodeAt(document, k + 2), std::string(inner[k]) + "|0.75");
    }
    EXPECT_EQ(nodeAt(document, 8), "6.00|0.00");
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(nodeAt(document, k + 9), std::to_string(k) + ".00|1.50");
    }
    EXPECT_EQ(memberAt(document, 1), "1-2/1");
    EXPECT_EQ(memberAt(document, 7), "7-8/1");
    EXPECT_EQ(memberAt(document, 8), "9-10/2");
    EXPECT_EQ(memberAt(document, 13), "14-15/2");
    EXPECT_EQ(memberAt(document, 14), "2-9/3");
    EXPECT_EQ(memberAt(document, 15), "2-10/3");
    EXPECT_EQ(memberAt(document, 16), "3-10/3");
    EXPECT_EQ(memberAt(document, 25), "7-15/3");
    // Node 1 stands on a roller (0 1 0) and node 8 on a pin (1 1 0).
    EXPECT_EQ(rowText(document.supportTable, 1, 4), "1 0 1 0");
    EXPECT_EQ(rowText(document.supportTable, 2, 4), "8 1 1 0");
    // The lateral force pushes +500 in X at node 10, the second top-line node, and −500 at node
    // 14, the second-last one.
    EXPECT_EQ(rowText(document.pointLoadTable, 1, 3), "10 500 0");
    EXPECT_EQ(rowText(document.pointLoadTable, 2, 3), "14 -500 0");
}

TEST(Bracing, BracingToMemberFillsTheLabels) {
    Document document = analysedTruss(9, compressionOf2500);
    // Index 3 is member 4, now carrying no force.
    document.analysis.members[3].first.axial = 0.0; // member 4 without a force
    CaptureMainTruss(document);
    // 0.2 × 2474 = 494.8 shows as 494, so the fraction is dropped, not rounded. Member 4 keeps its
    // length 0.5 × 4 = 2.00 with force 0. A number beyond the mark, or one that is not a positive
    // number, blanks both labels.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1", "247", "0.50"},                        // 0.2 x 1237 = 247.4
        {"2.9", "494", "1.00"},                      // the integer part of the member number
        {"4", "0", "2.00"},     {"10", "0", "0.00"}, // mark 10: held values, 0 at the start
        {"11", "", ""},         {"0", "", ""},       {"-1", "", ""}, {"", "", ""}, {"abc", "", ""},
    };
    for (const auto& [member, force, depth] : cases) {
        document.bracing.bracingToMember = member;
        bracingToMemberChanged(document);
        EXPECT_EQ(document.bracing.lateralForce + "|" + document.bracing.bracingDepth,
                  std::string(force) + "|" + depth)
            << member;
    }
}

TEST(Bracing, CaptureKeepsWhatItDoesNotFindAndSkipsMembersBeyond1000) {
    Document document = analysedTruss(2, compressionOf2500);
    CaptureMainTruss(document);
    // Member numbers above 1000 are skipped by the second capture, so slot 2 keeps 2474 (1237 × 2)
    // from the first.
    document.analysis.members[1].member = 1500;
    document.analysis.members[1].first.axial = 99.0;
    CaptureMainTruss(document);
    EXPECT_EQ(document.mainTrussCapture.mark, 3);
    EXPECT_FLOAT_EQ(document.mainTrussCapture.forces[2], 2474.0f) << "kept from the first";
    EXPECT_FLOAT_EQ(document.mainTrussCapture.lengths[1], 0.5f);

    document.bracing.bracingToMember = "2";
    document.mainTrussBay = 7.5f;
    document.mainTrussName = "Arch Truss";
    // A new main truss clears the member choice and both labels, and refreshes Length from the bay
    // and the truss name.
    updateMainTruss(document);
    EXPECT_EQ(document.bracing.bracingToMember + document.bracing.lateralForce +
                  document.bracing.bracingDepth,
              "");
    EXPECT_EQ(document.bracing.length + " " + document.bracing.mainTruss, "7.50 Arch Truss");
}

TEST(Bracing, PanelCounts) {
    struct Case {
        const char* length;
        const char* depth;
        std::string counts;
        std::vector<std::pair<int, std::string>> nodes;
        std::vector<std::string> loads;
    };
    // Loads land on the second and second-last top-line nodes. With 7 panels the top line is nodes
    // 10–17, so they fall on 11 and 16. With two panels the top line is 5–7 and both fall on 6.
    // With one panel the top line is 4–5, so they fall on 5 and 4.
    const Case cases[] = {
        // t is the single 0.6, slightly above 0.6: 7 panels, not 8.
        {"6", "1.2", "17 29", {{2, "0.43|0.60"}}, {"11 100 0", "16 -100 0"}},
        // Two panels: both loads on node 6, cancelling.
        {"2.5", "1.5", "7 9", {{2, "0.63|0.75"}, {3, "1.88|0.75"}}, {"6 100 0", "6 -100 0"}},
        // One panel: its inner node in the middle.
        {"1.5",
         "1.5",
         "5 5",
         {{2, "0.75|0.75"}, {3, "1.50|0.00"}, {5, "1.50|1.50"}},
         {"5 100 0", "4 -100 0"}},
    };
    for (const Case& c : cases) {
        Document document = bracingOf(c.length, c.depth, "100");
        ASSERT_TRUE(GenerateBracing(document).passed()) << c.length;
        EXPECT_EQ(document.nodeCount + " " + document.memberCount, c.counts) << c.length;
        for (const auto& [node, position] : c.nodes) {
            EXPECT_EQ(nodeAt(document, node), position) << c.length << ", node " << node;
        }
        EXPECT_EQ(rowText(document.pointLoadTable, 1, 3), c.loads[0]) << c.length;
        EXPECT_EQ(rowText(document.pointLoadTable, 2, 3), c.loads[1]) << c.length;
    }
    Document one = bracingOf("1.5", "1.5", "100");
    GenerateBracing(one);
    // The single inner node is braced to both top-line nodes.
    EXPECT_EQ(memberAt(one, 4) + " " + memberAt(one, 5), "2-4/3 2-5/3");
}

TEST(Bracing, RefusalsLeaveTheModelAsItWas) {
    struct Case {
        const char* member;
        const char* length;
        const char* depth;
        const char* force;
        const char* message;
    };
    const Case cases[] = {
        {"3", "6", "1.5", "", "Lateral Force: must be above 0"},
        {"", "6", "1.5", "500", "Bracing to Member: must be above 0"},
        {"3", "0.5", "1.5", "500", "Length: too short for one bracing panel"},
        {"3", "6", "1.5", "40000", "Lateral Force: must be at most 32767 kg"},
        {"3", "100000", "1", "500", "Length: gives more than 8191 bracing panels"},
    };
    for (const Case& c : cases) {
        // A valid bracing is generated first, so there is a model for a refusal to damage.
        Document document = bracingOf("6", "1.5", "500");
        GenerateBracing(document);
        const auto before = test::modelSnapshot(document);
        // Replaces all the bracing fields at once, in aggregate order, so each case sets member,
        // force, length and depth together.
        document.bracing = {"", c.member, c.force, c.length, c.depth};
        EXPECT_EQ(applyBracing(document).message(), c.message);
        EXPECT_EQ(test::modelSnapshot(document), before) << c.message;
    }
}

// "Apply" says why it builds nothing where it used to close the window without a word: a
// member that is not a number, one the captured main truss does not have, a label typed wrong.
TEST(Bracing, ApplyNamesAMemberThatIsNotThere) {
    struct Case {
        const char* member;
        const char* force; ///< typed over the label after the member
        const char* message;
    };
    // The analysed truss has nine members, so "11" names a missing member. Member 4 was given no
    // force, so its label fills with 0. A non-null force overwrites the label that
    // bracingToMemberChanged filled.
    const Case cases[] = {
        {"x", nullptr, "Bracing to Member: \"x\" is not a number"},
        {"3,1", nullptr, "Bracing to Member: \"3,1\" is not a number (use a point for decimals)"},
        {"11", nullptr, "Bracing to Member: the analysed main truss has no member 11"},
        {"0", nullptr, "Bracing to Member: must be above 0"},
        {"4", nullptr, "Lateral Force: must be above 0"}, // member 4 carries no force
        {"3", "5x", "Lateral Force: \"5x\" is not a number"},
    };
    for (const Case& c : cases) {
        Document document = analysedTruss(9, compressionOf2500); // captured: mark 10
        document.analysis.members[3].first.axial = 0.0;
        openBracingWindow(document);
        const auto before = test::modelSnapshot(document);
        document.bracing.bracingToMember = c.member;
        bracingToMemberChanged(document);
        if (c.force != nullptr) {
            document.bracing.lateralForce = c.force;
        }
        EXPECT_EQ(applyBracing(document).message(), c.message);
        EXPECT_EQ(test::modelSnapshot(document), before) << c.message;
    }
}

TEST(Bracing, DoubleClickOnTheTitle) {
    Document document;
    fillBracingSample(document);
    // The sample values stay exactly as typed (".5"), without the two-decimal formatting the
    // capture applies.
    EXPECT_EQ(document.bracing.length + " " + document.bracing.bracingDepth, "5 .5");
}

} // namespace
} // namespace kav
