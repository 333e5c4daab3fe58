#include "graphics/model_picture.h"

#include <QPainter>

namespace kav::app {

ModelPicture::ModelPicture(const Document& document, QWidget* parent)
    : QWidget(parent), m_document(document) {
    setObjectName(QStringLiteral("Picture1"));
    setAutoFillBackground(false);
}

void ModelPicture::clearDrawing() {
    update();
}

void ModelPicture::drawModel() {
    update();
}

void ModelPicture::highlightMember(int) {
    update();
}

void ModelPicture::drawFloor3D() {
    update();
}

void ModelPicture::drawFloorPlan() {
    update();
}

void ModelPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

} // namespace kav::app
