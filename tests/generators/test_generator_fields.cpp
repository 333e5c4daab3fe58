#include "generator_fixture.h"
#include "generators/generator_fields.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(CheckGeneratorFields, AFieldPassesAsExactlyZeroOrAsANonZeroValue) {
    const std::pair<const char*, bool> cases[] = {{"0", true},    {"12", true},  {"3.5m", true},
                                                  {"-2", true},   {"", false},   {"abc", false},
                                                  {"0.0", false}, {"00", false}, {" 0", false}};
    for (const auto& [text, passes] : cases) {
        GeneratorFields fields =
            test::trussFields({"1", "4", "1", "1", "4", "1", "0.6", "0.5", "0", "5", "50", "100"});
        fields.text(8) = text;
        const GeneratorCheck check = CheckGeneratorFields(fields, trussCheckedControls());
        EXPECT_EQ(check.passed(), passes) << '"' << text << '"';
        if (!passes) {
            EXPECT_EQ(check.message(), "Depth: must be a number");
            EXPECT_EQ(check.controlNumber(), 8);
        }
    }
}

TEST(CheckGeneratorFields, ThePortalChecksItsEightFieldsOnly) {
    GeneratorFields fields = test::portalFields({"1.5", "8", "1.5", "1.2", "0", "6", "30", "50"});
    EXPECT_TRUE(CheckGeneratorFields(fields, portalCheckedControls()).passed())
        << "No.Web1 to No.Web3 and Depth are empty";
    EXPECT_EQ(CheckGeneratorFields(fields, trussCheckedControls()).message(),
              "No.Web1: must be a number");
}

TEST(FieldCaptions, SettingAFieldByItsCaption) {
    Document document;
    ASSERT_TRUE(setFieldByCaption(document, GeneratorWindow::LatticeTruss, "No.Web2", "4"));
    ASSERT_TRUE(setFieldByCaption(document, GeneratorWindow::HoweRoof, "Bay Spancing", "6"));
    ASSERT_TRUE(setFieldByCaption(document, GeneratorWindow::ArchTruss, "Including Column", "1"));
    ASSERT_TRUE(setFieldByCaption(document, GeneratorWindow::Portal, "Height", "4"));
    ASSERT_TRUE(setFieldByCaption(document, GeneratorWindow::Bracing, "Bracing Depth", "1.5"));
    ASSERT_TRUE(setFieldByCaption(document, GeneratorWindow::Bracing, "Bracing to Member", "3"));
    ASSERT_TRUE(setFieldByCaption(document, GeneratorWindow::Advisor, "Bay Spacing (S)", "5"));
    EXPECT_EQ(document.lattice.text(5), "4");
    EXPECT_EQ(document.howeRoof.text(10), "6");
    EXPECT_EQ(document.arch.includingColumn, CheckState::Ticked);
    EXPECT_EQ(document.portal.text(9), "4");
    EXPECT_EQ(document.bracing.bracingDepth + " " + document.bracing.bracingToMember, "1.5 3");
    EXPECT_EQ(document.advisor.text(5), "5");

    const std::tuple<GeneratorWindow, const char*, const char*, const char*> refusals[] = {
        {GeneratorWindow::Portal, "Depth", "1", "Depth: no such field in the Portal window"},
        {GeneratorWindow::Portal, "No.Web1", "1", "No.Web1: no such field in the Portal window"},
        {GeneratorWindow::LatticeTruss, "Bay Spacing", "5",
         "Bay Spacing: no such field in the Lattice Truss window"},
        {GeneratorWindow::LatticeTruss, "Including Column", "yes",
         "Including Column: must be 1 (ticked) or 0"},
        {GeneratorWindow::Bracing, "Including Column", "1",
         "Including Column: no such field in the Bracing window"},
    };
    for (const auto& [window, caption, text, message] : refusals) {
        const Document before = document;
        EXPECT_EQ(setFieldByCaption(document, window, caption, text).message(), message);
        EXPECT_EQ(document.portal.texts, before.portal.texts);
        EXPECT_EQ(document.lattice.includingColumn, before.lattice.includingColumn);
    }
}

TEST(FieldCaptions, EachWindowListsItsFields) {
    const std::pair<GeneratorWindow, std::string> cases[] = {
        {GeneratorWindow::LatticeTruss, "L1 L2 L3 No.Web1 No.Web2 No.Web3 Slope Depth Height "
                                        "Bay Spancing Dead Load Live Load"},
        {GeneratorWindow::Portal, "L1 L2 L3 Slope Height Bay Spancing Dead Load Live Load"},
        {GeneratorWindow::Bracing, "Bracing to Member Length Bracing Depth Lateral Force"},
        {GeneratorWindow::Advisor, "Left Cantilever (L1) Middle Length (L2) "
                                   "Right cantilever (L3) Column Height (H1) Bay Spacing (S)"},
    };
    for (const auto& [window, captions] : cases) {
        std::string joined;
        for (const FieldCaption& field : generatorFieldCaptions(window)) {
            joined += (joined.empty() ? "" : " ") + std::string(field.caption);
        }
        EXPECT_EQ(joined, captions);
    }
    EXPECT_EQ(generatorFieldCaptions(GeneratorWindow::Portal)[3].controlName, "Text7");
}

} // namespace
} // namespace kav
