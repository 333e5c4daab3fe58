#include "graphics/view_transform.h"

#include <algorithm>

namespace kav {

ViewTransform::ViewTransform(const ViewRegion& region, double pixelWidth, double pixelHeight)
    : m_left(region.left), m_top(region.top) {
    if (region.width() > 0.0 && region.height() > 0.0) {
        m_scale = std::min(pixelWidth / region.width(), pixelHeight / region.height());
    }
    m_offsetX = (pixelWidth - region.width() * m_scale) / 2.0;
    m_offsetY = (pixelHeight - region.height() * m_scale) / 2.0;
}

ViewRegion zoomedAbout(const ViewRegion& region, ViewPoint fixed, double factor) {
    return {fixed.x + (region.left - fixed.x) / factor,
            fixed.y + (region.bottom - fixed.y) / factor,
            fixed.x + (region.right - fixed.x) / factor, fixed.y + (region.top - fixed.y) / factor};
}

ViewRegion shifted(const ViewRegion& region, double dx, double dy) {
    return {region.left + dx, region.bottom + dy, region.right + dx, region.top + dy};
}

} // namespace kav
