#include "windows/window_growth.h"

#include <QEvent>
#include <QPointer>

#include <vector>

namespace kav::app {

namespace {

class GrowthFilter : public QObject {
public:
    GrowthFilter(QWidget* window, std::initializer_list<Growth> controls)
        : QObject(window), m_window(window), m_baseSize(window->size()) {
        for (const Growth& growth : controls) {
            m_controls.push_back({growth.control, growth.control->geometry(), growth.flags});
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Resize) {
            const int dx = m_window->width() - m_baseSize.width();
            const int dy = m_window->height() - m_baseSize.height();
            for (const Entry& entry : m_controls) {
                if (entry.control.isNull()) {
                    continue;
                }
                QRect place = entry.base;
                place.setWidth(place.width() + ((entry.flags & GrowRight) != 0 ? dx : 0));
                place.setHeight(place.height() + ((entry.flags & GrowDown) != 0 ? dy : 0));
                place.translate((entry.flags & FollowRight) != 0 ? dx : 0,
                                (entry.flags & FollowBottom) != 0 ? dy : 0);
                entry.control->setGeometry(place);
            }
        }
        return false;
    }

private:
    struct Entry {
        QPointer<QWidget> control;
        QRect base;
        int flags;
    };
    QWidget* m_window;
    QSize m_baseSize;
    std::vector<Entry> m_controls;
};

} // namespace

void letGrow(QWidget* window, std::initializer_list<Growth> controls) {
    window->setMinimumSize(window->size());
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->setWindowFlags(window->windowFlags() | Qt::WindowMaximizeButtonHint);
    window->installEventFilter(new GrowthFilter(window, controls));
}

} // namespace kav::app
