// Axial force with bending worked by hand for a column and a rafter of the generated portal
// (kav advisor howe 2 20 2 5 5; kav generate portal L1=1.5 L2=8 L3=1.5 Slope=1.2 Height=4,
// bays of 6 m, dead 30 and live 50 kg/m^2), from the forces its analysis gives and the sections
// kav design chooses, against the complete check of a design member braced within Lc.
//
// The project keeps no steel grade, so the design takes SS400 / SM400: Fy = 2350 kg/cm^2.
// E = 2 040 000 kg/cm^2, K = 1, Cm = 0.85:
//   Cc = sqrt(2 pi^2 E / Fy) = 130.9019;  12 pi^2 E / 23 = 10 504 692
//   0.6 Fy = 1410;  Fb = 0.66 Fy = 1551
// Both members are H-150X100X21.1: Ag 26.84 cm^2, Sx 138 cm^3, rx 6.17 cm, ry 2.37 cm, so
// r,min = ry = 2.37 cm and the plane of bending takes rx.
//
// P is the axial force at the member's first end (+ compression) and M the largest |Mz| of its
// first end, midspan and second end; L comes from the node coordinates.

#include "design/design_member_checks.h"
#include "design/section_properties.h"
#include "design/steel_grade.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kav {
namespace {

using testing::runKav;

constexpr std::int16_t ss400 = 2350;
constexpr float cm = 0.85f;
constexpr double relative = 1e-4;

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::istringstream in(text);
    for (std::string field; std::getline(in, field, separator);) {
        fields.push_back(field);
    }
    return fields;
}

/// The lines of `text` from the first that starts with `start`, `count` of them; fewer when
/// the text ends first.
std::vector<std::string> linesFrom(const std::string& text, const std::string& start,
                                   std::size_t count) {
    std::vector<std::string> lines;
    for (const std::string& line : split(text, '\n')) {
        if (lines.empty() && line.rfind(start, 0) != 0) {
            continue;
        }
        lines.push_back(line);
        if (lines.size() == count) {
            break;
        }
    }
    return lines;
}

/*
 * Member 11, the left column (node 12 at (1.50, 0.00) to the knee, node 2 at (1.50, 4.45)):
 * the largest compression of the frame with the knee moment (member 12 mirrors it).
 *   P = 2640 kg;  Mz 1000.6 / 212.75 / 1426.1: M = 1426.1 kg-m at the knee;  L = 4.45 m
 *   fa = 2640 / 26.84 = 98.36066
 *   KL/r,min = 445 / 2.37 = 187.7637 > Cc:  Fa = 10 504 692 / 35 255.21 = 297.9614
 *   fa/Fa = 0.3301121 > 0.15:  H1-1 and H1-2
 *   fb = 142 610 / 138 = 1033.406;  fb/Fb = 0.6662836
 *   KL/rx = 445 / 6.17 = 72.12318:  F'e = 10 504 692 / 5201.753 = 2019.452
 *   1 - fa/F'e = 0.9512934
 *   H1-1 = 0.3301121 + 0.85 x 0.6662836 / 0.9512934 = 0.3301121 + 0.5953379 = 0.9254500
 *   H1-2 = 98.36066 / 1410 + 0.6662836 = 0.0697593 + 0.6662836 = 0.7360429
 *   H1-1 governs: ratio 1 / 0.9254500 = 1.080555
 *
 * Member 2, the rafter at the left knee (node 2 at (1.50, 4.45) to node 3 at (2.50, 4.75)):
 * the largest moment of the roof, where the column and the overhang meet it (member 9
 * mirrors it).
 *   P = 1005.1 kg;  Mz -1966.1 / 1207.9 / 449.70: M = 1966.1 kg-m at the knee
 *   L = sqrt(1.00^2 + 0.30^2) = 1.044031 m
 *   fa = 1005.1 / 26.84 = 37.44784
 *   KL/r,min = 104.4031 / 2.37 = 44.05193 <= Cc:  q = 44.05193 / 130.9019 = 0.3365262
 *   Fa = 2350 (1 - q^2/2) / (5/3 + 3q/8 - q^3/8) = 2350 x 0.9433751 / 1.7881000 = 1239.825
 *   fa/Fa = 0.03020413 <= 0.15:  H1-3 alone
 *   fb = 196 610 / 138 = 1424.710;  fb/Fb = 0.9185752
 *   KL/rx = 104.4031 / 6.17 = 16.92108:  F'e = 10 504 692 / 286.3230 = 36 688.26
 *   1 - fa/F'e = 0.9989793
 *   H1-3 = 0.03020413 + 0.9185752 = 0.9487793: ratio 1.053986
 *   (H1-1 = 0.8117908 and H1-2 = 0.9451340 would not apply.)
 */
/// The run files of the kav commands in the test's own scratch folder, named by $KAV_DATA_DIR.
class WorkedInteraction : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("KAV_DATA_DIR", (folder / "runs").c_str(), 1); }
    void TearDown() override { ::unsetenv("KAV_DATA_DIR"); }

    testing::ScratchFolder folder{"worked-interaction"};
};

