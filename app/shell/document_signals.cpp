/*
 * Relays each document notice as the changed signal, from subscribing at construction until the
 * destructor unsubscribes, so the document must outlive this object.
 */
#include "shell/document_signals.h"

namespace kav::app {

DocumentSignals::DocumentSignals(Document& document, QObject* parent)
    : QObject(parent), m_document(document) {
    m_subscription =
        m_document.notices().subscribe([this](DocumentPart part) { emit changed(part); });
}

DocumentSignals::~DocumentSignals() {
    m_document.notices().unsubscribe(m_subscription);
}

} // namespace kav::app
