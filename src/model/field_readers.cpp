/*
 * Splits a line of text at a delimiter and reads field n of it as text, a whole number, a real, or
 * a parenthesised whole number. splitFieldPieces does all splitting; the blank, "E" and "X"
 * readers differ only in the delimiter and in whether the piece's first character is dropped.
 * Numeric readers pass through wholeValue or singleValue, so a missing field is read from "" and a
 * whole number beyond 16 bits throws NumberOverflow.
 */
#include "model/field_readers.h"

#include "model/numbers.h"

#include <cmath>

namespace kav {

namespace {

// Only the space character is trimmed, not tabs; an empty or all-blank text gives "".
std::string trimBlanks(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

/// The value of a piece of an "E" or "X" split: without its first character, trimmed.
std::string pieceValue(std::string_view text, char delimiter, int n) {
    auto pieces = splitFieldPieces(text, delimiter);
    if (n < 1 || n > static_cast<int>(pieces.size())) {
        return {};
    }
    // For "H-100X100X17.2" split at "X" the pieces are "H-100", "X100", "X17.2"; field 3 gives
    // "17.2", field 1 gives "-100".
    return trimBlanks(std::string_view(pieces[static_cast<std::size_t>(n - 1)]).substr(1));
}

} // namespace

std::vector<std::string> splitFieldPieces(std::string_view text, char delimiter) {
    std::string extended(text);
    // The added delimiter closes the last piece inside the loop.
    extended.push_back(delimiter);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t position = 0; position < extended.size(); ++position) {
        if (extended[position] != delimiter) {
            continue;
        }
        std::string piece = trimBlanks(std::string_view(extended).substr(start, position - start));
        // Only an empty piece is dropped, which for "E" or "X" can be the first alone; with the
        // blank, runs of blanks trim to nothing and vanish.
        if (!piece.empty()) {
            pieces.push_back(std::move(piece));
        }
        // The next piece starts at this delimiter, so it keeps it as its first character.
        start = position;
    }
    return pieces;
}

std::vector<std::string> splitFields(std::string_view text) {
    return splitFieldPieces(text, ' ');
}

std::string TextField(std::string_view text, int n) {
    auto fields = splitFields(text);
    if (n < 1 || n > static_cast<int>(fields.size())) {
        return {};
    }
    return fields[static_cast<std::size_t>(n - 1)];
}

std::int16_t WholeField(std::string_view text, int n) {
    return wholeValue(TextField(text, n));
}

float RealField(std::string_view text, int n) {
    return singleValue(TextField(text, n));
}

int ExponentField(std::string_view text, int n) {
    std::string field = pieceValue(text, 'E', n);
    std::string_view inner(field);
    if (!inner.empty() && inner.front() == '(') {
        inner.remove_prefix(1);
    }
    if (!inner.empty() && inner.back() == ')') {
        inner.remove_suffix(1);
    }
    // Each parenthesis is removed once and only at an end; "NODE(12)" gives pieces "NOD", "E(12)",
    // so field 2 is "(12)" and 12. The value is widened to int before abs, so -32768 gives 32768.
    return std::abs(static_cast<int>(wholeValue(inner)));
}

std::string CrossField(std::string_view text, int n) {
    return pieceValue(text, 'X', n);
}

} // namespace kav
