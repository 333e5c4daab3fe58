// The profile solver against a dense solve, its numbering and pointers, and its warnings.

#include "fea/engine/profile_solver.h"

#include <eigen3/Eigen/Dense>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace kav::fea {
namespace {

/// A symmetric matrix held both as a profile (1-based) and densely.
struct ProfileSystem {
    std::vector<int> JD{0};
    std::vector<double> A{0.0};
    Eigen::MatrixXd dense;
};

/// Random column heights and terms, made positive definite by a dominant diagonal.
ProfileSystem randomSystem(int NEQ, std::mt19937& random) {
    std::uniform_real_distribution<double> term(-1.0, 1.0);
    ProfileSystem system;
    system.dense = Eigen::MatrixXd::Zero(NEQ, NEQ);
    std::vector<int> first(NEQ + 1);
    for (int e = 1; e <= NEQ; ++e) {
        first[e] = std::uniform_int_distribution<int>(std::max(1, e - 12), e)(random);
        for (int r = first[e]; r < e; ++r) {
            double value = term(random);
            system.dense(r - 1, e - 1) = value;
            system.dense(e - 1, r - 1) = value;
        }
    }
    for (int e = 1; e <= NEQ; ++e) {
        system.dense(e - 1, e - 1) = system.dense.row(e - 1).cwiseAbs().sum() + 0.5;
    }
    for (int e = 1; e <= NEQ; ++e) {
        for (int r = first[e]; r <= e; ++r) {
            system.A.push_back(system.dense(r - 1, e - 1));
        }
        system.JD.push_back(static_cast<int>(system.A.size()) - 1);
    }
    return system;
}

std::vector<double> oneBased(const Eigen::VectorXd& values) {
    std::vector<double> result{0.0};
    result.insert(result.end(), values.begin(), values.end());
    return result;
}

TEST(SolveProfile, AgreesWithADenseSolve) {
    std::mt19937 random(20090);
    for (int NEQ : {1, 2, 7, 60, 250}) {
        ProfileSystem system = randomSystem(NEQ, random);
        Eigen::VectorXd load = Eigen::VectorXd::Random(NEQ);
        Eigen::VectorXd expected = system.dense.llt().solve(load);
        std::vector<double> b = oneBased(load);
        SilentProgress progress;
        SolveProfile(system.A, b, system.JD, NEQ, true, true, progress);
        for (int i = 0; i < NEQ; ++i) {
            EXPECT_NEAR(b[i + 1], expected(i), 1e-10 * expected.cwiseAbs().maxCoeff())
                << "NEQ " << NEQ << " equation " << i + 1;
        }

        // The factors stay: a second load is reduced and back-substituted without factoring.
        Eigen::VectorXd secondLoad = Eigen::VectorXd::Random(NEQ);
        Eigen::VectorXd secondExpected = system.dense.llt().solve(secondLoad);
        std::vector<double> second = oneBased(secondLoad);
        SolveProfile(system.A, second, system.JD, NEQ, false, true, progress);
        for (int i = 0; i < NEQ; ++i) {
            EXPECT_NEAR(second[i + 1], secondExpected(i),
                        1e-10 * secondExpected.cwiseAbs().maxCoeff());
        }
    }
}

TEST(SolveProfile, SingleEquation) {
    ProgressLog progress;
    std::vector<int> JD{0, 1};
    std::vector<double> A{0, 4}, b{0, 2};
    SolveProfile(A, b, JD, 1, true, true, progress);
    EXPECT_EQ(b[1], 0.5);
    std::vector<double> zero{0, 0}, load{0, 2};
    SolveProfile(zero, load, JD, 1, true, true, progress);
    EXPECT_EQ(load[1], 0.0);
    for (const std::string& line : progress.lines()) {
        EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
    }
}

TEST(SolveProfile, ProgressLinesInOrder) {
    const std::string total = " TOTAL  NOS. EQUATION >>>>>>>>>>>>";
    const std::string both = " << PERFORMING TRIANGULARIZATION AND FORWARD LOAD REDUCTION >";
    const std::string factorOnly = " <<<<< PERFORMING  TRIANGULARIZATION >>>>>>";
    const std::string back = " <<<<<<<<<<<<< PERFORMING BACKWARD SUBSTITUTE >>>>>>>>>>>> >>";
    const std::string active = "+CURRENT ACTIVE EQUATION NOS. ===>";
    struct Case {
        int NEQ;
        bool factor, reduce;
        std::vector<std::string> lines;
    } cases[] = {
        {0, true, true, {total + "0", "", both, "", "", back, "", active + "-1"}},
        {1, true, true, {total + "1", "", both, "", active + "1", "", back, "", active + "0"}},
        {1, true, false, {total + "1", factorOnly, "", active + "1"}},
        {1, false, true, {total + "1", active + "1", "", back, "", active + "0"}},
    };
    for (const Case& c : cases) {
        ProgressLog progress;
        std::vector<int> JD{0, 1};
        std::vector<double> A{0, 4}, b{0, 2};
        SolveProfile(A, b, JD, c.NEQ, c.factor, c.reduce, progress);
        EXPECT_EQ(progress.lines(), c.lines) << c.NEQ << c.factor << c.reduce;
    }
}

struct PivotCase {
    double offDiagonal;
    double secondDiagonal;
    std::vector<std::string> warnings;
};

class PivotWarnings : public ::testing::TestWithParam<PivotCase> {};

TEST_P(PivotWarnings, GoToTheProgressOnly) {
    const PivotCase& c = GetParam();
    ProgressLog progress;
    std::vector<int> JD{0, 1, 3};
    std::vector<double> A{0, 1, c.offDiagonal, c.secondDiagonal}, b{0, 1, 1};
    SolveProfile(A, b, JD, 2, true, true, progress);
    std::vector<std::string> warnings;
    for (const std::string& line : progress.lines()) {
        if (line.find("WARNING") != std::string::npos) {
            warnings.push_back(line);
        }
    }
    EXPECT_EQ(warnings, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Pivots, PivotWarnings,
    ::testing::Values(
        PivotCase{0.5, 1, {}},
        PivotCase{2, 1, {"     **WARNING 01** SIGN OF EQUATION2 CHANGED IN ACTCOL"}},
        PivotCase{1,
                  1 + 1e-9,
                  {"     **WARNING 02** EQUATION2 LOST AT LEAST 7 SIGNIFICANT DIGITS IN ACTCOL"}},
        PivotCase{1,
                  1,
                  {"     **WARNING 02** EQUATION2 LOST AT LEAST 7 SIGNIFICANT DIGITS IN ACTCOL",
                   "     **WARNING 03** PIVOT OF EQUATION2 IS ZERO IN ACTCOL"}}));

TEST(SolveProfile, ZeroPivotGivesAZeroSolution) {
    SilentProgress progress;
    std::vector<int> JD{0, 1, 3};
    std::vector<double> A{0, 1, 1, 1}, b{0, 2, 2};
    SolveProfile(A, b, JD, 2, true, true, progress);
    EXPECT_EQ(b[2], 0.0);
    EXPECT_EQ(b[1], 2.0);
}

TEST(ComputeProfile, ColumnsReachTheFirstEquationOfTheirElement) {
    // Two nodes, one element, six freedoms per node, node 1 fully restrained.
    EngineState state;
    state.size.NUMNP = 2;
    state.size.NUMEL = 1;
    state.size.NDF = 6;
    state.size.NEN = 2;
    state.connectivity = {1, 2, 1};
    state.boundaryCodes = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    ComputeProfile(state);
    EXPECT_EQ(state.NEQ, 6);
    EXPECT_EQ(state.NAD, 21);
    EXPECT_EQ(state.diagonalPointers, (std::vector<int>{0, 1, 3, 6, 10, 15, 21}));
    EXPECT_EQ(state.equation(1, 1), 0);
    EXPECT_EQ(state.equation(1, 2), 1);

    // An equation coupled to no earlier one is a column of one term.
    state.connectivity = {2, 0, 1};
    ComputeProfile(state);
    EXPECT_EQ(state.diagonalPointers, (std::vector<int>{0, 1, 3, 6, 10, 15, 21}));
    state.size.NUMEL = 0;
    ComputeProfile(state);
    EXPECT_EQ(state.diagonalPointers, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(state.NAD, 6);
}

} // namespace
} // namespace kav::fea
