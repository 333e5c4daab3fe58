#pragma once
// "Force": the point loads and the uniform loads of the model, each half enabled by the kind.

#include <QWidget>

class QLineEdit;

namespace kav::app {

class CellEditor;
class GridView;
class KavApplication;

class FrmForce : public QWidget {
    Q_OBJECT
public:
    explicit FrmForce(KavApplication& application);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Shows the counts and the kind's enabling of the document (the tables show themselves).
    void showDocument();
    void accept();

    KavApplication& m_application;
    QLineEdit* m_pointCount = nullptr;
    QLineEdit* m_uniformCount = nullptr;
    GridView* m_pointGrid = nullptr;
    GridView* m_uniformGrid = nullptr;
};

} // namespace kav::app
