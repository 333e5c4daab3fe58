/*
 * Tests field checking and caption access for the generator windows. CheckGeneratorFields walks
 * the controls a window lists and returns the first failure, with its message and control number.
 * setFieldByCaption writes a field by its visible caption, ticks Including Column, and refuses
 * captions a window lacks without changing anything. generatorFieldCaptions lists each window's
 * captions in order.
 */
#include "generator_fixture.h"
#include "generators/generator_fields.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

// A field holds one number, blanks around it allowed; an empty field or a typo that begins
// with a digit is refused, not read as the number it begins with.
TEST(CheckGeneratorFields, AFieldHoldsOneNumber) {
    // Leading zeros, outer blanks, a leading point and exponents are taken. A comma gets a hint to
    // use a point. A trailing letter, a second point, a bare exponent and a lone sign are refused
    // whole.
    const std::pair<const char*, const char*> cases[] = {
        {"0", ""},
        {"12", ""},
        {"-2", ""},
        {"0.0", ""},
        {"00", ""},
        {" 0 ", ""},
        {".5", ""},
        {"1E3", ""},
        {"2.5e-1", ""},
        {"", "Depth: must be a number"},
        {"abc", "Depth: \"abc\" is not a number"},
        {"3.5m", "Depth: \"3.5m\" is not a number"},
        {"1O", "Depth: \"1O\" is not a number"},
        {"3,1", "Depth: \"3,1\" is not a number (use a point for decimals)"},
        {"3.1l", "Depth: \"3.1l\" is not a number"},
        {"3.1.2", "Depth: \"3.1.2\" is not a number"},
        {"1e", "Depth: \"1e\" is not a number"},
        {"-", "Depth: \"-\" is not a number"},
    };
    for (const auto& [text, message] : cases) {
        GeneratorFields fields =
            test::trussFields({"1", "4", "1", "1", "4", "1", "0.6", "0.5", "0", "5", "50", "100"});
        // Slot 8 is Depth in the truss caption order: L1, L2, L3, No.Web1 to No.Web3, Slope,
        // Depth.
        fields.text(8) = text;
        const GeneratorCheck check = CheckGeneratorFields(fields, trussCheckedControls());
        EXPECT_EQ(check.message(), message) << '"' << text << '"';
        // 0 when the check passes, otherwise the slot of the field at fault.
        EXPECT_EQ(check.controlNumber(), check.passed() ? 0 : 8);
    }
}

TEST(CheckGeneratorFields, ThePortalChecksItsEightFieldsOnly) {
    // The 0 Height is a number and so passes. Under the truss list the empty No.Web1 fails first,
    // ahead of the empty Depth.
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
    ASSERT_TRUE(setFieldByCaption(document, GeneratorWindow::LatticeTruss, "Bay Spacing", "7"));
    ASSERT_TRUE(setFieldByCaption(document, GeneratorWindow::Portal, "Bay Spacing", "8"));
    // "1" ticks the box. Other texts are refused, as the "yes" case below shows.
    ASSERT_TRUE(setFieldByCaption(document, GeneratorWindow::ArchTruss, "Including Column", "1"));
    ASSERT_TRUE(setFieldByCaption(document, GeneratorWindow::Portal, "Height", "4"));
    ASSERT_TRUE(setFieldByCaption(document, GeneratorWindow::Bracing, "Bracing Depth", "1.5"));
    ASSERT_TRUE(setFieldByCaption(document, GeneratorWindow::Bracing, "Bracing to Member", "3"));
    ASSERT_TRUE(setFieldByCaption(document, GeneratorWindow::Advisor, "Bay Spacing (S)", "5"));
    EXPECT_EQ(document.lattice.text(5), "4");
    EXPECT_EQ(document.howeRoof.text(10), "6");
    EXPECT_EQ(document.lattice.text(10) + " " + document.portal.text(10), "7 8")
        << "the window's \"Bay Spancing\" also by its right spelling";
    EXPECT_EQ(document.arch.includingColumn, CheckState::Ticked);
    // The portal keeps the truss slot numbers: Height in 9, Bay Spacing in 10 and Slope in Text7,
    // leaving the web and depth slots empty.
    EXPECT_EQ(document.portal.text(9), "4");
    EXPECT_EQ(document.bracing.bracingDepth + " " + document.bracing.bracingToMember, "1.5 3");
    EXPECT_EQ(document.advisor.text(5), "5");

    // Captions match case-sensitively, and each window accepts only its own spellings. The advisor
    // takes neither "Bay Spancing" nor a misspelt caption. Its window is named "Adviser" in
    // messages.
    const std::tuple<GeneratorWindow, const char*, const char*, const char*> refusals[] = {
        {GeneratorWindow::Portal, "Depth", "1", "Depth: no such field in the Portal window"},
        {GeneratorWindow::Portal, "No.Web1", "1", "No.Web1: no such field in the Portal window"},
        {GeneratorWindow::LatticeTruss, "Bay spacing", "5",
         "Bay spacing: no such field in the Lattice Truss window"},
        {GeneratorWindow::Advisor, "Bay Spancing", "5",
         "Bay Spancing: no such field in the Adviser window"},
        {GeneratorWindow::LatticeTruss, "Including Column", "yes",
         "Including Column: must be 1 (ticked) or 0"},
        {GeneratorWindow::Bracing, "Including Column", "1",
         "Including Column: no such field in the Bracing window"},
    };
    for (const auto& [window, caption, text, message] : refusals) {
        // A copy is taken before each refusal. Only the portal texts and the lattice tick are
        // compared against it.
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
        // Joins the captions in list order, so a reordered list fails the test.
        for (const FieldCaption& field : generatorFieldCaptions(window)) {
            joined += (joined.empty() ? "" : " ") + std::string(field.caption);
        }
        EXPECT_EQ(joined, captions);
    }
    EXPECT_EQ(generatorFieldCaptions(GeneratorWindow::Portal)[3].controlName, "Text7");
}

} // namespace
} // namespace kav
