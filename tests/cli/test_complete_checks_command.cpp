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
        std::string verdict;
        std::string drift; ///< the knee's sway, as the rafters spread
        std::string buckling;
    };
    const std::string h1 = "kav: note: the complete checks would fail member ";
    const Case cases[] = {
        // The portal of the force examples: the columns on their full height, the rafters on
        // their eave-to-ridge length, fail axial force with bending in the sections the
        // basic checks choose; the complete checks' columns sway more.
        {"4", "363.00", "431.33",
         h1 + "5 (H-150X75X14(kg/m)): axial force with bending, ratio 1.00\n" + h1 +
             "6 (H-150X75X14(kg/m)): axial force with bending, ratio 1.00\n" + h1 +
             "11 (H-150X100X21.1(kg/m)): axial force with bending, ratio 1.15\n" + h1 +
             "12 (H-150X100X21.1(kg/m)): axial force with bending, ratio 1.15\n",
         "1 round", "34.5", "exceeds its limit",
         "10.2 mm at node 2: limit 22.3 mm (height 4.45 m / 200)", "19.84: moments amplified 1.05"},
        {"6", "370.58", "615.92",
         h1 + "4 (H-150X75X14(kg/m)): axial force with bending, ratio 1.12\n" + h1 +
             "7 (H-150X75X14(kg/m)): axial force with bending, ratio 1.12\n" + h1 +
             "11 (H-150X75X14(kg/m)): slenderness limit, ratio 1.94\n" + h1 +
             "12 (H-150X75X14(kg/m)): slenderness limit, ratio 1.94\n",
         "2 rounds", "19.8", "passes", "5.8 mm at node 2: limit 32.3 mm (height 6.45 m / 200)",
         "28.04: moments amplified 1.04"},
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
                      c.deflection + " mm down at node 6: limit 33.3 mm (span 8.00 m / 240), " +
                      c.verdict + "\nkav: Drift " + c.drift +
                      ", passes\nkav: Buckling load factor " + c.buckling + "\n");
    }
    EXPECT_EQ(runKav("design " + quoted(folder / "portal.SDS") + " --cm abc", folder).exitCode, 64);
}

// A beam of 6 m across a floor, simply supported at its ends by the cross beams' supports, with
// 500 kg/m on it: its midspan node deflects 5 w L^4 / (384 E I), w its load and its weight.
TEST(KavCompleteChecks, FloorBeamDeflectsAsTheBeamTablesSay) {
    testing::ScratchFolder folder("cli-floor-deflection");
    testing::writeBytes(
        folder / "beam.SDS",
        testing::crlf({"KAV STEEL DESIGNER", "Kav Design Kit", "Unknown Title", "Unknown Job No.",
                       "Unknown Revise", "Unknown Engineer", "Unknown Checker", "", "[MODEL]",
                       "Floor", "6", "6", "4", "", "[COOR]", "1 0.00 0.00", "2 3.00 0.00",
                       "3 6.00 0.00", "4 0.00 2.00", "5 3.00 2.00", "6 6.00 2.00", "", "[MEMBER]",
                       "1 1 2 - - -", "2 2 3 - - -", "3 4 5 - - -", "4 5 6 - - -", "5 1 4 - - -",
                       "6 3 6 - - -", "", "[SUPPORT]", "1 1 1 0", "3 1 1 0", "4 1 1 0", "6 1 1 0",
                       "", "[NO UNIFORM]", "2", "", "[UNIFORM]", "1 -500", "2 -500", "",
                       "[SECTION]", "H-150X75X14(kg/m) 17.85 14 1.66 88.8",
                       "H-200X100X21.3(kg/m) 27.16 21.3 2.22 184", "",
                       // The slab holds the top flange: Lb of a purlin pitch.
                       "[DESIGN MEMBERS]", "MEMBERS 1 2 LB 0.5"}));
    // The beam takes H-200X100X21.3: Ix = 1840 cm^4, 21.3 kg/m.
    const double w = 500.0 + 21.3;              // kg/m
    const double span = 6.0;                    // m
    const double stiffness = 2.04e10 * 1840e-8; // E I, kg m^2
    const double deflection = 5.0 * w * span * span * span * span / (384.0 * stiffness) * 1000.0;
    EXPECT_NEAR(deflection, 23.44, 0.005); // mm
    struct Case {
        const char* option;
        const char* limit;
    };
    for (const Case& c : {Case{"", "16.7 mm (span 6.00 m / 360), exceeds its limit"},
                          Case{" --deflection-limit 200", "30.0 mm (span 6.00 m / 200), passes"}}) {
        const auto design = runKav("design " + quoted(folder / "beam.SDS") +
                                       " --no-floor-db --complete-checks" + c.option,
                                   folder);
        ASSERT_EQ(design.exitCode, 0) << design.err;
        EXPECT_NE(design.out.find("1\tH-200X100X21.3(kg/m)\t3.00"), std::string::npos);
        EXPECT_EQ(design.err, "kav: Analysed with the chosen sections and their own weight: 1 "
                              "round, the last changed no section.\n"
                              "kav: Deflection 23.4 mm down at node 2: limit " +
                                  std::string(c.limit) + "\n");
    }
}

TEST(KavCompleteChecks, ACantileverSaysItsDeflectionIsNotChecked) {
    testing::ScratchFolder folder("cli-complete-checks");
    // Fixed at one end, 1000 kg and half the member's weight (44.4 kg) at the other, 3 m away:
    // PL^3/3EI = 1044.4 x 27 / (3 x 2.04E10 x 4050E-8) = 11.4 mm with H-250X125X29.6. The
    // only support stands at one place, so no span sets a limit.
    const auto design =
        runKav("design '" KAV_SOURCE_DIR "/examples/verification/10-cantilever-tip-load.SDS'"
               " --complete-checks",
               folder);
    ASSERT_EQ(design.exitCode, 0) << design.err;
    EXPECT_EQ(lastLine(design.err), "kav: Deflection 11.4 mm down at node 2: not checked, as the "
                                    "supports do not stand apart to give a span");
}

} // namespace
} // namespace kav
