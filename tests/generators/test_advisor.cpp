/*
 * Tests the truss advisor. From five values, among them the middle length L2, column height H1 and
 * bay spacing S, it proposes the twelve fields of a truss window. proposeTruss computes those
 * fields. acceptAdvice checks the texts, fills the chosen type's window, generates that truss,
 * sets the truss name and caption, and replaces the chosen-section table with the 57 candidates.
 * adviceOnlyReplacesCandidates tells when OK would overwrite a list of the user's own. Snapshots
 * of every generated table show that refusals change nothing.
 */
#include "generator_fixture.h"
#include "generators/advisor.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kav {
namespace {

using test::nodeAt;
using test::rowText;

// Only the advisor's texts and type are set; the rest of the document stays default.
Document advisorWith(std::array<std::string, 5> texts, AdvisorTrussType type) {
    Document document;
    document.advisor.texts = std::move(texts);
    document.advisor.type = type;
    return document;
}

// Gives one line per window: the twelve field texts joined by blanks, then the includingColumn
// state, so a whole proposal compares as one string.
std::string joined(const GeneratorFields& fields) {
    std::string text;
    for (const std::string& field : fields.texts) {
        text += (text.empty() ? "" : " ") + field;
    }
    return text + (fields.includingColumn == CheckState::Ticked ? " ticked" : " clear");
}

// The defaults 2, 20, 2, 5, 5 generate 44 nodes and 83 members, with supports on nodes 43 and 44
// and one section row per member. The chosen-section table has a header row above the 57
// candidates, hence 58 rows.
TEST(Advisor, DefaultsAndTheWorkedExample) {
    Document document;
    showAdvisor(document);
    EXPECT_EQ(document.advisor.texts, (std::array<std::string, 5>{"2", "20", "2", "5", "5"}));
    document.advisor.type = AdvisorTrussType::LatticeTruss;
    ASSERT_TRUE(acceptAdvice(document).passed());

    EXPECT_EQ(joined(document.lattice), "2 20 2 1 18 1 4.23 1.33 5.00 5 30 50 ticked");
    EXPECT_EQ(document.structureKind, StructureKind::Truss);
    EXPECT_EQ(document.nodeCount + " " + document.memberCount, "44 83");
    EXPECT_EQ(nodeAt(document, 1), "0.00|5.00");
    EXPECT_EQ(nodeAt(document, 43), "2.00|0.00");
    EXPECT_EQ(document.memberTable.textMatrix(82, 2) + "-" + document.memberTable.textMatrix(82, 3),
              "43-2");
    EXPECT_EQ(document.memberTable.textMatrix(83, 3), "20");
    EXPECT_EQ(document.supportTable.textMatrix(1, 1) + " " + document.supportTable.textMatrix(2, 1),
              "43 44");
    EXPECT_EQ(document.memberSectionTable.dataRows(), 83);
    EXPECT_EQ(document.memberSectionTable.textMatrix(83, 0), "83");
    EXPECT_EQ(document.mainTrussName, "Lattice Truss");
    EXPECT_FLOAT_EQ(document.mainTrussBay, 5.0f);
    EXPECT_EQ(document.designLoadCaption, "Design DL = 30, LL = 50 Kg/m^2");
    EXPECT_EQ(document.chosenSectionTable.rows(), 58);
}

// Here Howe gives the same fields as lattice, while arch differs only in Slope, 2.10. Each type
// fills only its own window.
TEST(Advisor, OtherTypesFillTheirWindows) {
    Document howe = advisorWith({"2", "20", "2", "5", "5"}, AdvisorTrussType::HoweRoof);
    ASSERT_TRUE(acceptAdvice(howe).passed());
    EXPECT_EQ(joined(howe.howeRoof), "2 20 2 1 18 1 4.23 1.33 5.00 5 30 50 ticked");
    EXPECT_EQ(howe.mainTrussName, "Howe Truss");
    EXPECT_EQ(howe.lattice.text(1), "") << "the other windows keep their fields";

    Document arch = advisorWith({"2", "20", "2", "5", "5"}, AdvisorTrussType::ArchTruss);
    ASSERT_TRUE(acceptAdvice(arch).passed());
    EXPECT_EQ(joined(arch.arch), "2 20 2 1 18 1 2.10 1.33 5.00 5 30 50 ticked");
    EXPECT_EQ(arch.mainTrussName, "Arch Truss");
    EXPECT_EQ(arch.nodeCount, "44");
}

TEST(Advisor, Proposals) {
    struct Case {
        AdvisorValues values;
        AdvisorTrussType type;
        std::string fields; ///< L1 ... Live Load
    };
    const Case cases[] = {
        {{0, 20, 2, 5, 5},
         AdvisorTrussType::LatticeTruss,
         "0 20 2 0 18 1 3.88 1.33 5.00 5 30 50 ticked"},
        {{0, 12, 0, 3, 4},
         AdvisorTrussType::LatticeTruss,
         "0 12 0 0 18 0 2.12 0.80 3.00 4 30 50 ticked"},
        {{4, 6, 5, 3, 4},
         AdvisorTrussType::LatticeTruss,
         "4 6 5 10 15 12 2.64 0.50 3.00 4 30 50 ticked"},
        // d is the single 0.8, slightly above 0.8: 12.4999998 gives N1 = 12.
        {{8, 10, 0, 3, 4.5f},
         AdvisorTrussType::LatticeTruss,
         "8 10 0 12 15 0 3.17 0.80 3.00 4.5 30 50 ticked"},
        {{8, 10, 0, 3, 4.5f},
         AdvisorTrussType::HoweRoof,
         "8 10 0 12 16 0 3.17 0.80 3.00 4.5 30 50 ticked"},
        {{8, 10, 0, 3, 4.5f},
         AdvisorTrussType::ArchTruss,
         "8 10 0 12 16 0 1.57 0.80 3.00 4.5 30 50 ticked"},
    };
    // In every case here Height and Bay repeat H1 and S, and the loads are 30 and 50 with the
    // column ticked. For the 10 m middle, lattice proposes 15 middle panels against 16 for Howe
    // and arch.
    for (const Case& c : cases) {
        EXPECT_EQ(joined(proposeTruss(c.values, c.type)), c.fields);
    }
}

TEST(Advisor, CandidateList) {
    const std::vector<CandidateRow> rows = advisorCandidateRows();
    // Twenty-eight tees come first, rows 0 to 27, then the H sections from row 28.
    ASSERT_EQ(rows.size(), 57u);
    EXPECT_EQ(rows[0].section().substr(0, 2), "T-");
    EXPECT_EQ(rows[27].section().substr(0, 2), "T-");
    EXPECT_EQ(rows[28].section().substr(0, 2), "H-");
    for (const CandidateRow& row : rows) {
        EXPECT_FALSE(row.section().ends_with('*')) << row.section();
    }
    const auto tee = std::find_if(rows.begin(), rows.end(), [](const CandidateRow& row) {
        return row.section() == "T-75X75X7.00(kg/m)";
    });
    ASSERT_NE(tee, rows.end());
    EXPECT_EQ(tee->sectionModulus(), "6.6") << "field 15, smaller than field 14";

    Document document = advisorWith({"2", "20", "2", "5", "5"}, AdvisorTrussType::None);
    const auto before = test::modelSnapshot(document);
    ASSERT_TRUE(acceptAdvice(document).passed());
    // With no type, acceptAdvice passes but writes only the candidate list: the node count and
    // structure kind stay unset. Row 29 holds candidate 28 because row 0 is the header, and the
    // snapshot changes through that table.
    EXPECT_EQ(document.nodeCount, "") << "no type: the model is left alone";
    EXPECT_EQ(document.structureKind, StructureKind::None);
    EXPECT_EQ(document.chosenSectionTable.rows(), 58);
    EXPECT_EQ(document.chosenSectionTable.textMatrix(0, 4), "Sx");
    EXPECT_EQ(document.chosenSectionTable.textMatrix(29, 0), rows[28].section());
    EXPECT_NE(test::modelSnapshot(document), before);
}

// Accepting twice leaves the same cells, so a second OK appends nothing.
TEST(Advisor, OkTwiceGivesTheSameModel) {
    Document document = advisorWith({"2", "20", "2", "5", "5"}, AdvisorTrussType::HoweRoof);
    ASSERT_TRUE(acceptAdvice(document).passed());
    const auto once = test::modelSnapshot(document);
    ASSERT_TRUE(acceptAdvice(document).passed());
    EXPECT_EQ(test::modelSnapshot(document), once);
}

TEST(Advisor, RefusalsChangeNothing) {
    const std::tuple<std::array<std::string, 5>, AdvisorTrussType, const char*> cases[] = {
        {{"2", "0", "2", "5", "5"},
         AdvisorTrussType::LatticeTruss,
         "Middle Length (L2): must be above 0"},
        {{"2", "20", "2", "0", "5"}, AdvisorTrussType::None, "Column Height (H1): must be above 0"},
        {{"2", "20", "2", "5", ""}, AdvisorTrussType::HoweRoof, "Bay Spacing (S): must be above 0"},
        {{"-2", "20", "2", "5", "5"},
         AdvisorTrussType::HoweRoof,
         "Left Cantilever (L1): must not be negative"},
        {{"0", "1", "20", "5", "5"},
         AdvisorTrussType::LatticeTruss,
         "Middle Length (L2): too short beside the cantilevers for one panel"},
        {{"10", "1", "0", "5", "5"},
         AdvisorTrussType::ArchTruss,
         "L1: reaches beyond the arch's circle"},
        {{"2", "20", "2", "5", "5m"},
         AdvisorTrussType::LatticeTruss,
         "Bay Spacing (S): \"5m\" is not a number"},
        {{"2", "2O", "2", "5", "5"},
         AdvisorTrussType::None,
         "Middle Length (L2): \"2O\" is not a number"},
    };
    // Each refusal leaves every snapshot cell and the structure kind as before, including the
    // cases whose type is None. The arch case fails because L1 = 10 reaches past the circle
    // through a 1 m middle.
    for (const auto& [texts, type, message] : cases) {
        Document document = advisorWith(texts, type);
        const auto before = test::modelSnapshot(document);
        EXPECT_EQ(acceptAdvice(document).message(), message);
        EXPECT_EQ(test::modelSnapshot(document), before) << message;
        EXPECT_EQ(document.structureKind, StructureKind::None);
    }
}

// "OK" without a type generates nothing and only replaces the candidate list: the window asks
// first when that would lose a list of the user's own.
TEST(Advisor, OkWithoutATypeAsksBeforeItReplacesTheUsersCandidates) {
    // A one-row list holding a section of the user's own makes OK a replacement that would lose
    // it.
    Document usersOwn = advisorWith({"2", "20", "2", "5", "5"}, AdvisorTrussType::None);
    ApplyLayout(usersOwn.chosenSectionTable, layouts::chosenSections, 2, 5, 1, 0);
    usersOwn.chosenSectionTable.setTextMatrix(1, 0, "L-50X50X3.06(kg/m)");
    EXPECT_TRUE(adviceOnlyReplacesCandidates(usersOwn));

    Document advisors = usersOwn;
    chooseAdvisorCandidates(advisors);
    Document typed = usersOwn;
    typed.advisor.type = AdvisorTrussType::HoweRoof;
    Document refused = usersOwn;
    refused.advisor.texts[1] = "0";
    const std::pair<const Document*, const char*> quiet[] = {
        {&advisors, "the list is the advisor's already"},
        {&typed, "a type is chosen: OK generates a truss"},
        {&refused, "OK refuses the fields and changes nothing"},
    };
    EXPECT_FALSE(adviceOnlyReplacesCandidates(
        advisorWith({"2", "20", "2", "5", "5"}, AdvisorTrussType::None)))
        << "an empty list loses nothing";
    // Each quiet document differs from usersOwn in one way: its list is already the advisor's, a
    // type is chosen, or a field would be refused.
    for (const auto& [document, why] : quiet) {
        EXPECT_FALSE(adviceOnlyReplacesCandidates(*document)) << why;
    }
}

} // namespace
} // namespace kav
