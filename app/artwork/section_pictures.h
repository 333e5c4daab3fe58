#pragma once
// The pictures of the section selection window: the cross-section of each catalogue series
// with the symbols of the dimensions its records give and its axes.

#include "design/section_series.h"

#include <QPixmap>
#include <QSize>

namespace kav::app {

QPixmap sectionPicture(SectionSeries series, QSize size);

} // namespace kav::app
