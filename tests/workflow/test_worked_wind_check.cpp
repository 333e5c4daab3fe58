// The worked check of a roof under wind: the advisor's Howe truss (cantilevers 2 m, span 20 m,
// columns 5 m, bays 5 m) with its dead load 30 and live load 50 kg/m^2 as the cases D and L,
// wind 60 kg/m^2 on the roof alone with Cpe -0.9 windward and -0.5 leeward and Cpi 0.18, and the ASCE 7
// allowable-stress combinations. Every number the test judges the design by is worked out here
// from the cases' own analyses, not read back from the design.

#include "design/combination_operations.h"
#include "design/member_checks.h"
#include "fea/deck_writer.h"
#include "fea/engine/analysis_input.h"
#include "generators/advisor.h"
#include "input/load_case_operations.h"
#include "input/roof_wind.h"
#include "input/roof_wind_cases.h"
#include "report/calculation_sheet.h"
#include "workflow/design_road.h"

#include <gtest/gtest.h>

#include <map>

namespace kav {
namespace {

Document howeRoofWithWind(const std::string& pressure = "60") {
    Document document;
    document.advisor.texts = {"2", "20", "2", "5", "5"};
    document.advisor.type = AdvisorTrussType::HoweRoof;
    EXPECT_TRUE(acceptAdvice(document, GeneratedLoads::DeadAndLive));
    RoofWindTexts texts;
    texts.pressure = pressure;
    texts.spacing = "5";
    texts.windward = "-0.9";
    texts.leeward = "-0.5";
    texts.internal = "0.18";
    texts.walls = "none"; // the roof alone: the columns' wind eases the chord's compression
    const RoofWindCasesOutcome wind = addRoofWindCases(document, texts);
    EXPECT_TRUE(wind.done()) << (wind.messages.empty() ? "" : wind.messages.front());
    EXPECT_TRUE(applyCombinationPreset(document, asce7PresetName).empty());
    return document;
}

/// Each case analysed alone, by name.
std::map<std::string, AnalysisResults> caseForces(const Document& document) {
    std::map<std::string, AnalysisResults> forces;
    fea::SilentProgress silent;
    for (std::size_t index = 0; index < document.loadCases.cases.size(); ++index) {
        AnalysisResults results;
        const fea::AnalysisInput input =
            analysisInput(loadCaseModel(document, static_cast<int>(index)));
        EXPECT_TRUE(fea::runAnalysisInMemory(input, silent, results).succeeded());
        forces[document.loadCases.cases[index].name] = std::move(results);
    }
    return forces;
}

/// P of the member under the combination (kg, + compression), summed from the cases.
float combinedForce(const std::map<std::string, AnalysisResults>& cases,
                    const LoadCombination& combination, int member) {
    double force = 0.0;
    for (const CaseFactor& factor : combination.factors) {
        force += factor.factor * cases.at(factor.caseName).find(member)->first.axial;
    }
    return static_cast<float>(force);
}

struct Designed {
    Document document;
    DesignState state;
    DesignRoadOutcome outcome;
};

Designed design(Document document) {
    Designed designed{std::move(document), {}, {}};
    fea::SilentProgress silent;
    DesignReport report;
    designed.outcome = runDesignRoadInMemory(designed.document, designed.state, silent, report);
    return designed;
}

/// The members of the bottom chord: the advisor's truss numbers them first, left to right.
std::vector<int> bottomChord(const Document& document) {
    const std::vector<int> roof = generatedRoofMembers(document);
    std::vector<int> chord;
    for (int member = 1; member <= static_cast<int>(roof.size()); ++member) {
        chord.push_back(member);
    }
    return chord;
}

double weightOf(const Designed& designed, const std::vector<int>& members) {
    double weight = 0.0;
    for (int member : members) {
        const std::string section = chosenSectionOf(designed.document.memberSectionTable, member);
        for (int candidate = 1; candidate <= designed.state.designMatrix.candidateCount();
             ++candidate) {
            if (designed.state.designMatrix.candidateName(candidate) == section) {
                weight += designed.state.memberLengths.length(member) *
                          designed.state.candidates[static_cast<std::size_t>(candidate - 1)].area;
            }
        }
    }
    return weight;
}

/// The chosen section's verdict of the member (its governing combination and check).
const CandidateVerdict* governingVerdict(const Designed& designed, int member) {
    const MemberCheck* check = designed.state.checkOf(member);
    const std::string section = chosenSectionOf(designed.document.memberSectionTable, member);
    for (std::size_t index = 0; check != nullptr && index < check->verdicts.size(); ++index) {
        if (designed.state.designMatrix.candidateName(static_cast<int>(index) + 1) == section) {
            return &check->verdicts[index];
        }
    }
    return nullptr;
}

void expectEveryMemberPassesEveryCombination(const Designed& designed,
                                             const std::map<std::string, AnalysisResults>& cases) {
    const std::vector<LoadCombination>& combinations = designed.document.loadCases.combinations;
    const std::int16_t fy = designYieldStress(designed.document);
    const DesignMatrix& matrix = designed.state.designMatrix;
    for (const MemberEndForces& forces : cases.at("D").members) {
        const int member = forces.member;
        SCOPED_TRACE("member " + std::to_string(member));
        const float kl = designed.state.memberLengths.length(member) * 100.0f;
        const auto passesAll = [&](const CandidateProperties& candidate) {
            for (const LoadCombination& combination : combinations) {
                const std::optional<float> ratio = trussCapacityRatio(
                    combinedForce(cases, combination, member), kl, candidate, fy);
                if (!ratio || combination.allowableStressFactor * *ratio < 1.0) {
                    return false;
                }
            }
            return true;
        };
        const std::string section = chosenSectionOf(designed.document.memberSectionTable, member);
        int index = 0;
        while (matrix.candidateName(index + 1) != section) {
            ASSERT_LT(index, matrix.candidateCount());
            ++index;
        }
        EXPECT_TRUE(passesAll(designed.state.candidates[static_cast<std::size_t>(index)]));
        if (index > 0) {
            EXPECT_FALSE(passesAll(designed.state.candidates[static_cast<std::size_t>(index - 1)]))
                << "the next lighter candidate " << matrix.candidateName(index);
        }
    }
}

TEST(WorkedWindCheck, UpliftReversesTheBottomChordAndEveryMemberPassesEveryCombination) {
    // At 60 kg/m^2 buckling governs the ends of the bottom chord, yet its lightest candidate
    // still passes; at 150 kg/m^2 buckling makes the chord heavier.
    struct Case {
        const char* pressure;
        bool heavier;
    };
    for (const Case c : {Case{"60", false}, Case{"150", true}}) {
        SCOPED_TRACE(std::string("q = ") + c.pressure);
        const Document project = howeRoofWithWind(c.pressure);
        const std::vector<LoadCombination>& combinations = project.loadCases.combinations;
        // D, D + L, and three with each wind: from the left and the right, +Cpi and -Cpi.
        ASSERT_EQ(combinations.size(), 14u);
        const std::map<std::string, AnalysisResults> cases = caseForces(project);
        const std::vector<int> chord = bottomChord(project);
        ASSERT_EQ(chord.size(), 20u);

        // 0.6D + 0.6W left +Cpi puts the middle of the bottom chord, in tension under D + L,
        // into compression.
        const LoadCombination& gravity = combinations[1];
        ASSERT_EQ(gravity.name, "D + L");
        const LoadCombination& uplift = combinations[10];
        ASSERT_EQ(uplift.name, "0.6D + 0.6W left +Cpi");
        EXPECT_LT(combinedForce(cases, gravity, 10), 0.0f);
        EXPECT_GT(combinedForce(cases, uplift, 10), 0.0f);

        const Designed withWind = design(project);
        ASSERT_TRUE(withWind.outcome.reported()) << withWind.outcome.message;
        Document gravityOnly = project;
        gravityOnly.loadCases.combinations = {combinations[0], combinations[1]};
        const Designed withoutWind = design(gravityOnly);
        ASSERT_TRUE(withoutWind.outcome.reported()) << withoutWind.outcome.message;

        // Buckling under a 0.6D + 0.6W combination chooses sections of the bottom chord.
        int buckling = 0;
        for (int member : chord) {
            const CandidateVerdict* verdict = governingVerdict(withWind, member);
            ASSERT_NE(verdict, nullptr);
            if (verdict->criterion == CandidateVerdict::Criterion::Compression &&
                withWind.state.combinations[static_cast<std::size_t>(verdict->combination)]
                    .name.starts_with("0.6D + 0.6W")) {
                ++buckling;
            }
        }
        EXPECT_GE(buckling, 2);
        if (c.heavier) {
            EXPECT_GT(weightOf(withWind, chord), weightOf(withoutWind, chord));
        } else {
            EXPECT_EQ(weightOf(withWind, chord), weightOf(withoutWind, chord));
        }
        expectEveryMemberPassesEveryCombination(withWind, cases);
    }
}

} // namespace
} // namespace kav
