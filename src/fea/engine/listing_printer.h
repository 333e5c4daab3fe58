#pragma once
// The printer of the analysis listing. It works like the line printer the engine was written
// for: a print statement is a sequence of items joined directly or by a zone step (to the next
// 14-column print zone), and a statement that ends with a join or a zone step leaves its line
// open for the next one. Numbers are printed free-format (shortest text between blanks) or by
// one of the system's masks.
//
// The printer builds one line at a time in its own buffer and hands finished lines, ended by
// CR LF, to the stream it was given; the caller owns that stream and keeps it alive. A line
// the stream refuses (a full disk) or one that would take the listing past its size limit
// stops the run with ListingStopped.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kav::fea {

/// The listing cannot take another line; what() says why.
class ListingStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ListingPrinter {
public:
    static constexpr std::size_t zoneWidth = 14;
    static constexpr std::uint64_t unlimited = std::numeric_limits<std::uint64_t>::max();

    explicit ListingPrinter(std::ostream& out, std::uint64_t byteLimit = unlimited)
        : m_out(&out), m_limit(byteLimit) {}
    /// A printer that prints nothing, for a run whose results are taken typed: every statement
    /// costs nothing but the check that a number to print is finite, so that a run fails
    /// exactly where a printed run would.
    ListingPrinter() : m_out(nullptr), m_limit(unlimited) {}
    ListingPrinter(const ListingPrinter&) = delete;
    ListingPrinter& operator=(const ListingPrinter&) = delete;
    /// Writes an open line as it stands (without a line end), as a closed file would keep it.
    ~ListingPrinter();

    /// A text item, joined directly.
    ListingPrinter& text(std::string_view item);
    /// A free-format number: "-" or " ", the shortest decimal text, " ".
    ListingPrinter& number(double value);
    /// A whole number without added blanks.
    ListingPrinter& plain(long long value);
    /// A number by one of the system's masks ("0.0000E+00", "####0", "00", ...).
    ListingPrinter& masked(double value, std::string_view mask);
    /// Pads with blanks to the start of the next print zone (at least one blank).
    ListingPrinter& zone();
    /// Ends the open line; with nothing open this prints an empty line (an empty statement).
    /// Throws ListingStopped when the stream fails or the line would pass the size limit.
    void endLine();
    /// A statement of one text item.
    void line(std::string_view item);
    void emptyLines(int count);
    /// Hands the open text to the stream without ending the line.
    void flush();

    /// Number of characters on the open line.
    std::size_t column() const { return m_line.size(); }
    /// False for the printer that prints nothing.
    bool printing() const { return m_out != nullptr; }
    /// The free-format text of a number; throws InputFileFailure for a value that is not finite.
    static std::string freeFormat(double value);
    /// The value a reader of the listing finds where the number is printed by the mask.
    static double printedValue(double value, std::string_view mask);

private:
    void write();

    std::ostream* m_out; ///< nullptr: nothing is printed
    std::uint64_t m_limit;
    std::uint64_t m_written = 0;
    std::string m_line;
};

} // namespace kav::fea
