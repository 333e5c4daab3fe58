#include "windows/frm_sect.h"

#include "artwork/section_pictures.h"
#include "design/section_choice.h"
#include "design/steel_grade.h"
#include "grid/grid_view.h"
#include "model/numbers.h"
#include "model/table_layouts.h"
#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "windows/frm_design_members.h"
#include "windows/frm_input.h"
#include "windows/window_growth.h"
#include "windows/window_support.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace kav::app {

namespace {

constexpr int windowWidth = 9420;
constexpr int windowHeight = 8460;
constexpr int optionHeight = 300;
constexpr int listTop = 3660;
constexpr int listHeight = 4080;

QString controlName(const char* kind, int number) {
    return QString::fromLatin1(kind) + QString::number(number);
}

} // namespace

FrmSect::FrmSect(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmSect"));
    setWindowTitle(QStringLiteral("KAV Steel Section"));
    setFixedSizeInTwips(this, windowWidth, windowHeight);
    createFocusSink(this);

    auto* standard = new QLabel(QStringLiteral("TIS1227 : 1996 / JIS G3192 : 1990"), this);
    standard->setObjectName(QStringLiteral("Label1"));
    QFont standardFont = standard->font();
    standardFont.setBold(true);
    standard->setFont(standardFont);
    placeInTwips(standard, 240, 120, 4560, 300);

    buildSeriesFrame();
    buildGradeFrame();
    buildPictures();
    buildListAndTable();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command5"));
    placeInTwips(ok, windowWidth - 240 - 1215, windowHeight - 600, 1215, 420);
    connect(ok, &QPushButton::clicked, this, &FrmSect::returnToMainWindow);
    keepInView({ok});
    letGrow(this,
            {{m_list, GrowDown}, {m_grid, GrowRight | GrowDown}, {ok, FollowRight | FollowBottom}});
    connect(&m_application.documentSignals(), &DocumentSignals::changed, this,
            [this](DocumentPart part) {
                if (part == DocumentPart::Sections || part == DocumentPart::Whole) {
                    showDocument();
                }
            });
}

