#include "model/model_snapshot.h"

#include "model/document.h"

#include <string>

namespace kav {

/// The texts and choices of the model: every field of it that is not a table.
struct ModelTexts {
    ProjectDescription description;
    StructureKind structureKind = StructureKind::None;
    std::string nodeCount;
    std::string memberCount;
    std::string supportCount;
    std::string pointLoadCount;
    std::string uniformLoadCount;
    std::string floorLoadCount;
    std::string wallLoadCount;
    GeneratorFields lattice;
    GeneratorFields howeRoof;
    GeneratorFields arch;
    GeneratorFields portal;
    FloorWizardFields floorWizard;
    std::string steelGrade;
    CheckChoices checks;
    bool grouping = false;

    bool operator==(const ModelTexts&) const = default;
};

namespace {

/// The tables of the model, in the order a snapshot keeps them.
constexpr std::array<GridTable Document::*, ModelSnapshot::tableCount> modelTables{
    &Document::nodeTable,          &Document::memberTable,        &Document::supportTable,
    &Document::pointLoadTable,     &Document::uniformLoadTable,   &Document::floorLoadTable,
    &Document::wallLoadTable,      &Document::floorLengthTable,   &Document::floorWidthTable,
    &Document::chosenSectionTable, &Document::memberSectionTable,
};

ModelTexts textsOf(const Document& document) {
    return {document.description,      document.structureKind,  document.nodeCount,
            document.memberCount,      document.supportCount,   document.pointLoadCount,
            document.uniformLoadCount, document.floorLoadCount, document.wallLoadCount,
            document.lattice,          document.howeRoof,       document.arch,
            document.portal,           document.floorWizard,    document.steelGrade,
            document.checks,           document.view.grouping};
}

void restoreTexts(Document& document, const ModelTexts& texts) {
    document.description = texts.description;
    document.structureKind = texts.structureKind;
    document.nodeCount = texts.nodeCount;
    document.memberCount = texts.memberCount;
    document.supportCount = texts.supportCount;
    document.pointLoadCount = texts.pointLoadCount;
    document.uniformLoadCount = texts.uniformLoadCount;
    document.floorLoadCount = texts.floorLoadCount;
    document.wallLoadCount = texts.wallLoadCount;
    document.lattice = texts.lattice;
    document.howeRoof = texts.howeRoof;
    document.arch = texts.arch;
    document.portal = texts.portal;
    document.floorWizard = texts.floorWizard;
    document.steelGrade = texts.steelGrade;
    document.checks = texts.checks;
    document.view.grouping = texts.grouping;
}

bool same(const ModelTexts& left, const ModelTexts& right) {
    return left == right;
}

bool same(const GridTable& left, const GridTable& right) {
    return left.holdsSameAs(right);
}

bool same(const LoadCases& left, const LoadCases& right) {
    if (left.current != right.current || left.combinations != right.combinations ||
        left.cases.size() != right.cases.size()) {
        return false;
    }
    for (std::size_t index = 0; index < left.cases.size(); ++index) {
        const LoadCase& one = left.cases[index];
        const LoadCase& other = right.cases[index];
        if (one.name != other.name || one.pointLoadCount != other.pointLoadCount ||
            one.uniformLoadCount != other.uniformLoadCount ||
            !one.pointLoadTable.holdsSameAs(other.pointLoadTable) ||
            !one.uniformLoadTable.holdsSameAs(other.uniformLoadTable)) {
            return false;
        }
    }
    return true;
}

/// The piece before when it holds what now holds, else a copy of now.
template <typename Piece>
std::shared_ptr<const Piece> sharedOrCopied(const Piece& now,
                                            const std::shared_ptr<const Piece>& before) {
    if (before && same(*before, now)) {
        return before;
    }
    return std::make_shared<const Piece>(now);
}

template <typename Piece>
bool samePiece(const std::shared_ptr<const Piece>& left,
               const std::shared_ptr<const Piece>& right) {
    return left == right || (left && right && same(*left, *right));
}

} // namespace

ModelSnapshot ModelSnapshot::of(const Document& document, const ModelSnapshot& previous) {
    ModelSnapshot snapshot;
    snapshot.m_texts = sharedOrCopied(textsOf(document), previous.m_texts);
    for (std::size_t index = 0; index < tableCount; ++index) {
        snapshot.m_tables[index] =
            sharedOrCopied(document.*modelTables[index], previous.m_tables[index]);
    }
    snapshot.m_loadCases = sharedOrCopied(document.loadCases, previous.m_loadCases);
    return snapshot;
}

void ModelSnapshot::restoreInto(Document& document) const {
    if (empty()) {
        return;
    }
    restoreTexts(document, *m_texts);
    for (std::size_t index = 0; index < tableCount; ++index) {
        (document.*modelTables[index]).takeContentsOf(*m_tables[index]);
    }
    document.loadCases = *m_loadCases;
}

bool ModelSnapshot::sameModel(const ModelSnapshot& other) const {
    for (std::size_t index = 0; index < tableCount; ++index) {
        if (!samePiece(m_tables[index], other.m_tables[index])) {
            return false;
        }
    }
    return samePiece(m_texts, other.m_texts) && samePiece(m_loadCases, other.m_loadCases);
}

std::size_t ModelSnapshot::piecesNotSharedWith(const ModelSnapshot& other) const {
    std::size_t count = 0;
    for (std::size_t index = 0; index < tableCount; ++index) {
        count += m_tables[index] != other.m_tables[index] ? 1 : 0;
    }
    count += m_texts != other.m_texts ? 1 : 0;
    count += m_loadCases != other.m_loadCases ? 1 : 0;
    return count;
}

} // namespace kav
