// Dead and live load cases of the generated trusses and portals: each case is the tributary
// rule applied to its own load, the two add up to the loads of their sum, and a project asked
// for no cases is written as before.

#include "generator_fixture.h"
#include "generators/advisor.h"
#include "generators/arch_truss.h"
#include "generators/portal.h"
#include "input/load_case_operations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace kav {
namespace {

using test::portalFields;
using test::trussFields;

struct Window {
    const char* name;
    std::function<void(Document&, const char* dead, const char* live)> fill;
    GeneratorCheck (*apply)(Document&, GeneratedLoads);
};

/// Uneven loads and spacing, so that each case is rounded on its own.
GeneratorFields trussOf(const char* dead, const char* live, CheckState columns) {
    return trussFields({"1.3", "10", "0.7", "1", "6", "1", "1.5", "0.6", "3", "4.7", dead, live},
                       columns);
}

GeneratorCheck applyAdvisor(Document& document, GeneratedLoads loads) {
    return acceptAdvice(document, loads);
}

const Window windows[] = {
    {"lattice",
     [](Document& d, const char* dead, const char* live) {
         d.lattice = trussOf(dead, live, CheckState::Clear);
     },
     applyLatticeTruss},
    {"howe with columns",
     [](Document& d, const char* dead, const char* live) {
         d.howeRoof = trussOf(dead, live, CheckState::Ticked);
     },
     applyHoweRoof},
    {"arch",
     [](Document& d, const char* dead, const char* live) {
         d.arch = trussOf(dead, live, CheckState::Clear);
     },
     applyArchTruss},
    {"portal with columns",
     [](Document& d, const char* dead, const char* live) {
         d.portal =
             portalFields({"1.5", "8.6", "1.2", "1.2", "4", "4.7", dead, live}, CheckState::Ticked);
     },
     applyPortal},
    // The advisor's loads are its own (30 and 50): the texts given here are not read.
    {"advisor",
     [](Document& d, const char*, const char*) {
         d.advisor.texts = {"2", "20", "2", "5", "5"};
         d.advisor.type = AdvisorTrussType::HoweRoof;
     },
     applyAdvisor},
};

Document generated(const Window& window, const char* dead, const char* live, GeneratedLoads loads) {
    Document document;
    window.fill(document, dead, live);
    EXPECT_EQ(window.apply(document, loads).message(), "") << window.name;
    return document;
}

/// Every cell of a table, row by row.
std::vector<std::string> cells(const GridTable& table) {
    std::vector<std::string> texts{std::to_string(table.rows()) + "x" +
                                   std::to_string(table.cols())};
    for (int row = 0; row < table.rows(); ++row) {
        for (int col = 0; col < table.cols(); ++col) {
            texts.push_back(table.textMatrix(row, col));
        }
    }
    return texts;
}

int forceY(const GridTable& table, int row) {
    return std::atoi(table.textMatrix(row, 3).c_str());
}

TEST(DeadAndLiveCases, EachCaseIsItsOwnLoadAndTheTwoAddUpToTheirSum) {
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        const Document sum = generated(window, "33.3", "47.7", GeneratedLoads::Combined);
        const Document cases = generated(window, "33.3", "47.7", GeneratedLoads::DeadAndLive);
        const Document deadAlone = generated(window, "33.3", "0", GeneratedLoads::Combined);
        const Document liveAlone = generated(window, "0", "47.7", GeneratedLoads::Combined);

        EXPECT_TRUE(sum.loadCases.empty()) << "no cases unless asked";
        ASSERT_EQ(cases.loadCases.cases.size(), 2u);
        EXPECT_EQ(cases.loadCases.current, 0);
        EXPECT_TRUE(cases.loadCases.combinations.empty());
        const LoadCase& d = cases.loadCases.cases[0];
        const LoadCase& l = cases.loadCases.cases[1];
        EXPECT_EQ(d.name + " " + l.name, "D L");
        EXPECT_EQ(cells(cases.nodeTable), cells(sum.nodeTable));
        EXPECT_EQ(cells(cases.memberTable), cells(sum.memberTable));
        EXPECT_EQ(cells(cases.supportTable), cells(sum.supportTable));
        EXPECT_EQ(cells(cases.pointLoadTable), cells(d.pointLoadTable)) << "D is shown";
        EXPECT_EQ(cases.pointLoadCount, d.pointLoadCount);
        if (window.apply != applyAdvisor) {
            EXPECT_EQ(cells(d.pointLoadTable), cells(deadAlone.pointLoadTable));
            EXPECT_EQ(cells(l.pointLoadTable), cells(liveAlone.pointLoadTable));
        }
        ASSERT_EQ(d.pointLoadCount, sum.pointLoadCount);
        ASSERT_EQ(l.pointLoadCount, sum.pointLoadCount);
        for (int row = 1; row <= std::stoi(sum.pointLoadCount); ++row) {
            const std::string node = sum.pointLoadTable.textMatrix(row, 1);
            EXPECT_EQ(d.pointLoadTable.textMatrix(row, 1), node);
            EXPECT_EQ(l.pointLoadTable.textMatrix(row, 1), node);
            // Each case is rounded to a whole kg on its own.
            EXPECT_LE(std::abs(forceY(d.pointLoadTable, row) + forceY(l.pointLoadTable, row) -
                               forceY(sum.pointLoadTable, row)),
                      1)
                << "node " << node;
            EXPECT_LT(forceY(l.pointLoadTable, row), 0);
        }
    }
}

