#include "verification/verification_case.h"

#include "design/steel_grade.h"
#include "workflow/design_options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kav::verification {

namespace {

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream in{std::string(text)};
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

std::string joined(const std::vector<std::string>& words, std::size_t first = 0) {
    std::string text;
    for (std::size_t k = first; k < words.size(); ++k) {
        text += (text.empty() ? "" : " ") + words[k];
    }
    return text;
}

/// A whole number above 0 that fills the word.
std::optional<int> positiveNumber(const std::string& word) {
    if (word.empty() || word.size() > 6 ||
        word.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const int value = std::stoi(word);
    return value > 0 ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> finiteNumber(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<Quantity::Axis> axisOf(const std::string& word) {
    if (word == "x") {
        return Quantity::Axis::X;
    }
    if (word == "y") {
        return Quantity::Axis::Y;
    }
    if (word == "z") {
        return Quantity::Axis::Z;
    }
    return std::nullopt;
}

std::optional<Quantity::Stress> stressOf(const std::string& word) {
    if (word == "tension") {
        return Quantity::Stress::Tension;
    }
    if (word == "compression") {
        return Quantity::Stress::Compression;
    }
    if (word == "bending") {
        return Quantity::Stress::Bending;
    }
    return std::nullopt;
}

/// The quantity words after any "case NAME:" prefix.
std::optional<Quantity> parseBareQuantity(const std::vector<std::string>& words) {
    using Kind = Quantity::Kind;
    Quantity quantity;
    const auto wordAt = [&words](std::size_t k) { return k < words.size() ? words[k] : ""; };
    const std::size_t count = words.size();
    if (count == 0) {
        return std::nullopt;
    }
    const std::string& name = words[0];
    const std::pair<std::string_view, Kind> wholeDesign[] = {{"weight", Kind::Weight},
                                                             {"deflection", Kind::Deflection},
                                                             {"drift", Kind::Drift},
                                                             {"buckling", Kind::Buckling}};
    for (const auto& [word, kind] : wholeDesign) {
        if (name == word && count == 1) {
            quantity.kind = kind;
            return quantity;
        }
    }
    // "beam load M" and "column load C" are two words before the number.
    const bool twoWordName = (name == "beam" || name == "column") && wordAt(1) == "load";
    const std::size_t numberAt = twoWordName ? 2 : 1;
    const std::optional<int> subject = positiveNumber(wordAt(numberAt));
    if (!subject) {
        return std::nullopt;
    }
    quantity.subject = *subject;
    const std::size_t rest = count - numberAt - 1;
    if (twoWordName && rest == 0) {
        quantity.kind = name == "beam" ? Kind::BeamLoad : Kind::ColumnLoad;
        return quantity;
    }
    if (twoWordName) {
        return std::nullopt;
    }
    const struct {
        const char* word;
        Kind kind;
    } single[] = {{"axial", Kind::Axial},
                  {"section", Kind::Section},
                  {"ratio", Kind::Ratio},
                  {"interaction", Kind::Interaction}};
    for (const auto& [word, kind] : single) {
        if (name == word && rest == 0) {
            quantity.kind = kind;
            return quantity;
        }
    }
    if ((name == "shear" || name == "moment") && rest == 2 && words[2] == "at") {
        const std::optional<int> end = positiveNumber(words[3]);
        if (!end) {
            return std::nullopt;
        }
        quantity.kind = name == "shear" ? Kind::Shear : Kind::Moment;
        quantity.endNode = *end;
        return quantity;
    }
    if (name == "moment" && rest == 1 && words[2] == "mid") {
        quantity.kind = Kind::MidspanMoment;
        return quantity;
    }
    if ((name == "displacement" || name == "rotation" || name == "reaction") && rest == 1) {
        const std::optional<Quantity::Axis> axis = axisOf(words[2]);
        if (!axis) {
            return std::nullopt;
        }
        quantity.kind = name == "displacement" ? Kind::Displacement
                        : name == "rotation"   ? Kind::Rotation
                                               : Kind::Reaction;
        quantity.axis = *axis;
        return quantity;
    }
    if (name == "allowable" && rest == 1) {
        const std::optional<Quantity::Stress> stress = stressOf(words[2]);
        if (!stress) {
            return std::nullopt;
        }
        quantity.kind = Kind::Allowable;
        quantity.stress = *stress;
        return quantity;
    }
    return std::nullopt;
}

/// Fails with the file and line in front of the message.
class LineFault {
public:
    LineFault(const std::string& fileName, int line) : m_fileName(fileName), m_line(line) {}
    [[noreturn]] void operator()(const std::string& message) const {
        throw CaseFileError(m_fileName + ":" + std::to_string(m_line) + ": " + message);
    }

private:
    const std::string& m_fileName;
    int m_line;
};

/// "QUANTITY = REFERENCE [UNIT] [tolerance T] [; workings]"
CaseCheck parseCheck(std::string_view text, const LineFault& fail) {
    CaseCheck check;
    if (const auto semicolon = text.find(';'); semicolon != std::string_view::npos) {
        check.workings = std::string(trimmed(text.substr(semicolon + 1)));
        text = text.substr(0, semicolon);
    }
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) {
        fail("a check reads QUANTITY = REFERENCE [UNIT] [tolerance T]: no \"=\"");
    }
    const std::string_view quantityText = trimmed(text.substr(0, equals));
    const std::optional<Quantity> quantity = parseQuantity(quantityText);
    if (!quantity) {
        fail("unknown quantity \"" + std::string(quantityText) + "\"");
    }
    check.quantity = *quantity;

    std::vector<std::string> words = wordsOf(text.substr(equals + 1));
    if (words.empty()) {
        fail("the check of " + quantity->text + " has no reference value");
    }
    std::vector<std::string> toleranceWords;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (words[k] == "tolerance") {
            toleranceWords.assign(words.begin() + static_cast<std::ptrdiff_t>(k) + 1, words.end());
            words.resize(k);
            if (toleranceWords.empty()) {
                fail("\"tolerance\" without a tolerance after it");
            }
            break;
        }
    }
    const std::string_view unit = unitOf(quantity->kind);
    if (quantity->kind == Quantity::Kind::Section) {
        if (words.size() != 1) {
            fail("a section check names one section, e.g. H-150X100X21.1");
        }
        check.referenceText = words[0];
        return check;
    }
    if (words.empty() || words.size() > 2) {
        fail("the check of " + quantity->text + " takes a number and its unit");
    }
    const std::optional<double> reference = finiteNumber(words[0]);
    if (!reference) {
        fail("\"" + words[0] + "\" is no number");
    }
    check.reference = *reference;
    check.referenceText = words[0];
    if (words.size() == 2 && words[1] != unit) {
        fail(quantity->text + " is in " +
             (unit.empty() ? std::string("no unit") : std::string(unit)) + ", not \"" + words[1] +
             "\"");
    }
    if (!toleranceWords.empty()) {
        const std::string toleranceText = joined(toleranceWords);
        const std::optional<Tolerance> tolerance = parseTolerance(toleranceText);
        if (!tolerance) {
            fail("unknown tolerance \"" + toleranceText + "\" (printed, N% or N UNIT)");
        }
        check.tolerance = *tolerance;
        check.ownTolerance = true;
    }
    return check;
}

/// An absolute tolerance is in the unit of its quantity.
void checkToleranceUnit(const CaseCheck& check, const LineFault& fail) {
    const std::string_view unit = unitOf(check.quantity.kind);
    if (check.tolerance.kind == Tolerance::Kind::Absolute && check.tolerance.unit != unit) {
        fail("the tolerance " + check.tolerance.text() + " does not fit " + check.quantity.text +
             (unit.empty() ? std::string(", which has no unit") : " (" + std::string(unit) + ")"));
    }
}

/// The caption of the grade a name gives: the caption itself ("SS400 / SM400") or one of the
/// names it joins ("SS400"); "" for none.
std::string gradeCaptionNamed(const std::string& name) {
    for (const SteelGrade& grade : steelGrades()) {
        const std::string_view caption = grade.caption;
        if (caption == name) {
            return std::string(caption);
        }
        std::size_t start = 0;
        while (start <= caption.size()) {
            const std::size_t end = std::min(caption.find(" / ", start), caption.size());
            if (caption.substr(start, end - start) == name) {
                return std::string(caption);
            }
            start = end + 3;
        }
    }
    return {};
}

/// The words of "run:" with a grade's caption kept as one word: "--grade SS400 / SM400" and
/// "--grade SS400" both give the words "--grade" and "SS400 / SM400".
std::vector<std::string> runWords(std::string_view value, const LineFault& fail) {
    std::vector<std::string> words = wordsOf(value);
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        if (words[k] != "--grade") {
            continue;
        }
        // The longest run of words after "--grade" that names a grade.
        std::string caption;
        std::size_t taken = 0;
        std::string phrase;
        for (std::size_t m = k + 1; m < words.size() && !words[m].starts_with("--"); ++m) {
            phrase += (phrase.empty() ? "" : " ") + words[m];
            if (const std::string found = gradeCaptionNamed(phrase); !found.empty()) {
                caption = found;
                taken = m - k;
            }
        }
        if (caption.empty()) {
            fail(unknownGradeMessage(words[k + 1]));
        }
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                    words.begin() + static_cast<std::ptrdiff_t>(k + 1 + taken));
        words.insert(words.begin() + static_cast<std::ptrdiff_t>(k) + 1, caption);
    }
    return words;
}

