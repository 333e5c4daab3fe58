// The note of `kav design` on a truss whose two supports both hold X: the thrust they carry,
// worked by hand on the three-node truss, and its absence where a roller lets the truss
// spread or columns stand under it.

#include "support/files.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <string>

namespace kav {
namespace {

using testing::runKav;

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

/// The lines of standard error that tell of a thrust.
std::string thrustLines(const std::string& err) {
    std::string lines;
    for (std::size_t start = 0; start < err.size();) {
        const std::size_t end = err.find('\n', start);
        const std::string line = err.substr(start, end - start);
        if (line.find("thrust") != std::string::npos) {
            lines += line + "\n";
        }
        start = end == std::string::npos ? err.size() : end + 1;
    }
    return lines;
}

class ThrustNote : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("KAV_DATA_DIR", (m_folder / "runs").c_str(), 1); }
    void TearDown() override { ::unsetenv("KAV_DATA_DIR"); }

    testing::CommandResult kav(const std::string& arguments) { return runKav(arguments, m_folder); }
    std::string path(const std::string& name) const { return quoted(m_folder / name); }

    /// The three-node truss with its support rows (and point loads) replaced.
    std::string threeNodeTruss(const std::string& supports, const std::string& loads = "") {
        std::string text = testing::readBytes(testing::sourcePath("examples/three-node-truss.SDS"));
        const auto replace = [&text](const std::string& from, const std::string& to) {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) {
                text.replace(at, from.size(), to);
            }
        };
        replace("1 1 1 0\r\n2 0 1 0\r\n", supports);
        if (!loads.empty()) {
            replace("[NO POINT]\r\n1\r\n\r\n[POINT]\r\n3 0 -1000\r\n", loads);
        }
        testing::writeBytes(m_folder / "truss.SDS", text);
        return path("truss.SDS");
    }

    testing::ScratchFolder m_folder{"cli-thrust"};
};

// Nodes 1 (0, 0) and 2 (4, 0), apex 3 (2, 1.5) under 1000 kg. With both supports held in X
// the tie 1-2 cannot stretch and carries nothing: each rafter takes half the load along its
// slope, N = 500 / 0.6, and pushes its support out by H = N x 0.8 = 666.7 kg. A sideways load
// of 300 kg at the apex is shared by the supports and leaves H as it was.
TEST_F(ThrustNote, TheThreeNodeTrussOnTwoPinsCarriesThreeQuartersOfItsLoadOverTheRise) {
    const auto note = [](const char* thrust) {
        return std::string("kav: note: the supports at nodes 1 and 2 both hold X and carry a "
                           "thrust of ") +
               thrust + " kg; a pin and a roller (--bearings pin-roller) would release it\n";
    };
    struct Case {
        const char* what;
        std::string supports;
        std::string loads;
        std::string expected;
    };
    const Case cases[] = {
        {"two pins", "1 1 1 0\r\n2 1 1 0\r\n", "", note("667")},
        // Rafters clamped at their feet bend a little and push a little less.
        {"fixed at both ends", "1 1 1 1\r\n2 1 1 1\r\n", "", note("666")},
        {"a sideways load as well", "1 1 1 0\r\n2 1 1 0\r\n",
         "[NO POINT]\r\n1\r\n\r\n[POINT]\r\n3 300 -1000\r\n", note("667")},
        {"a pin and a roller", "1 1 1 0\r\n2 0 1 0\r\n", "", ""},
        {"a roller and a pin", "1 0 1 0\r\n2 1 1 1\r\n", "", ""},
    };
    for (const Case& each : cases) {
        const auto design = kav("design " + threeNodeTruss(each.supports, each.loads));
        EXPECT_EQ(design.exitCode, 0) << each.what << ": " << design.err;
        EXPECT_EQ(thrustLines(design.err), each.expected) << each.what;
    }
}

// The supports carry no thrust worth a word when the truss has hardly any load: 1 kg at the
// apex gives H = 0.67 kg, below 1 kg.
TEST_F(ThrustNote, ANegligibleThrustIsLeftUnsaid) {
    const auto design =
        kav("design " + threeNodeTruss("1 1 1 0\r\n2 1 1 0\r\n",
                                       "[NO POINT]\r\n1\r\n\r\n[POINT]\r\n3 0 -1\r\n"));
    EXPECT_EQ(design.exitCode, 0) << design.err;
    EXPECT_EQ(thrustLines(design.err), "");
}

} // namespace
} // namespace kav
