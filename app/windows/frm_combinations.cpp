#include "windows/frm_combinations.h"

#include "design/combination_operations.h"
#include "design/load_combinations.h"
#include "shell/kav_application.h"
#include "windows/window_growth.h"
#include "windows/window_support.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace kav::app {

namespace {

/// Empty rows under the combinations, to type new ones into.
constexpr int spareRows = 5;

QString cellText(const QTableWidget* grid, int row, int col) {
    const QTableWidgetItem* item = grid->item(row, col);
    return item ? item->text() : QString();
}

} // namespace

FrmCombinations::FrmCombinations(KavApplication& application, QWidget* parent)
    : QDialog(parent), m_application(application) {
    setObjectName(QStringLiteral("frmCombinations"));
    setWindowTitle(QStringLiteral("Load Combinations"));
    setFixedSizeInTwips(this, 11400, 7200);

    auto addButton = [this](const QString& caption, const QString& name, int left, int top,
                            int width) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        placeInTwips(button, left, top, width, 420);
        return button;
    };
    QPushButton* asce7 = addButton(QStringLiteral("ASCE 7 ASD"),
                                   QStringLiteral("CommandPresetAsce7"), 240, 180, 1800);
    QPushButton* increase = addButton(QStringLiteral("1/3 stress increase"),
                                      QStringLiteral("CommandPresetIncrease"), 2160, 180, 2100);
    connect(asce7, &QPushButton::clicked, this, [this] { showPreset(asce7PresetName); });
    connect(increase, &QPushButton::clicked, this,
            [this] { showPreset(stressIncreasePresetName); });

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("GridCombinations"));
    m_grid->verticalHeader()->setVisible(false);
    placeInTwips(m_grid, 240, 720, 10920, 4800);

    m_messages = new QLabel(this);
    m_messages->setObjectName(QStringLiteral("LabelMessages"));
    m_messages->setWordWrap(true);
    m_messages->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_messages->setStyleSheet(QStringLiteral("color: #a00000"));
    placeInTwips(m_messages, 240, 5640, 8100, 1200);

    QPushButton* ok =
        addButton(QStringLiteral("OK"), QStringLiteral("CommandCombinationsOK"), 8580, 6600, 1215);
    QPushButton* cancel = addButton(QStringLiteral("Cancel"),
                                    QStringLiteral("CommandCombinationsCancel"), 9945, 6600, 1215);
    connect(ok, &QPushButton::clicked, this, &FrmCombinations::accept);
    connect(cancel, &QPushButton::clicked, this, &FrmCombinations::reject);
    keepInView({ok, cancel});
    letGrow(this, {{m_grid, GrowRight | GrowDown},
                   {m_messages, FollowBottom | GrowRight},
                   {ok, FollowRight | FollowBottom},
                   {cancel, FollowRight | FollowBottom}});
}

void FrmCombinations::openOnDocument() {
    const LoadCases& loadCases = m_application.document().loadCases;
    m_caseNames = caseNamesOf(loadCases);
    QStringList captions{QStringLiteral("Name")};
    for (const std::string& name : m_caseNames) {
        captions << QString::fromStdString(name);
    }
    captions << QStringLiteral("Stress factor");
    m_grid->setColumnCount(static_cast<int>(captions.size()));
    m_grid->setHorizontalHeaderLabels(captions);
    showCombinations(loadCases.combinations);
    m_messages->clear();
    show();
    raise();
    activateWindow();
}

void FrmCombinations::showCombinations(const std::vector<LoadCombination>& combinations) {
    const std::vector<CombinationRow> rows = combinationRows(combinations, m_caseNames);
    m_grid->clearContents();
    m_grid->setRowCount(static_cast<int>(rows.size()) + spareRows);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const CombinationRow& shown = rows[static_cast<std::size_t>(row)];
        m_grid->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(shown.name)));
        for (int index = 0; index < static_cast<int>(shown.factors.size()); ++index) {
            m_grid->setItem(row, index + 1,
                            new QTableWidgetItem(QString::fromStdString(
                                shown.factors[static_cast<std::size_t>(index)])));
        }
        m_grid->setItem(row, m_grid->columnCount() - 1,
                        new QTableWidgetItem(QString::fromStdString(shown.stressFactor)));
    }
    m_grid->resizeColumnToContents(0);
}

void FrmCombinations::showPreset(std::string_view preset) {
    // The table only: the project takes it with "OK".
    const PresetCombinations found = presetCombinations(preset, m_caseNames);
    showCombinations(found.combinations);
    m_messages->setText(QString::fromStdString(found.refusal));
}

void FrmCombinations::accept() {
    std::vector<CombinationRow> rows;
    const int last = m_grid->columnCount() - 1;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        CombinationRow read{
            cellText(m_grid, row, 0).toStdString(), {}, cellText(m_grid, row, last).toStdString()};
        for (int col = 1; col < last; ++col) {
            read.factors.push_back(cellText(m_grid, row, col).toStdString());
        }
        rows.push_back(std::move(read));
    }
    const std::vector<std::string> messages =
        replaceCombinations(m_application.document(), combinationsOfRows(rows, m_caseNames));
    if (!messages.empty()) {
        QStringList lines;
        for (const std::string& message : messages) {
            lines << QString::fromStdString(message);
        }
        m_messages->setText(lines.join(QLatin1Char('\n')));
        return;
    }
    QDialog::accept();
}

} // namespace kav::app
