/*
 * Builds the wind dialog as two columns of labelled rows: the building on the left and the
 * pressure coefficients on the right. The "Derive" tick switches which coefficient controls are
 * enabled, either the typed ones or the shape ones. openOnDocument fills the spacing and roof
 * members from the generated model when they are known, then shows the window. On "OK", texts()
 * gathers every field into a RoofWindTexts for addRoofWindCases. A refusal keeps the dialog open
 * with its messages; success closes it and shows the summary.
 */
#include "windows/frm_wind.h"

#include "shell/kav_application.h"
#include "windows/window_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kav::app {

namespace {

// Two columns of rows: the building on the left, the coefficients on the right.
constexpr int rowHeight = 420;
// The label columns double as keys: addField compares its column with leftLabel to choose
// leftField or rightField, so any other column value is placed in the right-hand field position.
constexpr int leftLabel = 240;
constexpr int leftField = 2640;
constexpr int rightLabel = 5400;
constexpr int rightField = 8280;
constexpr int fieldWidth = 1200;
// Member lists get twice the field width, as they hold lists of numbers rather than one value.
constexpr int listWidth = 2400;

// The enclosure as the list shows it and as the tool reads it.
const char* const enclosures[][2] = {{"Enclosed (GCpi 0.18)", "enclosed"},
                                     {"Partially enclosed (0.55)", "partial"},
                                     {"Open (0)", "open"}};

} // namespace

