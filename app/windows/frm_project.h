#pragma once
// "Project Description": the six description texts of the project.

#include <QLineEdit>
#include <QWidget>

#include <array>

namespace kav::app {

class KavApplication;

class FrmProject : public QWidget {
    Q_OBJECT
public:
    explicit FrmProject(KavApplication& application);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showTexts();
    void returnToMainWindow();

    KavApplication& m_application;
    std::array<QLineEdit*, 6> m_texts{};
};

} // namespace kav::app
