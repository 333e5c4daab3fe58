#pragma once
// "Picture1": the black drawing area of the main window, where the model is drawn.
//
// Each call draws the model afresh from the document; the picture keeps the last drawing and
// paints it again whenever the window needs repainting.

#include "graphics/drawing.h"
#include "model/document.h"

#include <QWidget>

namespace kav::app {

class ModelPicture : public QWidget {
    Q_OBJECT
public:
    ModelPicture(const Document& document, QWidget* parent);

    /// Clears the drawing area.
    void clearDrawing();
    /// Draws the model as the view boxes ask.
    void drawModel();
    /// Draws the model with one member highlighted, in the view that is showing.
    void highlightMember(int member);
    /// The floor in three dimensions ("3D") and its plan ("2D"), the plain view of a floor.
    void drawFloor3D();
    void drawFloorPlan();

    /// The drawing on show.
    const Drawing& drawing() const { return m_drawing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void display(Drawing drawing, bool threeDimensional);

    const Document& m_document;
    Drawing m_drawing;
    bool m_threeDimensional = false;
};

} // namespace kav::app
