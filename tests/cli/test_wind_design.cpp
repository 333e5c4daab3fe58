// The roof under wind as a user designs it with kav: the advisor's Howe truss with its dead and
// live loads as cases, the wind tool, the ASCE 7 preset, then the design for every combination,
// its pictures of one combination and of the envelope.

#include "support/run_command.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::runKav;

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

TEST(KavWindDesign, TheHoweRoofIsDesignedForEveryCombinationAndDrawnForOneOrTheEnvelope) {
    testing::ScratchFolder folder("cli-wind-design");
    const std::string roof = quoted(folder / "roof.SDS");
    const std::pair<std::string, std::string> steps[] = {
        {"advisor howe 2 20 2 5 5 --cases " + roof, ""},
        {"wind " + roof + " " + roof +
             " --pressure 60 --windward -0.9 --leeward -0.5 --internal 0.18 --spacing 5",
         "q is the velocity pressure qh at strength level (ASCE 7-16)"},
        {"combinations " + roof + " " + roof + " --preset asce7-asd", ""},
    };
    for (const auto& [command, firstLine] : steps) {
        const auto result = runKav(command, folder);
        ASSERT_EQ(result.exitCode, 0) << command << ": " << result.err;
        EXPECT_EQ(result.out.substr(0, firstLine.size()), firstLine);
        if (command.starts_with("wind")) {
            // The columns stand on their feet: they are the walls.
            EXPECT_NE(result.out.find("\nW left +Cpi (added): windward members 21-30 (Cpe -0.9), "
                                      "leeward members 31-40 (Cpe -0.5), windward wall 82 (Cpe "
                                      "0.8), leeward wall 83 (Cpe -0.5), internal Cpi +0.18, total "
                                      "uplift 6336.00 kg\n"),
                      std::string::npos)
                << result.out;
        }
    }

    const auto designed = runKav("design " + roof + " --csv", folder);
    ASSERT_EQ(designed.exitCode, 0) << designed.err;
    // Only the notes of what the complete checks would fail: the bottom chord is held out of
    // its plane at the columns alone.
    for (std::size_t start = 0; start < designed.err.size();
         start = designed.err.find('\n', start) + 1) {
        EXPECT_EQ(designed.err.compare(start, 42, "kav: note: the complete checks would fail "), 0);
    }
    EXPECT_NE(designed.out.find("Member,Section,Length,Combination\n"), std::string::npos);
    // The end of the bottom chord buckles when the wind lifts the roof.
    EXPECT_NE(designed.out.find("\n1,T-75X75X7.00(kg/m),2.17,0.6D + 0.6W left +Cpi\n"),
              std::string::npos)
        << designed.out;

    const auto sheet = runKav("design " + roof + " --calc 10", folder);
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    EXPECT_NE(sheet.out.find("  0.6D + 0.6W left +Cpi         1.00"), std::string::npos)
        << sheet.out;

    for (const std::string& source :
         {std::string("--combination '0.6D + 0.6W left +Cpi'"), std::string("--envelope")}) {
        const auto drawn = runKav(
            "draw " + roof + " " + quoted(folder / "axial.svg") + " --axial " + source, folder);
        EXPECT_EQ(drawn.exitCode, 0) << source << ": " << drawn.err;
    }
    const auto unknown = runKav(
        "draw " + roof + " " + quoted(folder / "x.svg") + " --axial --combination 'D + W'", folder);
    EXPECT_EQ(unknown.exitCode, 64);
    EXPECT_EQ(unknown.err, "kav: no combination is named \"D + W\"\n");
}

} // namespace
} // namespace kav
