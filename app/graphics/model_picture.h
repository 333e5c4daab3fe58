#pragma once
// "Picture1": the black drawing area of the main window, where the model is drawn.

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
    /// Draws the model with one member highlighted.
    void highlightMember(int member);
    /// The floor in three dimensions ("3D") and its plan ("2D").
    void drawFloor3D();
    void drawFloorPlan();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Document& m_document;
};

} // namespace kav::app
