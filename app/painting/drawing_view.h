#pragma once
// A widget that shows one drawing and paints it again whenever the window needs repainting,
// as drawing programs do: the mouse wheel zooms about the cursor, dragging pans, a double
// click fits the whole drawing again.

#include "graphics/drawing.h"

#include <QPointF>
#include <QWidget>

#include <optional>

namespace kav::app {

class DrawingView : public QWidget {
    Q_OBJECT
public:
    explicit DrawingView(QWidget* parent);

    /// The drawing on show.
    const Drawing& drawing() const { return m_drawing; }
    /// Shows a drawing; the zoom stays while the drawing covers the same region (a member
    /// highlighted, a view box ticked), a drawing of another region is fitted.
    void setDrawing(Drawing drawing);

    /// The part of the view plane on show.
    ViewRegion shownRegion() const { return m_zoomed.value_or(m_drawing.region); }
    /// Fits the whole drawing (what a double click does).
    void fit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Drawing m_drawing;
    std::optional<ViewRegion> m_zoomed; ///< none: the drawing's own region, fitted
    std::optional<QPointF> m_dragFrom;
};

} // namespace kav::app