TEST_F(WorkedInteraction, PortalColumnAndRafterByHand) {
    /// What kav gives: P and Mz (first end, midspan, second end) from the analysis, the
    /// governing M, and L from the node coordinates.
    struct Forces {
        double axial, firstEnd, midspan, secondEnd;
        float moment, length;
    };
    /// The hand numbers.
    struct Working {
        float slenderness, bendingSlenderness, fa, Fa, axialRatio, fb, eulerStress, eulerMargin;
        std::optional<float> h1_1, h1_2, h1_3;
        std::string_view governing;
        float interaction, ratio;
    };
    struct Case {
        int member;
        const char* section;
        const char* reportLength; ///< as the design report prints it, m
        Forces forces;
        Working hand;
    };
    const Case cases[] = {
        {11,
         "H-150X100X21.1(kg/m)",
         "4.45",
         {2640.0, 1000.6, 212.75, 1426.1, 1426.1f, 4.45f},
         {187.7637f, 72.12318f, 98.36066f, 297.9614f, 0.3301121f, 1033.406f, 2019.452f, 0.9512934f,
          0.9254500f, 0.7360429f, std::nullopt, "H1-1", 0.9254500f, 1.080555f}},
        {2,
         "H-150X100X21.1(kg/m)",
         "1.04",
         {1005.1, -1966.1, 1207.9, 449.70, 1966.1f, 1.044031f},
         {44.05193f, 16.92108f, 37.44784f, 1239.825f, 0.03020413f, 1424.710f, 36688.26f, 0.9989793f,
          std::nullopt, std::nullopt, 0.9487793f, "H1-3", 0.9487793f, 1.053986f}},
    };

    const std::string portal = quoted(folder / "portal.SDS");
    ASSERT_EQ(runKav("advisor howe 2 20 2 5 5 " + quoted(folder / "roof.SDS"), folder).exitCode, 0);
    ASSERT_EQ(runKav("generate portal --project " + quoted(folder / "roof.SDS") +
                         " L1=1.5 L2=8 L3=1.5 Slope=1.2 Height=4 'Bay Spancing=6' "
                         "'Dead Load=30' 'Live Load=50' --columns " +
                         portal,
                     folder)
                  .exitCode,
              0);
    // The specified design: its sections and the listing of the analysis it reads.
    const auto report =
        runKav("design " + portal + " --listing " + quoted(folder / "listing"), folder);
    ASSERT_EQ(report.exitCode, 0) << report.err;
    const auto forces = runKav("forces " + quoted(folder / "listing"), folder);
    ASSERT_EQ(forces.exitCode, 0) << forces.err;

    ASSERT_EQ(defaultSteelGrade().yieldStress, ss400);
    for (const Case& test : cases) {
        SCOPED_TRACE("member " + std::to_string(test.member));
        const std::string member = std::to_string(test.member);

        // The analysis and the design still give what the working starts from.
        EXPECT_NE(
            report.out.find("\n" + member + "\t" + test.section + "\t" + test.reportLength + "\n"),
            std::string::npos)
            << report.out;
        const std::vector<std::string> rows = linesFrom(forces.out, member + "\t", 3);
        ASSERT_EQ(rows.size(), 3U) << forces.out;
        EXPECT_DOUBLE_EQ(std::stod(split(rows[0], '\t').at(2)), test.forces.axial);
        const double moments[] = {test.forces.firstEnd, test.forces.midspan, test.forces.secondEnd};
        for (std::size_t station = 0; station < rows.size(); ++station) {
            EXPECT_DOUBLE_EQ(std::stod(split(rows[station], '\t').back()), moments[station])
                << "station " << station;
        }

        const std::optional<SectionProperties> section = findSectionProperties(test.section);
        ASSERT_TRUE(section);
        EXPECT_FLOAT_EQ(section->area, 26.84f);
        EXPECT_FLOAT_EQ(section->sectionModulus, 138.0f);
        EXPECT_FLOAT_EQ(section->radiusX, 6.17f);
        EXPECT_FLOAT_EQ(section->minimumRadius, 2.37f);

        MemberEndForces memberForces;
        memberForces.first.axial = test.forces.axial;
        memberForces.first.momentZ = test.forces.firstEnd;
        memberForces.midspanMomentZ = test.forces.midspan;
        memberForces.second.momentZ = test.forces.secondEnd;
        DesignLengths lengths;
        lengths.lx = lengths.ly = test.forces.length;
        lengths.lb = 0.5f; // within Lc: Fb = 0.66 Fy
        lengths.bends = true;
        const std::optional<MemberWorking> check =
            designMemberWorking(memberForces, StructureKind::Frame, lengths, *section, {ss400}, cm);
        ASSERT_TRUE(check);
        EXPECT_GT(check->axial, 0.0f);
        const struct {
            const char* what;
            float program, hand;
        } numbers[] = {
            {"KL/r,min", check->slenderness, test.hand.slenderness},
            {"KL/rx", check->slendernessX, test.hand.bendingSlenderness},
            {"fa", check->axialStress, test.hand.fa},
            {"Fa", check->allowableAxialStress, test.hand.Fa},
            {"fa/Fa", check->axialStress / check->allowableAxialStress, test.hand.axialRatio},
            {"fb", check->bendingStress, test.hand.fb},
            {"Fb", check->allowableBendingStress, 1551.0f},
            {"F'e", check->eulerStress, test.hand.eulerStress},
            {"1 - fa/F'e", 1.0f - check->axialStress / check->eulerStress, test.hand.eulerMargin},
            {"M", check->moment, test.forces.moment},
            {"interaction", check->interaction, test.hand.interaction},
            {"ratio", check->ratio, test.hand.ratio},
        };
        for (const auto& number : numbers) {
            EXPECT_NEAR(number.program, number.hand, relative * number.hand) << number.what;
        }
        EXPECT_EQ(check->equation, test.hand.governing);
        EXPECT_TRUE(check->passes());
    }
}

} // namespace
} // namespace kav
