#pragma once
// Small hand-built models for the design tests: candidate lists, member force tables and the
// node and member tables of a document.

#include "design/section_catalog.h"
#include "design/section_record.h"
#include "model/document.h"
#include "model/grid_table.h"
#include "model/numbers.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"
#include "model/typed_readers.h"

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

/// One member's forces as the listing prints them: the axial force of its first end and the
/// moments at its first end, midspan and second end.
struct MemberForces {
    std::string member;
    std::string axial;
    std::array<std::string, 3> momentY{"0", "0", "0"};
    std::array<std::string, 3> momentZ{"0", "0", "0"};
};

/// The analysis results of those members, read from their texts as the listing reader reads.
inline AnalysisResults analysisOf(std::initializer_list<MemberForces> members) {
    AnalysisResults results;
    for (const MemberForces& forces : members) {
        MemberEndForces& read = results.members.emplace_back();
        read.member = readWholeNumber(forces.member).value_or(-1);
        read.firstNode = 1;
        read.secondNode = 2;
        read.first.axial = textValue(forces.axial);
        read.first.momentY = textValue(forces.momentY[0]);
        read.midspanMomentY = textValue(forces.momentY[1]);
        read.second.momentY = textValue(forces.momentY[2]);
        read.first.momentZ = textValue(forces.momentZ[0]);
        read.midspanMomentZ = textValue(forces.momentZ[1]);
        read.second.momentZ = textValue(forces.momentZ[2]);
    }
    return results;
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
