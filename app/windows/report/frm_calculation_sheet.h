#pragma once
// "Calculation Sheet": the numbers behind one member's section, opened by a double click on its
// row of the report.

#include <QWidget>

class QPlainTextEdit;

namespace kav::app {

class KavApplication;

class FrmCalculationSheet : public QWidget {
    Q_OBJECT
public:
    explicit FrmCalculationSheet(KavApplication& application);

    /// Shows the sheet of the member beside the report.
    void showMember(int member);

private:
    KavApplication& m_application;
    QPlainTextEdit* m_text = nullptr;
};

} // namespace kav::app
