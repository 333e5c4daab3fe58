#include "windows/load_case_chooser.h"

#include "input/load_case_operations.h"
#include "shell/kav_application.h"
#include "windows/window_support.h"

#include <QComboBox>
#include <QInputDialog>
#include <QPushButton>
#include <QSignalBlocker>

namespace kav::app {

namespace {

const QString casesTitle = QStringLiteral("Load Cases");

} // namespace

LoadCaseChooser::LoadCaseChooser(KavApplication& application, QWidget* parent)
    : QWidget(parent), m_application(application) {
    m_cases = new QComboBox(this);
    m_cases->setObjectName(QStringLiteral("ComboCase"));
    placeInTwips(m_cases, 0, 50, 2100, 315);
    connect(m_cases, &QComboBox::activated, this, &LoadCaseChooser::chooseCase);

    auto addButton = [this](const QString& caption, const QString& name, int left, int width) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        placeInTwips(button, left, 0, width, 420);
        return button;
    };
    auto* add = addButton(QStringLiteral("New..."), QStringLiteral("CommandCaseNew"), 2160, 840);
    m_rename =
        addButton(QStringLiteral("Rename..."), QStringLiteral("CommandCaseRename"), 3060, 960);
    m_delete = addButton(QStringLiteral("Delete"), QStringLiteral("CommandCaseDelete"), 4080, 840);
    connect(add, &QPushButton::clicked, this, &LoadCaseChooser::newCase);
    connect(m_rename, &QPushButton::clicked, this, &LoadCaseChooser::renameCase);
    connect(m_delete, &QPushButton::clicked, this, &LoadCaseChooser::deleteCase);

    connect(&m_application.documentSignals(), &DocumentSignals::changed, this,
            [this](DocumentPart part) {
                if (part == DocumentPart::Loads || part == DocumentPart::Whole) {
                    showCases();
                }
            });
    showCases();
}

void LoadCaseChooser::showCases() {
    const LoadCases& loadCases = m_application.document().loadCases;
    const bool hasCases = !loadCases.cases.empty();
    const QSignalBlocker quiet(m_cases);
    m_cases->clear();
    for (const LoadCase& loadCase : loadCases.cases) {
        m_cases->addItem(QString::fromStdString(loadCase.name));
    }
    if (hasCases) {
        m_cases->setCurrentIndex(loadCases.current);
    } else {
        m_cases->addItem(QStringLiteral("(one set of loads)"));
    }
    m_cases->setEnabled(hasCases);
    m_rename->setEnabled(hasCases);
    m_delete->setEnabled(hasCases);
}

void LoadCaseChooser::chooseCase(int index) {
    if (index != m_application.document().loadCases.current) {
        moveFocusToSink(window());
        done(showLoadCase(m_application.document(), index).message);
    }
}

void LoadCaseChooser::newCase() {
    moveFocusToSink(window());
    Document& document = m_application.document();
    if (document.loadCases.cases.empty()) {
        const std::optional<std::string> existing = askName(
            casesTitle, QStringLiteral("Name of the loads the project has:"), QStringLiteral("D"));
        if (!existing) {
            return;
        }
        const std::optional<std::string> added =
            askName(casesTitle, QStringLiteral("Name of the new load case:"), {});
        if (!added || !done(startLoadCases(document, *existing).message)) {
            return;
        }
        if (!done(addLoadCase(document, *added).message)) {
            // The project goes back to its one set of loads rather than keep half the change.
            deleteLoadCase(document, 0);
        }
        return;
    }
    if (const std::optional<std::string> added =
            askName(casesTitle, QStringLiteral("Name of the new load case:"), {})) {
        done(addLoadCase(document, *added).message);
    }
}

void LoadCaseChooser::renameCase() {
    moveFocusToSink(window());
    Document& document = m_application.document();
    const int index = document.loadCases.current;
    const QString name =
        QString::fromStdString(document.loadCases.cases.at(static_cast<std::size_t>(index)).name);
    if (const std::optional<std::string> renamed = askName(
            casesTitle, QStringLiteral("New name of the load case \"%1\":").arg(name), name)) {
        done(renameLoadCase(document, index, *renamed).message);
    }
}

void LoadCaseChooser::deleteCase() {
    moveFocusToSink(window());
    Document& document = m_application.document();
    const int index = document.loadCases.current;
    const QString name =
        QString::fromStdString(document.loadCases.cases.at(static_cast<std::size_t>(index)).name);
    const QString question =
        document.loadCases.cases.size() == 1
            ? QStringLiteral("Delete the load case \"%1\"? Its loads stay as the project's one "
                             "set of loads.")
                  .arg(name)
            : QStringLiteral("Delete the load case \"%1\" and its loads?").arg(name);
    if (m_application.prompts().confirm(window(), casesTitle, question)) {
        done(deleteLoadCase(document, index).message);
    }
}

std::optional<std::string> LoadCaseChooser::askName(const QString& title, const QString& question,
                                                    const QString& proposed) {
    QInputDialog dialog(window());
    dialog.setObjectName(QStringLiteral("InputCaseName"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(question);
    dialog.setTextValue(proposed);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().trimmed().toStdString();
}

bool LoadCaseChooser::done(const std::string& refusal) {
    if (refusal.empty()) {
        return true;
    }
    m_application.prompts().message(window(), casesTitle, QString::fromStdString(refusal),
                                    QMessageBox::Warning);
    showCases();
    return false;
}

} // namespace kav::app
