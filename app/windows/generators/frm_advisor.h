#pragma once
// "Adviser" (frmAdvisor): proposes a roof truss from five dimensions, generates it on two
// columns and offers the design a fixed list of candidate sections.

#include "windows/generators/load_case_ticks.h"

#include <QWidget>

#include <optional>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kav::app {

class KavApplication;
class FrmOptimise;

class FrmAdvisor : public QWidget {
    Q_OBJECT
public:
    explicit FrmAdvisor(KavApplication& application);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Shows the five texts, the type and its picture as the document holds them.
    void showFields();
    /// What the advisor proposes for the five texts as typed.
    void showProposal();
    void accept();
    /// "Optimise": the search over the five fields in its own window, or the refusal.
    void optimise();
    void returnToMainWindow();

    KavApplication& m_application;
    std::array<QRadioButton*, 3> m_types{};
    std::array<QLabel*, 3> m_pictures{};
    std::array<QLineEdit*, 5> m_texts{};
    std::optional<LoadCaseTicks> m_loadCases;
    QComboBox* m_bearings = nullptr;
    QLabel* m_refusal = nullptr;
    QLabel* m_proposal = nullptr;
    FrmOptimise* m_optimise = nullptr;
};

} // namespace kav::app
