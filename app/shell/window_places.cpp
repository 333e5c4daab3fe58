#include "shell/window_places.h"

#include "shell/desktop_settings.h"
#include "windows/window_support.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kav::app {

WindowPlaces::WindowPlaces(DesktopSettings& settings) : m_settings(settings) {}

void WindowPlaces::place(QWidget* window) {
    window->removeEventFilter(this);
    window->installEventFilter(this);
    std::optional<QPoint> position = m_settings.windowPosition(window->objectName());
    // A window's title bar must land on a screen, or it could not be moved back.
    if (position && QGuiApplication::screenAt(*position + QPoint(40, 10)) != nullptr) {
        window->move(*position);
        return;
    }
    centreOnScreen(window);
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Hide && window != nullptr && window->isWindow() &&
        !window->objectName().isEmpty()) {
        m_settings.setWindowPosition(window->objectName(), window->pos());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kav::app
