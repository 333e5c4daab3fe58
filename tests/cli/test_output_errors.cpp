// A command whose standard output cannot be written (a full disk: /dev/full) says so and exits
// 66 instead of 0, so that a script never takes a missing output for a finished one.

#include "support/run_command.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kav {
namespace {

TEST(KavOutputErrors, ACommandThatCannotWriteItsOutputFails) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    testing::ScratchFolder folder("cli-output-errors");
    const std::string example =
        "'" + testing::sourcePath("examples/lattice-truss.SDS").string() + "'";
    for (const std::string& arguments :
         {"show " + example, std::string("catalogue"), "cases " + example,
          "design " + example + " --csv", std::string("--help"), std::string("design --help")}) {
        SCOPED_TRACE(arguments);
        const std::string command = std::string("cd '") + folder.path().string() + "' && '" +
                                    KAV_KAV_BINARY + "' " + arguments + " > /dev/full 2> '" +
                                    (folder / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 66);
        EXPECT_NE(testing::readBytes(folder / "stderr").find("cannot write the output: "),
                  std::string::npos)
            << testing::readBytes(folder / "stderr");
    }
    // The same commands with somewhere to write to succeed.
    EXPECT_EQ(testing::runKav("show " + example, folder).exitCode, 0);
}

} // namespace
} // namespace kav
