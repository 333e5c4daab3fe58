// Design members: roles, chains and default lengths of a portal and a truss on columns, the
// alignment chart, and the engineer's settings.

#include "design/design_member_edits.h"
#include "design/design_members.h"
#include "design_test_model.h"
#include "model/project_design_members.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kav {
namespace {

using testing::MemberRow;
using testing::NodeRow;

// Each row is written into table row index + 1, columns 1 to 4, so row 0 and column 0 are never
// touched. As these tests use it, a row is a node followed by three restraint flags: "1 1 1" is
// read as fixed, "1 1 0" as pinned and "1 0 0" as held sideways only.
void setSupports(Document& document, const std::vector<std::array<std::string, 4>>& rows) {
    // The count is stored before applyCountLayout so the table is laid out for rows.size() rows
    // before any cell is written. Calling again with three rows, as the pinned-base test does,
    // replaces the two supports set by portal().
    document.supportCount = std::to_string(rows.size());
    applyCountLayout(document.supportTable, layouts::support, document.supportCount);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        for (int col = 0; col < 4; ++col) {
            document.supportTable.setTextMatrix(static_cast<int>(index) + 1, col + 1,
                                                rows[index][static_cast<std::size_t>(col)]);
        }
    }
}

/*
 * A portal, columns in two segments, each rafter in three (fixed bases at nodes 1 and 9):
 *
 *              5
 *          4 /   \ 6
 *        3 /       \ 7
 *        2           8
 *        |           |
 *        10          11
 *        |           |
 *        1           9
 */
Document portal() {
    // Frame kind makes designMembersOf chain the segments into columns and rafters; trussOnColumns
    // sets Truss and keeps every panel apart.
    Document document;
    document.structureKind = StructureKind::Frame;
    // Node rows are name, x, y; member rows are name, start, end. Each rafter segment rises 0.5 m
    // over 2 m, so one segment is hypot(2, 0.5) = 2.06 m and a whole rafter is hypot(6, 1.5) =
    // 6.18 m.
    testing::setGeometry(document,
                         {{"1", "0", "0"},
                          {"10", "0", "2.5"},
                          {"2", "0", "5"},
                          {"3", "2", "5.5"},
                          {"4", "4", "6"},
                          {"5", "6", "6.5"},
                          {"6", "8", "6"},
                          {"7", "10", "5.5"},
                          {"8", "12", "5"},
                          {"11", "12", "2.5"},
                          {"9", "12", "0"}},
                         {{"1", "1", "10"},
                          {"2", "10", "2"},
                          {"3", "2", "3"},
                          {"4", "3", "4"},
                          {"5", "4", "5"},
                          {"6", "5", "6"},
                          {"7", "6", "7"},
                          {"8", "7", "8"},
                          {"9", "9", "11"},
                          {"10", "11", "8"}});
    // Both column bases are restrained in all three flags, which the chart reads as G = 1.
    setSupports(document, {{"1", "1", "1", "1"}, {"9", "1", "1", "1"}});
    return document;
}

