#pragma once
// Windows open at their laid-out size and may be made larger: the controls that show the model
// (the picture, the tables) grow with the window, the ones along its right or bottom edge move
// with that edge, and all others keep their place. A window that a screen cannot hold may be
// made smaller than its layout: its controls then scroll, all but its closing row (OK, Cancel,
// Close, a status line), which stays in view below them.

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

/// The controls of the window's closing row (OK, Cancel, Close, a status line): should the
/// window scroll, they and every control from their top down stay below the scrolled part.
void keepInView(std::initializer_list<QWidget*> controls);

/// The window may be made smaller than its laid-out size: its controls move, as they stand,
/// into a scroll area (object name "windowScroll"), whose content keeps the window's least and
/// largest size and grows as letGrow says. The closing row (keepInView) and what lies below it
/// move into a band under the scroll area ("windowFooter") that keeps its height; there the
/// controls that follow the right edge follow the window's. A list or table that has nothing left to scroll passes the mouse wheel
/// on to the window's scroll area. Once per window; a window with a layout of its own shrinks
/// by that layout and is left as it is.
void letShrink(QWidget* window);

/// The window's controls need `extra` more room than the window gives them (a negative part
/// none): the window grows by it, its least size with it, or its scrolled content does once
/// it scrolls.
void makeRoom(QWidget* window, QSize extra);

/// The size a window's controls need without scrolling: its least size, or its content's
/// once it scrolls.
QSize laidOutSize(const QWidget* window);

} // namespace kav::app
