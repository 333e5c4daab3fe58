#include "shell/prompts.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace kav::app {

namespace {
const QString projectFilter = QStringLiteral("Data Files (*.SDS);;All Files (*.*)");
}

void Prompts::message(QWidget* parent, const QString& title, const QString& text,
                      QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool Prompts::confirm(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

SaveChoice Prompts::askToSaveChanges(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("KAV"),
                    QStringLiteral("The project has changed. Save the changes?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

QString Prompts::openProjectFileName(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), QString(), projectFilter);
}

QString Prompts::saveProjectFileName(QWidget* parent, const QString& projectFile) {
    QFileDialog dialog(parent, QStringLiteral("Save"),
                       projectFile.isEmpty() ? QStringLiteral("Project01.SDS") : projectFile,
                       projectFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // "Save" replaces a file of the chosen name without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QStringLiteral("SDS"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

bool Prompts::openWithDesktop(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace kav::app
