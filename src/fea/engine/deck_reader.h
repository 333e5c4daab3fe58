#pragma once
// Sequential reading of the analysis deck, line by line, and the fixed-column fields of its
// records. The whole file is read when the reader is opened; "closing and opening again"
// (rewind) starts over from its first line.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kav::fea {

class DeckReader {
public:
    /// Reads the file; throws InputFileFailure when it cannot be read.
    static DeckReader fromFile(const std::filesystem::path& path);
    /// A deck given as text (lines ended by CR LF or LF).
    static DeckReader fromText(std::string_view text);

    /// The next line without its line end; throws InputFileFailure beyond the last line.
    const std::string& readLine();
    bool atEnd() const { return m_next >= m_lines.size(); }
    /// Starts again at the first line.
    void rewind() { m_next = 0; }

private:
    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
};

/// Columns first .. first + width - 1 (counted from 1) of a line; the part beyond its end is
/// left out, so a range wholly beyond the end is the empty text.
std::string_view columns(std::string_view line, int first, int width);

/// The value of a field as a double (blank or non-numeric text reads 0).
double realField(std::string_view line, int first, int width);

/// The value of a field as a 16-bit whole number, rounded halves to even; a value outside
/// -32768..32767 ends the run with an InputFileFailure.
int wholeField(std::string_view line, int first, int width);

/// Up to four characters at the start of a line: what command words are compared with.
std::string_view commandWord(std::string_view line);

} // namespace kav::fea
