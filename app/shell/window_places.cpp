#include "shell/window_places.h"

#include "shell/desktop_settings.h"
#include "windows/window_support.h"

#include <QEvent>
#include <QWidget>

namespace kav::app {

WindowPlaces::WindowPlaces(DesktopSettings& settings) : m_settings(settings) {}

void WindowPlaces::place(QWidget* window) {
    window->removeEventFilter(this);
    window->installEventFilter(this);
    // Centred first: a window its screen cannot hold learns to shrink before it takes the size
    // it was left at.
    centreOnScreen(window);
    const QByteArray geometry = m_settings.windowGeometry(window->objectName());
    if (!geometry.isEmpty() && window->restoreGeometry(geometry)) {
        keepOnScreen(window);
    }
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Hide && window != nullptr && window->isWindow() &&
        !window->objectName().isEmpty()) {
        m_settings.setWindowGeometry(window->objectName(), window->saveGeometry());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kav::app
