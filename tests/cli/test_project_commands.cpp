#include "support/run_command.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::runKav;

TEST(KavCommand, SaveReproducesTheExampleByteForByte) {
    testing::ScratchFolder folder("cli-save");
    std::string example = testing::sourcePath("examples/three-node-truss.SDS").string();
    auto result = runKav("save '" + example + "' '" + (folder / "copy.SDS").string() + "'", folder);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(testing::readBytes(folder / "copy.SDS"), testing::readBytes(example));
}

TEST(KavCommand, ShowPrintsKindCountsAndTables) {
    testing::ScratchFolder folder("cli-show");
    std::string example = testing::sourcePath("examples/three-node-truss.SDS").string();
    auto result = runKav("show '" + example + "'", folder);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out.rfind("Kind\tTruss Design\n", 0), 0u);
    EXPECT_NE(result.out.find("No. Node\t3\n"), std::string::npos);
    EXPECT_NE(result.out.find("[NodeTable]\nNo\tNode\tX (m.)\tY (m.)\n1\t1\t0.00\t0.00\n"),
              std::string::npos);
    EXPECT_NE(result.out.find("[ChosenSectionTable]\nSection\tAg\tWeight\tr,min\tSx\n"
                              "L-50X50X3.06(kg/m)\t3.89\t3.06\t1.53\t2.49\n"),
              std::string::npos);
}

TEST(KavCommand, SaveAndShowCarryTheDesignChoices) {
    testing::ScratchFolder folder("cli-design-choices");
    std::string example = testing::readBytes(testing::sourcePath("examples/three-node-truss.SDS"));
    const std::string chosen = example + "[DESIGN]\r\nGRADE SS400 / SM400\r\nGROUPING\r\n"
                                         "MEMBER 2 L-65X65X6(kg/m)\r\n\r\n";
    testing::writeBytes(folder / "chosen.SDS", chosen);
    auto saved = runKav("save '" + (folder / "chosen.SDS").string() + "' '" +
                            (folder / "copy.SDS").string() + "'",
                        folder);
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(testing::readBytes(folder / "copy.SDS"), chosen);

    auto shown = runKav("show '" + (folder / "chosen.SDS").string() + "'", folder);
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("Steel grade\tSS400 / SM400\nGrouping\tticked\n"), std::string::npos);
    EXPECT_NE(shown.out.find("[MemberSectionTable]\nMember\tSection\n1\t\n2\tL-65X65X6(kg/m)\n"
                             "3\t\n"),
              std::string::npos)
        << shown.out;

    testing::writeBytes(folder / "plain.SDS", example);
    auto plain = runKav("show '" + (folder / "plain.SDS").string() + "'", folder);
    EXPECT_EQ(plain.out.find("Steel grade"), std::string::npos) << "shown as before";
    EXPECT_EQ(plain.out.find("MemberSectionTable"), std::string::npos);
}

TEST(KavCommand, ErrorsHaveMessagesAndExitCodes) {
    testing::ScratchFolder folder("cli-errors");
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"", 64, "usage: kav COMMAND"},
        {"--help", 0, ""},
        {"frobnicate", 64, "unknown command"},
        {"show", 64, "usage: kav show IN.SDS"},
        {"show '" + (folder / "missing.SDS").string() + "'", 66, "missing.SDS"},
        {"save --help", 0, ""},
    };
    for (const Case& row : cases) {
        auto result = runKav(row.arguments, folder);
        EXPECT_EQ(result.exitCode, row.exitCode) << row.arguments;
        EXPECT_NE(result.err.find(row.message), std::string::npos) << row.arguments << result.err;
    }
}

} // namespace
} // namespace kav
