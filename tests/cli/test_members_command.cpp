// kav members and kav design --workings on the advisor's Howe roof on columns: the design
// members listed and set, the set ones saved, and the truss columns checked through H1.

#include "support/files.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace kav {
namespace {

using testing::runKav;

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

std::string lineStarting(const std::string& text, const std::string& start) {
    for (const std::string& line : lines(text)) {
        if (line.starts_with(start)) {
            return line;
        }
    }
    return {};
}

class KavMembers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(runKav("advisor howe 2 20 2 5 5 --cases " + quoted(roof), folder).exitCode, 0);
    }
    testing::ScratchFolder folder{"cli-members"};
    std::filesystem::path roof = folder / "roof.SDS";
};

TEST_F(KavMembers, ListsSetsAndSavesTheDesignMembers) {
    const auto listed = runKav("members " + quoted(roof), folder);
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(lines(listed.out).front(),
              "design member\tmembers\trole\tL (m)\tKx\tLx (m)\tKy\tLy (m)\tLb (m)\tCb\tbending\t"
              "set\tholes\thole (mm)\tU");
    // The column stands on a fixed base under a stiff truss: K of the chart, bent.
    EXPECT_EQ(lineStarting(listed.out, "82\t"),
              "82\t82\tcolumn\t5.85\t1.17\t5.85\t1.00\t5.85\t5.85\t1\tyes\t\t0\t\t");
    const std::string before = testing::readBytes(roof);
    EXPECT_EQ(before.find("[DESIGN MEMBERS]"), std::string::npos);

    const auto set =
        runKav("members " + quoted(roof) + " --set 2 ly=2.17 lb=2.17 --set 82 kx=2", folder);
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(lineStarting(set.out, "2\t"),
              "2\t2\tbottom chord\t1.21\t1.00\t1.21\t1.00\t2.17\t2.17\t1\tno\tyes\t0\t\t");
    EXPECT_NE(testing::readBytes(roof).find("[DESIGN MEMBERS]\r\nMEMBERS 2 LY 2.17 LB 2.17\r\n"
                                            "MEMBERS 82 KX 2\r\n"),
              std::string::npos);

    const auto refused = runKav("members " + quoted(roof) + " --set 2 ly=-3", folder);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "kav: ly: \"-3\" is not a number above 0 or auto\n");
    EXPECT_EQ(runKav("members " + quoted(roof) + " --set 2", folder).exitCode, 64);

    // Back to the defaults: the project is written as it was.
    ASSERT_EQ(
        runKav("members " + quoted(roof) + " --set 2 ly=auto lb=auto --set 82 kx=auto", folder)
            .exitCode,
        0);
    EXPECT_EQ(testing::readBytes(roof), before);
}

TEST_F(KavMembers, TheWorkingsShowTheTrussColumnThroughH1) {
    const auto design = runKav("design " + quoted(roof) + " --complete-checks --workings", folder);
    ASSERT_TRUE(design.exitCode == 0 || design.exitCode == 3) << design.err;
    const std::vector<std::string> rows = lines(design.out);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "design member,members,section,combination,check,K,L (m),KL/r,"
                            "fa (ksc),Fa (ksc),fb (ksc),Fb (ksc),Lb (m),Cb,ratio,class,Q,"
                            "fv (ksc),Fv (ksc),Fy (ksc),Ae (cm2)");
    const std::string column = lineStarting(design.out, "82,82,");
    EXPECT_NE(column.find(",axial force with bending (H1-"), std::string::npos) << column;

    // The default design is as it was, and its note names the bottom chord's slenderness:
    // it is held out of its plane at the column tops only.
    const auto basic = runKav("design " + quoted(roof), folder);
    ASSERT_EQ(basic.exitCode, 0) << basic.err;
    EXPECT_NE(basic.err.find("kav: note: the complete checks would fail member 2 "
                             "(T-75X75X7.00(kg/m)): slenderness limit, ratio 6.54"),
              std::string::npos)
        << basic.err;
}

} // namespace
} // namespace kav
