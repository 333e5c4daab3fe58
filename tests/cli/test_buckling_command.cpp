// kav buckling on the generated portal: a load factor of the frame with its chosen sections,
// the sway mode, and K from the buckling load beside the chart's.

#include "support/run_command.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kav {
namespace {

using testing::runKav;

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

TEST(KavBuckling, ThePortalSwaysAtALoadFactorAndItsColumnsKAgreesWithTheChart) {
    testing::ScratchFolder folder("cli-buckling");
    ASSERT_EQ(runKav("advisor howe 2 20 2 5 5 " + quoted(folder / "roof.SDS"), folder).exitCode, 0);
    const std::string portal = quoted(folder / "portal.SDS");
    ASSERT_EQ(runKav("generate portal --project " + quoted(folder / "roof.SDS") +
                         " L1=1.5 L2=8 L3=1.5 Slope=1.2 Height=4 'Bay Spancing=6' "
                         "'Dead Load=30' 'Live Load=50' --columns " +
                         portal,
                     folder)
                  .exitCode,
              0);
    const auto buckling = runKav("buckling " + portal + " --k-from-buckling", folder);
    ASSERT_EQ(buckling.exitCode, 0) << buckling.err;
    std::istringstream lines(buckling.out);
    std::string first;
    std::getline(lines, first);
    // One set of loads: one line, no name.
    ASSERT_EQ(first.front(), '\t');
    const double loadFactor = std::stod(first.substr(1));
    EXPECT_NEAR(loadFactor, 19.84, 0.01);
    EXPECT_NE(buckling.out.find("\nnode\tX\tY\trotation Z\n"), std::string::npos);
    // The knee sways as far as the ridge: the mode is a sway.
    EXPECT_NE(buckling.out.find("\n2\t0.9585\t"), std::string::npos) << buckling.out;
    // The columns' K from the buckling load is the chart's within a few per cent.
    EXPECT_NE(buckling.out.find("\n11\tH-125X125X23.8(kg/m)\t1.24\t1.20\n"), std::string::npos)
        << buckling.out;
    // The design says it too, beside the deflection and the drift.
    const auto design = runKav("design " + portal + " --complete-checks", folder);
    EXPECT_NE(design.err.find("kav: Buckling load factor 19.84: moments amplified 1.05\n"),
              std::string::npos)
        << design.err;
}

} // namespace
} // namespace kav
