/*
 * Puts each question to the user as a modal Qt dialog run with exec(), and turns the answer into a
 * plain value: a bool, an index, a SaveChoice, or a file name that is empty on cancel. Project
 * files use the *.SDS filter. PDF and DXF names go through a shared save-dialog helper, while the
 * project save builds its own dialog so that it can skip the replace question.
 */
#include "shell/prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace kav::app {

namespace {

const QString projectFilter = QStringLiteral("Data Files (*.SDS);;All Files (*.*)");

/// A save dialog that asks before replacing a file and adds the suffix to a bare name.
QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                     const QString& filter, const QString& suffix) {
    QFileDialog dialog(parent, title, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // On cancel, or when nothing is selected, the result is an empty string, which callers take as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

} // namespace

void Prompts::message(QWidget* parent, const QString& title, const QString& text,
                      QMessageBox::Icon icon) {
    // A single OK button, so the call returns once the user closes the box.
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool Prompts::confirm(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // No is the default, so pressing Enter declines.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int Prompts::choose(QWidget* parent, const QString& title, const QString& text,
                    const QStringList& choices) {
    // Cancel is the only standard button; each choice is added after it with AcceptRole.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Cancel, parent);
    std::vector<QAbstractButton*> buttons;
    for (const QString& choice : choices) {
        buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
    }
    if (!buttons.empty()) {
        box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
    }
    box.exec();
    // A click on Cancel, or closing the box, leaves a button outside the list and gives -1. With
    // choices "A" and "B", clicking "B" gives 1.
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? -1 : static_cast<int>(chosen - buttons.begin());
}

SaveChoice Prompts::askToSaveChanges(QWidget* parent) {
    return askToSave(parent, QStringLiteral("The project has changed. Save the changes?"));
}

SaveChoice Prompts::askToSave(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("KAV"), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    // Any result other than Save or Discard, including a box closed by Escape, counts as Cancel.
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

QString Prompts::openProjectFileName(QWidget* parent, const QString& lastFolder) {
    // The dialog returns an empty string when cancelled.
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), lastFolder, projectFilter);
}

QString Prompts::saveProjectFileName(QWidget* parent, const QString& projectFile,
                                     const QString& lastFolder) {
    QString proposed = projectFile;
    if (proposed.isEmpty()) {
        // With no project file yet, the proposed name is Project01.SDS in the last folder; an
        // empty last folder means the current directory.
        proposed = QDir(lastFolder).filePath(QStringLiteral("Project01.SDS"));
    }
    QFileDialog dialog(parent, QStringLiteral("Save"), proposed, projectFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // "Save" replaces a file of the chosen name without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A name typed without a suffix gets one, e.g. "Bridge" becomes "Bridge.SDS".
    dialog.setDefaultSuffix(QStringLiteral("SDS"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

QString Prompts::savePdfFileName(QWidget* parent, const QString& proposed) {
    return saveFileName(parent, QStringLiteral("Save PDF"), proposed,
                        QStringLiteral("PDF documents (*.pdf)"), QStringLiteral("pdf"));
}

QString Prompts::saveDxfFileName(QWidget* parent, const QString& proposed) {
    return saveFileName(parent, QStringLiteral("Export DXF"), proposed,
                        QStringLiteral("DXF drawings (*.dxf)"), QStringLiteral("dxf"));
}

bool Prompts::choosePrinter(QWidget* parent, QPrinter& printer) {
    // When the dialog is accepted, the printer carries the user's choices.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kav::app