TEST(DesignMembers, APortalChainsItsColumnsBaseToEaveAndItsRaftersEaveToRidge) {
    // Four design members result: left column, left rafter, right rafter and right column, each
    // chained from its numbered segments.
    const DesignMembers designMembers = designMembersOf(portal());
    ASSERT_EQ(designMembers.members.size(), 4u);
    const DesignMember& column = designMembers.members[0];
    EXPECT_EQ(column.members, (std::vector<int>{1, 2}));
    EXPECT_EQ(column.role, MemberRole::Column);
    EXPECT_FLOAT_EQ(column.length, 5.0f);
    EXPECT_FLOAT_EQ(column.lengths.lx, 5.0f);
    EXPECT_FLOAT_EQ(column.lengths.ly, 5.0f);
    EXPECT_FLOAT_EQ(column.lengths.lb, 5.0f);
    // G base 1 (fixed), G top (1/5) / (1/6.18) = 1.24 (one section): K = 1.35 by the chart.
    EXPECT_FLOAT_EQ(column.baseStiffnessRatio, 1.0f);
    EXPECT_NEAR(column.topStiffnessRatio, std::hypot(6.0, 1.5) / 5.0, 1e-5);
    // Base G 1 with top G 1.24 gives 1.35, a little above the 1.32 of the chart case with both
    // ends at 1.
    EXPECT_NEAR(column.lengths.kx, 1.35, 0.01);
    EXPECT_FLOAT_EQ(column.lengths.ky, 1.0f);
    EXPECT_TRUE(column.lengths.bends);

    const DesignMember& rafter = designMembers.members[1];
    EXPECT_EQ(rafter.members, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(rafter.role, MemberRole::Rafter);
    EXPECT_NEAR(rafter.lengths.lx, std::hypot(6.0, 1.5), 1e-5); // eave to ridge
    EXPECT_NEAR(rafter.lengths.ly, std::hypot(2.0, 0.5), 1e-5); // purlin to purlin
    EXPECT_NEAR(rafter.lengths.lb, std::hypot(2.0, 0.5), 1e-5);
    // Only the column takes Kx from the chart; the rafter keeps 1.
    EXPECT_FLOAT_EQ(rafter.lengths.kx, 1.0f);
    EXPECT_EQ(designMembers.members[2].members, (std::vector<int>{6, 7, 8}));
    // The right column is members 9 then 10, in member-number order, running from support 9 up to
    // eave 8.
    EXPECT_EQ(designMembers.members[3].members, (std::vector<int>{9, 10}));
    // holding returns a pointer into members, so the design member that holds segment 4 must be
    // the very element at index 1.
    EXPECT_EQ(designMembers.holding(4), &designMembers.members[1]);
}

TEST(DesignMembers, APinnedBaseTakesGTenAndAHeldTopStopsTheSway) {
    Document document = portal();
    // The rotation flag is 0 at both bases, and node 8 gets a support restraining only its first
    // direction, so the right column's top cannot sway.
    setSupports(document, {{"1", "1", "1", "0"}, {"9", "1", "1", "0"}, {"8", "1", "0", "0"}});
    const DesignMembers designMembers = designMembersOf(document);
    const DesignMember& column = designMembers.members[0];
    EXPECT_FLOAT_EQ(column.baseStiffnessRatio, 10.0f);
    // Kx must come from the sway chart itself, with G 10 at the base and the same 1.24 at the top:
    // 1.95, compared with 1.35 for the fixed base.
    EXPECT_FLOAT_EQ(column.lengths.kx, swayEffectiveLengthFactor(10.0f, column.topStiffnessRatio));
    EXPECT_NEAR(column.lengths.kx, 1.95, 0.01);
    // Node 8 is held sideways: that column is braced, K = 1.
    EXPECT_FLOAT_EQ(designMembers.members[3].lengths.kx, 1.0f);
}

TEST(DesignMembers, TheAlignmentChartOfAFrameFreeToSway) {
    struct Case {
        const char* name;
        float base, top, k;
    };
    // The last case drives base G toward zero with a near-free top, so K approaches the 2.0 of an
    // ideal cantilever; a base G of 1 gives 2.32 instead.
    const Case cases[] = {{"both 1", 1, 1, 1.32f},
                          {"both 10", 10, 10, 3.01f},
                          {"fixed base, free top", 1, 1000, 2.32f},
                          {"ideal fixed base, free top", 1e-6f, 1000, 2.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(swayEffectiveLengthFactor(c.base, c.top), c.k, 0.01) << c.name;
    }
}

/*
 * A two-panel truss on two columns standing on fixed supports 7 and 8:
 *
 *          3
 *        / | \
 *      1 - 4 - 2        (bottom chord 1-4-2 level, top chords 1-3, 3-2, web 4-3)
 *      |       |
 *      7       8
 */
Document trussOnColumns() {
    // Nodes 5 and 6 are the midpoints of the top chords, so each top chord is two segments of
    // hypot(2, 1) = 2.24 m. Members 7 to 9 are webs out of node 4, and members 10 and 11 are the
    // columns from supports 7 and 8.
    Document document;
    document.structureKind = StructureKind::Truss;
    testing::setGeometry(document,
                         {{"1", "0", "4"},
                          {"2", "8", "4"},
                          {"3", "4", "6"},
                          {"4", "4", "4"},
                          {"5", "2", "5"},
                          {"6", "6", "5"},
                          {"7", "0", "0"},
                          {"8", "8", "0"}},
                         {{"1", "1", "4"},
                          {"2", "4", "2"},
                          {"3", "1", "5"},
                          {"4", "5", "3"},
                          {"5", "3", "6"},
                          {"6", "6", "2"},
                          {"7", "4", "3"},
                          {"8", "4", "5"},
                          {"9", "4", "6"},
                          {"10", "7", "1"},
                          {"11", "8", "2"}});
    setSupports(document, {{"7", "1", "1", "1"}, {"8", "1", "1", "1"}});
    return document;
}

TEST(DesignMembers, ATrussKeepsEveryPanelAndBendsOnlyItsColumns) {
    const DesignMembers designMembers = designMembersOf(trussOnColumns());
    // All eleven segments stay separate design members; a truss chains nothing.
    ASSERT_EQ(designMembers.members.size(), 11u);
    const auto role = [&](int member) { return designMembers.holding(member)->role; };
    EXPECT_EQ(role(1), MemberRole::BottomChord);
    EXPECT_EQ(role(2), MemberRole::BottomChord);
    EXPECT_EQ(role(3), MemberRole::TopChord);
    EXPECT_EQ(role(6), MemberRole::TopChord);
    EXPECT_EQ(role(7), MemberRole::Web);
    EXPECT_EQ(role(8), MemberRole::Web);
    EXPECT_EQ(role(10), MemberRole::Column);
    // Only the columns carry bending; chords and webs are checked as axial members.
    EXPECT_TRUE(designMembers.holding(10)->lengths.bends);
    EXPECT_FALSE(designMembers.holding(3)->lengths.bends);
    EXPECT_FALSE(designMembers.holding(7)->lengths.bends);
    // The bottom chord is held where the columns carry it, at nodes 1 and 2, not at 4.
    EXPECT_FLOAT_EQ(designMembers.holding(1)->lengths.lx, 4.0f);
    // Ly spans the whole bottom chord from node 1 to node 2 (8 m), while Lx stops at the panel
    // point 4 (4 m).
    EXPECT_FLOAT_EQ(designMembers.holding(1)->lengths.ly, 8.0f);
    // A top chord panel runs from node 1 to node 5: hypot(2, 1).
    EXPECT_NEAR(designMembers.holding(3)->lengths.ly, std::hypot(2.0, 1.0), 1e-5);
}

TEST(DesignMembers, TheEngineersSettingsOverrideTheDefaultsAndRegroupTheChains) {
    Document document = portal();
    // A field set through one segment applies to its whole chain: lb and kx set on 4 are read back
    // through 3 and 5, and cb set on 1 is read through 2.
    ASSERT_TRUE(setDesignMemberField(document, 4, "lb", "1.5").made());
    ASSERT_TRUE(setDesignMemberField(document, 4, "kx", "1.2").made());
    ASSERT_TRUE(setDesignMemberField(document, 1, "cb", "moments").made());
    DesignMembers designMembers = designMembersOf(document);
    EXPECT_FLOAT_EQ(designMembers.holding(3)->lengths.lb, 1.5f);
    EXPECT_FLOAT_EQ(designMembers.holding(5)->lengths.kx, 1.2f);
    EXPECT_EQ(designMembers.holding(2)->lengths.cb, MomentGradient::EndMoments);

    // Member 5 taken out of the rafter: two design members remain of it.
    ASSERT_TRUE(setDesignMemberField(document, 5, "members", "5").made());
    // The lb of 1.5 stays with what remains of the chain, members 3 and 4.
    designMembers = designMembersOf(document);
    EXPECT_EQ(designMembers.holding(5)->members, (std::vector<int>{5}));
    EXPECT_EQ(designMembers.holding(3)->members, (std::vector<int>{3, 4}));
    EXPECT_FLOAT_EQ(designMembers.holding(3)->lengths.lb, 1.5f);

    // The middle of a chain taken out: both ends stay design members of their own, with what
    // was set on the chain, and no chain skips a member.
    Document middle = portal();
    ASSERT_TRUE(setDesignMemberField(middle, 7, "lb", "1.5").made());
    ASSERT_TRUE(setDesignMemberField(middle, 7, "members", "7").made());
    designMembers = designMembersOf(middle);
    EXPECT_EQ(designMembers.holding(6)->members, (std::vector<int>{6}));
    EXPECT_EQ(designMembers.holding(8)->members, (std::vector<int>{8}));
    EXPECT_FLOAT_EQ(designMembers.holding(8)->lengths.lb, 1.5f);

    struct Refused {
        const char* field;
        const char* value;
    };
    // Refused: a negative length, a non-number, a cb other than its keywords, a member list that
    // skips a member (3 7) or names an unknown one (3 99), unknown fields (lz, hole), a u of 1.2
    // where 0.75 is accepted, and holes of 21 or 1.5 where 2 is accepted.
    const Refused refused[] = {{"lb", "-1"},        {"kx", "abc"}, {"cb", "2"},  {"members", "3 7"},
                               {"members", "3 99"}, {"lz", "1"},   {"u", "1.2"}, {"holes", "21"},
                               {"holes", "1.5"},    {"hole", "0"}};
    // The settings are copied first so each refusal can be shown to leave no partial write behind.
    const std::vector<DesignMemberSetting> before = document.checks.designMembers;
    for (const Refused& r : refused) {
        EXPECT_FALSE(setDesignMemberField(document, 3, r.field, r.value).made())
            << r.field << " " << r.value;
        EXPECT_EQ(document.checks.designMembers, before);
    }
    // Back to the defaults: nothing is left to save.
    ASSERT_TRUE(setDesignMemberField(document, 5, "members", "auto").made());
    // Both members settings must go back to auto before member 5 joins 3 and 4 again.
    ASSERT_TRUE(setDesignMemberField(document, 3, "members", "auto").made());
    EXPECT_EQ(designMembersOf(document).holding(5)->members, (std::vector<int>{3, 4, 5}));
    ASSERT_TRUE(setDesignMemberField(document, 1, "cb", "auto").made());
    // The lb and kx set on the rafter do not outlive its members and cb settings: once these are
    // auto, the list is empty and nothing is saved.
    EXPECT_TRUE(document.checks.designMembers.empty());
}

TEST(DesignMembers, ASettingIsWrittenAndReadBackOnOneLine) {
    DesignMemberSetting setting;
    setting.members = {21, 22, 23};
    setting.kx = 1.2f;
    setting.ly = 2.5f;
    setting.cb = MomentGradient::EndMoments;
    setting.holes = 2;
    setting.shearLag = 0.75f;
    const std::string line = project_file::designMemberLine(setting);
    // Fields come out in a fixed order (MEMBERS, KX, LY, HOLES, U, CB), and unset fields such as
    // lb are left out.
    EXPECT_EQ(line, "MEMBERS 21 22 23 KX 1.2 LY 2.5 HOLES 2 U 0.75 CB MOMENTS");
    // Reading the line back must give a setting equal to the one written, field by field.
    EXPECT_EQ(project_file::designMemberOfLine(line), setting);
    for (const char* unreadable :
         {"MEMBERS", "MEMBERS 1 KX", "MEMBERS 1 KX -2", "MEMBERS 1 QQ 3", "MEMBERS 1 CB 2",
          "MEMBER 1", "MEMBERS 1 U 1.5", "MEMBERS 1 HOLES 21", "MEMBERS 1 HOLES -1"}) {
        EXPECT_FALSE(project_file::designMemberOfLine(unreadable)) << unreadable;
    }
}

} // namespace
} // namespace kav
