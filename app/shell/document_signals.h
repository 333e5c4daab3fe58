#pragma once
// The document's change notices as a Qt signal, so windows and table models connect to them
// as to any other signal and are disconnected when they go.

#include "model/document.h"

#include <QObject>

namespace kav::app {

class DocumentSignals : public QObject {
    Q_OBJECT
public:
    DocumentSignals(Document& document, QObject* parent = nullptr);
    ~DocumentSignals() override;

signals:
    void changed(kav::DocumentPart part);

private:
    Document& m_document;
    int m_subscription = 0;
};

} // namespace kav::app
