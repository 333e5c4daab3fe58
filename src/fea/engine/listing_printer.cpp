#include "fea/engine/listing_printer.h"

#include "fea/engine/input_file_failure.h"
#include "model/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kav::fea {

namespace {

void requireFinite(double value) {
    // The platform raised an overflow error where a value went beyond the range of a double.
    if (!std::isfinite(value)) {
        throw InputFileFailure("a value to print is not a finite number");
    }
}

void appendWhole(std::string& target, long long value) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    target.append(digits, result.ptr);
}

/// Largest magnitude whose whole values print as plain digits in the 15-digit shortest form.
constexpr double plainWholeLimit = 1e15;

void appendFreeFormat(std::string& target, double value) {
    requireFinite(value);
    target.push_back(value < 0 ? '-' : ' ');
    double magnitude = std::fabs(value);
    // Whole values (counts, node numbers, sizes) skip the general formatter: same text, cheaper.
    if (magnitude < plainWholeLimit && magnitude == std::floor(magnitude)) {
        appendWhole(target, static_cast<long long>(magnitude));
    } else {
        target.append(shortestDouble(magnitude));
    }
    target.push_back(' ');
}

} // namespace

ListingPrinter::~ListingPrinter() {
    try {
        flush();
    } catch (...) {
        // A destructor must not throw; the stream keeps what it already has.
    }
}

ListingPrinter& ListingPrinter::text(std::string_view item) {
    if (printing()) {
        m_line.append(item);
    }
    return *this;
}

ListingPrinter& ListingPrinter::number(double value) {
    if (!printing()) {
        requireFinite(value);
        return *this;
    }
    appendFreeFormat(m_line, value);
    return *this;
}

ListingPrinter& ListingPrinter::plain(long long value) {
    if (printing()) {
        appendWhole(m_line, value);
    }
    return *this;
}

ListingPrinter& ListingPrinter::masked(double value, std::string_view mask) {
    requireFinite(value);
    if (printing()) {
        m_line.append(formatMask(value, mask));
    }
    return *this;
}

ListingPrinter& ListingPrinter::zone() {
    if (printing()) {
        m_line.append(zoneWidth - m_line.size() % zoneWidth, ' ');
    }
    return *this;
}

void ListingPrinter::write() {
    if (!printing()) {
        return;
    }
    if (m_line.size() > m_limit - m_written) {
        m_line.clear();
        throw ListingStopped("the listing would pass its limit of " + std::to_string(m_limit) +
                             " bytes; the analysis stopped");
    }
    m_out->write(m_line.data(), static_cast<std::streamsize>(m_line.size()));
    m_written += m_line.size();
    m_line.clear();
    if (!*m_out) {
        throw ListingStopped("the listing cannot be written");
    }
}

void ListingPrinter::endLine() {
    if (printing()) {
        m_line.append("\r\n");
        write();
    }
}

void ListingPrinter::line(std::string_view item) {
    text(item);
    endLine();
}

void ListingPrinter::emptyLines(int count) {
    for (int i = 0; i < count; ++i) {
        endLine();
    }
}

void ListingPrinter::flush() {
    if (printing()) {
        write();
        m_out->flush();
    }
}

double ListingPrinter::printedValue(double value, std::string_view mask) {
    // The digit places before the exponent are the significant digits ("0.0000E+00": 5).
    const std::string_view mantissa = mask.substr(0, mask.find('E'));
    const auto places = std::count_if(mantissa.begin(), mantissa.end(),
                                      [](char place) { return place == '0' || place == '#'; });
    return scientificMaskValue(value, static_cast<int>(places));
}

std::string ListingPrinter::freeFormat(double value) {
    std::string text;
    appendFreeFormat(text, value);
    return text;
}

} // namespace kav::fea
