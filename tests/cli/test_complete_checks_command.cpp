// kav design --complete-checks on a generated portal: its columns checked for axial force with
// bending, and the specified design's note of what the complete checks would fail.

#include "support/run_command.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::runKav;

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

std::string lastLine(const std::string& text) {
    const std::size_t end = text.find_last_not_of('\n');
    return text.substr(text.rfind('\n', end) + 1, end - text.rfind('\n', end));
}

TEST(KavCompleteChecks, AxialForceWithBendingMakesTheTallPortalHeavierAndTheDefaultSaysWhy) {
    testing::ScratchFolder folder("cli-complete-checks");
    // The advisor's 57 candidates for the portal.
    ASSERT_EQ(runKav("advisor howe 2 20 2 5 5 " + quoted(folder / "roof.SDS"), folder).exitCode, 0);
    struct Case {
        const char* height;
        const char* specifiedTotal;
        const char* completeTotal;
        std::string notes;
        std::string rounds;
        std::string deflection; ///< mm, at the ridge under dead and live load
    };
    const std::string h1 = "kav: note: the complete checks would fail member ";
    const Case cases[] = {
        // The portal of the force examples: its sections pass the complete checks on the
        // nominal analysis, but with their own stiffness and weight the knees take more.
        {"4", "363.00", "365.19", "", "2 rounds", "25.5"},
        {"6", "370.58", "557.46",
         h1 + "4 (H-150X75X14(kg/m)): axial force with bending, ratio 0.98\n" + h1 +
             "7 (H-150X75X14(kg/m)): axial force with bending, ratio 0.98\n" + h1 +
             "11 (H-150X75X14(kg/m)): axial force with bending, ratio 0.32\n" + h1 +
             "12 (H-150X75X14(kg/m)): axial force with bending, ratio 0.32\n",
         "3 rounds", "25.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Height ") + c.height);
        const std::string portal = quoted(folder / "portal.SDS");
        ASSERT_EQ(runKav("generate portal --project " + quoted(folder / "roof.SDS") +
                             " L1=1.5 L2=8 L3=1.5 Slope=1.2 Height=" + c.height +
                             " 'Bay Spancing=6' 'Dead Load=30' 'Live Load=50' --columns " + portal,
                         folder)
                      .exitCode,
                  0);
        const auto specified = runKav("design " + portal, folder);
        ASSERT_EQ(specified.exitCode, 0) << specified.err;
        EXPECT_EQ(lastLine(specified.out), std::string("\t\t\tTotal\t") + c.specifiedTotal);
        EXPECT_EQ(specified.err, c.notes);

        const auto complete = runKav("design " + portal + " --complete-checks", folder);
        ASSERT_EQ(complete.exitCode, 0) << complete.err;
        EXPECT_EQ(lastLine(complete.out), std::string("\t\t\tTotal\t") + c.completeTotal);
        EXPECT_EQ(complete.err,
                  "kav: Analysed with the chosen sections and their own weight: " + c.rounds +
                      ", the last changed no section.\n"
                      "kav: Deflection " +
                      c.deflection +
                      " mm down at node 6: limit 33.3 mm (span 8.00 m / 240), passes\n");
    }
    EXPECT_EQ(runKav("design " + quoted(folder / "portal.SDS") + " --cm abc", folder).exitCode, 64);
}

} // namespace
} // namespace kav
