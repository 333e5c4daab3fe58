#include "model/document_notices.h"

#include <algorithm>

namespace kav {

int DocumentNotices::subscribe(Listener listener) {
    m_listeners.push_back({m_nextNumber, std::move(listener)});
    return m_nextNumber++;
}

void DocumentNotices::unsubscribe(int subscription) {
    std::erase_if(m_listeners, [subscription](const Subscription& entry) {
        return entry.number == subscription;
    });
}

void DocumentNotices::notify(DocumentPart part) const {
    // A listener may subscribe another while it is told (a window created on a notice).
    const std::vector<Subscription> listeners = m_listeners;
    for (const Subscription& entry : listeners) {
        entry.listener(part);
    }
}

} // namespace kav
