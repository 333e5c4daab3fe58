// `kav catalogue [SERIES]`: the built-in section records as stored, one per line, fields
// separated by tabs; all five series in order, or the one named.

#include "command.h"
#include "table_printer.h"

#include "design/section_catalog.h"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace kav::cli {
namespace {

/// A series name as typed: letters and digits only, upper case, so that "cut-beam",
/// "CUT_BEAM" and "Cut Beam" all name the series "CUT BEAM".
std::string looseName(std::string_view text) {
    std::string result;
    for (char character : text) {
        if (std::isalnum(static_cast<unsigned char>(character))) {
            result += static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
        }
    }
    return result;
}

/// The series of a caption (loosely written) or of its number 1 to 5.
std::optional<SectionSeries> seriesByArgument(std::string_view argument) {
    for (SectionSeries series : allSectionSeries) {
        if (looseName(describeSeries(series).caption) == looseName(argument) ||
            std::to_string(static_cast<int>(series)) == argument) {
            return series;
        }
    }
    return std::nullopt;
}

void printSeries(SectionSeries series, std::ostream& out) {
    for (const SectionRecord& record : sectionCatalog().records(series)) {
        printRow(out, record.fields());
    }
}

int runCatalogue(const Command& command, const std::vector<std::string>& arguments,
                 std::ostream& out, std::ostream& err) {
    if (arguments.size() > 1) {
        return usageError(command, err);
    }
    if (arguments.empty()) {
        for (SectionSeries series : allSectionSeries) {
            printSeries(series, out);
        }
        return ExitSuccess;
    }
    const auto series = seriesByArgument(arguments.front());
    if (!series) {
        err << "kav catalogue: no series \"" << arguments.front()
            << "\" (H-SECTION, I-SECTION, CHANNELS, ANGLES, CUT BEAM)\n";
        return usageError(command, err);
    }
    printSeries(*series, out);
    return ExitSuccess;
}

const CommandRegistration registration(
    {"catalogue", "[SERIES]",
     "print the section records, one per line, tab-separated (SERIES: H-SECTION, I-SECTION, "
     "CHANNELS, ANGLES, \"CUT BEAM\" or 1-5)",
     runCatalogue});

} // namespace
} // namespace kav::cli
