#include "windows/window_support.h"

#include "grid/grid_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScreen>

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

void centreOnScreen(QWidget* window) {
    QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect available = screen->availableGeometry();
    window->move(available.center() - QPoint(window->width() / 2, window->height() / 2));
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
