#pragma once
// Painting text needs a Qt Gui application (fonts live there). The desktop program has its
// own; a program without windows, like `kav`, gets one on the offscreen platform the first time
// it paints, so it runs without a display.

namespace kav {

/// Makes sure a Qt Gui application exists, creating one on the offscreen platform if none does.
void ensureGuiApplication();

} // namespace kav
