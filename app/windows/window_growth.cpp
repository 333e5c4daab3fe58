#include "windows/window_growth.h"

#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <vector>

namespace kav::app {

namespace {

const QString growthName = QStringLiteral("windowGrowth");
const QString scrollName = QStringLiteral("windowScroll");

/// Moves the controls as the widget that holds them (the window, or its scrolled content)
/// changes size.
class GrowthFilter : public QObject {
public:
    GrowthFilter(QWidget* window, std::initializer_list<Growth> controls)
        : QObject(window), m_baseSize(window->size()) {
        setObjectName(growthName);
        for (const Growth& growth : controls) {
            m_controls.push_back({growth.control, growth.control->geometry(), growth.flags});
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched->isWidgetType()) {
            const QSize size = static_cast<QWidget*>(watched)->size();
            const int dx = size.width() - m_baseSize.width();
            const int dy = size.height() - m_baseSize.height();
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

void letShrink(QWidget* window) {
    if (window->layout() != nullptr) {
        return;
    }
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("windowContent"));
    content->resize(window->size());
    content->setMinimumSize(window->minimumSize());
    content->setMaximumSize(window->maximumSize());
    // Children move in their stacking order, which they keep, each as shown or hidden as it was.
    const QObjectList children = window->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->isWindow()) {
            continue;
        }
        const bool hidden = control->isHidden();
        control->setParent(content);
        control->setHidden(hidden);
    }
    if (QObject* growth = window->findChild<QObject*>(growthName, Qt::FindDirectChildrenOnly)) {
        window->removeEventFilter(growth);
        content->installEventFilter(growth);
    }
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(scrollName);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // The window may be as small as a title bar with a little of its content, and as large as
    // the content with both scroll bars.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize most = window->maximumSize();
    window->setMinimumSize(QSize(240, 160).boundedTo(window->minimumSize()));
    if (most.width() < QWIDGETSIZE_MAX) {
        window->setMaximumWidth(most.width() + bar);
    }
    if (most.height() < QWIDGETSIZE_MAX) {
        window->setMaximumHeight(most.height() + bar);
    }
}

QSize laidOutSize(const QWidget* window) {
    if (const auto* scroll =
            window->findChild<QScrollArea*>(scrollName, Qt::FindDirectChildrenOnly)) {
        return scroll->widget()->minimumSize();
    }
    return window->minimumSize();
}

} // namespace kav::app
