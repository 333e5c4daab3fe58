#include "design/design_selection.h"

#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/table_operations.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <map>
#include <optional>

namespace kav {

namespace {

// Trusses: angles and cut beams for groups 1 to 4, H- and I-sections for group 5.
// Frames: H- and I-sections for groups 1 and 2.
constexpr int lastTrussWebGroup = 4;
constexpr int trussChordGroup = 5;
constexpr int lastFrameGroup = 2;

/// The text of the member's first cell, lightest first, without the failure mark: the name
/// of its lightest passing candidate, or an empty text for a member the design never
/// prepared. Nothing when every cell is marked, or when the matrix has no row for the number.
std::optional<std::string> firstUnmarkedCell(const DesignMatrix& designMatrix, int member) {
    if (!DesignMatrix::holdsMember(member)) {
        return std::nullopt;
    }
    for (int candidate = 1; candidate <= designMatrix.candidateCount(); ++candidate) {
        if (!designMatrix.fails(member, candidate)) {
            return designMatrix.text(member, candidate);
        }
    }
    return std::nullopt;
}

int rowsToSelect(std::string_view memberCount, const GridTable& memberSectionTable) {
    return std::clamp(integerPart(textValue(memberCount)), 0, memberSectionTable.dataRows());
}

/// The group number of every member number, the later row winning for a number listed twice.
/// A cell that does not hold a 16-bit whole number gives group 0.
std::map<int, int> groupOfMembers(const GridTable& memberTable) {
    std::map<int, int> groups;
    for (int row = 1; row < memberTable.rows(); ++row) {
        std::optional<int> member = readWholeNumber(memberTable.textMatrix(row, 1));
        if (member) {
            groups[*member] =
                readWholeNumber(memberTable.textMatrix(row, columns::member::group)).value_or(0);
        }
    }
    return groups;
}

/// The section of one group: the first candidate, lightest first, whose cell no member of
/// the group has marked failed and that the group number admits; "O/S" when there is none.
std::string groupSection(const DesignMatrix& designMatrix, StructureKind kind, int group,
                         const std::vector<int>& members) {
    for (int candidate = 1; candidate <= designMatrix.candidateCount(); ++candidate) {
        const bool acceptable = std::none_of(members.begin(), members.end(), [&](int member) {
            return designMatrix.fails(member, candidate);
        });
        if (acceptable && groupAdmitsSection(kind, group, designMatrix.candidateName(candidate))) {
            return designMatrix.candidateName(candidate);
        }
    }
    return std::string(overStressMark);
}

} // namespace

bool groupAdmitsSection(StructureKind kind, int group, std::string_view sectionName) {
    const char sectionKind = sectionName.empty() ? '\0' : sectionName.front();
    const bool rolledBeam = sectionKind == 'H' || sectionKind == 'I';
    const bool webSection = sectionKind == 'L' || sectionKind == 'T';
    switch (kind) {
    case StructureKind::Truss:
        return (webSection && group >= 1 && group <= lastTrussWebGroup) ||
               (rolledBeam && group == trussChordGroup);
    case StructureKind::Frame:
        return rolledBeam && group >= 1 && group <= lastFrameGroup;
    case StructureKind::Floor:
    case StructureKind::None:
        break;
    }
    return false;
}

void SelectPerMember(const DesignMatrix& designMatrix, std::string_view memberCount,
                     GridTable& memberSectionTable) {
    const int rows = rowsToSelect(memberCount, memberSectionTable);
    for (int row = 1; row <= rows; ++row) {
        std::optional<int> member = readWholeNumber(memberSectionTable.textMatrix(row, 0));
        std::optional<std::string> section =
            member ? firstUnmarkedCell(designMatrix, *member) : std::nullopt;
        memberSectionTable.setTextMatrix(row, columns::memberSection::section,
                                         section ? *section : std::string(overStressMark));
    }
}

bool GroupDesign(Document& document, const DesignMatrix& designMatrix) {
    GridTable& sections = document.memberSectionTable;
    const bool designed = sections.dataRows() > 0 &&
                          sections.cols() > columns::memberSection::section &&
                          !sections.textMatrix(1, columns::memberSection::section).empty();
    if (!designed || document.analysis.members.empty() ||
        !IsColumnComplete(document.memberTable, columns::member::group)) {
        return false;
    }
    if (!document.view.grouping) {
        SelectPerMember(designMatrix, document.memberCount, sections);
        return true;
    }

    const std::map<int, int> groupOf = groupOfMembers(document.memberTable);
    std::map<int, std::vector<int>> membersOfGroup;
    for (const auto& [member, group] : groupOf) {
        membersOfGroup[group].push_back(member);
    }
    // A group below 1 is no group of the design: its members get "O/S".
    std::map<int, std::string> sectionOfGroup;
    for (const auto& [group, members] : membersOfGroup) {
        sectionOfGroup[group] =
            group >= 1 ? groupSection(designMatrix, document.structureKind, group, members)
                       : std::string(overStressMark);
    }

    // Row r of the member/section table is the member of row r of the member table: with
    // members numbered 1, 2, 3, ... in row order that is member r, and a table numbered
    // otherwise still gives each row the section of its own member's group.
    const int rows = std::min(document.memberTable.dataRows(), sections.dataRows());
    for (int row = 1; row <= rows; ++row) {
        std::optional<int> member =
            readWholeNumber(document.memberTable.textMatrix(row, columns::member::element));
        auto group = member ? groupOf.find(*member) : groupOf.end();
        sections.setTextMatrix(row, columns::memberSection::section,
                               group != groupOf.end() ? sectionOfGroup.at(group->second)
                                                      : std::string(overStressMark));
    }
    return true;
}

bool AllMembersPass(const GridTable& memberSectionTable) {
    for (int row = 1; row < memberSectionTable.rows(); ++row) {
        for (int col = 1; col < memberSectionTable.cols(); ++col) {
            if (memberSectionTable.textMatrix(row, col) == overStressMark) {
                return false;
            }
        }
    }
    return true;
}

std::vector<std::string> PassingCandidates(const DesignMatrix& designMatrix, int member) {
    std::vector<std::string> names;
    if (!DesignMatrix::holdsMember(member)) {
        return names;
    }
    for (int candidate = 1; candidate <= designMatrix.candidateCount(); ++candidate) {
        if (!designMatrix.fails(member, candidate)) {
            names.push_back(designMatrix.text(member, candidate));
        }
    }
    return names;
}

} // namespace kav
