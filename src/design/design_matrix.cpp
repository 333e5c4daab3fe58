#include "design/design_matrix.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace kav {

namespace {
const std::string noText;
constexpr int absent = -1;
} // namespace

void DesignMatrix::reset(std::vector<std::string> candidateNames) {
    if (candidateNames.size() > static_cast<std::size_t>(maximumCandidateCount)) {
        throw std::length_error("more than 1000 candidate sections");
    }
    m_candidateNames = std::move(candidateNames);
    m_rowOfMember.assign(maximumMemberNumber + 1, absent);
    m_rows.clear();
}

void DesignMatrix::clearMarks() {
    for (MemberRow& row : m_rows) {
        std::fill(row.marks.begin(), row.marks.end(), std::uint8_t{0});
    }
}

const DesignMatrix::MemberRow* DesignMatrix::findRow(int member) const {
    if (!holdsMember(member) || m_rowOfMember.empty()) {
        return nullptr;
    }
    int index = m_rowOfMember[static_cast<std::size_t>(member)];
    return index == absent ? nullptr : &m_rows[static_cast<std::size_t>(index)];
}

DesignMatrix::MemberRow& DesignMatrix::rowFor(int member) {
    if (m_rowOfMember.empty()) {
        m_rowOfMember.assign(maximumMemberNumber + 1, absent);
    }
    int& index = m_rowOfMember[static_cast<std::size_t>(member)];
    if (index == absent) {
        index = static_cast<int>(m_rows.size());
        m_rows.push_back({false, std::vector<std::uint8_t>(m_candidateNames.size(), 0)});
    }
    return m_rows[static_cast<std::size_t>(index)];
}

void DesignMatrix::prepareMember(int member) {
    if (!holdsMember(member)) {
        throw std::out_of_range("member number outside 0 to 10000");
    }
    MemberRow& row = rowFor(member);
    row.prepared = true;
    row.marks.assign(m_candidateNames.size(), 0);
}

void DesignMatrix::markFailed(int member, int candidate) {
    if (!holdsMember(member) || !holdsCandidate(candidate)) {
        return;
    }
    std::uint8_t& marks = rowFor(member).marks[static_cast<std::size_t>(candidate - 1)];
    if (marks < std::numeric_limits<std::uint8_t>::max()) {
        ++marks;
    }
}

const std::string& DesignMatrix::candidateName(int candidate) const {
    return holdsCandidate(candidate) ? m_candidateNames[static_cast<std::size_t>(candidate - 1)]
                                     : noText;
}

int DesignMatrix::candidateNamed(std::string_view name) const {
    for (int candidate = 1; candidate <= candidateCount(); ++candidate) {
        if (candidateName(candidate) == name) {
            return candidate;
        }
    }
    return 0;
}

std::string DesignMatrix::text(int member, int candidate) const {
    const MemberRow* row = findRow(member);
    if (row == nullptr || !holdsCandidate(candidate)) {
        return {};
    }
    std::string cell(row->marks[static_cast<std::size_t>(candidate - 1)], 'X');
    if (row->prepared) {
        cell += candidateName(candidate);
    }
    return cell;
}

bool DesignMatrix::fails(int member, int candidate) const {
    const MemberRow* row = findRow(member);
    if (row == nullptr || !holdsCandidate(candidate)) {
        return false;
    }
    if (row->marks[static_cast<std::size_t>(candidate - 1)] > 0) {
        return true;
    }
    // An unmarked name that itself begins with "X" reads as a failure, as its text does.
    return row->prepared && candidateName(candidate).starts_with('X');
}

bool DesignMatrix::passes(int member, int candidate) const {
    const MemberRow* row = findRow(member);
    return row != nullptr && row->prepared && holdsCandidate(candidate) &&
           !candidateName(candidate).empty() && !fails(member, candidate);
}

bool DesignMatrix::isPrepared(int member) const {
    const MemberRow* row = findRow(member);
    return row != nullptr && row->prepared;
}

} // namespace kav
