#pragma once
// ColumnDesignMatrix: the pass/fail cell of every column (level, node) and candidate section.
//
// Conceptually a text cell for each triple (level 0 to 100, node 0 to 1000, candidate 0 to
// 500). A prepared column's cell holds the candidate's name; each failure found puts an "X" in
// front of it. A cell whose text begins with "X" means that the candidate fails the column;
// any other text is the name of a passing candidate. Cells outside the prepared levels and
// nodes are empty.
//
// As with the DesignMatrix, only the prepared block is stored, each cell as its count of "X"
// marks over the shared candidate name: one byte per cell, so 20 levels of 1000 nodes and 200
// candidates take 4 MB instead of the 50 million strings of the whole matrix.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kav {

class ColumnDesignMatrix {
public:
    static constexpr int highestLevel = 100;
    static constexpr int highestNode = 1000;
    static constexpr int maximumCandidateCount = 500;

    /// Empties every cell and takes the names of candidates 1 to names.size() (names[0] is
    /// candidate 1). Throws std::length_error beyond maximumCandidateCount.
    void reset(std::vector<std::string> candidateNames);

    /// Sets every cell of levels 1 to levels, nodes 1 to nodes and every candidate to the
    /// candidate's name, without marks; all other cells empty. Throws std::out_of_range
    /// beyond level 100 or node 1000.
    void prepare(int levels, int nodes);

    /// Puts the failure mark "X" in front of the cell's text; a cell outside the prepared block
    /// or the candidates has nothing to mark.
    void markFailed(int level, int node, int candidate);

    int candidateCount() const { return static_cast<int>(m_candidateNames.size()); }
    const std::string& candidateName(int candidate) const;
    int levels() const { return m_levels; }
    int nodes() const { return m_nodes; }

    /// The text of the cell: as many "X" as marks, then the name for a prepared column.
    std::string text(int level, int node, int candidate) const;
    /// True when the cell's text begins with "X".
    bool fails(int level, int node, int candidate) const;
    /// True when the cell holds a candidate's name without a failure mark.
    bool passes(int level, int node, int candidate) const;

    /// Bytes the cells and names take (for the benchmark's counter).
    std::size_t storageBytes() const;

private:
    bool holds(int level, int node, int candidate) const {
        return level >= 1 && level <= m_levels && node >= 1 && node <= m_nodes && candidate >= 1 &&
               candidate <= candidateCount();
    }
    std::size_t cellIndex(int level, int node, int candidate) const;

    std::vector<std::string> m_candidateNames;
    int m_levels = 0;
    int m_nodes = 0;
    std::vector<std::uint8_t> m_marks; ///< (level, node, candidate) from 1, candidate fastest
};

} // namespace kav
