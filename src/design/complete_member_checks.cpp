#include "design/complete_member_checks.h"

#include "design/capacity_ratios.h"
#include "design/combination_checks.h"
#include "design/design_member_checks.h"
#include "design/member_checks.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"
#include "model/units.h"

#include <algorithm>

namespace kav {

CompleteCheckSetting completeCheckSetting(const DesignMatrix& matrix, float momentFactor,
                                          DesignMembers designMembers, const SteelGrade* grade) {
    CompleteCheckSetting setting{
        momentFactor, {}, std::make_shared<const DesignMembers>(std::move(designMembers)), grade};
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
    return completeCheckSetting(matrix, document.checks.momentFactor, designMembersOf(document),
                                designGrade(document.steelGrade));
}

DesignLengths designLengthsOf(const CompleteCheckSetting& setting, int member, float lengthMetres) {
    if (const DesignMember* designMember =
            setting.designMembers ? setting.designMembers->holding(member) : nullptr) {
        return designMember->lengths;
    }
    DesignLengths lengths;
    lengths.lx = lengths.ly = lengths.lb = lengthMetres;
    return lengths;
}

CandidateVerdict::Criterion criterionOf(const MemberWorking& working, bool singleAngle) {
    using Criterion = CandidateVerdict::Criterion;
    switch (working.kind) {
    case MemberCheckKind::Tension:
        return Criterion::MemberTension;
    case MemberCheckKind::Compression:
        return singleAngle ? Criterion::AngleCompression : Criterion::MemberCompression;
    case MemberCheckKind::AxialBending:
        return Criterion::AxialBending;
    case MemberCheckKind::Shear:
        return Criterion::Shear;
    case MemberCheckKind::SlendernessLimit:
        break;
    }
    return Criterion::Slenderness;
}

/// What the ratio was worked out for: M with bending, V in shear, else P'.
float demandOf(const MemberWorking& working) {
    switch (working.kind) {
    case MemberCheckKind::AxialBending:
        return working.moment;
    case MemberCheckKind::Shear:
        return working.shear;
    case MemberCheckKind::Tension:
    case MemberCheckKind::Compression:
    case MemberCheckKind::SlendernessLimit:
        break;
    }
    return working.axial > 0.0f ? working.axial : tensionForce(working.axial);
}

void applyCompleteChecks(std::vector<CandidateVerdict>& verdicts, const MemberEndForces& forces,
                         StructureKind checkedAs, float lengthMetres,
                         const CompleteCheckSetting& setting, std::int16_t yieldStress) {
    const DesignLengths lengths = designLengthsOf(setting, forces.member, lengthMetres);
    for (std::size_t index = 0; index < verdicts.size() && index < setting.sections.size();
         ++index) {
        const std::optional<SectionProperties>& section = setting.sections[index];
        if (!section) {
            continue;
        }
        const SectionSteel steel = setting.grade != nullptr
                                       ? sectionSteel(*setting.grade, *section)
                                       : SectionSteel{yieldStress, 0, 0.0f, false};
        std::optional<MemberWorking> working =
            designMemberWorking(forces, checkedAs, lengths, *section, steel, setting.momentFactor);
        if (!working) {
            continue;
        }
        CandidateVerdict& verdict = verdicts[index];
        verdict.criterion = criterionOf(*working, section->singleAngle);
        verdict.ratio = working->ratio;
        verdict.axial = working->axial;
        verdict.demand = demandOf(*working);
        verdict.working = std::make_shared<const MemberWorking>(*working);
    }
}

void unifyDesignMembers(DesignState& state) {
    if (!state.completeChecks) {
        return;
    }
    const DesignMatrix& matrix = state.designMatrix;
    if (!state.completeChecks->designMembers) {
        return;
    }
    for (const DesignMember& designMember : state.completeChecks->designMembers->members) {
        if (designMember.members.size() < 2) {
            continue;
        }
        for (int candidate = 1; candidate <= matrix.candidateCount(); ++candidate) {
            const bool anyFails = std::any_of(
                designMember.members.begin(), designMember.members.end(),
                [&](int member) { return state.designMatrix.fails(member, candidate); });
            if (!anyFails) {
                continue;
            }
            for (int member : designMember.members) {
                if (DesignMatrix::holdsMember(member)) {
                    state.designMatrix.markFailed(member, candidate);
                }
            }
        }
    }
}

namespace {

std::string_view shortfallName(const CandidateVerdict& verdict) {
    if (verdict.criterion == CandidateVerdict::Criterion::AngleCompression) {
        return "single angle in compression on rv";
    }
    return verdict.working ? memberCheckName(verdict.working->kind) : "axial force with bending";
}

} // namespace

std::vector<std::string> completeCheckShortfalls(const Document& document,
                                                 const DesignState& state) {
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
    const auto designMembers = std::make_shared<const DesignMembers>(designMembersOf(document));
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
        const CompleteCheckSetting setting{document.checks.momentFactor,
                                           {properties},
                                           designMembers,
                                           designGrade(document.steelGrade)};
        const float effectiveLength =
            state.memberLengths.length(check.member) * units::centimetresPerMetre;
        const std::vector<CandidateVerdict> verdicts = combinedVerdicts(
            forces, stressFactors, checkedAs, effectiveLength,
            {state.candidates[static_cast<std::size_t>(candidate - 1)]}, yieldStress, &setting);
        const CandidateVerdict& verdict = verdicts.front();
        const bool complete = verdict.working != nullptr;
        if (complete && !verdict.passes()) {
            shortfalls.push_back("member " + std::to_string(check.member) + " (" + section +
                                 "): " + std::string(shortfallName(verdict)) + ", ratio " +
                                 utilisationText(verdict));
        }
    }
    return shortfalls;
}

} // namespace kav
