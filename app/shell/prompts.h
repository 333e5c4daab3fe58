#pragma once
// Every question and message box the program puts to the user, and the desktop shell's "open".
// The windows ask through this one interface, so tests can answer in place of a person.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace kav::app {

enum class SaveChoice { Save, Discard, Cancel };

class Prompts {
public:
    virtual ~Prompts() = default;

    /// A modal message box with an OK button.
    virtual void message(QWidget* parent, const QString& title, const QString& text,
                         QMessageBox::Icon icon = QMessageBox::NoIcon);
    /// A question with "Yes" and "No"; true for "Yes".
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text);
    /// Unsaved changes would be lost: save them, discard them, or cancel the command.
    virtual SaveChoice askToSaveChanges(QWidget* parent);
    /// The open dialog titled "Open"; empty when cancelled.
    virtual QString openProjectFileName(QWidget* parent);
    /// The save dialog titled "Save", proposing the project's own file (its name and folder)
    /// or "Project01.SDS" for a new project; empty when cancelled.
    virtual QString saveProjectFileName(QWidget* parent, const QString& projectFile);
    /// Asks the desktop shell to open a document; false when the call itself fails.
    virtual bool openWithDesktop(const QString& path);
};

} // namespace kav::app
