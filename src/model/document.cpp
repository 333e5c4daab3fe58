/*
 * Keeps the document's modified flag, revision and undo history in step with each kind of change,
 * and lays out the tables a new program starts with. changed, fieldChanged and typed each mark the
 * document modified, record an undo step and notify listeners. Of these, only changed and typed
 * move the revision on, and only for a part isResultInput accepts. replaceModel, undo and redo
 * always move it, so results stamped with an older revision stop matching revision(). partOfTable
 * maps a table to its part by address, and FillEqualSpans rebuilds the floor span tables from the
 * floor wizard's boxes.
 */
#include "model/document.h"

#include "model/numbers.h"
#include "model/project_design_choices.h"
#include "model/table_layouts.h"

#include <atomic>
#include <vector>

namespace kav {

namespace {

/// The parts of the document that results are computed from.
bool isResultInput(DocumentPart part) {
    // Whole counts as an input, so a whole new model moves the revision; Design does not, so
    // changes to the member/section table or the member forces leave results current.
    switch (part) {
    case DocumentPart::Geometry:
    case DocumentPart::Loads:
    case DocumentPart::Sections:
    case DocumentPart::Whole:
        return true;
    case DocumentPart::TypedText:
    case DocumentPart::Description:
    case DocumentPart::Design:
    case DocumentPart::View:
    case DocumentPart::Picture:
    case DocumentPart::Report:
        break;
    }
    // Reached for every part not listed above as well, which all count as no input.
    return false;
}

std::uint64_t nextRevision() {
    // One counter for every document and thread; the first number handed out is 1, so the 0 that
    // marks "none" never equals a real revision.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

constexpr int initialSpanRows = 21;     // 20 bays to type into
constexpr int initialFloorLoadRows = 5; // the floor loading window's 4 rows

/// n + 1 rows of span / n; a pair not above 0 (or a count beyond 16 bits) changes nothing.
void fillEqualSpanTable(GridTable& table, const TableLayout& layout, std::string_view total,
                        std::string_view bayCount) {
    float span = singleValue(total);
    int bays = 0;
    // A count too large for 16 bits throws, and the table is then left exactly as it was.
    try {
        bays = wholeValue(bayCount);
    } catch (const NumberOverflow&) {
        return;
    }
    // The negated comparison also rejects a total that is not a number.
    if (!(span > 0.0f) || bays <= 0) {
        return;
    }
    // Row 0 is not filled below; rows 1 to bays take the span, e.g. total "12" and "4" bays give 5
    // rows, rows 1 to 4 each "3.00".
    ApplyLayout(table, layout, bays + 1, layout.columnCount(), 1, 1);
    // The division is done in double and only then narrowed to single.
    std::string text = formatSingleMask(toSingle(static_cast<double>(span) / bays), "0.00");
    for (int row = 1; row <= bays; ++row) {
        table.setTextMatrix(row, 1, text);
    }
}

} // namespace

// None, and any value outside the listed kinds, gives "".
std::string_view structureKindCaption(StructureKind kind) {
    switch (kind) {
    case StructureKind::Truss:
        return "Truss Design";
    case StructureKind::Frame:
        return "Frame Design";
    case StructureKind::Floor:
        return "Floor Design";
    case StructureKind::None:
        break;
    }
    return "";
}

std::string_view structureKindFileWord(StructureKind kind) {
    switch (kind) {
    case StructureKind::Truss:
        return "Truss";
    case StructureKind::Frame:
        return "Frame";
    case StructureKind::Floor:
        return "Floor";
    case StructureKind::None:
        break;
    }
    return "";
}

// The revision comes from the shared counter even for a new document, before any table is laid
// out.
Document::Document() : m_revision(nextRevision()) {
    applyCountLayout(nodeTable, layouts::node, nodeCount);
    applyCountLayout(memberTable, layouts::member, memberCount);
    applyCountLayout(supportTable, layouts::support, supportCount);
    applyCountLayout(pointLoadTable, layouts::pointLoad, pointLoadCount);
    applyCountLayout(uniformLoadTable, layouts::uniformLoad, uniformLoadCount);
    ApplyLayout(floorLoadTable, layouts::floorLoad, initialFloorLoadRows, 9, 1, 1);
    ApplyLayout(wallLoadTable, layouts::wallLoad, initialFloorLoadRows, 4, 1, 1);
    ApplyLayout(floorLengthTable, layouts::floorLength, initialSpanRows, 2, 1, 1);
    ApplyLayout(floorWidthTable, layouts::floorWidth, initialSpanRows, 2, 1, 1);
    layOutEmptyChosenSections(chosenSectionTable);
    ApplyLayout(memberSectionTable, layouts::memberSection, tableSizes::initialMemberSectionRows, 2,
                1, 1);
    layOutMemberForces(memberForceTable);
}

// The revision is moved before the history records the step and before listeners are told, so a
// listener already sees the new revision.
void Document::changed(DocumentPart part) {
    m_modified = true;
    if (isResultInput(part)) {
        moveRevisionOn();
    }
    m_history.recordChange(*this);
    m_notices.notify(part);
}

// Never moves the revision, whatever part is given.
void Document::fieldChanged(DocumentPart part) {
    m_modified = true;
    m_history.recordChange(*this);
    m_notices.notify(part);
}

// The part decides only whether the revision moves; the notice is always TypedText.
void Document::typed(DocumentPart belongsTo, const TypingPlace& place) {
    m_modified = true;
    if (isResultInput(belongsTo)) {
        moveRevisionOn();
    }
    m_history.recordTyping(*this, place);
    m_notices.notify(DocumentPart::TypedText);
}

// Sends no notice itself, and leaves m_modelStart equal to the new revision, so any earlier
// revision counts as another project.
void Document::replaceModel() {
    moveRevisionOn();
    m_modelStart = m_revision;
    m_modified = false;
    // The caption tells what a generator or the floor wizard made of the model before.
    designLoadCaption.clear();
    designLoadCaptionVisible = false;
    acceptedOutsideFiles.clear();
    m_history.clear(*this);
}

// A false return leaves the flag, the revision and the views untouched.
bool Document::undo() {
    if (!m_history.undo(*this)) {
        return false;
    }
    restored();
    return true;
}

bool Document::redo() {
    if (!m_history.redo(*this)) {
        return false;
    }
    restored();
    return true;
}

// The saved point recorded here is what restored() compares with through atSaved().
void Document::markUnmodified() {
    m_modified = false;
    m_history.markSaved(*this);
}

void Document::restored() {
    m_modified = !m_history.atSaved();
    // Even back to the very model a design was made for: that design is of another revision,
    // and the results of the model undone must not pass for this one's.
    moveRevisionOn();
    m_notices.notify(DocumentPart::Whole);
    m_notices.notify(DocumentPart::Picture);
}

// The field takes the text before the document is told, so the history and listeners see the new
// value; the field's address is the typing place that joins consecutive typing into one undo step.
void typeText(Document& document, std::string& field, std::string text, DocumentPart belongsTo) {
    field = std::move(text);
    document.typed(belongsTo, {&field});
}

// With no member section in the table this is false whatever the revisions; a table filled without
// sectionsChosen() keeps m_sectionsRevision at 0, which never matches.
bool Document::sectionsOfEarlierModel() const {
    return m_sectionsRevision != m_revision && project_file::anyMemberSection(memberSectionTable);
}

void Document::moveRevisionOn() {
    m_revision = nextRevision();
}

// Writes only the mutable history: no modified flag, no revision.
void Document::shown(DocumentPart part) const {
    m_history.follow(*this);
    m_notices.notify(part);
}

// Matching is by address, so a copy of one of these tables falls through to Report.
DocumentPart partOfTable(const Document& document, const GridTable& table) {
    const std::pair<const GridTable*, DocumentPart> parts[] = {
        {&document.nodeTable, DocumentPart::Geometry},
        {&document.memberTable, DocumentPart::Geometry},
        {&document.supportTable, DocumentPart::Geometry},
        {&document.floorLengthTable, DocumentPart::Geometry},
        {&document.floorWidthTable, DocumentPart::Geometry},
        {&document.pointLoadTable, DocumentPart::Loads},
        {&document.uniformLoadTable, DocumentPart::Loads},
        {&document.floorLoadTable, DocumentPart::Loads},
        {&document.wallLoadTable, DocumentPart::Loads},
        {&document.beamLoadTable, DocumentPart::Loads},
        {&document.chosenSectionTable, DocumentPart::Sections},
        {&document.memberSectionTable, DocumentPart::Design},
        {&document.memberForceTable, DocumentPart::Design},
    };
    for (const auto& [candidate, part] : parts) {
        if (candidate == &table) {
            return part;
        }
    }
    return DocumentPart::Report;
}

// Each pair is checked on its own: a pair that fails leaves its table as it was while the other is
// still rebuilt.
void FillEqualSpans(Document& document) {
    const FloorWizardFields& wizard = document.floorWizard;
    fillEqualSpanTable(document.floorLengthTable, layouts::floorLength, wizard.length,
                       wizard.bayCountAlongLength);
    fillEqualSpanTable(document.floorWidthTable, layouts::floorWidth, wizard.width,
                       wizard.bayCountAlongWidth);
}

} // namespace kav
