#include "graphics/model_picture.h"

#include "graphics/drawing_painter.h"
#include "graphics/model_drawing.h"

#include <QPainter>

namespace kav::app {

ModelPicture::ModelPicture(const Document& document, QWidget* parent)
    : QWidget(parent), m_document(document) {
    setObjectName(QStringLiteral("Picture1"));
    setAutoFillBackground(false);
}

void ModelPicture::clearDrawing() {
    display(Drawing{}, false);
}

void ModelPicture::drawModel() {
    display(DrawModel(m_document), false);
}

void ModelPicture::highlightMember(int member) {
    // The "3D" view keeps its projection while the user walks through the members.
    if (m_threeDimensional) {
        display(DrawModel3D(m_document, member), true);
    } else {
        display(DrawModelHighlight(m_document, member), false);
    }
}

void ModelPicture::drawFloor3D() {
    display(DrawModel3D(m_document), true);
}

void ModelPicture::drawFloorPlan() {
    display(DrawModel(m_document), false);
}

void ModelPicture::display(Drawing drawing, bool threeDimensional) {
    m_drawing = std::move(drawing);
    m_threeDimensional = threeDimensional;
    update();
}

void ModelPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintDrawing(painter, m_drawing, QRectF(rect()));
}

} // namespace kav::app
