#pragma once
// "KAV Steel Section": the steel grade and the candidate sections of the design. The choices
// live in the document; the window shows them and passes each event to the section choice.

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace kav::app {

class GridView;
class KavApplication;

class FrmSect : public QWidget {
    Q_OBJECT
public:
    explicit FrmSect(KavApplication& application);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildSeriesFrame();
    void buildGradeFrame();
    void buildPictures();
    void buildListAndTable();
    /// Shows the options, the tick and the list of the document (the table shows itself).
    void showDocument();
    void showCheckSettings();
    void listSeries();
    void addSelected();
    void afterTableChange(bool added);
    void returnToMainWindow();

    KavApplication& m_application;
    std::array<QRadioButton*, 5> m_seriesOptions{};
    std::array<QRadioButton*, 4> m_gradeOptions{};
    std::array<QLabel*, 5> m_pictures{};
    QCheckBox* m_includingSubSeries = nullptr;
    QCheckBox* m_completeChecks = nullptr;       ///< the complete checks beside the specified ones
    std::array<QLineEdit*, 3> m_checkSettings{}; ///< Cm, the deflection and drift limits
    QLabel* m_listCaption = nullptr;
    QListWidget* m_list = nullptr;
    GridView* m_grid = nullptr;
};

} // namespace kav::app
