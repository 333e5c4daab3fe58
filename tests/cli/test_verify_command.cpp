// kav verify: a case that disagrees fails the run and is named, a broken case file stops it
// before anything runs, and the engineer's own run files are left alone.

#include "support/run_command.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kav {
namespace {

using testing::runKav;

/// A scratch folder of cases beside the run files, named by $KAV_VERIFICATION_DIR and
/// $KAV_DATA_DIR. Its one project is the shipped tension member: 7000 kg on a 3 m angle.
class VerifyCommand : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_folder / "cases");
        std::filesystem::copy_file(
            testing::sourcePath("examples/verification/04-member-tension.SDS"),
            m_folder / "cases" / "90-bar.SDS");
        ::setenv("KAV_VERIFICATION_DIR", (m_folder / "cases").c_str(), 1);
        ::setenv("KAV_DATA_DIR", (m_folder / "runs").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("KAV_VERIFICATION_DIR");
        ::unsetenv("KAV_DATA_DIR");
    }

    void writeCase(const std::string& checks) {
        testing::writeBytes(m_folder / "cases" / "90-bar.case",
                            "title: A bar in tension\nsource: closed form: P\n" + checks);
    }

    testing::ScratchFolder m_folder{"verify"};
};

TEST_F(VerifyCommand, ADisagreeingCheckFailsTheRunAndIsNamed) {
    writeCase("check: axial 1 = 7000 kg\n"
              "check: ratio 1 = 0.5 tolerance 1% ; wrong on purpose\n"
              "check: section 1 = L-50X50X4.43(kg/m)\n");
    const testing::CommandResult result = runKav("verify", m_folder);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(result.out.find("90-bar: A bar in tension\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("axial 1 (kg)\t7000\t7000\t0\tprinted\tagrees\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("ratio 1\t0.5\t0.880237\t0.38 (76.05%)\t1%\tDISAGREES\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("1 case, 3 checks: 1 check disagrees: 90-bar ratio 1\n"),
              std::string::npos)
        << result.out;

    // Verification keeps to its own deck and listing: no kav.dat, kav.out or run file stays.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder / "runs")) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_TRUE(left.empty() || left == std::vector<std::string>{".lock"}) << left.front();
}

TEST_F(VerifyCommand, AgreeingChecksPassAndCsvCarriesTheSameRows) {
    writeCase("check: axial 1 = 7000 kg\ncheck: weight = 13.29 kg\n");
    const testing::CommandResult result = runKav("verify --csv 90-bar", m_folder);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Case,Quantity,Reference,Program,Difference,Tolerance,Verdict\n"
                          "90-bar,axial 1 (kg),7000,7000,0,printed,agrees\n"
                          "90-bar,weight (kg),13.29,13.29,0,printed,agrees\n");
    EXPECT_EQ(result.err, "1 case, 2 checks: all agree\n");
}

TEST_F(VerifyCommand, ABrokenCaseFileStopsTheRunNamingItsLine) {
    writeCase("check: axial 1 = 7000 kg\ncheck: axial 1 = 7000 kg tolerance lots\n");
    const testing::CommandResult result = runKav("verify", m_folder);
    EXPECT_EQ(result.exitCode, 65);
    EXPECT_EQ(result.out, "");
    const std::string file = (m_folder / "cases" / "90-bar.case").string();
    EXPECT_EQ(result.err,
              "kav: " + file + ":4: unknown tolerance \"lots\" (printed, N% or N UNIT)\n");

    const testing::CommandResult missing = runKav("verify 91-none", m_folder);
    EXPECT_EQ(missing.exitCode, 65);
    EXPECT_NE(missing.err.find("91-none.case: cannot be read"), std::string::npos) << missing.err;
}

TEST_F(VerifyCommand, ACaseWhoseProjectCannotBeReadIsADataError) {
    writeCase("check: axial 1 = 7000 kg\n");
    std::filesystem::remove(m_folder / "cases" / "90-bar.SDS");
    const testing::CommandResult result = runKav("verify", m_folder);
    EXPECT_EQ(result.exitCode, 65);
    EXPECT_NE(result.err.find("90-bar.SDS"), std::string::npos) << result.err;
    EXPECT_NE(result.out.find("1 case, 1 check: 1 check disagrees: 90-bar axial 1"),
              std::string::npos)
        << result.out;
}

} // namespace
} // namespace kav
