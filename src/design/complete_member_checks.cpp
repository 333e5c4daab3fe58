#include "design/complete_member_checks.h"

#include "design/combination_checks.h"
#include "design/complete_checks.h"
#include "design/member_checks.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"
#include "model/units.h"

namespace kav {

CompleteCheckSetting completeCheckSetting(const DesignMatrix& matrix, float momentFactor) {
    CompleteCheckSetting setting{momentFactor, {}};
    for (int candidate = 1; candidate <= matrix.candidateCount(); ++candidate) {
        setting.sections.push_back(findSectionProperties(matrix.candidateName(candidate)));
    }
    return setting;
}

std::optional<CompleteCheckSetting> completeChecksOf(const Document& document,
                                                     const DesignMatrix& matrix) {
    if (!document.checks.complete) {
        return std::nullopt;
    }
    return completeCheckSetting(matrix, document.checks.momentFactor);
}

void applyCompleteChecks(std::vector<CandidateVerdict>& verdicts, const MemberEndForces& forces,
                         StructureKind checkedAs, float lengthMetres,
                         const CompleteCheckSetting& setting, std::int16_t yieldStress) {
    using Criterion = CandidateVerdict::Criterion;
    const float axial = toSingle(forces.first.axial);
    for (std::size_t index = 0; index < verdicts.size() && index < setting.sections.size();
         ++index) {
        const std::optional<SectionProperties>& section = setting.sections[index];
        if (!section) {
            continue;
        }
        CandidateVerdict& verdict = verdicts[index];
        if (checkedAs == StructureKind::Truss) {
            if (verdict.criterion != Criterion::Compression || !section->singleAngle) {
                continue;
            }
            if (auto angle =
                    singleAngleCompression(verdict.demand, lengthMetres, *section, yieldStress)) {
                verdict.criterion = Criterion::AngleCompression;
                verdict.ratio = angle->ratio;
            }
            continue;
        }
        const float moment = governingMoment(forces, checkedAs);
        if (auto check = axialBendingCheck(axial, moment, lengthMetres, *section, yieldStress,
                                           setting.momentFactor)) {
            verdict.criterion = Criterion::AxialBending;
            verdict.ratio = check->ratio;
            verdict.demand = moment;
            verdict.axial = axial;
        }
    }
}

namespace {

std::string_view shortfallName(CandidateVerdict::Criterion criterion) {
    return criterion == CandidateVerdict::Criterion::AngleCompression
               ? "single angle in compression on rv"
               : "axial force with bending";
}

} // namespace

std::vector<std::string> completeCheckShortfalls(const Document& document,
                                                 const DesignState& state) {
    using Criterion = CandidateVerdict::Criterion;
    std::vector<std::string> shortfalls;
    if (document.checks.complete || !state.checked || state.completeChecks) {
        return shortfalls;
    }
    std::vector<const AnalysisResults*> results;
    std::vector<double> stressFactors;
    for (std::size_t index = 0; index < state.combinationResults.size(); ++index) {
        results.push_back(&state.combinationResults[index]);
        stressFactors.push_back(state.combinations[index].allowableStressFactor);
    }
    if (results.empty()) {
        results.push_back(&document.analysis);
        stressFactors.push_back(1.0);
    }
    const StructureKind checkedAs = checkedKind(document);
    const std::int16_t yieldStress = designYieldStress(document);
    const GridTable& sections = document.memberSectionTable;
    for (const MemberCheck& check : state.checks) {
        const std::optional<int> row =
            firstRowOf(sections, columns::memberSection::member, check.member);
        const std::string section =
            row ? sections.textMatrix(*row, columns::memberSection::section) : std::string();
        const int candidate = state.designMatrix.candidateNamed(section);
        const std::optional<SectionProperties> properties =
            candidate > 0 ? findSectionProperties(section) : std::nullopt;
        if (!properties) {
            continue;
        }
        std::vector<const MemberEndForces*> forces;
        for (const AnalysisResults* each : results) {
            if (const MemberEndForces* found = each->find(check.member)) {
                forces.push_back(found);
            }
        }
        if (forces.size() != results.size()) {
            continue;
        }
        const CompleteCheckSetting setting{document.checks.momentFactor, {properties}};
        const float effectiveLength =
            state.memberLengths.length(check.member) * units::centimetresPerMetre;
        const std::vector<CandidateVerdict> verdicts = combinedVerdicts(
            forces, stressFactors, checkedAs, effectiveLength,
            {state.candidates[static_cast<std::size_t>(candidate - 1)]}, yieldStress, &setting);
        const CandidateVerdict& verdict = verdicts.front();
        const bool complete = verdict.criterion == Criterion::AngleCompression ||
                              verdict.criterion == Criterion::AxialBending;
        if (complete && !verdict.passes()) {
            shortfalls.push_back("member " + std::to_string(check.member) + " (" + section +
                                 "): " + std::string(shortfallName(verdict.criterion)) +
                                 ", ratio " + utilisationText(verdict));
        }
    }
    return shortfalls;
}

} // namespace kav
