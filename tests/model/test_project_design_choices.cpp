// The design choices in the project file: the steel grade, "Grouping" and the sections of the
// member/section table, in a "[DESIGN]" section at the end, written only when there are any.

#include "model/project_design_choices.h"
#include "model/project_file.h"
#include "model/table_layouts.h"

#include "support/files.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::readBytes;
using testing::sourcePath;

const std::string threeNodeTruss = "examples/three-node-truss.SDS";

Document opened(const std::string& bytes, Document document = Document()) {
    readProjectFileText(document, bytes);
    return document;
}

/// The Section column of the member/section table, row by row.
std::vector<std::string> sectionsOf(const Document& document) {
    std::vector<std::string> sections;
    for (int row = 1; row < document.memberSectionTable.rows(); ++row) {
        sections.push_back(document.memberSectionTable.textMatrix(row, 1));
    }
    return sections;
}

/// A document that made other choices than any file gives: they must all be replaced.
Document withOtherChoices() {
    Document document;
    document.steelGrade = "SM520";
    document.view.grouping = true;
    document.memberSectionTable.setTextMatrix(1, 1, "H-100X100X17.2(kg/m)");
    return document;
}

TEST(ProjectDesignChoices, TheyGoInTheirOwnSectionAtTheEnd) {
    const std::string example = readBytes(sourcePath(threeNodeTruss));
    Document document = opened(example);
    document.steelGrade = "SM490";
    document.view.grouping = true;
    document.memberSectionTable.setTextMatrix(1, 1, "L-50X50X3.06(kg/m)"); // the design's
    document.memberSectionTable.setTextMatrix(3, 1, "L-65X65X6(kg/m)");    // picked by hand

    EXPECT_EQ(projectFileText(document), example + "[DESIGN]\r\n"
                                                   "GRADE SM490\r\n"
                                                   "GROUPING\r\n"
                                                   "MEMBER 1 L-50X50X3.06(kg/m)\r\n"
                                                   "MEMBER 3 L-65X65X6(kg/m)\r\n"
                                                   "\r\n");
}

TEST(ProjectDesignChoices, EachChoiceComesBackFromSaveAndOpen) {
    struct Case {
        const char* name;
        const char* grade;
        bool grouping;
        std::vector<std::string> sections; // rows 1 to 3 of the member/section table
    };
    const Case cases[] = {
        {"a grade alone", "SM490", false, {"", "", ""}},
        {"the default grade, grouped", "SS400 / SM400", true, {"", "", ""}},
        {"designed sections", "SS400 / SM400", false, {"L-50X50X3.06(kg/m)", "", "O/S"}},
        {"a hand pick among them", "SS490", true, {"L-50X50X3.06(kg/m)", "L-65X65X6(kg/m)", "O/S"}},
    };
    for (const Case& row : cases) {
        Document document = opened(readBytes(sourcePath(threeNodeTruss)));
        document.steelGrade = row.grade;
        document.view.grouping = row.grouping;
        for (int member = 1; member <= 3; ++member) {
            document.memberSectionTable.setTextMatrix(member, 1, row.sections[member - 1]);
        }
        const std::string saved = projectFileText(document);
        Document reopened = opened(saved, withOtherChoices());
        EXPECT_EQ(reopened.steelGrade, row.grade) << row.name;
        EXPECT_EQ(reopened.view.grouping, row.grouping) << row.name;
        EXPECT_EQ(sectionsOf(reopened), row.sections) << row.name;
        EXPECT_EQ(projectFileText(reopened), saved) << row.name;
    }
}

TEST(ProjectDesignChoices, ProjectsWithoutChoicesAreWrittenAsBefore) {
    for (const char* example : {"examples/three-node-truss.SDS", "examples/lattice-truss.SDS",
                                "examples/two-storey-floor.SDS"}) {
        const std::string bytes = readBytes(sourcePath(example));
        ASSERT_FALSE(bytes.empty()) << example;
        Document document = opened(bytes, withOtherChoices());
        EXPECT_EQ(document.steelGrade, defaultSteelGradeCaption)
            << example << ": a file without choices has the choices of a new program";
        EXPECT_FALSE(document.view.grouping) << example;
        EXPECT_FALSE(project_file::anyMemberSection(document.memberSectionTable)) << example;
        EXPECT_EQ(projectFileText(document), bytes) << example;
    }
    EXPECT_EQ(projectFileText(Document()).find("[DESIGN]"), std::string::npos);
}

TEST(ProjectDesignChoices, TheReaderCopesWithWhatItDoesNotKnow) {
    // LF line ends, the section before the others, lines of a later program, a member the
    // model does not have, a member listed twice and an unknown section after it all.
    std::string example = readBytes(sourcePath(threeNodeTruss));
    std::string text = example.substr(0, example.find("[COOR]"));
    text += "[DESIGN]\n"
            "GRADE SS400 / SM400\n"
            "COLOUR red\n"
            "NO GROUPING\n"
            "MEMBER 2 L-65X65X6(kg/m)\n"
            "MEMBER 9 H-100X100X17.2(kg/m)\n"
            "MEMBER 2 L-75X75X6(kg/m)\n"
            "MEMBER 3\n"
            "\n";
    text += example.substr(example.find("[COOR]"));
    text += "[LATER]\r\nanything\r\n\r\n";

    Document document = opened(text, withOtherChoices());
    EXPECT_EQ(document.steelGrade, "SS400 / SM400") << "read whole, blanks and all";
    EXPECT_FALSE(document.view.grouping);
    EXPECT_EQ(sectionsOf(document), (std::vector<std::string>{"", "L-65X65X6(kg/m)", ""}));
    EXPECT_EQ(document.nodeTable.textMatrix(3, 3), "1.50") << "the model reads as before";

    // A grade the program does not know is kept for the design to refuse by name.
    EXPECT_EQ(opened(example + "[DESIGN]\r\nGRADE SS41\r\n\r\n").steelGrade, "SS41");
    EXPECT_EQ(opened(example + "[DESIGN]\r\nGRADES\r\n\r\n").steelGrade, defaultSteelGradeCaption);
}

} // namespace
} // namespace kav
