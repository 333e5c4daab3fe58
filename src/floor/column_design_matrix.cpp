#include "floor/column_design_matrix.h"

#include <limits>
#include <stdexcept>

namespace kav {

namespace {
const std::string noText;
} // namespace

void ColumnDesignMatrix::reset(std::vector<std::string> candidateNames) {
    if (candidateNames.size() > static_cast<std::size_t>(maximumCandidateCount)) {
        throw std::length_error("more than 500 candidate sections");
    }
    m_candidateNames = std::move(candidateNames);
    m_levels = 0;
    m_nodes = 0;
    m_marks.clear();
}

void ColumnDesignMatrix::prepare(int levels, int nodes) {
    if (levels < 0 || levels > highestLevel || nodes < 0 || nodes > highestNode) {
        throw std::out_of_range("a column beyond level 100 or node 1000");
    }
    m_levels = levels;
    m_nodes = nodes;
    m_marks.assign(static_cast<std::size_t>(levels) * static_cast<std::size_t>(nodes) *
                       m_candidateNames.size(),
                   0);
}

std::size_t ColumnDesignMatrix::cellIndex(int level, int node, int candidate) const {
    return (static_cast<std::size_t>(level - 1) * static_cast<std::size_t>(m_nodes) +
            static_cast<std::size_t>(node - 1)) *
               m_candidateNames.size() +
           static_cast<std::size_t>(candidate - 1);
}

void ColumnDesignMatrix::markFailed(int level, int node, int candidate) {
    if (!holds(level, node, candidate)) {
        return;
    }
    std::uint8_t& marks = m_marks[cellIndex(level, node, candidate)];
    if (marks < std::numeric_limits<std::uint8_t>::max()) {
        ++marks;
    }
}

const std::string& ColumnDesignMatrix::candidateName(int candidate) const {
    return candidate >= 1 && candidate <= candidateCount()
               ? m_candidateNames[static_cast<std::size_t>(candidate - 1)]
               : noText;
}

std::string ColumnDesignMatrix::text(int level, int node, int candidate) const {
    if (!holds(level, node, candidate)) {
        return {};
    }
    return std::string(m_marks[cellIndex(level, node, candidate)], 'X') + candidateName(candidate);
}

bool ColumnDesignMatrix::fails(int level, int node, int candidate) const {
    if (!holds(level, node, candidate)) {
        return false;
    }
    // An unmarked name that itself begins with "X" reads as a failure, as its text does.
    return m_marks[cellIndex(level, node, candidate)] > 0 ||
           candidateName(candidate).starts_with('X');
}

bool ColumnDesignMatrix::passes(int level, int node, int candidate) const {
    return holds(level, node, candidate) && !candidateName(candidate).empty() &&
           !fails(level, node, candidate);
}

std::size_t ColumnDesignMatrix::storageBytes() const {
    std::size_t bytes = sizeof(*this) + m_marks.capacity();
    for (const std::string& name : m_candidateNames) {
        bytes += sizeof(std::string) + name.capacity();
    }
    return bytes;
}

} // namespace kav
