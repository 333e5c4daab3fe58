#pragma once
// The window of the user's manual behind "help": the Markdown pages of docs/manual, with
// their links, and "Back", "Forward" and "Contents".

#include <QWidget>

class QTextBrowser;

namespace kav::app {

class FrmManual : public QWidget {
    Q_OBJECT
public:
    FrmManual();

    /// Shows a page of the manual (its first page is the contents).
    void openPage(const QString& path);

private:
    QTextBrowser* m_text = nullptr;
};

} // namespace kav::app
