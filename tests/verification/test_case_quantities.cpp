// The program's value of each quantity a check can name, read from results laid out by hand:
// the sign of the axial force, the end a shear or moment is read at, the plane a floor bends
// in, a reaction assembled from the member end forces, and the results a prefix names.
//
// The three-node truss of the shipped case, with the exact pin-jointed forces (kg, the
// listing's axial force positive in compression):
//
//          3            P = 1000 kg down at node 3
//         / \           member 1 (1-2) pulls 666.67, members 2 (1-3) and 3 (3-2) push 833.33
//      2 /   \ 3        sin(a) = 0.6, cos(a) = 0.8
//       1-----2
//          1

#include "model/project_file.h"
#include "support/files.h"
#include "verification/case_quantities.h"

#include <gtest/gtest.h>

namespace kav::verification {
namespace {

MemberEndForces bar(int member, int first, int second, double compression) {
    MemberEndForces forces{member, first, second, {}, 0.0, 0.0, {}};
    forces.first.axial = compression;
    forces.second.axial = -compression;
    return forces;
}

AnalysisResults pinJointedForces(double scale) {
    AnalysisResults results;
    results.members = {bar(1, 1, 2, -666.67 * scale), bar(2, 1, 3, 833.33 * scale),
                       bar(3, 3, 2, 833.33 * scale)};
    results.displacements = {{3, {1e-5, -2e-4, 0.0, 0.0, 0.0, 3e-6}}};
    return results;
}

class CaseQuantities : public ::testing::Test {
protected:
    void SetUp() override {
        OpenProject(m_document, testing::sourcePath("examples/verification/01-truss-joints.SDS"));
        m_document.analysis = pinJointedForces(1.0);
        m_state.combinations = {{"1.5D", {}, 1.0}};
        m_state.combinationResults = {pinJointedForces(1.5)};
    }

    ProgramValue valueOf(const std::string& quantity) const {
        const RoadResults results{&m_document, &m_state, nullptr, {}, {}};
        return programValue(*parseQuantity(quantity), results);
    }

    Document m_document;
    DesignState m_state;
};

TEST_F(CaseQuantities, ForcesDisplacementsAndReactionsOfATruss) {
    const struct {
        const char* quantity;
        double value;
    } rows[] = {
        {"axial 1", 666.67}, // tension positive
        {"axial 2", -833.33},
        {"displacement 3 y", -2e-4},
        {"rotation 3 z", 3e-6},
        {"reaction 1 y", 500.0}, // 833.33 sin(a)
        {"reaction 1 x", 0.0},   // 833.33 cos(a) - 666.67
        {"reaction 2 y", 500.0},
        {"reaction 3 y", 0.0}, // the load at the node is taken off: no support there
        {"combination 1.5D: axial 1", 1000.005},
        {"combination 1.5D: reaction 1 y", 750.0},
    };
    for (const auto& row : rows) {
        const ProgramValue value = valueOf(row.quantity);
        ASSERT_TRUE(value.number) << row.quantity << ": " << value.unavailable;
        EXPECT_NEAR(*value.number, row.value, 1e-2) << row.quantity;
    }
}

TEST_F(CaseQuantities, ShearsAndMomentsAreReadAtTheNamedEndInThePlaneOfTheKind) {
    MemberEndForces& member = m_document.analysis.members[0];
    member.first = {-666.67, 11.0, 21.0, 0.0, 31.0, 41.0};
    member.second = {666.67, -12.0, -22.0, 0.0, -32.0, -42.0};
    member.midspanMomentY = 51.0;
    member.midspanMomentZ = 61.0;
    // A truss or frame in its plane: Shear-Y and Moment-Z; a floor across it: Shear-Z and
    // Moment-Y.
    const struct {
        const char* quantity;
        double inPlane;
        double acrossFloor;
    } rows[] = {
        {"shear 1 at 1", 11.0, 21.0},  {"shear 1 at 2", -12.0, -22.0},
        {"moment 1 at 1", 41.0, 31.0}, {"moment 1 at 2", -42.0, -32.0},
        {"moment 1 mid", 61.0, 51.0},
    };
    for (const auto& row : rows) {
        m_document.structureKind = StructureKind::Truss;
        EXPECT_EQ(*valueOf(row.quantity).number, row.inPlane) << row.quantity;
        m_document.structureKind = StructureKind::Floor;
        EXPECT_EQ(*valueOf(row.quantity).number, row.acrossFloor) << row.quantity;
    }
}

TEST_F(CaseQuantities, WhatTheResultsDoNotHoldIsSaid) {
    const struct {
        const char* quantity;
        const char* said;
    } rows[] = {
        {"axial 9", "member 9 is not in the listing"},
        {"moment 2 at 2", "member 2 has no end at node 2"},
        {"displacement 8 x", "node 8 is not in the listing"},
        {"reaction 7 x", "no member of the listing meets node 7"},
        {"combination D+L: axial 1", "the design has no combination \"D+L\""},
        {"case D: axial 1", "the project has no load case \"D\""},
        {"section 1", "member 1 has no design"},
        {"weight", "the design has no report"},
        {"deflection", "no deflection was checked"},
        {"column load 1", "no column C1"},
    };
    for (const auto& row : rows) {
        const ProgramValue value = valueOf(row.quantity);
        EXPECT_FALSE(value.number) << row.quantity;
        EXPECT_NE(value.unavailable.find(row.said), std::string::npos)
            << row.quantity << ": " << value.unavailable;
    }
}

} // namespace
} // namespace kav::verification
