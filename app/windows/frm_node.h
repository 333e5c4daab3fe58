#pragma once
// "Geometry": the structure kind, the lock, the node, member and support counts and tables,
// the sample floor and the generator buttons.

#include "generators/generator_fields.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace kav::app {

class CellEditor;
class GridView;
class KavApplication;

class FrmNode : public QWidget {
    Q_OBJECT
public:
    explicit FrmNode(KavApplication& application);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildKindFrame();
    void buildGeneratorButtons();
    void buildTables();
    /// Shows the kind, the lock and the counts of the document (the tables show themselves).
    void showDocument();
    void applyKindEffects();
    void setLocked(bool locked);
    void chooseKind(int kind);
    void openGenerator(GeneratorWindow window);
    void accept();
    void returnToMainWindow();

    KavApplication& m_application;
    QRadioButton* m_kindOptions[3] = {}; ///< Truss, Frame, Floor
    QLabel* m_closedPadlock = nullptr;
    QLabel* m_openPadlock = nullptr;
    QLabel* m_coordinateLabel = nullptr;
    QLineEdit* m_counts[3] = {};
    GridView* m_grids[3] = {};
    CellEditor* m_editors[3] = {};
    QToolButton* m_lattice = nullptr;
    QToolButton* m_howeRoof = nullptr;
    QToolButton* m_arch = nullptr;
    QToolButton* m_portal = nullptr;
    QToolButton* m_bracing = nullptr;
    QToolButton* m_floor = nullptr;
};

} // namespace kav::app