/// The options of "run:" are those of `kav design` that shape the design.
void checkRunOptions(const std::vector<std::string>& options, const LineFault& fail) {
    DesignOptions taken;
    for (std::size_t index = 0; index < options.size(); ++index) {
        if (!takeDesignOption(options, index, taken)) {
            fail("unknown design option \"" + options[index] + "\" (or its value is missing)");
        }
    }
}

void addParagraphLine(std::string& paragraph, std::string_view line) {
    if (!paragraph.empty()) {
        paragraph += ' ';
    }
    paragraph += line;
}

} // namespace

std::string_view unitOf(Quantity::Kind kind) {
    using Kind = Quantity::Kind;
    switch (kind) {
    case Kind::Axial:
    case Kind::Shear:
    case Kind::Reaction:
    case Kind::ColumnLoad:
    case Kind::Weight:
        return "kg";
    case Kind::Moment:
    case Kind::MidspanMoment:
        return "kg-m";
    case Kind::Displacement:
        return "m";
    case Kind::Rotation:
        return "rad";
    case Kind::BeamLoad:
        return "kg/m";
    case Kind::Allowable:
        return "kg/cm^2";
    case Kind::Deflection:
    case Kind::Drift:
        return "mm";
    case Kind::Section:
    case Kind::Ratio:
    case Kind::Interaction:
    case Kind::Buckling:
        return "";
    }
    return "";
}

