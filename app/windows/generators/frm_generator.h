#pragma once
// The truss and portal generator windows: "Lattice Truss" (frmLattice), "Howe Roof"
// (frmHoweRoof), "Arch Truss" (frmArch) and "Beam Roof" (frmBeamRoof). One class, since they
// differ only in their fields, title, picture and generator.

#include "generators/generator_fields.h"

#include "windows/generators/load_case_ticks.h"

#include <QWidget>

#include <optional>

#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kav::app {

class KavApplication;

class FrmGenerator : public QWidget {
    Q_OBJECT
public:
    FrmGenerator(KavApplication& application, GeneratorWindow window);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFields();
    /// Shows the window's field texts, tick and bearings as the document holds them.
    void showFields();
    void apply();
    void returnToGeometryWindow();
    GeneratorFields& fields();

    KavApplication& m_application;
    GeneratorWindow m_window;
    std::map<int, QLineEdit*> m_texts; ///< by control number
    QCheckBox* m_includingColumn = nullptr;
    std::optional<LoadCaseTicks> m_loadCases;
    QComboBox* m_bearings = nullptr;
    QLabel* m_notePicture = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_refusal = nullptr;
};

} // namespace kav::app
