#pragma once
// "File": chooses the folder of the report database among the places of this machine.

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace kav::app {

class KavApplication;

class FrmFile : public QWidget {
    Q_OBJECT
public:
    explicit FrmFile(KavApplication& application);

    /// Shows this window in the opener's place; "OK" and closing go back to it.
    void openFrom(QWidget* opener);

    /// The folder selected in the tree.
    QString selectedFolder() const;
    /// Selects a folder in the tree, showing it.
    void selectFolder(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void choosePlace(int index);
    void createFolder();
    void accept();
    void returnToOpener();

    KavApplication& m_application;
    QComboBox* m_places = nullptr;
    QTreeView* m_tree = nullptr;
    QFileSystemModel* m_folders = nullptr;
    QLineEdit* m_newFolder = nullptr;
    QWidget* m_opener = nullptr;
};

} // namespace kav::app
