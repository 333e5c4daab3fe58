#pragma once
// "Wind": the wind tool of the force window. Its fields give the wind on the roof, the walls
// and the overhangs, with the coefficients typed or derived from the building's shape by
// ASCE 7-16; "OK" writes the wind cases (addRoofWindCases) or shows why it cannot.

#include "input/roof_wind_cases.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kav::app {

class KavApplication;

class FrmWind : public QDialog {
    Q_OBJECT
public:
    FrmWind(KavApplication& application, QWidget* parent);

    /// Opens the window with the spacing and members of the generated model, when known.
    void openOnDocument();

private:
    void accept() override;
    /// The typed coefficients, or the shape they are derived from, as "Derive" says.
    void showCoefficientSource();
    RoofWindTexts texts() const;

    KavApplication& m_application;
    QLineEdit* m_pressure = nullptr;
    QLineEdit* m_spacing = nullptr;
    QLineEdit* m_members = nullptr;
    QLineEdit* m_walls = nullptr;
    QCheckBox* m_overhangs = nullptr;
    QCheckBox* m_derive = nullptr;
    QLineEdit* m_windward = nullptr;
    QLineEdit* m_windwardSecond = nullptr;
    QLineEdit* m_leeward = nullptr;
    QLineEdit* m_internal = nullptr;
    QLineEdit* m_parallel = nullptr;
    QLineEdit* m_leewardWall = nullptr;
    QLineEdit* m_slope = nullptr;
    QLineEdit* m_heightOverLength = nullptr;
    QLineEdit* m_lengthOverBreadth = nullptr;
    QComboBox* m_enclosure = nullptr;
    std::vector<QWidget*> m_typed;   ///< enabled without "Derive"
    std::vector<QWidget*> m_derived; ///< enabled with it
    QLabel* m_messages = nullptr;
};

} // namespace kav::app
