/*
 * Drives the floor wizard through the functions called on the shared Document. prepareFloorWizard
 * fills defaults and lays out the bay tables. createEqualSpans writes equal bays into the length
 * and width tables. applyFloorWizard reads the boxes and tables to generate nodes, members and
 * supports and to set the design load caption. Each test starts from a freshly prepared document
 * whose length table has 21 rows before anything is typed, and refusals are checked both by
 * message and by the tables staying as they were.
 */
#include "floor/floor_wizard.h"

#include "floor_fixture.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kav {
namespace {

using Texts = std::vector<std::string>;

// A floor document prepared as the wizard leaves it, ready for the tests to type into its fields.
Document shownWizard() {
    Document document;
    document.structureKind = StructureKind::Floor;
    prepareFloorWizard(document);
    return document;
}

// A level of 0 and a level that is no number are both replaced, while a valid height is kept as
// typed.
TEST(FloorWizard, ShowingItAppliesTheDefaults) {
    Document document;
    document.floorWizard.firstLevel = "0";
    document.floorWizard.lastLevel = "abc";
    document.floorWizard.levelHeight = "3.5";
    prepareFloorWizard(document);
    EXPECT_EQ(document.floorWizard.firstLevel, "1");
    EXPECT_EQ(document.floorWizard.lastLevel, "5");
    EXPECT_EQ(document.floorWizard.levelHeight, "3.5");
    EXPECT_EQ(document.floorWizard.floorDatabase, "C:\\Floor01.FLO");
    EXPECT_EQ(document.floorLengthTable.rows(), 21);
    EXPECT_EQ(document.floorWidthTable.textMatrix(0, 1), "Width");
}

// 12 m over 5 bays gives 2.40 per bay, written with two decimals.
TEST(FloorWizard, CreateFillsEqualSpans) {
    Document document = shownWizard();
    document.floorWizard.length = "12";
    document.floorWizard.bayCountAlongLength = "5";
    document.floorWizard.width = "8";
    document.floorWizard.bayCountAlongWidth = "0"; // leaves the width table as it was
    createEqualSpans(document);
    EXPECT_EQ(testing::column(document.floorLengthTable, 1),
              (Texts{"2.40", "2.40", "2.40", "2.40", "2.40"}));
    EXPECT_EQ(document.floorWidthTable.rows(), 21);
}

// "Create" used to do nothing and say nothing for a pair it could not use; it now says which
// box to mend and leaves that pair's table as it was. The other pair is created all the same.
TEST(FloorWizard, CreateNamesTheBoxItCannotUse) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"12", "0", "No. Bay: must be a whole number above 0"},
        {"12", "-9", "No. Bay: must be a whole number above 0"},
        {"12", "2.5", "No. Bay: must be a whole number above 0"},
        {"12", "abc", "No. Bay: \"abc\" is not a number"},
        {"12", "", "No. Bay: must be a whole number above 0"},
        {"1O", "5", "Length: \"1O\" is not a number"},
        {"12,5", "5", "Length: \"12,5\" is not a number (use a point for decimals)"},
        {"", "5", "Length: must be a number above 0"},
        {"-12", "5", "Length: must be a number above 0"},
        {"12", "40000", "No. Bay: must be at most 32766"},
    };
    // Every case types 8 m over 2 bays for the width, which must still come out as 4.00 twice, so
    // one bad pair never stops the other. The refusal is both the whole message and the Length
    // pair's own.
    for (const auto& [length, bays, message] : cases) {
        Document document = shownWizard();
        document.floorWizard.length = length;
        document.floorWizard.bayCountAlongLength = bays;
        document.floorWizard.width = "8";
        document.floorWizard.bayCountAlongWidth = "2";
        const EqualSpansCreation created = createEqualSpans(document);
        EXPECT_EQ(created.message(), message);
        EXPECT_EQ(created.of(FloorBayTable::Length).refusal, message);
        EXPECT_EQ(document.floorLengthTable.rows(), 21) << message;
        EXPECT_EQ(testing::column(document.floorWidthTable, 1), (Texts{"4.00", "4.00"}));
        EXPECT_EQ(document.floorWizard.bayCountAlongLength, bays) << "the box keeps its text";
    }

    // With all four boxes empty there is nothing to refuse, so the message tells what to type
    // instead.
    Document blank = shownWizard();
    EXPECT_EQ(createEqualSpans(blank).message(),
              "Type \"Length\" and \"No. Bay\", or \"Width\" and \"No Bay\", to create "
              "equal bays");
}

