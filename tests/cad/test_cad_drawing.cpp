/*
 * Checks how a structural model becomes a layered CAD drawing and a DXF file. sectionLayerName
 * turns a section's name into a layer name, modelCadDrawing sorts the members onto one layer per
 * section (or MEMBERS when they have none) and puts numbers, supports and loads on layers of their
 * own, and writeModelDxf writes that drawing to disk. writeModelDxf returns an empty string on
 * success and a message otherwise. It refuses sections that no design of the current model chose.
 */
#include "graphics/drawing_test_model.h"

#include "cad/cad_drawing.h"
#include "cad/dxf_file.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace kav {
namespace {

using testing::exampleTruss;
using testing::fillTable;

// Compares both coordinates within 1e-6, so sums such as the 4.6 m view times 4 % need not be
// exact.
void expectPoint(ViewPoint actual, ViewPoint expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6) << what;
}

/// Gives a member its section in the member/section table, as a design or the engineer does.
void setSection(Document& document, int row, const char* member, const char* section) {
    // Column 0 holds the member's number and column 1 its section; an empty section leaves the
    // member on the MEMBERS layer.
    document.memberSectionTable.setTextMatrix(row, 0, member);
    document.memberSectionTable.setTextMatrix(row, 1, section);
}

TEST(SectionLayerName, KeepsTheNameButWhatALayerNameMayNotHold) {
    struct Case {
        const char* section;
        const char* layer;
    };
    // Surrounding blanks are trimmed, and '/', '*', the listed punctuation, the quote and the
    // backslash each become '_'. The two escaped bytes after "Pipe " each become one underscore
    // too, giving "Pipe __60". A name that is empty or blank after trimming falls back to MEMBERS.
    const Case cases[] = {
        {"H-200X100X21.3(kg/m)", "H-200X100X21.3(kg_m)"},
        {"H-200X100X18.2(kg/m)*", "H-200X100X18.2(kg_m)_"},
        {"  L-50X50X3.06(kg/m)\t", "L-50X50X3.06(kg_m)"},
        {"O/S", "O_S"},
        {"a<b>c:d;e?f|g,h=i`j\"k\\l", "a_b_c_d_e_f_g_h_i_j_k_l"},
        {"Pipe \xc3\x98"
         "60",
         "Pipe __60"},
        {"", "MEMBERS"},
        {"   ", "MEMBERS"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(sectionLayerName(row.section), row.layer) << row.section;
    }
}

TEST(ModelCadDrawing, MembersLieOnTheLayersOfTheirSectionsAndItemsOnTheirOwn) {
    // The example truss, members 1 and 3 of one section, member 2 of none:
    //
    //            3
    //          /   \        node 3 at (2, 1.5), its load -1000 down
    //        2       3
    //      /           \      .
    //     1 ---- 1 ---- 2   pin at node 1, roller at node 2
    Document document = exampleTruss();
    // Members 1 and 3 share a section and so share one layer; member 2's empty section sends it to
    // MEMBERS.
    setSection(document, 1, "1", "L-50X50X3.06(kg/m)");
    setSection(document, 2, "2", "");
    setSection(document, 3, "3", "L-50X50X3.06(kg/m)");
    // The picture's view boxes make no difference: a CAD drawing holds every item.
    document.view = {};

    const CadDrawing drawing = modelCadDrawing(document);
    std::vector<std::string> names;
    std::vector<int> colours;
    for (const CadLayer& layer : drawing.layers) {
        names.push_back(layer.name);
        colours.push_back(layer.colour);
    }
    // Section layers come first, then MEMBERS, then the four item layers in a fixed order, each
    // with its own colour number.
    EXPECT_EQ(names, (std::vector<std::string>{"L-50X50X3.06(kg_m)", "MEMBERS", "NODE NUMBERS",
                                               "MEMBER NUMBERS", "SUPPORTS", "LOADS"}));
    EXPECT_EQ(colours, (std::vector<int>{1, 7, 3, 2, 6, 4}));
    // The region spans 4 m and 7.5 % on each side: 4.6 m, and the text 1 % of it.
    EXPECT_NEAR(drawing.textHeight, 0.046, 1e-9);

    const CadLayer& section = drawing.layers[0];
    ASSERT_EQ(section.lines.size(), 2u);
    expectPoint(section.lines[0].from, {0, 0}, "member 1 from node 1");
    expectPoint(section.lines[0].to, {4, 0}, "member 1 to node 2");
    expectPoint(section.lines[1].from, {2, 1.5}, "member 3 from node 3");
    expectPoint(section.lines[1].to, {4, 0}, "member 3 to node 2");
    // The lookup matches "members" to the MEMBERS layer whatever the case, as the next line shows
    // with "MEMBERS".
    ASSERT_EQ(drawing.layer("members")->lines.size(), 1u);
    expectPoint(drawing.layer("MEMBERS")->lines[0].to, {2, 1.5}, "member 2 to node 3");

    const auto& nodeNumbers = drawing.layer("NODE NUMBERS")->texts;
    ASSERT_EQ(nodeNumbers.size(), 3u);
    EXPECT_EQ(nodeNumbers[2].text, "3");
    expectPoint(nodeNumbers[2].at, {2, 1.5}, "node 3's number at the node");
    const auto& memberNumbers = drawing.layer("MEMBER NUMBERS")->texts;
    ASSERT_EQ(memberNumbers.size(), 3u);
    // Member 2 runs from node 1 at (0, 0) to node 3 at (2, 1.5), so its number sits at the middle,
    // (1, 0.75).
    expectPoint(memberNumbers[1].at, {1, 0.75}, "member 2's number at its middle");
    EXPECT_EQ(memberNumbers[1].anchor, TextAnchor::TopLeft);

    // The pin's box and its X and Y bars, the roller's box and its Y bar.
    EXPECT_EQ(drawing.layer("SUPPORTS")->lines.size(), 4u + 2u + 4u + 1u);
    EXPECT_TRUE(drawing.layer("SUPPORTS")->texts.empty());
    // The load's shaft and two barbs, its tip at node 3, and its value.
    const CadLayer* loads = drawing.layer("LOADS");
    ASSERT_EQ(loads->lines.size(), 3u);
    // The first line is the shaft, drawn from its tip at the loaded node.
    expectPoint(loads->lines[0].from, {2, 1.5}, "the arrow's tip at node 3");
    ASSERT_EQ(loads->texts.size(), 1u);
    EXPECT_EQ(loads->texts[0].text, "-1000");
}

TEST(ModelCadDrawing, AFixedSupportIsCrossedAndAFloorsLoadsLieBesideTheirMembers) {
    // A floor corner in plan: member 1 along X, member 2 along Y, both carrying -500 kg/m.
    Document document;
    document.structureKind = StructureKind::Floor;
    fillTable(document.nodeTable, {{"1", "0", "0"}, {"2", "4", "0"}, {"3", "0", "4"}});
    fillTable(document.memberTable, {{"1", "1", "2", "", "", ""}, {"2", "1", "3", "", "", ""}});
    fillTable(document.supportTable, {{"1", "1", "1", "1"}});
    fillTable(document.uniformLoadTable, {{"1", "-500"}, {"2", "-500"}});

    const CadDrawing drawing = modelCadDrawing(document);
    // A support fixed in X, Y and rotation adds the box's two diagonals to the pin's drawing: 4 +
    // 2 + 2 = 8.
    EXPECT_EQ(drawing.layer("SUPPORTS")->lines.size(), 4u + 2u + 2u)
        << "the box, its diagonals, the X and Y bars";
    // Each load: the copied line, six ties and twelve barbs, 4 % of the 4.6 m view away.
    const CadLayer* loads = drawing.layer("LOADS");
    // Each load has 1 + 6 + 12 = 19 lines, so member 2's marks start at index 19. The offset of 4
    // % of the 4.6 m view is 0.184: member 1 along X is marked above it at y = 0.184, and member 2
    // along Y beside it at x = -0.184.
    ASSERT_EQ(loads->lines.size(), 2u * 19u);
    expectPoint(loads->lines[0].from, {0, 0.184}, "member 1's marks above it");
    expectPoint(loads->lines[0].to, {4, 0.184}, "member 1's marks above it");
    expectPoint(loads->lines[19].from, {-0.184, 0}, "member 2's marks beside it");
    expectPoint(loads->lines[19].to, {-0.184, 4}, "member 2's marks beside it");
    ASSERT_EQ(loads->texts.size(), 2u);
    EXPECT_EQ(loads->texts[1].text, "-500");
    EXPECT_EQ(loads->texts[1].anchor, TextAnchor::TopCentre);
    EXPECT_EQ(drawing.layer("MEMBERS")->lines.size(), 2u);
}

TEST(ModelCadDrawing, AnEmptyModelGivesTheItemLayersAlone) {
    const CadDrawing drawing = modelCadDrawing(Document());
    // With no members there is no section layer and no MEMBERS layer; the four item layers are
    // still written.
    ASSERT_EQ(drawing.layers.size(), 4u);
    EXPECT_EQ(drawing.layers[0].name, "NODE NUMBERS");
    EXPECT_EQ(drawing.layer("MEMBERS"), nullptr);
}

TEST(DxfFile, WritesAnAutoCad2000DrawingInMetresOrSaysWhyNot) {
    kav::testing::ScratchFolder folder("cad-dxf-file");
    // Only the last extension counts and its case does not matter.
    EXPECT_TRUE(isDxfFile("truss.DXF"));
    EXPECT_FALSE(isDxfFile("truss.dxf.svg"));
    Document document = exampleTruss();
    // Without a project file the name is a bare "Drawing.dxf"; with one, it is the project's name
    // in the same folder with its extension replaced.
    EXPECT_EQ(proposedDxfFile(document), "Drawing.dxf");
    document.projectFile = (folder / "hall.SDS").string();
    EXPECT_EQ(proposedDxfFile(document), folder / "hall.dxf");

    const auto path = folder / "truss.dxf";
    ASSERT_EQ(writeModelDxf(document, path), "");
    const std::string bytes = kav::testing::readBytes(path);
    // The header names the DXF version as AC1015 and sets $INSUNITS to 6, and the file ends with
    // the EOF marker.
    EXPECT_NE(bytes.find("$ACADVER\n  1\nAC1015\n"), std::string::npos);
    EXPECT_NE(bytes.find("$INSUNITS\n 70\n6\n"), std::string::npos);
    EXPECT_NE(bytes.find("\nAcDbLayerTableRecord\n  2\nNODE NUMBERS\n"), std::string::npos);
    EXPECT_NE(bytes.find("\nTEXT\n"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "EOF\n");

    // A folder that does not exist makes the write fail, and the returned text says why.
    const std::string failure = writeModelDxf(document, folder / "no" / "folder.dxf");
    EXPECT_NE(failure.find("cannot write the drawing"), std::string::npos) << failure;
}

TEST(DxfFile, RefusesSectionsThatNoDesignOfTheModelChose) {
    kav::testing::ScratchFolder folder("cad-dxf-earlier");
    const auto path = folder / "truss.dxf";
    Document document = exampleTruss();
    ASSERT_EQ(writeModelDxf(document, path), "") << "a model without sections is drawn";
    std::filesystem::remove(path);

    setSection(document, 1, "1", "L-50X50X3.06(kg/m)");
    struct Step {
        const char* what;
        std::function<void(Document&)> act;
        bool refused;
    };
    // The steps act on one document in turn, so each outcome follows from those before it. A
    // change to the view keeps the chosen sections valid, while a change to the loads or a new
    // model makes them refused again until they are chosen again.
    const Step steps[] = {
        {"sections put in by no design", [](Document&) {}, true},
        {"chosen by a design of this revision", [](Document& d) { d.sectionsChosen(); }, false},
        {"a change no result is computed from",
         [](Document& d) { d.fieldChanged(DocumentPart::View); }, false},
        {"a load changed", [](Document& d) { d.changed(DocumentPart::Loads); }, true},
        {"chosen again", [](Document& d) { d.sectionsChosen(); }, false},
        {"a new model", [](Document& d) { d.replaceModel(); }, true},
    };
    for (const Step& step : steps) {
        step.act(document);
        EXPECT_EQ(document.sectionsOfEarlierModel(), step.refused) << step.what;
        const std::string failure = writeModelDxf(document, path);
        EXPECT_EQ(failure, step.refused ? earlierSectionsDrawingMessage : "") << step.what;
        // A refused write leaves no file, and each step removes the file so that the next one
        // starts without it.
        EXPECT_EQ(std::filesystem::exists(path), !step.refused) << step.what;
        std::filesystem::remove(path);
    }
}

} // namespace
} // namespace kav
