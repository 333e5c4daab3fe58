#pragma once
// Windows open where they stood last: each window the program shows is placed at its
// remembered position (while that is on a screen), else centred, and its position is
// remembered each time it is hidden.

#include <QObject>

class QWidget;

namespace kav::app {

class DesktopSettings;

class WindowPlaces : public QObject {
    Q_OBJECT
public:
    explicit WindowPlaces(DesktopSettings& settings);

    /// Moves a window, about to be shown, to its place; from then on its place is kept.
    void place(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DesktopSettings& m_settings;
};

} // namespace kav::app