TEST(FloorWizard, ApplyRefusesTyposInItsBoxesAndBays) {
    struct Case {
        const char* what;
        void (*type)(Document&);
        std::string refusal;
    };
    const Case cases[] = {
        {"a bay count typed wrong", [](Document& d) { d.floorWizard.bayCountAlongWidth = "1O"; },
         "No Bay: \"1O\" is not a number"},
        {"a bay count that is not whole",
         [](Document& d) { d.floorWizard.bayCountAlongLength = "2.5"; },
         "\"No. Bay\" and \"No Bay\" must both be whole numbers above 0"},
        {"a level typed wrong", [](Document& d) { d.floorWizard.lastLevel = "5,"; },
         "To: \"5,\" is not a number (use a point for decimals)"},
        {"a span typed wrong", [](Document& d) { d.floorLengthTable.setTextMatrix(2, 1, "6.0O"); },
         "Length of bay 2: \"6.0O\" is not a number"},
    };
    for (const Case& c : cases) {
        Document document = shownWizard();
        // This gives 12 m in 2 bays and 4 m in 1 bay, levels 1 to 5 and height 3. createEqualSpans
        // fills both bay tables, so only the typo typed next can make Apply refuse.
        document.floorWizard = {"12", "2", "4", "1", "1", "5", "C:\\Floor01.FLO", "3"};
        createEqualSpans(document);
        c.type(document);
        const FloorWizardApplication application = applyFloorWizard(document);
        // An empty node count shows the refusal wrote nothing to the model.
        EXPECT_FALSE(application.generated) << c.what;
        EXPECT_EQ(application.refusal, c.refusal) << c.what;
        EXPECT_EQ(document.nodeCount, "") << c.what;
    }
}

TEST(FloorWizard, ApplyGeneratesTheFramingOfTheBayTables) {
    // 2 bays of 6 m along X, 1 bay of 4 m along Y.
    Document document = shownWizard();
    document.floorWizard = {"12", "2", "4", "1", "1", "5", "C:\\Floor01.FLO", "3"};
    createEqualSpans(document);
    document.memberTable.setTextMatrix(1, 6, "9"); // a group kept by the generation
    // Three nodes along X on each of two lines along Y give 6 nodes. Two members on each X line
    // plus 3 along Y give 7, with the X members listed first.
    const FloorWizardApplication application = applyFloorWizard(document);

    ASSERT_TRUE(application.generated) << application.refusal;
    EXPECT_EQ(application.nodes, 6);
    EXPECT_EQ(application.members, 7);
    EXPECT_EQ(document.nodeCount, "6");
    EXPECT_EQ(document.memberCount, "7");
    EXPECT_EQ(document.supportCount, "6");
    EXPECT_EQ(testing::column(document.nodeTable, 2),
              (Texts{"0.00", "6.00", "12.00", "0.00", "6.00", "12.00"}));
    EXPECT_EQ(testing::column(document.nodeTable, 3),
              (Texts{"0.00", "0.00", "0.00", "4.00", "4.00", "4.00"}));
    EXPECT_EQ(testing::column(document.memberTable, 2), (Texts{"1", "2", "4", "5", "1", "2", "3"}));
    EXPECT_EQ(testing::column(document.memberTable, 3), (Texts{"2", "3", "5", "6", "4", "5", "6"}));
    EXPECT_EQ(document.memberTable.textMatrix(1, 6), "9");
    // Each node gets its own support row, with 0 in column 4.
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(document.supportTable.textMatrix(row, 1), std::to_string(row));
        EXPECT_EQ(document.supportTable.textMatrix(row, 4), "0");
    }
    EXPECT_EQ(application.caption, "Floor Level 1 To 5");
    EXPECT_EQ(document.designLoadCaption, "Floor Level 1 To 5");
    EXPECT_TRUE(document.designLoadCaptionVisible);
}

TEST(FloorWizard, ApplyWithAnEmptyBayChangesNoTableButShowsTheCaption) {
    Document document = shownWizard();
    document.floorWizard = {"12", "2", "4", "1", "3", "3", "C:\\Floor01.FLO", "3"};
    // The length table of 20 empty bays is not complete.
    const FloorWizardApplication application = applyFloorWizard(document);
    // Nothing is generated, yet the caption is still set from levels 3 to 3.
    EXPECT_FALSE(application.generated);
    EXPECT_EQ(document.nodeCount, "");
    EXPECT_EQ(application.caption, "Floor Level 3");
    EXPECT_EQ(document.designLoadCaption, "Floor Level 3");
}

TEST(FloorWizard, CaptionTakesTheIntegerPartsOfTheLevels) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1", "5", "Floor Level 1 To 5"},
        {"3", "3", "Floor Level 3"},
        {"4.7", "2", "Floor Level 4"},
        {"2.5", "6.9", "Floor Level 2 To 6"},
    };
    // Both levels are cut to their integer part, so 2.5 to 6.9 gives 2 To 6. When the levels are
    // equal, or the last is below the first as with 4.7 and 2, only the first is shown.
    for (const auto& [first, last, caption] : cases) {
        FloorWizardFields wizard;
        wizard.firstLevel = first;
        wizard.lastLevel = last;
        EXPECT_EQ(floorLevelCaption(wizard), caption);
    }
}

} // namespace
} // namespace kav
