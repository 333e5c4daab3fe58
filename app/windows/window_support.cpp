#include "windows/window_support.h"

#include "grid/grid_view.h"
#include "windows/window_growth.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace kav::app {

void setFixedSizeInTwips(QWidget* window, int widthTwips, int heightTwips) {
    window->setFixedSize(pixelsOfTwips(widthTwips), pixelsOfTwips(heightTwips));
    window->setWindowFlags((window->windowFlags() | Qt::CustomizeWindowHint |
                            Qt::WindowCloseButtonHint | Qt::WindowTitleHint) &
                           ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

void placeInTwips(QWidget* control, int leftTwips, int topTwips, int widthTwips, int heightTwips) {
    control->setGeometry(pixelsOfTwips(leftTwips), pixelsOfTwips(topTwips),
                         pixelsOfTwips(widthTwips), pixelsOfTwips(heightTwips));
}

namespace {

bool frameless(const QWidget* window) {
    return (window->windowFlags() & Qt::FramelessWindowHint) != 0;
}

/// The frame the window manager puts around a window: its own once it has been shown, else
/// that of another window shown before, else a guess of a title bar and thin borders.
QMargins windowFrame(QWidget* window) {
    if (frameless(window)) {
        return {};
    }
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.prepend(window);
    for (const QWidget* shown : std::as_const(windows)) {
        const QRect frame = shown->frameGeometry();
        const QRect client = shown->geometry();
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                               frame.right() - client.right(), frame.bottom() - client.bottom());
        if (!margins.isNull() && !frameless(shown)) {
            return margins;
        }
    }
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {4, titleBar + 4, 4, 4};
}

QScreen* screenOf(const QWidget* window, QPoint frameTopLeft) {
    QScreen* screen = QGuiApplication::screenAt(frameTopLeft + QPoint(40, 10));
    if (screen == nullptr) {
        screen = window->screen();
    }
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

/// The window's size within the room. A window that scrolls one way but holds its controls the
/// other way takes a scroll bar's width more that way, while the room and the window allow.
QSize sizeInRoom(const QWidget* window, QSize room) {
    const QSize needed = laidOutSize(window);
    QSize size = window->size().boundedTo(room);
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (size.height() < needed.height() && size.width() >= needed.width()) {
        size.setWidth(std::max(size.width(), std::min(needed.width() + bar, room.width())));
    }
    if (size.width() < needed.width() && size.height() >= needed.height()) {
        size.setHeight(std::max(size.height(), std::min(needed.height() + bar, room.height())));
    }
    return size.boundedTo(window->maximumSize()).expandedTo(window->minimumSize());
}

/// Fits the window into the available area: where it stands (its client area's top left) when
/// asked to keep its place, as nearly as the area allows, else centred.
void fitOnScreen(QWidget* window, bool keepPlace) {
    const QMargins frame = windowFrame(window);
    const QPoint frameTopLeft = window->geometry().topLeft() - QPoint(frame.left(), frame.top());
    QScreen* screen = screenOf(window, frameTopLeft);
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize room = area.size().shrunkBy(frame);
    if (window->minimumWidth() > room.width() || window->minimumHeight() > room.height()) {
        letShrink(window);
    }
    if (window->isMaximized() || window->isFullScreen()) {
        return;
    }
    const QSize size = sizeInRoom(window, room);
    const QSize frameSize = size.grownBy(frame);
    QPoint topLeft = keepPlace ? frameTopLeft
                               : area.topLeft() + QPoint((area.width() - frameSize.width()) / 2,
                                                         (area.height() - frameSize.height()) / 2);
    topLeft.setX(std::clamp(topLeft.x(), area.left(),
                            std::max(area.left(), area.right() + 1 - frameSize.width())));
    topLeft.setY(std::clamp(topLeft.y(), area.top(),
                            std::max(area.top(), area.bottom() + 1 - frameSize.height())));
    const QRect client(topLeft + QPoint(frame.left(), frame.top()), size);
    if (client != window->geometry()) {
        window->setGeometry(client);
    }
}

} // namespace

void centreOnScreen(QWidget* window) {
    fitOnScreen(window, false);
}

void keepOnScreen(QWidget* window) {
    fitOnScreen(window, true);
}

QPushButton* createFocusSink(QWidget* window) {
    auto* sink = new QPushButton(window);
    sink->setObjectName(QStringLiteral("DummyTextforSetFocus"));
    sink->setGeometry(0, 0, 1, 1);
    sink->setFlat(true);
    sink->lower();
    return sink;
}

void moveFocusToSink(QWidget* window) {
    auto* sink = window->findChild<QPushButton*>(QStringLiteral("DummyTextforSetFocus"));
    QWidget* focused = window->focusWidget();
    if (sink != nullptr) {
        sink->setFocus(Qt::OtherFocusReason);
    }
    // A window that is not active gets no focus events from the platform, yet the field that
    // had its focus must still hear that it lost it.
    if (!window->isActiveWindow() && focused != nullptr && focused != sink) {
        QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(focused, &focusOut);
    }
}

void setCaptionUnderPicture(QToolButton* button, const QString& caption) {
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QFont small = button->font();
    small.setPixelSize(10);
    button->setFont(small);
    button->setStyleSheet(QStringLiteral("QToolButton { padding: 1px; }"));
}

namespace {

/// A list or menu dropping down from a widget takes the focus while it is open; the user has
/// not left the widget.
bool focusGoesToPopup(const QFocusEvent* event) {
    if (event->reason() == Qt::PopupFocusReason) {
        return true;
    }
    const QWidget* now = QApplication::focusWidget();
    return now != nullptr && (now->window()->windowFlags() & Qt::WindowType_Mask) == Qt::Popup;
}

} // namespace

void onFocusLost(QWidget* widget, std::function<void()> handler) {
    class FocusLossFilter : public QObject {
    public:
        FocusLossFilter(QObject* parent, std::function<void()> handler)
            : QObject(parent), m_handler(std::move(handler)) {}

    protected:
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::FocusOut &&
                !focusGoesToPopup(static_cast<QFocusEvent*>(event))) {
                m_handler();
            }
            return false;
        }

    private:
        std::function<void()> m_handler;
    };
    widget->installEventFilter(new FocusLossFilter(widget, std::move(handler)));
}

} // namespace kav::app
