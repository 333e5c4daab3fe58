// kav cases: the load cases and combinations of a project, tab-separated.

#include "combination_printer.h"
#include "command.h"

#include "model/numbers.h"

#include <algorithm>
#include <ostream>

namespace kav::cli {

namespace {

/// The number of loads a count text gives: its whole part, 0 for an empty or negative count.
int loadCount(const std::string& count) {
    return std::max(0, integerPart(textValue(count)));
}

int runCases(const Command& command, const std::vector<std::string>& arguments, std::ostream& out,
             std::ostream& err) {
    if (arguments.size() != 1) {
        return usageError(command, err);
    }
    Document document;
    if (!openProjectOrReport(document, arguments[0], err)) {
        return ExitFileError;
    }
    const LoadCases& loadCases = document.loadCases;
    if (loadCases.cases.empty()) {
        out << "The project holds one set of loads, without load cases.\n";
    } else {
        // The current case's loads are the force window's, which the opened file filled.
        out << "Case\tPoint loads\tUniform loads\tCurrent\n";
        for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
            const LoadCase& loadCase = loadCases.cases[index];
            bool current = static_cast<int>(index) == loadCases.current;
            out << loadCase.name << '\t' << loadCount(loadCase.pointLoadCount) << '\t'
                << loadCount(loadCase.uniformLoadCount) << '\t' << (current ? "current" : "")
                << '\n';
        }
    }
    if (!loadCases.combinations.empty()) {
        out << '\n';
        printCombinations(out, loadCases.combinations);
    }
    return ExitSuccess;
}

const CommandRegistration
    registerCases({"cases", "PROJECT.SDS",
                   "Lists a project's load cases (name, point and uniform load counts, the "
                   "current one) and combinations (name, factors, allowable stress factor), "
                   "tab-separated.",
                   runCases});

} // namespace

} // namespace kav::cli
