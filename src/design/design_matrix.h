#pragma once
// DesignMatrix: the pass/fail cell of every member and candidate section.
//
// Conceptually a text cell for each pair (member number 0 to 10000, candidate 0 to 1000). A
// prepared member's cell holds the candidate's name; each failure found puts an "X" in front
// of it. A cell whose text begins with "X" means that the candidate fails the member; any
// other text is the name of a passing candidate. Cells of members that were never prepared are
// empty.
//
// Only the rows of members that were prepared or marked are stored, and a cell is kept as its
// count of "X" marks over the shared candidate name: a full design of 1000 members and 1000
// candidates costs about a megabyte, not the hundreds a table of strings would.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

class DesignMatrix {
public:
    static constexpr int maximumMemberNumber = 10000;
    static constexpr int maximumCandidateCount = 1000;

    /// True for a member number the matrix has a row for (0 to 10000).
    static bool holdsMember(int member) { return member >= 0 && member <= maximumMemberNumber; }

    /// Empties every cell and takes the names of candidates 1 to names.size() (names[0] is
    /// candidate 1). Throws std::length_error beyond maximumCandidateCount.
    void reset(std::vector<std::string> candidateNames);

    /// Sets the cells (member, 1) to (member, n) to the candidates' names, without marks.
    /// Throws std::out_of_range when the matrix has no row for the member.
    void prepareMember(int member);

    /// Puts the failure mark "X" in front of the cell's text. A member the matrix has no row
    /// for, or a candidate outside 1 to n, has no cell to mark: nothing happens.
    void markFailed(int member, int candidate);

    /// Takes every failure mark away and keeps the prepared rows: the start of a check of
    /// the same members against new forces.
    void clearMarks();

    int candidateCount() const { return static_cast<int>(m_candidateNames.size()); }
    const std::string& candidateName(int candidate) const;
    /// The candidate (1 to n) of the name; 0 when no candidate has it.
    int candidateNamed(std::string_view name) const;

    /// The text of the cell: as many "X" as marks, then the name for a prepared member.
    std::string text(int member, int candidate) const;
    /// True when the cell's text begins with "X".
    bool fails(int member, int candidate) const;
    /// True when the cell holds a candidate's name without a failure mark.
    bool passes(int member, int candidate) const;
    /// True when prepareMember has set the member's row.
    bool isPrepared(int member) const;

private:
    struct MemberRow {
        bool prepared = false;
        std::vector<std::uint8_t> marks; ///< candidate i at [i - 1]; saturates at 255
    };

    const MemberRow* findRow(int member) const;
    MemberRow& rowFor(int member);
    bool holdsCandidate(int candidate) const {
        return candidate >= 1 && candidate <= candidateCount();
    }

    std::vector<std::string> m_candidateNames;
    std::vector<int> m_rowOfMember; ///< index into m_rows by member number, -1 when absent
    std::vector<MemberRow> m_rows;
};

} // namespace kav
