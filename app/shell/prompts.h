#pragma once
// Every question, message box and file dialog the program puts to the user.
// The windows ask through this one interface, so tests can answer in place of a person.

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QPrinter;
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
    /// A question with a button for each choice and "Cancel", the first choice the default;
    /// the index of the choice, or -1 for "Cancel".
    virtual int choose(QWidget* parent, const QString& title, const QString& text,
                       const QStringList& choices);
    /// Unsaved changes would be lost: save them, discard them, or cancel the command.
    virtual SaveChoice askToSaveChanges(QWidget* parent);
    /// The same question about changes other than the project's, in the words given.
    virtual SaveChoice askToSave(QWidget* parent, const QString& text);
    /// The open dialog titled "Open", starting in the last folder used (when there is one);
    /// empty when cancelled.
    virtual QString openProjectFileName(QWidget* parent, const QString& lastFolder);
    /// The save dialog titled "Save", proposing the project's own file (its name and folder)
    /// or "Project01.SDS" in the last folder used for a new project; empty when cancelled.
    virtual QString saveProjectFileName(QWidget* parent, const QString& projectFile,
                                        const QString& lastFolder);
    /// The save dialog titled "Save PDF", proposing the file given (asks before replacing
    /// one); empty when cancelled.
    virtual QString savePdfFileName(QWidget* parent, const QString& proposed);
    /// The platform's print dialog for the printer; false when cancelled.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer);
    /// The save dialog titled "Export DXF", proposing the file given (asks before replacing
    /// one); empty when cancelled.
    virtual QString saveDxfFileName(QWidget* parent, const QString& proposed);
};

} // namespace kav::app
