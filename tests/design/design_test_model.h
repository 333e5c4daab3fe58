#pragma once
// Small hand-built models for the design tests: candidate lists, member force tables and the
// node and member tables of a document.

#include "design/section_catalog.h"
#include "design/section_record.h"
#include "model/document.h"
#include "model/grid_table.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kav::testing {

/// The candidate row of a catalogue section, found by name in its series.
inline CandidateRow catalogueCandidate(SectionSeries series, std::string_view name) {
    const SectionCatalog& catalog = sectionCatalog();
    std::optional<int> number = catalog.findByName(series, name);
    if (!number) {
        throw std::invalid_argument("not in the catalogue: " + std::string(name));
    }
    return catalog.record(series, *number).candidateRow();
}

/// A candidate row written by hand: name, Ag, weight, r,min, Sx.
inline CandidateRow candidate(std::string name, std::string area, std::string weight,
                              std::string radius, std::string modulus) {
    return {{std::move(name), std::move(area), std::move(weight), std::move(radius),
             std::move(modulus)}};
}

inline void setChosenSections(GridTable& chosen, const std::vector<CandidateRow>& rows) {
    ApplyLayout(chosen, layouts::chosenSections, static_cast<int>(rows.size()) + 1, 5, 1, 0);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        for (int col = 0; col < CandidateRow::columnCount; ++col) {
            chosen.setTextMatrix(static_cast<int>(index) + 1, col,
                                 rows[index].texts[static_cast<std::size_t>(col)]);
        }
    }
}

/// One member of a member force table as the listing gives it: the axial force of its first
/// row and the moments of its three rows (first node, midspan, second node).
struct MemberForces {
    std::string member;
    std::string axial;
    std::array<std::string, 3> momentY{"0", "0", "0"};
    std::array<std::string, 3> momentZ{"0", "0", "0"};
};

inline GridTable memberForceTable(std::initializer_list<MemberForces> members) {
    GridTable table;
    ApplyLayout(table, layouts::memberForces, static_cast<int>(members.size()) * 3 + 1, 8, 1, 0);
    int row = 1;
    for (const MemberForces& forces : members) {
        table.setTextMatrix(row, 0, forces.member);
        table.setTextMatrix(row, 1, "NODE(1)");
        table.setTextMatrix(row, 2, forces.axial);
        table.setTextMatrix(row + 1, 1, "MIDSPAN");
        table.setTextMatrix(row + 2, 1, "NODE(2)");
        table.setTextMatrix(row + 2, 2, "0.0");
        for (int offset = 0; offset < 3; ++offset) {
            table.setTextMatrix(row + offset, 6, forces.momentY[static_cast<std::size_t>(offset)]);
            table.setTextMatrix(row + offset, 7, forces.momentZ[static_cast<std::size_t>(offset)]);
        }
        row += 3;
    }
    return table;
}

struct NodeRow {
    std::string node, x, y;
};
struct MemberRow {
    std::string member, first, second, group = "1";
};

/// A document whose node and member tables hold the rows given, with counts to match.
inline void setGeometry(Document& document, const std::vector<NodeRow>& nodes,
                        const std::vector<MemberRow>& members) {
    document.nodeCount = std::to_string(nodes.size());
    document.memberCount = std::to_string(members.size());
    applyCountLayout(document.nodeTable, layouts::node, document.nodeCount);
    applyCountLayout(document.memberTable, layouts::member, document.memberCount);
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const int row = static_cast<int>(index) + 1;
        document.nodeTable.setTextMatrix(row, 1, nodes[index].node);
        document.nodeTable.setTextMatrix(row, 2, nodes[index].x);
        document.nodeTable.setTextMatrix(row, 3, nodes[index].y);
    }
    for (std::size_t index = 0; index < members.size(); ++index) {
        const int row = static_cast<int>(index) + 1;
        document.memberTable.setTextMatrix(row, 1, members[index].member);
        document.memberTable.setTextMatrix(row, 2, members[index].first);
        document.memberTable.setTextMatrix(row, 3, members[index].second);
        document.memberTable.setTextMatrix(row, 6, members[index].group);
    }
    CopyElementColumn(document.memberTable, document.memberSectionTable);
}

} // namespace kav::testing
