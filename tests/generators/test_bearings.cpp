// The bearings a generated structure stands on: the support rows each generator writes for
// each choice, and the words kav takes for them.

#include "generator_fixture.h"
#include "generators/advisor.h"
#include "generators/arch_truss.h"
#include "generators/howe_roof.h"
#include "generators/lattice_truss.h"
#include "generators/portal.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using test::portalFields;
using test::rowText;
using test::trussFields;

// L1 1, L2 8, L3 1, one panel per metre, Depth 0.5, Height 3: supports at lower chord nodes 2
// and 10, or at the column feet 23 and 24.
const std::array<std::string, 12> truss{"1", "8",   "1", "1", "8",  "1",
                                        "1", "0.5", "3", "5", "50", "100"};
// The portal of its worked example: supports at 2 and 10, or at the column feet 12 and 13.
const std::array<std::string, 8> portal{"1.5", "8", "1.5", "1.2", "4", "6", "30", "50"};

// Joins the first four cells of support rows 1 and 2 with ", ", the form every expected string
// below is written in, so a third support row would go unchecked.
std::string supportRows(const Document& document) {
    return rowText(document.supportTable, 1, 4) + ", " + rowText(document.supportTable, 2, 4);
}

TEST(Bearings, EachGeneratorWritesTheSupportRowsOfItsBearings) {
    struct Case {
        GeneratorWindow window;
        bool columns;
        Bearings bearings;
        const char* rows;
    };
    // Without columns each generator bears on lower chord nodes 2 and 10; with columns it bears on
    // the column feet. The three flags after the node read 1 1 1 for Fixed and 1 1 0 for PinPin.
    // For PinRoller the first node reads 1 1 0 and the second 0 1 0.
    const Case cases[] = {
        {GeneratorWindow::LatticeTruss, false, Bearings::Fixed, "2 1 1 1, 10 1 1 1"},
        {GeneratorWindow::LatticeTruss, false, Bearings::PinPin, "2 1 1 0, 10 1 1 0"},
        {GeneratorWindow::LatticeTruss, false, Bearings::PinRoller, "2 1 1 0, 10 0 1 0"},
        {GeneratorWindow::LatticeTruss, true, Bearings::PinRoller, "23 1 1 0, 24 0 1 0"},
        {GeneratorWindow::HoweRoof, false, Bearings::Fixed, "2 1 1 1, 10 1 1 1"},
        {GeneratorWindow::HoweRoof, false, Bearings::PinPin, "2 1 1 0, 10 1 1 0"},
        {GeneratorWindow::HoweRoof, false, Bearings::PinRoller, "2 1 1 0, 10 0 1 0"},
        {GeneratorWindow::HoweRoof, true, Bearings::PinPin, "23 1 1 0, 24 1 1 0"},
        {GeneratorWindow::ArchTruss, false, Bearings::PinRoller, "2 1 1 0, 10 0 1 0"},
        {GeneratorWindow::ArchTruss, true, Bearings::Fixed, "23 1 1 1, 24 1 1 1"},
        {GeneratorWindow::Portal, false, Bearings::Fixed, "2 1 1 1, 10 1 1 1"},
        {GeneratorWindow::Portal, false, Bearings::PinPin, "2 1 1 0, 10 1 1 0"},
        {GeneratorWindow::Portal, true, Bearings::Fixed, "12 1 1 1, 13 1 1 1"},
        {GeneratorWindow::Portal, true, Bearings::PinPin, "12 1 1 0, 13 1 1 0"},
    };
    for (const Case& each : cases) {
        Document document;
        // The columns choice reaches the generator only as the Including Column tick carried in
        // the field set.
        const CheckState tick = each.columns ? CheckState::Ticked : CheckState::Clear;
        // A reference into the document, so the assignment below replaces that window's whole
        // field set, bearings included.
        GeneratorFields& fields = generatorFields(document, each.window);
        fields = each.window == GeneratorWindow::Portal ? portalFields(portal, tick)
                                                        : trussFields(truss, tick);
        // Must come after the assignment, which would otherwise overwrite the chosen bearings.
        fields.bearings = each.bearings;
        GeneratorCheck check;
        // The default branch serves Portal, the only other window listed in the cases.
        switch (each.window) {
        case GeneratorWindow::LatticeTruss:
            check = applyLatticeTruss(document);
            break;
        case GeneratorWindow::HoweRoof:
            check = applyHoweRoof(document);
            break;
        case GeneratorWindow::ArchTruss:
            check = applyArchTruss(document);
            break;
        default:
            check = applyPortal(document);
            break;
        }
        // The enum values are printed as integers so that a failing row of the table can be found.
        const std::string label = "window " + std::to_string(static_cast<int>(each.window)) +
                                  (each.columns ? " on columns" : "") + ", bearings " +
                                  std::to_string(static_cast<int>(each.bearings));
        // Stops at a refusal, because the support rows of a model that was never written say
        // nothing.
        ASSERT_EQ(check.message(), "") << label;
        // The count is kept as text, like every other count in Document.
        EXPECT_EQ(document.supportCount, "2") << label;
        EXPECT_EQ(supportRows(document), each.rows) << label;
    }
}