void FrmSect::buildSeriesFrame() {
    auto* frame = new QGroupBox(QStringLiteral("SECTION"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    placeInTwips(frame, 240, 480, 2280, 2040);
    for (SectionSeries series : allSectionSeries) {
        int number = static_cast<int>(series);
        auto* option = new QRadioButton(qtText(describeSeries(series).caption), frame);
        option->setObjectName(controlName("Option", number));
        placeInTwips(option, 180, 300 + (number - 1) * (optionHeight + 45), 1980, optionHeight);
        connect(option, &QRadioButton::clicked, this, [this, number] {
            Document& document = m_application.document();
            chooseSeries(document, number, document.sectionWindow.includingSubSeries);
        });
        m_seriesOptions[static_cast<std::size_t>(number - 1)] = option;
    }
}

void FrmSect::buildGradeFrame() {
    auto* frame = new QGroupBox(QStringLiteral("GRADE"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    placeInTwips(frame, 2640, 480, 2160, 1680);
    const auto& grades = steelGrades();
    for (std::size_t index = 0; index < grades.size(); ++index) {
        std::string_view caption = grades[index].caption;
        auto* option = new QRadioButton(qtText(caption), frame);
        option->setObjectName(controlName("Option", 6 + static_cast<int>(index)));
        placeInTwips(option, 180, 300 + static_cast<int>(index) * (optionHeight + 45), 1860,
                     optionHeight);
        connect(option, &QRadioButton::clicked, this,
                [this, caption] { chooseSteelGrade(m_application.document(), caption); });
        m_gradeOptions[index] = option;
    }

    m_includingSubSeries = new QCheckBox(QStringLiteral("Including Sub Series"), this);
    m_includingSubSeries->setObjectName(QStringLiteral("Check1"));
    placeInTwips(m_includingSubSeries, 2700, 2220, 2340, optionHeight);
    connect(m_includingSubSeries, &QCheckBox::clicked, this, [this](bool ticked) {
        Document& document = m_application.document();
        chooseSeries(document, document.sectionWindow.series, ticked);
    });

    m_completeChecks = new QCheckBox(QStringLiteral("Complete checks"), this);
    m_completeChecks->setObjectName(QStringLiteral("CheckComplete"));
    m_completeChecks->setToolTip(
        QStringLiteral("Also check axial force with bending (AISC H1) and single angles on rv"));
    placeInTwips(m_completeChecks, 2700, 2220 + optionHeight + 60, 2340, optionHeight);
    connect(m_completeChecks, &QCheckBox::clicked, this, [this](bool ticked) {
        chooseCompleteChecks(m_application.document(), ticked);
        showCheckSettings();
    });

    // The lengths and factors of the complete checks, design member by design member: on the
    // row of the tick, under the series.
    auto* designMembers = new QPushButton(QStringLiteral("Design Members..."), this);
    designMembers->setObjectName(QStringLiteral("CommandDesignMembers"));
    designMembers->setToolTip(
        QStringLiteral("The design members and the lengths the complete checks take"));
    placeInTwips(designMembers, 240, 2220 + optionHeight + 60, 2280, 420);
    connect(designMembers, &QPushButton::clicked, this, [this] {
        moveFocusToSink(this);
        m_application.showInstead(nullptr, m_application.designMembersWindow());
    });

    // The complete checks' settings: Cm, the deflection limit (span / limit) and the drift
    // limit (height / limit).
    struct Setting {
        const char* caption;
        const char* name;
        const char* tip;
        int captionWidth; ///< twips
        std::string (*choose)(Document&, std::string_view);
    };
    const Setting settings[] = {
        {"Cm", "TextCm", "Cm of the interaction equation H1-1 (0.85 for a frame free to sway)", 360,
         chooseMomentFactor},
        {"Span /", "TextDeflectionLimit",
         "Deflection limit: span / this number; empty for 240 (roof) or 360 (floor)", 600,
         chooseDeflectionLimit},
        {"Height /", "TextDriftLimit",
         "Drift limit of a column's top: height / this number; empty for 200", 720,
         chooseDriftLimit},
    };
    // Rows under the tick of two settings each: caption and field.
    int top = 2220 + 2 * (optionHeight + 60);
    int left = 2700;
    for (std::size_t index = 0; index < std::size(settings); ++index) {
        const Setting& setting = settings[index];
        if (index == 2) {
            // A row of its own, left of "Attention" above the chosen sections.
            top += optionHeight + 60;
            left = 2280;
        }
        auto* caption = new QLabel(QString::fromUtf8(setting.caption), this);
        placeInTwips(caption, left, top, setting.captionWidth, optionHeight);
        left += setting.captionWidth;
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(setting.name));
        edit->setToolTip(QString::fromUtf8(setting.tip));
        placeInTwips(edit, left, top, 600, optionHeight);
        left += 600 + 120;
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, choose = setting.choose] {
            const std::string refusal =
                choose(m_application.document(), edit->text().toStdString());
            if (!refusal.empty()) {
                m_application.prompts().message(this, windowTitle(),
                                                QString::fromStdString(refusal));
            }
            showCheckSettings();
        });
        m_checkSettings[index] = edit;
    }
}

void FrmSect::showCheckSettings() {
    const CheckChoices& checks = m_application.document().checks;
    m_checkSettings[0]->setText(QString::fromStdString(shortestSingle(checks.momentFactor)));
    m_checkSettings[1]->setText(checks.deflectionLimit > 0.0f
                                    ? QString::fromStdString(shortestSingle(checks.deflectionLimit))
                                    : QString());
    m_checkSettings[2]->setText(checks.driftLimit > 0.0f
                                    ? QString::fromStdString(shortestSingle(checks.driftLimit))
                                    : QString());
    for (QLineEdit* edit : m_checkSettings) {
        edit->setEnabled(checks.complete);
    }
}

void FrmSect::buildPictures() {
    // All five in the same place; the chosen series' picture alone is visible.
    constexpr int left = 5040;
    constexpr int top = 120;
    constexpr int width = windowWidth - left - 240;
    constexpr int height = 3240;
    for (SectionSeries series : allSectionSeries) {
        int number = static_cast<int>(series);
        auto* picture = new QLabel(this);
        picture->setObjectName(controlName("Image", number));
        placeInTwips(picture, left, top, width, height);
        picture->setFrameShape(QFrame::Box);
        picture->setPixmap(sectionPicture(series, picture->contentsRect().size()));
        picture->hide();
        m_pictures[static_cast<std::size_t>(number - 1)] = picture;
    }
}

void FrmSect::buildListAndTable() {
    m_listCaption = new QLabel(this);
    m_listCaption->setObjectName(QStringLiteral("Label2"));
    placeInTwips(m_listCaption, 240, listTop - 300, 2880, 285);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    QFont fixedPitch = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixedPitch.setPixelSize(12);
    m_list->setFont(fixedPitch);
    m_list->setUniformItemSizes(true);
    placeInTwips(m_list, 240, listTop, 2880, listHeight);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &FrmSect::addSelected);

    // Command1 ">" and Command3 ">>" add, Command2 "<" and Command4 "<<" remove.
    struct Command {
        const char* caption;
        std::function<void()> act;
    };
    auto onTable = [this](void (*change)(Document&), bool added) {
        return [this, change, added] {
            change(m_application.document());
            afterTableChange(added);
        };
    };
    const Command commands[] = {
        {">", [this] { addSelected(); }},
        {"<", onTable(removeCurrentSection, false)},
        {">>", onTable(addAllListedSections, true)},
        {"<<", onTable(removeAllSections, false)},
    };
    for (int index = 0; index < 4; ++index) {
        auto* button = new QPushButton(QString::fromLatin1(commands[index].caption), this);
        button->setObjectName(controlName("Command", index + 1));
        placeInTwips(button, 3240, listTop + 600 + index * 600, 540, 420);
        connect(button, &QPushButton::clicked, this, [this, act = commands[index].act] {
            moveFocusToSink(this);
            act();
        });
    }

    auto* attention = new QLabel(QStringLiteral("Attention"), this);
    attention->setObjectName(QStringLiteral("Label3"));
    placeInTwips(attention, 3900, listTop - 300, 2400, 285);

    Document& document = m_application.document();
    GridTableModel* chosen = m_application.model(document.chosenSectionTable);
    chosen->setColumnNote(layouts::chosenSectionWeightColumn, qtText(chosenSectionWeightNote));
    m_grid = new GridView(chosen, QStringLiteral("MSFlexGrid1"), this);
    placeInTwips(m_grid, 3900, listTop, windowWidth - 3900 - 240, listHeight);
    // Narrow letters let the longest names fit the "Section" column's 2000 twips.
    QFont gridFont = m_grid->font();
    gridFont.setStretch(QFont::SemiCondensed);
    m_grid->setFont(gridFont);
}

