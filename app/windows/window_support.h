#pragma once
// Shared pieces of the windows: sizes and positions in twips, placing on the screen, the focus
// sink.

#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <functional>

namespace kav::app {

/// Gives a top-level window a fixed client size in twips and no minimise or maximise box.
void setFixedSizeInTwips(QWidget* window, int widthTwips, int heightTwips);

/// Places a control at a position and size in twips inside its window.
void placeInTwips(QWidget* control, int leftTwips, int topTwips, int widthTwips, int heightTwips);

/// Centres a window on its screen's available area (the screen without its panels), fitting
/// it as keepOnScreen does.
void centreOnScreen(QWidget* window);

/// Fits a window, about to be shown or showing, into the available area of the screen its
/// title bar is on (else its own or the primary screen): a window larger than the area is
/// shrunk to it, its controls then scrolling (letShrink), and moved as little as takes its
/// whole frame, title bar first, onto the area. A maximised window only learns to shrink.
void keepOnScreen(QWidget* window);

/// The invisible button "DummyTextforSetFocus" that takes the focus before every command, so
/// the focus-loss handling of a field or cell editor runs first.
QPushButton* createFocusSink(QWidget* window);

/// Moves the keyboard focus to the window's focus sink.
void moveFocusToSink(QWidget* window);

/// A picture button with its caption under the picture, in the small type that fits the
/// narrow buttons of the windows.
void setCaptionUnderPicture(QToolButton* button, const QString& caption);

/// Runs the handler each time the widget loses the keyboard focus to another control (not to a
/// list or menu that drops down from it).
void onFocusLost(QWidget* widget, std::function<void()> handler);

} // namespace kav::app
