#pragma once
// UndoHistory: the steps back and forth through the user's changes of the model, one history
// for every window ("Undo" Ctrl+Z, "Redo" Ctrl+Shift+Z or Ctrl+Y).
//
// The document's change operations tell it of every change: a change a user made
// (Document::changed, fieldChanged, typed) makes the model before it a step back; a change
// that is none of the user's work (Document::shown: a layout, what a design chose) only moves
// where the next step starts from; a new or opened model (Document::replaceModel) forgets
// every step. The model before a change is the model after the change before it, as the
// history kept it: the operations are told after the change is made.
//
// Consecutive typing into the same cell or field is one step (none when it ends where it
// began), a change that leaves the model as it was is none, and the oldest steps go beyond
// maximumSteps. A new change drops the steps
// forth. Only a document that keeps a history (the desktop program's) records: a copy of a
// document, made to work something out from the model, keeps none.

#include "model/model_snapshot.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace kav {

struct Document;

/// Where the user typed: a text field, or a cell of a table.
struct TypingPlace {
    const void* field = nullptr; ///< the text typed into, or the table of the cell
    int row = 0;
    int col = 0;

    bool operator==(const TypingPlace&) const = default;
};

class UndoHistory {
public:
    static constexpr std::size_t maximumSteps = 100;

    UndoHistory() = default;
    /// A copy keeps no history: it belongs to the document object, not to the model.
    UndoHistory(const UndoHistory&) {}
    /// A document assigned another model forgets its steps, and keeps a history when it did.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): forgetting twice is forgetting once
    UndoHistory& operator=(const UndoHistory&) {
        forgetSteps();
        m_current = {};
        m_saved = {};
        return *this;
    }
    ~UndoHistory() = default;

    /// From now on, the history records the document's changes, starting from its model now.
    void keep(const Document& document);
    bool kept() const { return m_kept; }

    /// Forgets every step: the document's model now is where the next change starts from.
    void clear(const Document& document);
    /// A change the user made: the model before it becomes a step back, unless it is the same.
    void recordChange(const Document& document);
    /// Typing into the place: as recordChange, but typing into the place the last step typed
    /// into adds to that step.
    void recordTyping(const Document& document, const TypingPlace& place);
    /// A change that is none of the user's: the next step starts from the model now.
    void follow(const Document& document);

    bool canUndo() const { return !m_back.empty(); }
    bool canRedo() const { return !m_forth.empty(); }
    std::size_t stepsBack() const { return m_back.size(); }
    std::size_t stepsForth() const { return m_forth.size(); }

    /// Puts the model before the last step into the document, and keeps the model now as a
    /// step forth; false when there is no step back. The document is not told: see
    /// Document::undo.
    bool undo(Document& document);
    /// Puts the model of the last step undone back; false when there is none.
    bool redo(Document& document);

    /// The model as the history last saw it (empty before it saw one).
    const ModelSnapshot& current() const { return m_current; }
    /// The document's model now is the one saved (or opened): undo and redo can tell when
    /// they come back to it.
    void markSaved(const Document& document);
    /// True when the model the history last saw is the one last saved.
    bool atSaved() const { return !m_saved.empty() && m_current.sameModel(m_saved); }

private:
    void forgetSteps();
    /// Takes the model now; true when it differs from the model before and a step was made.
    bool step(const Document& document);

    bool m_kept = false;
    ModelSnapshot m_current;
    std::deque<ModelSnapshot> m_back;
    std::deque<ModelSnapshot> m_forth;
    ModelSnapshot m_saved; ///< the model last saved or opened; empty when none is known
    /// Where the typing of the last step went; none when the last step was no typing.
    std::optional<TypingPlace> m_typing;
};

} // namespace kav
