/*
 * Reads and writes DesignState: member lengths, looking up a member's check, the ratio text of a
 * verdict, clearing, and whether a design may be shown. A design's standing comes from comparing
 * its revision with the document's: it is shown only once checked, no older than
 * document.modelStart(), and for the current revision with a current analysis.
 */
#include "design/design_state.h"

#include "model/numbers.h"

#include <cmath>
#include <stdexcept>

namespace kav {

float MemberLengths::length(int member) const {
    // A number that was never set or lies beyond the store reads 0, as does every number before
    // the first setLength.
    if (member < 0 || static_cast<std::size_t>(member) >= m_metres.size()) {
        return 0.0f;
    }
    return m_metres[static_cast<std::size_t>(member)];
}

void MemberLengths::setLength(int member, float metres) {
    if (!DesignMatrix::holdsMember(member)) {
        throw std::out_of_range("member number outside 0 to 10000");
    }
    // The first length sizes the store for every member number at once, so later sets only write.
    if (m_metres.empty()) {
        m_metres.assign(DesignMatrix::maximumMemberNumber + 1, 0.0f);
    }
    m_metres[static_cast<std::size_t>(member)] = metres;
}

const MemberCheck* DesignState::checkOf(int member) const {
    for (const MemberCheck& check : checks) {
        if (check.member == member) {
            return &check;
        }
    }
    return nullptr;
}

std::string utilisationText(const CandidateVerdict& verdict) {
    const std::optional<float> utilisation = verdict.utilisation();
    if (!utilisation) {
        return "-";
    }
    // A ratio of 1.25 shows 0.80, and a ratio of 0 shows inf.
    return std::isinf(*utilisation) ? "inf" : formatSingleMask(*utilisation, "0.00");
}

void DesignState::clear() {
    revision = 0;
    memberLengths.clear();
    candidates.clear();
    designMatrix.reset({});
    analysed = false;
    checks.clear();
    combinations.clear();
    combinationResults.clear();
    caseResults.clear();
    completeChecks.reset();
    checked = false;
    chosenSectionAnalysis.reset();
}

DesignStanding designStanding(const Document& document, const DesignState& state) {
    // A design made before this project was opened or made new is of another project.
    if (!state.checked || state.revision < document.modelStart()) {
        return DesignStanding::None;
    }
    const bool current = state.revision == document.revision() && document.analysisCurrent();
    return current ? DesignStanding::Current : DesignStanding::Stale;
}

} // namespace kav
