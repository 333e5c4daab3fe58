#pragma once
// Windows open where and as they stood last: each window the program shows gets its remembered
// place, size and maximised state, else it is centred; then it is fitted to the screen it is
// on (window_support's keepOnScreen). Its geometry is remembered each time it is hidden.

#include <QObject>

class QWidget;

namespace kav::app {

class DesktopSettings;

class WindowPlaces : public QObject {
    Q_OBJECT
public:
    explicit WindowPlaces(DesktopSettings& settings);

    /// Moves a window, about to be shown, to its place on the screen; from then on its place is
    /// kept.
    void place(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DesktopSettings& m_settings;
};

} // namespace kav::app
