#pragma once
// ModelSnapshot: the user's model at one moment, as undo keeps it.
//
// It holds what a user edits and the project file saves (see project_writer.cpp): the
// description, the kind, the counts and tables of the geometry, the loads and the floor, the
// load cases, the fields of the generator windows and the floor wizard, the candidate sections
// and the design choices (grade, "Grouping", the checks, the sections of the member/section
// table). Results, pictures and the windows' run-time state are not the model: a snapshot
// neither holds nor restores them.
//
// A snapshot is a handful of shared, immutable pieces (the texts, each table, the load cases).
// A snapshot taken after another shares every piece the model still holds alike, so a step of
// typing into one table costs one copy of that table, and a step that changed nothing costs
// nothing.

#include "model/grid_table.h"
#include "model/load_cases.h"

#include <array>
#include <cstddef>
#include <memory>

namespace kav {

struct Document;
struct ModelTexts;

class ModelSnapshot {
public:
    /// The number of tables a snapshot holds.
    static constexpr std::size_t tableCount = 11;

    /// No model: a history that has not yet seen its document.
    ModelSnapshot() = default;

    /// The document's model now; each piece the model holds as previous holds it is shared with
    /// previous, not copied.
    static ModelSnapshot of(const Document& document, const ModelSnapshot& previous = {});

    /// Puts the model back into the document. Everything else of the document (results, the
    /// picture, the windows' state, each table's current cell and Enabled) stays as it is.
    void restoreInto(Document& document) const;

    bool empty() const { return !m_texts; }

    /// True when both hold the same model.
    bool sameModel(const ModelSnapshot& other) const;

    /// The pieces this snapshot holds that other does not share (0 when it shares them all):
    /// what keeping both costs beyond keeping other.
    std::size_t piecesNotSharedWith(const ModelSnapshot& other) const;

private:
    std::shared_ptr<const ModelTexts> m_texts;
    std::array<std::shared_ptr<const GridTable>, tableCount> m_tables;
    std::shared_ptr<const LoadCases> m_loadCases;
};

} // namespace kav
