/*
 * Maps the captions each generator window shows to its controls, checks field texts, and reads
 * them as numbers. generatorFieldCaptions gives one caption table per window. setFieldByCaption
 * searches that table to send a "caption=text" pair into the truss or portal fields, the bracing
 * strings or the advisor text. CheckGeneratorFields walks a list of control numbers and stops at
 * the first bad text. FieldReader wraps one window's GeneratorFields and keeps only the first
 * failure, so a generator can call its readers in a row and test ok() once. bearingsChoices and
 * readBearingsWord turn a --bearings word into a Bearings value.
 */
#include "generators/generator_fields.h"

#include "model/numbers.h"
#include "model/quoted_line.h"
#include "model/typed_numbers.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace kav {

namespace {

// Entry i holds control number i + 1, which trussFieldCaption relies on. The misspelt caption
// carries its right spelling as a fourth member, so setFieldByCaption accepts either.
constexpr std::array<FieldCaption, 12> trussCaptions{{
    {"L1", "Text1", 1},
    {"L2", "Text2", 2},
    {"L3", "Text3", 3},
    {"No.Web1", "Text4", 4},
    {"No.Web2", "Text5", 5},
    {"No.Web3", "Text6", 6},
    {"Slope", "Text7", 7},
    {"Depth", "Text8", 8},
    {"Height", "Text9", 9},
    {"Bay Spancing", "Text10", 10, "Bay Spacing"},
    {"Dead Load", "Text11", 11},
    {"Live Load", "Text12", 12},
}};

// Copies truss entries 0, 1, 2, 6, 8, 9, 10 and 11, so the portal keeps the truss control numbers
// 1, 2, 3, 7, 9, 10, 11 and 12. These must match portalChecked.
constexpr std::array<FieldCaption, 8> portalCaptions{{
    trussCaptions[0],
    trussCaptions[1],
    trussCaptions[2],
    trussCaptions[6],
    trussCaptions[8],
    trussCaptions[9],
    trussCaptions[10],
    trussCaptions[11],
}};

// The bracing window's value labels are controls of another kind; their numbers are those of
// their names.
constexpr std::array<FieldCaption, 4> bracingCaptions{{
    {"Bracing to Member", "Text1", 1},
    {"Length", "Label1", 1},
    {"Bracing Depth", "Label2", 2},
    {"Lateral Force", "Label9", 9},
}};

// setFieldByCaption writes these through document.advisor.text by control number.
constexpr std::array<FieldCaption, 5> advisorCaptions{{
    {"Left Cantilever (L1)", "Text1", 1},
    {"Middle Length (L2)", "Text2", 2},
    {"Right cantilever (L3)", "Text3", 3},
    {"Column Height (H1)", "Text4", 4},
    {"Bay Spacing (S)", "Text5", 5},
}};

constexpr std::array<int, 12> trussChecked{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// CheckGeneratorFields names failures with trussFieldCaption, which is right for the portal only
// because its controls keep the truss numbering (7 is "Slope").
constexpr std::array<int, 8> portalChecked{1, 2, 3, 7, 9, 10, 11, 12};

// The tick is handled apart in setFieldByCaption and is in no caption table.
constexpr std::string_view includingColumn = "Including Column";

// Any name other than the first three falls to lateralForce. Callers pass only controlName values
// from bracingCaptions, so that case is "Label9".
std::string* bracingText(BracingWindowFields& bracing, std::string_view controlName) {
    if (controlName == "Text1") {
        return &bracing.bracingToMember;
    }
    if (controlName == "Label1") {
        return &bracing.length;
    }
    if (controlName == "Label2") {
        return &bracing.bracingDepth;
    }
    return &bracing.lateralForce;
}

// Used only in failure messages. Advisor breaks out to the final return, so every path returns a
// name.
std::string_view windowName(GeneratorWindow window) {
    switch (window) {
    case GeneratorWindow::LatticeTruss:
        return "Lattice Truss";
    case GeneratorWindow::HoweRoof:
        return "Howe Roof";
    case GeneratorWindow::ArchTruss:
        return "Arch Truss";
    case GeneratorWindow::Portal:
        return "Portal";
    case GeneratorWindow::Bracing:
        return "Bracing";
    case GeneratorWindow::Advisor:
        break;
    }
    return "Adviser";
}

} // namespace

// passed() tests for an empty reason, so an empty reason is replaced; otherwise the failure would
// read as a pass.
GeneratorCheck GeneratorCheck::fail(int controlNumber, std::string caption, std::string reason) {
    GeneratorCheck check;
    check.m_controlNumber = controlNumber;
    check.m_caption = std::move(caption);
    check.m_reason = reason.empty() ? std::string("is not accepted") : std::move(reason);
    return check;
}

// Caption "No.Web2" and reason "must be an even number above 0" give "No.Web2: must be an even
// number above 0".
std::string GeneratorCheck::message() const {
    return passed() ? std::string() : m_caption + ": " + m_reason;
}

// The three truss windows share one table; Advisor falls through to the final return.
std::span<const FieldCaption> generatorFieldCaptions(GeneratorWindow window) {
    switch (window) {
    case GeneratorWindow::LatticeTruss:
    case GeneratorWindow::HoweRoof:
    case GeneratorWindow::ArchTruss:
        return trussCaptions;
    case GeneratorWindow::Portal:
        return portalCaptions;
    case GeneratorWindow::Bracing:
        return bracingCaptions;
    case GeneratorWindow::Advisor:
        break;
    }
    return advisorCaptions;
}

std::string_view trussFieldCaption(int controlNumber) {
    // Control 1 reads index 0. For 0 the unsigned subtraction wraps, so at() throws
    // std::out_of_range for 0 and for anything above 12.
    return trussCaptions.at(static_cast<std::size_t>(controlNumber) - 1).caption;
}

// Checks controls in the given order and reports the first bad one. When notOneNumber raises no
// complaint but the text is blank, it still fails, with "must be a number".
GeneratorCheck CheckGeneratorFields(const GeneratorFields& fields,
                                    std::span<const int> controlNumbers) {
    for (int control : controlNumbers) {
        const std::string& text = fields.text(control);
        std::optional<std::string> typo = notOneNumber(text);
        if (typo || isBlankText(text)) {
            return GeneratorCheck::fail(control, std::string(trussFieldCaption(control)),
                                        typo.value_or("must be a number"));
        }
    }
    return GeneratorCheck::pass();
}

// Both spans view namespace-scope arrays, so they stay valid after return.
std::span<const int> trussCheckedControls() {
    return trussChecked;
}
std::span<const int> portalCheckedControls() {
    return portalChecked;
}

// Returns a reference into the document. Bracing and Advisor break to the throw.
GeneratorFields& generatorFields(Document& document, GeneratorWindow window) {
    switch (window) {
    case GeneratorWindow::LatticeTruss:
        return document.lattice;
    case GeneratorWindow::HoweRoof:
        return document.howeRoof;
    case GeneratorWindow::ArchTruss:
        return document.arch;
    case GeneratorWindow::Portal:
        return document.portal;
    case GeneratorWindow::Bracing:
    case GeneratorWindow::Advisor:
        break;
    }
    throw std::invalid_argument("the window has no generator fields");
}

// Nothing is written until the tick value or a caption match is accepted, so every failure leaves
// the document unchanged.
GeneratorCheck setFieldByCaption(Document& document, GeneratorWindow window,
                                 std::string_view caption, std::string text) {
    // Bracing and the advisor have no tick, so "Including Column" there falls to the table search
    // and fails as an unknown caption.
    const bool hasTick = window != GeneratorWindow::Bracing && window != GeneratorWindow::Advisor;
    if (hasTick && caption == includingColumn) {
        if (text != "1" && text != "0") {
            // Control 1 is the tick's number (Check1).
            return GeneratorCheck::fail(1, std::string(caption), "must be 1 (ticked) or 0");
        }
        generatorFields(document, window).includingColumn =
            text == "1" ? CheckState::Ticked : CheckState::Clear;
        return GeneratorCheck::pass();
    }
    for (const FieldCaption& field : generatorFieldCaptions(window)) {
        // The empty test keeps entries without a right spelling from matching on spelling. The
        // first entry that matches wins.
        if (field.caption != caption && (field.spelling.empty() || field.spelling != caption)) {
            continue;
        }
        if (window == GeneratorWindow::Bracing) {
            *bracingText(document.bracing, field.controlName) = std::move(text);
        } else if (window == GeneratorWindow::Advisor) {
            // The advisor's fields are addressed by control number, not by name.
            document.advisor.text(field.controlNumber) = std::move(text);
        } else {
            generatorFields(document, window).text(field.controlNumber) = std::move(text);
        }
        return GeneratorCheck::pass();
    }
    // Control 0 marks that no field matched. "Depth" in the portal gives "Depth: no such field in
    // the Portal window".
    return GeneratorCheck::fail(0, std::string(caption),
                                "no such field in the " + std::string(windowName(window)) +
                                    " window");
}

// The arrays are static, so the returned spans outlive the call. The portal's PinPin takes the
// word "pinned", the advisor shares the truss list, and bracing gets an empty span.
std::span<const BearingsChoice> bearingsChoices(GeneratorWindow window) {
    static constexpr std::array<BearingsChoice, 3> truss{{
        {Bearings::Fixed, "fixed", "Fixed"},
        {Bearings::PinPin, "pin-pin", "Pin-pin"},
        {Bearings::PinRoller, "pin-roller", "Pin-roller"},
    }};
    static constexpr std::array<BearingsChoice, 2> portal{{
        {Bearings::Fixed, "fixed", "Fixed"},
        {Bearings::PinPin, "pinned", "Pinned"},
    }};
    switch (window) {
    case GeneratorWindow::Portal:
        return portal;
    case GeneratorWindow::Bracing:
        return {};
    case GeneratorWindow::LatticeTruss:
    case GeneratorWindow::HoweRoof:
    case GeneratorWindow::ArchTruss:
    case GeneratorWindow::Advisor:
        break;
    }
    return truss;
}

// Builds the list of allowed words during the same scan, so on a miss it already holds every word.
// bearings is written only on a match.
GeneratorCheck readBearingsWord(GeneratorWindow window, std::string_view word, Bearings& bearings) {
    const std::span<const BearingsChoice> choices = bearingsChoices(window);
    std::string allowed;
    for (std::size_t index = 0; index < choices.size(); ++index) {
        if (choices[index].word == word) {
            bearings = choices[index].bearings;
            return GeneratorCheck::pass();
        }
        if (index > 0) {
            // With three choices, index 1 adds ", " and index 2 adds " or ", giving "fixed,
            // pin-pin or pin-roller". With two choices it gives "fixed or pinned".
            allowed += index + 1 == choices.size() ? " or " : ", ";
        }
        allowed += choices[index].word;
    }
    // An empty choice list would leave allowed empty, so it gets its own message.
    if (choices.empty()) {
        return GeneratorCheck::fail(0, "--bearings",
                                    "the " + std::string(windowName(window)) +
                                        " window has no bearings to choose");
    }
    return GeneratorCheck::fail(0, "--bearings", "must be " + allowed);
}

// After a failure it reads nothing and returns null, so every later read returns 0 and the first
// failure stays. The pointer refers into m_fields.
const std::string* FieldReader::numberText(int controlNumber) {
    if (!ok()) {
        return nullptr;
    }
    const std::string& text = m_fields.text(controlNumber);
    if (std::optional<std::string> typo = notOneNumber(text)) {
        fail(controlNumber, std::move(*typo));
        return nullptr;
    }
    return &text;
}

// A text whose single-precision value is not finite fails here.
float FieldReader::real(int controlNumber) {
    const std::string* text = numberText(controlNumber);
    if (text == nullptr) {
        return 0.0f;
    }
    const float value = singleValue(*text);
    if (!std::isfinite(value)) {
        fail(controlNumber, "must be a number within single precision");
        return 0.0f;
    }
    return value;
}

// A failure inside real yields 0, which passes the sign test, so the earlier failure is kept.
float FieldReader::length(int controlNumber) {
    const float value = real(controlNumber);
    if (value < 0.0f) {
        fail(controlNumber, "must not be negative");
        return 0.0f;
    }
    return value;
}

// Unlike length, 0 itself fails. The ok() test keeps the 0 that real returns after a failure from
// being judged.
float FieldReader::positive(int controlNumber) {
    const float value = real(controlNumber);
    if (ok() && !(value > 0.0f)) {
        fail(controlNumber, "must be above 0");
        return 0.0f;
    }
    return value;
}

// The value is also narrowed to single precision and checked, so its range matches real while
// double precision is returned.
double FieldReader::precise(int controlNumber) {
    const std::string* text = numberText(controlNumber);
    if (text == nullptr) {
        return 0.0;
    }
    const double value = textValue(*text);
    if (!std::isfinite(value) || !std::isfinite(toSingle(value))) {
        fail(controlNumber, "must be a number within single precision");
        return 0.0;
    }
    return value;
}

// Checks in this order: whole, not negative, at most maximumTrussPanels. "8192" fails with "must
// be at most 8191", and the negated comparison also refuses NaN.
int FieldReader::panelCount(int controlNumber) {
    const std::string* text = numberText(controlNumber);
    if (text == nullptr) {
        return 0;
    }
    // A count is typed whole: "2.5" is a slip, not a request for 2 panels.
    if (!isBlankText(*text) && !isWholeNumberText(*text)) {
        fail(controlNumber, quotedLine(*text) + " is not a whole number");
        return 0;
    }
    const double value = textValue(*text);
    if (value < 0.0) {
        fail(controlNumber, "must not be negative");
        return 0;
    }
    if (!(value <= maximumTrussPanels)) {
        fail(controlNumber, "must be at most " + std::to_string(maximumTrussPanels));
        return 0;
    }
    // The value is already known to lie between 0 and 8191, so the cast cannot overflow.
    return static_cast<int>(value);
}

// Only the first failure is recorded; later calls do nothing.
void FieldReader::fail(int controlNumber, std::string caption, std::string reason) {
    if (ok()) {
        m_check = GeneratorCheck::fail(controlNumber, std::move(caption), std::move(reason));
    }
}

// The caption comes from the truss table, so only controls 1 to 12 are valid.
void FieldReader::fail(int controlNumber, std::string reason) {
    fail(controlNumber, std::string(trussFieldCaption(controlNumber)), std::move(reason));
}

} // namespace kav
