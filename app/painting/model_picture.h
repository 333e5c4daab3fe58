#pragma once
// "Picture1": the black drawing area of the main window, where the model is drawn, or the
// pictures of a design's results.
//
// The picture draws the model afresh from the document each time the document asks for a
// drawing (its picture request changes); it keeps the last drawing and paints it again
// whenever the window needs repainting, so a model edited since shows as it was drawn.

#include "design/design_state.h"
#include "model/document.h"
#include "painting/drawing_view.h"
#include "shell/document_signals.h"

namespace kav::app {

class ModelPicture : public DrawingView {
    Q_OBJECT
public:
    ModelPicture(const Document& document, const DesignState& state, DocumentSignals& notices,
                 QWidget* parent);

private:
    /// Draws what the document's picture request asks for.
    void drawRequest();

    const Document& m_document;
    const DesignState& m_state;
};

} // namespace kav::app