FrmWind::FrmWind(KavApplication& application, QWidget* parent)
    : QDialog(parent), m_application(application) {
    setObjectName(QStringLiteral("frmWind"));
    setWindowTitle(QStringLiteral("Wind"));
    setFixedSizeInTwips(this, 9720, 6600);

    // Each column keeps its own running top, which the helpers advance by rowHeight per row, so
    // the order of the calls below is the order of the rows.
    int leftTop = 180;
    int rightTop = 180;
    // The label runs from its column to 60 twips short of the field and sits 30 lower than it; for
    // example, a left label is 2640 - 240 - 60 = 2340 wide and a right one is 8280 - 5400 - 60 =
    // 2820 wide.
    auto addField = [this](const QString& caption, const QString& name, int column, int& top,
                           int width) {
        auto* label = new QLabel(caption, this);
        const bool left = column == leftLabel;
        placeInTwips(label, column, top + 30, (left ? leftField : rightField) - column - 60, 285);
        auto* field = new QLineEdit(this);
        field->setObjectName(name);
        placeInTwips(field, left ? leftField : rightField, top, width, 315);
        top += rowHeight;
        return field;
    };
    // A tick carries its own caption, so it takes the whole row width with no separate label.
    auto addCheck = [this](const QString& caption, const QString& name, int column, int& top) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(name);
        placeInTwips(box, column, top, 4140, 315);
        top += rowHeight;
        return box;
    };

    m_pressure = addField(QStringLiteral("Pressure qh (kg/m^2)"), QStringLiteral("TextPressure"),
                          leftLabel, leftTop, fieldWidth);
    m_spacing = addField(QStringLiteral("Bay spacing s (m)"), QStringLiteral("TextSpacing"),
                         leftLabel, leftTop, fieldWidth);
    m_members = addField(QStringLiteral("Roof members"), QStringLiteral("TextMembers"), leftLabel,
                         leftTop, listWidth);
    m_walls = addField(QStringLiteral("Wall members"), QStringLiteral("TextWalls"), leftLabel,
                       leftTop, listWidth);
    // The placeholder shows only while the field is empty, and text() then returns an empty
    // string, so texts() never passes the placeholder on.
    m_walls->setPlaceholderText(QStringLiteral("the columns; none"));
    m_overhangs = addCheck(QStringLiteral("Overhangs: roof outside the walls"),
                           QStringLiteral("CheckOverhangs"), leftLabel, leftTop);
    auto* note = new QLabel(QString::fromLatin1(strengthLevelNote), this);
    note->setObjectName(QStringLiteral("LabelStrengthLevel"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The note is the last left row, so leftTop is not advanced after it.
    placeInTwips(note, leftLabel, leftTop, 4800, 1080);

    m_derive = addCheck(QStringLiteral("Derive by ASCE 7-16 Fig. 27.3-1"),
                        QStringLiteral("CheckDerive"), rightLabel, rightTop);
    m_windward = addField(QStringLiteral("Windward roof Cpe"), QStringLiteral("TextWindward"),
                          rightLabel, rightTop, fieldWidth);
    m_windwardSecond = addField(QStringLiteral("Second windward Cpe"),
                                QStringLiteral("TextWindward2"), rightLabel, rightTop, fieldWidth);
    m_leeward = addField(QStringLiteral("Leeward roof Cpe"), QStringLiteral("TextLeeward"),
                         rightLabel, rightTop, fieldWidth);
    m_internal = addField(QStringLiteral("Internal Cpi (taken +/-)"),
                          QStringLiteral("TextInternal"), rightLabel, rightTop, fieldWidth);
    m_parallel = addField(QStringLiteral("Roof Cpe, wind along ridge"),
                          QStringLiteral("TextParallel"), rightLabel, rightTop, fieldWidth);
    m_leewardWall = addField(QStringLiteral("Leeward wall Cpe"), QStringLiteral("TextLeewardWall"),
                             rightLabel, rightTop, fieldWidth);
    m_leewardWall->setPlaceholderText(QStringLiteral("-0.5"));
    m_slope = addField(QStringLiteral("Roof slope (degrees)"), QStringLiteral("TextSlope"),
                       rightLabel, rightTop, fieldWidth);
    m_slope->setPlaceholderText(QStringLiteral("the roof's"));
    m_heightOverLength =
        addField(QStringLiteral("h/L (height / span)"), QStringLiteral("TextHeightOverLength"),
                 rightLabel, rightTop, fieldWidth);
    m_lengthOverBreadth =
        addField(QStringLiteral("L/B (span / length)"), QStringLiteral("TextLengthOverBreadth"),
                 rightLabel, rightTop, fieldWidth);
    // The enclosure row is built by hand because addField makes only line edits; its box ends at
    // 5400 + 1260 + 2820 = 9480, the same right edge as the fields (8280 + 1200).
    auto* enclosureLabel = new QLabel(QStringLiteral("Enclosure"), this);
    placeInTwips(enclosureLabel, rightLabel, rightTop + 30, 1200, 285);
    m_enclosure = new QComboBox(this);
    m_enclosure->setObjectName(QStringLiteral("ComboEnclosure"));
    // Each item shows the first string and carries the second as data, which texts() reads through
    // currentData, so the caption can change without changing what the tool reads.
    for (const auto& [caption, value] : enclosures) {
        m_enclosure->addItem(QString::fromLatin1(caption), QString::fromLatin1(value));
    }
    placeInTwips(m_enclosure, rightLabel + 1260, rightTop, 2820, 315);
    // The right column is the taller one, with 11 rows from 180, which puts rightTop at 4800; the
    // messages below it then span 4860 to 5760, clear of the buttons at 6000.
    rightTop += rowHeight;

    // Both lists must be filled before showCoefficientSource first runs, since it only walks them;
    // the enclosure box belongs to the derived set.
    m_typed = {m_windward, m_windwardSecond, m_leeward, m_internal, m_parallel, m_leewardWall};
    m_derived = {m_slope, m_heightOverLength, m_lengthOverBreadth, m_enclosure};
    connect(m_derive, &QCheckBox::toggled, this, &FrmWind::showCoefficientSource);
    // This first call sets the enabled state for the tick's starting value, because toggled fires
    // only on later changes.
    showCoefficientSource();

    m_messages = new QLabel(this);
    m_messages->setObjectName(QStringLiteral("LabelMessages"));
    m_messages->setWordWrap(true);
    m_messages->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_messages->setStyleSheet(QStringLiteral("color: #a00000"));
    // A width of 9240 from 240 ends at 9480, the right edge of both columns.
    placeInTwips(m_messages, leftLabel, rightTop + 60, 9240, 900);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("CommandWindOK"));
    ok->setDefault(true);
    placeInTwips(ok, 6960, 6000, 1215, 420);
    // accept is overridden, so "OK" closes the dialog only when the cases are added.
    connect(ok, &QPushButton::clicked, this, &FrmWind::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CommandWindCancel"));
    placeInTwips(cancel, 8280, 6000, 1215, 420);
    connect(cancel, &QPushButton::clicked, this, &FrmWind::reject);
}

void FrmWind::showCoefficientSource() {
    // Exactly one of the two sets is enabled at a time; disabled fields keep their text, and
    // texts() still reads them.
    const bool derive = m_derive->isChecked();
    for (QWidget* control : m_typed) {
        control->setEnabled(!derive);
    }
    for (QWidget* control : m_derived) {
        control->setEnabled(derive);
    }
}

void FrmWind::openOnDocument() {
    const Document& document = m_application.document();
    // What the generators know of the model is the best first guess; typed values stay when
    // it knows nothing.
    if (const std::string spacing = knownBaySpacing(document); !spacing.empty()) {
        m_spacing->setText(QString::fromStdString(spacing));
    }
    if (const std::vector<int> roof = generatedRoofMembers(document); !roof.empty()) {
        m_members->setText(QString::fromStdString(compactMemberList(roof)));
    }
    // This clears the messages of an earlier refused "OK".
    m_messages->clear();
    // show() opens the dialog without blocking; raise and activateWindow bring it forward when it
    // is already open.
    show();
    raise();
    activateWindow();
}

RoofWindTexts FrmWind::texts() const {
    // Texts pass as typed, without trimming or parsing; addRoofWindCases judges them.
    const auto text = [](const QLineEdit* field) { return field->text().toStdString(); };
    RoofWindTexts texts;
    texts.pressure = text(m_pressure);
    texts.spacing = text(m_spacing);
    texts.windward = text(m_windward);
    texts.leeward = text(m_leeward);
    texts.internal = text(m_internal);
    texts.members = text(m_members);
    texts.windwardSecond = text(m_windwardSecond);
    texts.parallel = text(m_parallel);
    texts.leewardWall = text(m_leewardWall);
    texts.walls = text(m_walls);
    texts.overhangs = m_overhangs->isChecked();
    texts.derive = m_derive->isChecked();
    texts.slope = text(m_slope);
    texts.heightOverLength = text(m_heightOverLength);
    texts.lengthOverBreadth = text(m_lengthOverBreadth);
    // The enclosure is passed as the item's data value, not as its caption.
    texts.enclosure = m_enclosure->currentData().toString().toStdString();
    return texts;
}

void FrmWind::accept() {
    const RoofWindCasesOutcome outcome = addRoofWindCases(m_application.document(), texts());
    // When the cases are not done, the messages are shown one per line in the red label and the
    // dialog stays open with its input, so the user can correct it.
    if (!outcome.done()) {
        QStringList lines;
        for (const std::string& message : outcome.messages) {
            lines << QString::fromStdString(message);
        }
        m_messages->setText(lines.join(QLatin1Char('\n')));
        return;
    }
    // The dialog is hidden first, so the summary box is parented to the dialog's parent rather
    // than to the hidden dialog.
    QDialog::accept();
    m_application.prompts().message(parentWidget(), QStringLiteral("Wind"),
                                    QString::fromStdString(outcome.summary));
}

} // namespace kav::app