TEST(Bearings, TheAdvisorStandsItsColumnsOnItsBearings) {
    Document document;
    // The five advisor texts are L1, L2, L3, column height H1 and bay spacing S, in caption order.
    document.advisor.texts = {"2", "20", "2", "5", "5"};
    document.advisor.type = AdvisorTrussType::HoweRoof;
    document.advisor.bearings = Bearings::PinRoller;
    ASSERT_TRUE(acceptAdvice(document).passed());
    EXPECT_EQ(document.howeRoof.bearings, Bearings::PinRoller) << "the window shows the choice";
    // Reads the two support nodes back from column 1 instead of naming them, so the check holds
    // whatever foot numbers the advisor chooses. It then demands pin flags on the first node and
    // roller flags on the second.
    const std::string feet =
        document.supportTable.textMatrix(1, 1) + " " + document.supportTable.textMatrix(2, 1);
    EXPECT_EQ(supportRows(document), feet.substr(0, feet.find(' ')) + " 1 1 0, " +
                                         feet.substr(feet.find(' ') + 1) + " 0 1 0");
}

TEST(Bearings, WordsOfEachWindowAndTheirRefusal) {
    struct Case {
        GeneratorWindow window;
        const char* word;
        const char* refusal; ///< "" when the word is taken
        Bearings taken;
    };
    const Case cases[] = {
        {GeneratorWindow::HoweRoof, "fixed", "", Bearings::Fixed},
        {GeneratorWindow::LatticeTruss, "pin-pin", "", Bearings::PinPin},
        {GeneratorWindow::ArchTruss, "pin-roller", "", Bearings::PinRoller},
        {GeneratorWindow::Advisor, "pin-roller", "", Bearings::PinRoller},
        {GeneratorWindow::Portal, "pinned", "", Bearings::PinPin},
        {GeneratorWindow::HoweRoof, "pinned", "--bearings: must be fixed, pin-pin or pin-roller",
         Bearings::Fixed},
        {GeneratorWindow::HoweRoof, "Fixed", "--bearings: must be fixed, pin-pin or pin-roller",
         Bearings::Fixed},
        {GeneratorWindow::Portal, "pin-roller", "--bearings: must be fixed or pinned",
         Bearings::Fixed},
        {GeneratorWindow::Bracing, "fixed",
         "--bearings: the Bracing window has no bearings to choose", Bearings::Fixed},
    };
    for (const Case& each : cases) {
        // Starts at Fixed so a refused word can be seen to leave the value untouched; that is why
        // every refusal row expects Fixed.
        Bearings bearings = Bearings::Fixed;
        // Word matching is case-sensitive ("Fixed" is refused). "pinned" is taken only by Portal,
        // which refuses "pin-roller". Bracing refuses every word.
        const GeneratorCheck check = readBearingsWord(each.window, each.word, bearings);
        EXPECT_EQ(check.message(), each.refusal) << each.word;
        EXPECT_EQ(bearings, each.taken) << each.word;
    }
    EXPECT_EQ(bearingsChoices(GeneratorWindow::HoweRoof).front().bearings, Bearings::Fixed)
        << "fixed comes first, the default";
}

} // namespace
} // namespace kav