std::optional<Quantity> parseQuantity(std::string_view text) {
    Quantity::Scope scope = Quantity::Scope::Analysis;
    std::string scopeName;
    std::string prefix;
    text = trimmed(text);
    for (const auto& [word, kind] :
         {std::pair{std::string_view("case "), Quantity::Scope::LoadCase},
          std::pair{std::string_view("combination "), Quantity::Scope::Combination}}) {
        if (!text.starts_with(word)) {
            continue;
        }
        const auto colon = text.find(':');
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        scopeName = std::string(trimmed(text.substr(word.size(), colon - word.size())));
        if (scopeName.empty()) {
            return std::nullopt;
        }
        scope = kind;
        prefix = std::string(trimmed(word)) + " " + scopeName + ": ";
        text = text.substr(colon + 1);
        break;
    }
    const std::vector<std::string> words = wordsOf(text);
    std::optional<Quantity> quantity = parseBareQuantity(words);
    if (quantity) {
        quantity->scope = scope;
        quantity->scopeName = scopeName;
        quantity->text = prefix + joined(words);
    }
    return quantity;
}

VerificationCase parseVerificationCase(std::string_view text, const std::string& fileName) {
    // An editor may open a UTF-8 file with its byte order mark.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
    }
    VerificationCase parsed;
    bool toleranceGiven = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        const LineFault fail(fileName, lineNumber);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) {
            fail("a line reads \"key: value\" or is a comment starting with \"#\"");
        }
        const std::string_view key = trimmed(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (key == "check") {
            parsed.checks.push_back(parseCheck(value, fail));
            parsed.checks.back().line = lineNumber;
            continue;
        }
        if (value.empty()) {
            fail("\"" + std::string(key) + ":\" without a value");
        }
        if (key == "title") {
            if (!parsed.title.empty()) {
                fail("a second \"title:\"");
            }
            parsed.title = value;
        } else if (key == "source") {
            addParagraphLine(parsed.source, value);
        } else if (key == "model") {
            addParagraphLine(parsed.model, value);
        } else if (key == "run") {
            const std::vector<std::string> options = runWords(value, fail);
            checkRunOptions(options, fail);
            parsed.runOptions.insert(parsed.runOptions.end(), options.begin(), options.end());
        } else if (key == "tolerance") {
            if (toleranceGiven) {
                fail("a second \"tolerance:\"");
            }
            const std::optional<Tolerance> tolerance = parseTolerance(value);
            if (!tolerance) {
                fail("unknown tolerance \"" + std::string(value) + "\" (printed, N% or N UNIT)");
            }
            parsed.tolerance = *tolerance;
            toleranceGiven = true;
        } else {
            fail("unknown key \"" + std::string(key) + "\"");
        }
    }
    const LineFault atEnd(fileName, lineNumber);
    if (parsed.title.empty()) {
        atEnd("the case has no \"title:\"");
    }
    if (parsed.checks.empty()) {
        atEnd("the case has no \"check:\"");
    }
    for (CaseCheck& check : parsed.checks) {
        if (!check.ownTolerance) {
            check.tolerance = parsed.tolerance;
        }
        checkToleranceUnit(check, LineFault(fileName, check.line));
    }
    return parsed;
}

VerificationCase readVerificationCase(const std::filesystem::path& caseFile) {
    std::ifstream in(caseFile, std::ios::binary);
    if (!in) {
        throw CaseFileError(caseFile.string() + ": cannot be read");
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    VerificationCase parsed = parseVerificationCase(text, caseFile.string());
    parsed.stem = caseFile.stem().string();
    parsed.caseFile = caseFile;
    parsed.project = std::filesystem::path(caseFile).replace_extension(".SDS");
    return parsed;
}

} // namespace kav::verification
