#pragma once
// "Picture1": the black drawing area of the main window, where the model is drawn.
//
// The picture draws the model afresh from the document each time the document asks for a
// drawing (its picture request changes); it keeps the last drawing and paints it again
// whenever the window needs repainting, so a model edited since shows as it was drawn.

#include "graphics/drawing.h"
#include "model/document.h"
#include "shell/document_signals.h"

#include <QWidget>

namespace kav::app {

class ModelPicture : public QWidget {
    Q_OBJECT
public:
    ModelPicture(const Document& document, DocumentSignals& notices, QWidget* parent);

    /// The drawing on show.
    const Drawing& drawing() const { return m_drawing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Draws what the document's picture request asks for.
    void drawRequest();

    const Document& m_document;
    Drawing m_drawing;
};

} // namespace kav::app