TEST(DeadAndLiveCases, AZeroLoadLeavesItsCaseTheNodesWithoutForce) {
    const Document document = generated(windows[0], "30", "0", GeneratedLoads::DeadAndLive);
    const LoadCase& live = document.loadCases.cases.at(1);
    ASSERT_EQ(live.pointLoadCount, document.pointLoadCount);
    for (int row = 1; row <= std::stoi(live.pointLoadCount); ++row) {
        EXPECT_EQ(test::rowText(live.pointLoadTable, row, 3),
                  document.pointLoadTable.textMatrix(row, 1) + " 0 0");
    }
}

// A sum within 16 bits may hold a case beyond them: the refusal names the load and changes
// nothing, cases included.
TEST(DeadAndLiveCases, ACaseBeyondALoadCellIsRefused) {
    Document document;
    windows[0].fill(document, "900000", "-900000");
    ASSERT_TRUE(applyLatticeTruss(document, GeneratedLoads::Combined).passed());
    ASSERT_TRUE(startLoadCases(document, "W").done());
    const auto before = test::modelSnapshot(document);
    EXPECT_EQ(applyLatticeTruss(document, GeneratedLoads::DeadAndLive).message(),
              "Dead Load: with Bay Spancing gives a node load beyond 32767 kg");
    EXPECT_EQ(test::modelSnapshot(document), before);
    EXPECT_EQ(document.loadCases.cases.size(), 1u);
}

// The project's own cases had their loads on the nodes of the model the generator replaces,
// with cases asked for or without.
TEST(DeadAndLiveCases, TheGeneratedCasesReplaceTheProjectsCasesAndCombinations) {
    Document document;
    ASSERT_TRUE(startLoadCases(document, "D").done());
    ASSERT_TRUE(addLoadCase(document, "W left").done());
    document.loadCases.combinations = {{"D + W left", {{"D", 1.0}, {"W left", 1.0}}, 4.0 / 3.0}};
    windows[2].fill(document, "30", "50");
    Document combined = document;
    ASSERT_TRUE(applyArchTruss(document, GeneratedLoads::DeadAndLive).passed());
    ASSERT_EQ(document.loadCases.cases.size(), 2u);
    EXPECT_EQ(document.loadCases.cases[1].name, "L");
    EXPECT_EQ(loadCaseIndex(document, "W left"), -1);
    EXPECT_TRUE(document.loadCases.combinations.empty());

    // Their sum alone: the project is one set of loads again.
    ASSERT_TRUE(applyArchTruss(combined, GeneratedLoads::Combined).passed());
    EXPECT_TRUE(combined.loadCases.empty());
    EXPECT_NE(combined.pointLoadCount, "");
}

} // namespace
} // namespace kav
