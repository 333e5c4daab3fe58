#pragma once
// ViewTransform: the view region mapped into a picture of pixels, one scale in X and Y.

#include "graphics/drawing.h"

namespace kav {

/// The region is made as large as the picture allows without distortion and centred in it;
/// pixel X runs to the right from the picture's left edge, pixel Y downwards from its top.
class ViewTransform {
public:
    ViewTransform(const ViewRegion& region, double pixelWidth, double pixelHeight);

    /// Pixels per metre.
    double scale() const { return m_scale; }
    double pixelX(double x) const { return m_offsetX + (x - m_left) * m_scale; }
    double pixelY(double y) const { return m_offsetY + (m_top - y) * m_scale; }
    /// The view point under a pixel.
    ViewPoint viewPoint(double pixelX, double pixelY) const {
        return {m_left + (pixelX - m_offsetX) / m_scale, m_top - (pixelY - m_offsetY) / m_scale};
    }

private:
    double m_left = 0.0;
    double m_top = 0.0;
    double m_scale = 1.0;
    double m_offsetX = 0.0;
    double m_offsetY = 0.0;
};

/// The region seen through a zoom by the factor (above 1 closer) that keeps the view point
/// fixed where it is: every corner c becomes fixed + (c - fixed) / factor.
ViewRegion zoomedAbout(const ViewRegion& region, ViewPoint fixed, double factor);

/// The region moved by (dx, dy) metres.
ViewRegion shifted(const ViewRegion& region, double dx, double dy);

} // namespace kav
