#pragma once
// The fields of the generator windows: their captions, the input check that "Apply" runs on
// them, and how a generator reads them.
//
// A check's result names the first field that fails by the caption the window shows beside it
// and says why, so that a window can show it and the command-line tool print it.

#include "model/document.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kav {

/// Passed, or the first field that fails: its control number, its caption and why.
class GeneratorCheck {
public:
    static GeneratorCheck pass() { return GeneratorCheck(); }
    static GeneratorCheck fail(int controlNumber, std::string caption, std::string reason);

    bool passed() const { return m_reason.empty(); }
    explicit operator bool() const { return passed(); }

    /// The number of the failing control (5 for Text5), 0 when passed.
    int controlNumber() const { return m_controlNumber; }
    /// "No.Web2"; a failure of several fields together names them all ("L1 + L2 + L3").
    const std::string& caption() const { return m_caption; }
    /// "must be an even number above 0"
    const std::string& reason() const { return m_reason; }
    /// "No.Web2: must be an even number above 0"; "" when passed.
    std::string message() const;

private:
    int m_controlNumber = 0;
    std::string m_caption;
    std::string m_reason;
};

/// The windows whose fields can be set by caption.
enum class GeneratorWindow { LatticeTruss, HoweRoof, ArchTruss, Portal, Bracing, Advisor };

/// A field of a window: its caption exactly as shown beside it and its control.
struct FieldCaption {
    std::string_view caption;     ///< "No.Web2"
    std::string_view controlName; ///< "Text5"
    int controlNumber;            ///< 5
    std::string_view spelling{};  ///< the caption spelt right where the window misspells it
};

/// The fields of a window in the order of their control numbers. The truss windows have
/// "L1" (Text1) to "Live Load" (Text12) and the tick "Including Column" (Check1); the portal the
/// same without "No.Web1" to "No.Web3" and "Depth"; the bracing window "Bracing to Member",
/// "Lateral Force", "Length" and "Bracing Depth"; the advisor its five fields.
std::span<const FieldCaption> generatorFieldCaptions(GeneratorWindow window);

/// The caption of Text1 to Text12 of a truss or portal window ("L1" ... "Live Load").
std::string_view trussFieldCaption(int controlNumber);

/// The text-fields check of "Apply": every field holds one number (readsAsNumber). The first
/// that does not is reported: an empty one as "<caption>: must be a number", a typo as
/// `<caption>: "1O" is not a number`.
GeneratorCheck CheckGeneratorFields(const GeneratorFields& fields,
                                    std::span<const int> controlNumbers);

/// The controls that "Apply" checks: Text1 to Text12 of a truss window, and the portal's eight.
std::span<const int> trussCheckedControls();
std::span<const int> portalCheckedControls();

/// What the command-line tool does with "caption=text": sets the field of the window whose
/// caption is exactly the given one, or its right spelling ("Bay Spacing" for the window's
/// "Bay Spancing"). "Including Column" takes "1" (ticked) or "0" (clear);
/// the advisor's type is not a field. Fails, leaving the document unchanged, for a caption the
/// window does not show or a tick that is neither "1" nor "0". Setting "Bracing to Member"
/// sets its text only: bracingToMemberChanged (bracing.h) then fills the labels.
GeneratorCheck setFieldByCaption(Document& document, GeneratorWindow window,
                                 std::string_view caption, std::string text);

/// The fields of a generator window in the document; the bracing window and the advisor have
/// none of this kind (std::invalid_argument).
GeneratorFields& generatorFields(Document& document, GeneratorWindow window);

/// A choice of a window's "Bearings" box: the word `kav` takes after --bearings and the text
/// the box shows.
struct BearingsChoice {
    Bearings bearings;
    std::string_view word; ///< "pin-roller"
    std::string_view text; ///< "Pin-roller"
};

/// The choices of a window's "Bearings" box in their order, the first (fixed) the default:
/// fixed, pin-pin and pin-roller for the truss windows and the advisor, fixed and pinned for
/// the portal's column bases; none for the bracing window.
std::span<const BearingsChoice> bearingsChoices(GeneratorWindow window);

/// The window's bearings named by a word of bearingsChoices; fails, leaving bearings as it
/// was, naming the words allowed ("--bearings: must be fixed, pin-pin or pin-roller").
GeneratorCheck readBearingsWord(GeneratorWindow window, std::string_view word, Bearings& bearings);

/// The largest panel count N = N1 + N2 + N3 of a truss: its 4N + 3 members stay within
/// 16 bits.
inline constexpr int maximumTrussPanels = 8191;

/// Reads the fields of one window and keeps the first failure; after a failure every read
/// returns 0 and the failure stays. Every text must be blank (read as 0) or one number;
/// lengths, heights and loads must be finite; lengths must not be negative.
class FieldReader {
public:
    explicit FieldReader(const GeneratorFields& fields) : m_fields(fields) {}

    /// The value of the text in single precision.
    float real(int controlNumber);
    /// A real that must not be negative.
    float length(int controlNumber);
    /// A real that must be above 0 (a depth, a column height).
    float positive(int controlNumber);
    /// The value in double precision (loads and bay spacing).
    double precise(int controlNumber);
    /// A panel count: a whole number ("2.5" fails rather than give 2 panels), 0 to
    /// maximumTrussPanels.
    int panelCount(int controlNumber);

    /// Records a failure found by the caller (ignored after an earlier one).
    void fail(int controlNumber, std::string caption, std::string reason);
    void fail(int controlNumber, std::string reason);

    bool ok() const { return m_check.passed(); }
    const GeneratorCheck& check() const { return m_check; }
    /// The window's "Bearings" choice.
    Bearings bearings() const { return m_fields.bearings; }

private:
    /// The field's text when it is blank or one number; otherwise the failure is recorded.
    const std::string* numberText(int controlNumber);

    const GeneratorFields& m_fields;
    GeneratorCheck m_check;
};

} // namespace kav
