#include "model/undo_history.h"

#include "model/document.h"

#include <utility>

namespace kav {

void UndoHistory::keep(const Document& document) {
    m_kept = true;
    clear(document);
}

void UndoHistory::clear(const Document& document) {
    forgetSteps();
    m_current = m_kept ? ModelSnapshot::of(document) : ModelSnapshot();
    // A new or opened model is as it was saved.
    m_saved = m_current;
}

void UndoHistory::markSaved(const Document& document) {
    if (!m_kept) {
        return;
    }
    m_current = ModelSnapshot::of(document, m_current);
    m_saved = m_current;
}

void UndoHistory::forgetSteps() {
    m_back.clear();
    m_forth.clear();
    m_typing.reset();
}

bool UndoHistory::step(const Document& document) {
    ModelSnapshot now = ModelSnapshot::of(document, m_current);
    // A model not seen before (a document assigned another) has no step back.
    const bool changed = !m_current.empty() && !now.sameModel(m_current);
    if (changed) {
        m_back.push_back(std::move(m_current));
        if (m_back.size() > maximumSteps) {
            m_back.pop_front();
        }
        m_forth.clear();
    }
    m_current = std::move(now);
    return changed;
}

void UndoHistory::recordChange(const Document& document) {
    if (!m_kept) {
        return;
    }
    step(document);
    m_typing.reset();
}

void UndoHistory::recordTyping(const Document& document, const TypingPlace& place) {
    if (!m_kept) {
        return;
    }
    if (place.field != nullptr && m_typing == place) {
        // More of the same typing: the step back stays the model before its first key, unless
        // the keys (a backspace, the box's own undo) brought the model back to it.
        m_current = ModelSnapshot::of(document, m_current);
        if (!m_back.empty() && m_current.sameModel(m_back.back())) {
            m_back.pop_back();
            m_typing.reset();
        }
        return;
    }
    const bool stepped = step(document);
    m_typing.reset();
    if (stepped && place.field != nullptr) {
        m_typing = place;
    }
}

void UndoHistory::follow(const Document& document) {
    if (m_kept) {
        m_current = ModelSnapshot::of(document, m_current);
    }
}

bool UndoHistory::undo(Document& document) {
    if (m_back.empty()) {
        return false;
    }
    m_forth.push_back(ModelSnapshot::of(document, m_current));
    m_current = std::move(m_back.back());
    m_back.pop_back();
    m_current.restoreInto(document);
    m_typing.reset();
    return true;
}

bool UndoHistory::redo(Document& document) {
    if (m_forth.empty()) {
        return false;
    }
    m_back.push_back(ModelSnapshot::of(document, m_current));
    m_current = std::move(m_forth.back());
    m_forth.pop_back();
    m_current.restoreInto(document);
    m_typing.reset();
    return true;
}

} // namespace kav
