#include "windows/report/frm_file.h"

#include "shell/kav_application.h"
#include "windows/frm_input.h"
#include "windows/window_growth.h"
#include "windows/window_support.h"
#include "workflow/report_database_steps.h"
#include "workflow/run_files.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace kav::app {

FrmFile::FrmFile(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmFile"));
    setWindowTitle(QStringLiteral("File"));
    setFixedSizeInTwips(this, 5400, 6600);
    createFocusSink(this);

    // The places of this machine take the drive list's part: home, the run file folder (where
    // "C:\" leads) and the root of the file system.
    m_places = new QComboBox(this);
    m_places->setObjectName(QStringLiteral("Drive1"));
    placeInTwips(m_places, 240, 180, 4920, 330);
    m_places->addItem(QStringLiteral("Home"), QDir::homePath());
    m_places->addItem(QStringLiteral("Run files (C:\\)"),
                      QString::fromStdString(runFileFolder().string()));
    m_places->addItem(QStringLiteral("/"), QDir::rootPath());
    connect(m_places, &QComboBox::activated, this, &FrmFile::choosePlace);

    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setRootPath(QDir::rootPath());
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("Dir1"));
    m_tree->setModel(m_folders);
    for (int column = 1; column < m_folders->columnCount(); ++column) {
        m_tree->hideColumn(column);
    }
    m_tree->setHeaderHidden(true);
    placeInTwips(m_tree, 240, 600, 4920, 4440);

    auto* newFolderCaption = new QLabel(QStringLiteral("New Folder Name"), this);
    placeInTwips(newFolderCaption, 240, 5160, 1800, 285);
    m_newFolder = new QLineEdit(QStringLiteral("KAVDataBase"), this);
    m_newFolder->setObjectName(QStringLiteral("Text1"));
    placeInTwips(m_newFolder, 2040, 5130, 3120, 315);

    auto* newFolder = new QPushButton(QStringLiteral("New Folder"), this);
    newFolder->setObjectName(QStringLiteral("Command2"));
    placeInTwips(newFolder, 240, 5880, 1500, 420);
    connect(newFolder, &QPushButton::clicked, this, &FrmFile::createFolder);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    placeInTwips(ok, 3900, 5880, 1260, 420);
    connect(ok, &QPushButton::clicked, this, &FrmFile::accept);
    letGrow(this, {{m_places, GrowRight},
                   {m_tree, GrowRight | GrowDown},
                   {newFolderCaption, FollowBottom},
                   {m_newFolder, GrowRight | FollowBottom},
                   {newFolder, FollowBottom},
                   {ok, FollowRight | FollowBottom}});
    choosePlace(0);
}

void FrmFile::openFrom(QWidget* opener) {
    m_opener = opener;
    // The tree opens on the folder of the database as the settings name it now.
    const std::filesystem::path current =
        reportDatabaseFile(m_application.document().reportDatabase).parent_path();
    std::error_code error;
    if (std::filesystem::is_directory(current, error)) {
        selectFolder(QString::fromStdString(current.string()));
    }
    m_application.showInstead(opener, this);
}

QString FrmFile::selectedFolder() const {
    return m_folders->filePath(m_tree->currentIndex());
}

void FrmFile::selectFolder(const QString& path) {
    const QModelIndex index = m_folders->index(path);
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
}

void FrmFile::choosePlace(int index) {
    const QString place = m_places->itemData(index).toString();
    QDir().mkpath(place); // the run file folder may not exist before the first run
    selectFolder(place);
    m_tree->expand(m_folders->index(place));
}

void FrmFile::createFolder() {
    moveFocusToSink(this);
    QString parent = selectedFolder();
    if (parent.isEmpty()) {
        parent = m_places->currentData().toString();
    }
    const QString created = QDir(parent).filePath(m_newFolder->text());
    QDir().mkpath(created); // an existing folder is no error
    selectFolder(created);
}

void FrmFile::accept() {
    moveFocusToSink(this);
    const QString folder = selectedFolder();
    if (!folder.isEmpty()) {
        chooseReportDatabaseFolder(m_application.document(), folder.toStdString());
    }
    returnToOpener();
}

void FrmFile::returnToOpener() {
    QWidget* opener = m_opener != nullptr ? m_opener : m_application.mainWindow();
    m_application.showInstead(this, opener);
}

void FrmFile::closeEvent(QCloseEvent* event) {
    event->ignore();
    returnToOpener();
}

} // namespace kav::app
