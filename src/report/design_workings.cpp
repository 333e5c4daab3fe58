/*
 * Produces the rows of the workings spreadsheet, whose columns are the indexes of workingColumns;
 * cells left unset stay empty. Without design members, each checked member gets a row taken from
 * the chosen candidate of its calculation sheet. With design members, each one's row comes from
 * the chosen section's verdict with the smallest ratio among its analysis members. That verdict's
 * working fills the stress columns. Nothing is produced until the members are checked.
 */
#include "report/design_workings.h"

#include "design/design_members.h"
#include "model/numbers.h"
#include "report/calculation_sheet.h"

#include <cmath>

namespace kav {

namespace {

// Any non-finite value, NaN included, prints as "inf" instead of going through the mask.
std::string number(float value, std::string_view mask = "0.00") {
    return std::isfinite(value) ? formatSingleMask(value, mask) : "inf";
}

std::string combinationName(const DesignState& state, int combination) {
    const auto index = static_cast<std::size_t>(combination);
    // A combination index that is negative or past the list gives an empty name.
    return combination >= 0 && index < state.combinations.size() ? state.combinations[index].name
                                                                 : std::string();
}

// Members are joined with single spaces: {21, 22, 23} gives "21 22 23".
std::string membersText(const std::vector<int>& members) {
    std::string text;
    for (int member : members) {
        text += (text.empty() ? "" : " ") + std::to_string(member);
    }
    return text;
}

/// The verdict of the section for the member; nullptr when it has none.
const CandidateVerdict* chosenVerdict(const DesignState& state, int member,
                                      const std::string& section) {
    const MemberCheck* check = state.checkOf(member);
    // candidateNamed counts candidates from 1 while verdicts are stored from 0. Any candidate
    // below 1 or beyond the verdicts gives nullptr.
    const int candidate = state.designMatrix.candidateNamed(section);
    if (check == nullptr || candidate < 1 ||
        static_cast<std::size_t>(candidate) > check->verdicts.size()) {
        return nullptr;
    }
    return &check->verdicts[static_cast<std::size_t>(candidate - 1)];
}

WorkingRow rowOfWorking(const MemberWorking& working, const DesignState& state) {
    // Only the allowable stresses are scaled by k; the actual ones are written as computed. With k
    // = 1.33 and an allowable of 1500, the Fa cell reads "1995.00".
    const double k = working.stressFactor;
    WorkingRow row;
    row[3] = combinationName(state, working.combination);
    row[4] =
        std::string(memberCheckName(working.kind)) + " (" + std::string(working.equation) + ")";
    row[5] = number(working.governingFactor());
    row[6] = number(working.governingLength());
    row[7] = number(working.slenderness, "0.0");
    // When the net area governs, the net stress and its allowable take the fa and Fa columns.
    if (working.equation == "D1 net") {
        // The net area governs: |P| / Ae against 0.50 Fu.
        row[8] = number(working.netStress);
        row[9] = number(toSingle(k * working.allowableNetStress));
    } else if (working.kind != MemberCheckKind::SlendernessLimit) {
        row[8] = number(working.axialStress);
        row[9] = number(toSingle(k * working.allowableAxialStress));
    }
    row[15] = std::string(working.sectionClass);
    row[19] = std::to_string(working.yieldStress);
    if (working.effectiveNetArea > 0.0f) {
        row[20] = number(working.effectiveNetArea);
    }
    row[16] = number(working.q, "0.000");
    // The bending columns (fb, Fb, Lb, Cb) and the shear columns (fv, Fv) are filled only for a
    // bending working.
    if (working.bends) {
        row[10] = number(working.bendingStress);
        row[11] = number(toSingle(k * working.allowableBendingStress));
        row[12] = number(working.lb);
        row[13] = number(working.cb);
        row[17] = number(working.shearStress);
        row[18] = number(toSingle(k * working.allowableShearStress));
    }
    return row;
}

// The basic checks use K = 1 on the member's length, so K is written as "1.00". Only a chosen
// candidate writes cells; with none chosen, the row holds only what the caller adds. A bending
// verdict puts its stresses in the fb and Fb columns, any other in fa and Fa.
WorkingRow rowOfSheet(const Document& document, const DesignState& state, int member) {
    WorkingRow row;
    const CalculationSheet sheet = calculationSheet(document, state, member);
    for (const CandidateCalculation& candidate : sheet.candidates) {
        if (!candidate.chosen) {
            continue;
        }
        row[3] = combinationName(state, candidate.verdict.combination);
        row[4] = std::string(criterionName(candidate.verdict.criterion));
        row[5] = "1.00";
        row[6] = number(sheet.length);
        const bool bending = candidate.verdict.criterion == CandidateVerdict::Criterion::Bending;
        if (candidate.slenderness) {
            row[7] = number(*candidate.slenderness, "0.0");
        }
        if (candidate.actual && candidate.allowable) {
            row[bending ? 10 : 8] = number(*candidate.actual);
            row[bending ? 11 : 9] = number(*candidate.allowable);
        }
        row[14] = utilisationText(candidate.verdict);
    }
    return row;
}

} // namespace

std::vector<WorkingRow> designWorkings(const Document& document, const DesignState& state) {
    std::vector<WorkingRow> rows;
    if (!state.checked) {
        return rows;
    }
    // The basic branch numbers rows 1, 2, ... in the order of state.checks, one per analysis
    // member.
    if (!state.completeChecks || !state.completeChecks->designMembers) {
        int number = 0;
        for (const MemberCheck& check : state.checks) {
            WorkingRow row = rowOfSheet(document, state, check.member);
            row[0] = std::to_string(++number);
            row[1] = std::to_string(check.member);
            row[2] = chosenSectionOf(document.memberSectionTable, check.member);
            rows.push_back(std::move(row));
        }
        return rows;
    }
    for (const DesignMember& designMember : state.completeChecks->designMembers->members) {
        const std::string section =
            chosenSectionOf(document.memberSectionTable, designMember.members.front());
        const CandidateVerdict* governing = nullptr;
        for (int member : designMember.members) {
            const CandidateVerdict* verdict = chosenVerdict(state, member, section);
            // A verdict without a ratio counts as 0, and ties keep the earlier member. Ratios 0.8,
            // none and 0.6 make the one without a ratio govern.
            if (verdict != nullptr &&
                (governing == nullptr ||
                 verdict->ratio.value_or(0.0f) < governing->ratio.value_or(0.0f))) {
                governing = verdict;
            }
        }
        WorkingRow row;
        // A governing verdict without a working still fills the ratio cell; its stress cells stay
        // empty.
        if (governing != nullptr && governing->working) {
            row = rowOfWorking(*governing->working, state);
        }
        if (governing != nullptr) {
            row[14] = utilisationText(*governing);
        }
        row[0] = std::to_string(designMember.number);
        row[1] = membersText(designMember.members);
        row[2] = section;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace kav
