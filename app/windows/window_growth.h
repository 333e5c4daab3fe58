#pragma once
// Windows open at their laid-out size and may be made larger: the controls that show the model
// (the picture, the tables) grow with the window, the ones along its right or bottom edge move
// with that edge, and all others keep their place. A window that a screen cannot hold may be
// made smaller than its layout: its controls then scroll.

#include <QWidget>

#include <initializer_list>

namespace kav::app {

/// How a control follows the window when it grows.
enum GrowthFlag : int {
    GrowRight = 1,    ///< its width grows with the window's
    GrowDown = 2,     ///< its height grows with the window's
    FollowRight = 4,  ///< it moves with the right edge
    FollowBottom = 8, ///< it moves with the bottom edge
};

struct Growth {
    QWidget* control;
    int flags;
};

/// The window keeps its present size as its least and may grow; the controls follow it as
/// their flags say, from the places they have now.
void letGrow(QWidget* window, std::initializer_list<Growth> controls);

/// The window may be made smaller than its laid-out size: its controls move, as they stand,
/// into a scroll area filling the window (object name "windowScroll"), whose content keeps the
/// window's least and largest size and grows as letGrow says. Once per window; a window with a
/// layout of its own shrinks by that layout and is left as it is.
void letShrink(QWidget* window);

/// The size a window's controls need without scrolling: its least size, or its content's
/// once it scrolls.
QSize laidOutSize(const QWidget* window);

} // namespace kav::app
