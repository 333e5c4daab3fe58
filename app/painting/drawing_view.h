#pragma once
// A widget that shows one drawing and paints it again whenever the window needs repainting.

#include "graphics/drawing.h"

#include <QWidget>

namespace kav::app {

class DrawingView : public QWidget {
    Q_OBJECT
public:
    explicit DrawingView(QWidget* parent);

    /// The drawing on show.
    const Drawing& drawing() const { return m_drawing; }
    void setDrawing(Drawing drawing);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawing m_drawing;
};

} // namespace kav::app