void FrmSect::showDocument() {
    Document& document = m_application.document();
    std::optional<SectionSeries> series = chosenSeries(document.sectionWindow);
    for (std::size_t index = 0; index < m_seriesOptions.size(); ++index) {
        bool chosen = series && static_cast<std::size_t>(*series) == index + 1;
        m_seriesOptions[index]->setAutoExclusive(false);
        m_seriesOptions[index]->setChecked(chosen);
        m_seriesOptions[index]->setAutoExclusive(true);
    }
    const auto& grades = steelGrades();
    for (std::size_t index = 0; index < grades.size(); ++index) {
        m_gradeOptions[index]->setChecked(grades[index].caption == document.steelGrade);
    }
    m_includingSubSeries->setChecked(document.sectionWindow.includingSubSeries);
    m_completeChecks->setChecked(document.checks.complete);
    showCheckSettings();
    listSeries();
}

void FrmSect::listSeries() {
    const SectionWindowChoices& choices = m_application.document().sectionWindow;
    std::optional<SectionSeries> series = chosenSeries(choices);
    for (std::size_t index = 0; index < m_pictures.size(); ++index) {
        m_pictures[index]->setVisible(series && static_cast<std::size_t>(*series) == index + 1);
    }
    m_list->clear();
    if (!series) {
        m_listCaption->clear();
        return;
    }
    for (const std::string& name : listedSectionNames(*series, choices.includingSubSeries)) {
        m_list->addItem(QString::fromStdString(name));
    }
    m_listCaption->setText(qtText(listCaption(*series)));
}

void FrmSect::addSelected() {
    std::optional<std::string> name;
    QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (!selected.isEmpty()) {
        name = selected.front()->text().toStdString();
    }
    addSelectedSection(m_application.document(), name);
    afterTableChange(true);
}

void FrmSect::afterTableChange(bool added) {
    if (added) {
        // New rows go at the end: show them.
        m_grid->scrollToBottom();
    }
}

void FrmSect::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    prepareSectionWindow(m_application.document());
    QWidget::showEvent(event);
}

void FrmSect::returnToMainWindow() {
    moveFocusToSink(this);
    m_application.showInstead(this, m_application.mainWindow());
}

void FrmSect::closeEvent(QCloseEvent* event) {
    event->ignore();
    returnToMainWindow();
}

} // namespace kav::app
