#include "windows/window_growth.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariant>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kav::app {

namespace {

const QString growthName = QStringLiteral("windowGrowth");
const QString scrollName = QStringLiteral("windowScroll");
const char* const keptInView = "kavKeptInView";

/// Moves the controls as the widget that holds them (the window, its scrolled content or the
/// band below it) changes size.
class GrowthFilter : public QObject {
public:
    GrowthFilter(QObject* parent, QSize baseSize) : QObject(parent), m_baseSize(baseSize) {
        setObjectName(growthName);
    }

    void add(QWidget* control, QRect base, int flags) {
        m_controls.push_back({control, base, flags});
    }

    /// Hands the controls whose place begins at `top` or lower to a new filter for a band
    /// that holds them, `top` becoming the band's top; this filter's height becomes `height`.
    GrowthFilter* split(int top, int height, QObject* band) {
        auto* lower = new GrowthFilter(band, {m_baseSize.width(), m_baseSize.height() - top});
        std::vector<Entry> upper;
        for (const Entry& entry : m_controls) {
            if (entry.base.top() >= top) {
                lower->add(entry.control, entry.base.translated(0, -top), entry.flags);
            } else {
                upper.push_back(entry);
            }
        }
        m_controls = std::move(upper);
        m_baseSize.setHeight(height);
        return lower;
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

/// Passes a wheel turn that a list or table cannot follow (it is at its end that way, or has
/// nothing to scroll) on to the scroll area of the window.
class WheelAtEnd : public QObject {
public:
    WheelAtEnd(QAbstractItemView* list, QScrollArea* window)
        : QObject(list), m_list(list), m_window(window) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Wheel) {
            return false;
        }
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        const bool sideways = std::abs(delta.x()) > std::abs(delta.y());
        const QScrollBar* bar =
            sideways ? m_list->horizontalScrollBar() : m_list->verticalScrollBar();
        const int step = sideways ? delta.x() : delta.y();
        const bool atEnd =
            step > 0 ? bar->value() <= bar->minimum() : bar->value() >= bar->maximum();
        if (step == 0 || !atEnd) {
            return false;
        }
        QCoreApplication::sendEvent(m_window->viewport(), event);
        return true;
    }

private:
    QAbstractItemView* m_list;
    QScrollArea* m_window;
};

/// Where the closing row begins (the top of its highest control), or the window's height
/// when it has none.
int closingRowTop(const QWidget* window) {
    int top = window->height();
    for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->property(keptInView).toBool()) {
            top = std::min(top, control->y());
        }
    }
    return top;
}

/// Moves a child to a new parent, shown or hidden as it was, `rise` pixels higher.
void moveTo(QWidget* control, QWidget* parent, int rise) {
    const bool hidden = control->isHidden();
    const QRect place = control->geometry().translated(0, -rise);
    control->setParent(parent);
    control->setGeometry(place);
    control->setHidden(hidden);
}

} // namespace

void letGrow(QWidget* window, std::initializer_list<Growth> controls) {
    window->setMinimumSize(window->size());
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->setWindowFlags(window->windowFlags() | Qt::WindowMaximizeButtonHint);
    auto* growth = new GrowthFilter(window, window->size());
    for (const Growth& control : controls) {
        growth->add(control.control, control.control->geometry(), control.flags);
    }
    window->installEventFilter(growth);
}

void keepInView(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        control->setProperty(keptInView, true);
    }
}

void letShrink(QWidget* window) {
    if (window->layout() != nullptr) {
        return;
    }
    // The band from the closing row down; the content holds the rest, as high as the lowest
    // control that stays in it.
    const int bandTop = closingRowTop(window);
    const int bandHeight = window->height() - bandTop;
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("windowContent"));
    auto* band = new QWidget(window);
    band->setObjectName(QStringLiteral("windowFooter"));
    int contentHeight = bandTop;
    // Children move in their stacking order, which they keep.
    const QObjectList children = window->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->isWindow() || control == band) {
            continue;
        }
        if (control->y() >= bandTop) {
            moveTo(control, band, bandTop);
        } else {
            moveTo(control, content, 0);
            if (!control->isHidden()) {
                contentHeight = std::max(contentHeight, control->geometry().bottom() + 1);
            }
        }
    }
    const QSize least = window->minimumSize();
    const QSize most = window->maximumSize();
    const int grown = contentHeight - bandTop; // what the content needs beyond its share
    content->resize(window->width(), contentHeight);
    content->setMinimumSize(least.width(), least.height() - bandHeight + grown);
    content->setMaximumSize(most.width(), most.height() < QWIDGETSIZE_MAX
                                              ? most.height() - bandHeight + grown
                                              : QWIDGETSIZE_MAX);
    band->setFixedHeight(bandHeight);
    if (auto* growth = static_cast<GrowthFilter*>(
            window->findChild<QObject*>(growthName, Qt::FindDirectChildrenOnly))) {
        window->removeEventFilter(growth);
        content->installEventFilter(growth);
        band->installEventFilter(growth->split(bandTop, contentHeight, band));
    }
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(scrollName);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll);
    layout->addWidget(band);
    for (QAbstractItemView* list : content->findChildren<QAbstractItemView*>()) {
        list->viewport()->installEventFilter(new WheelAtEnd(list, scroll));
    }
    // The window may be as small as a title bar with a little of its content, and as large as
    // the content with both scroll bars.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    window->setMinimumSize(QSize(240, std::max(160, bandHeight + 60)).boundedTo(least));
    if (most.width() < QWIDGETSIZE_MAX) {
        window->setMaximumWidth(most.width() + bar);
    }
    if (most.height() < QWIDGETSIZE_MAX) {
        window->setMaximumHeight(most.height() + grown + bar);
    }
}

void makeRoom(QWidget* window, QSize extra) {
    extra = extra.expandedTo(QSize(0, 0));
    if (extra.isNull()) {
        return;
    }
    if (auto* scroll = window->findChild<QScrollArea*>(scrollName, Qt::FindDirectChildrenOnly)) {
        QWidget* content = scroll->widget();
        content->setMinimumSize(content->minimumSize().expandedTo(content->size() + extra));
        return;
    }
    // Its least size too, lest a size remembered from before takes the room back.
    window->setMinimumSize(window->minimumSize().expandedTo(window->size() + extra));
    window->resize(window->size() + extra);
}

QSize laidOutSize(const QWidget* window) {
    if (const auto* scroll =
            window->findChild<QScrollArea*>(scrollName, Qt::FindDirectChildrenOnly)) {
        const QWidget* band =
            window->findChild<QWidget*>(QStringLiteral("windowFooter"), Qt::FindDirectChildrenOnly);
        return scroll->widget()->minimumSize() + QSize(0, band->height());
    }
    return window->minimumSize();
}

} // namespace kav::app
