// kav combinations: a project's load combinations set from a preset and saved.

#include "combination_printer.h"
#include "command.h"
#include "generator_support.h"

#include "design/combination_operations.h"

#include <ostream>

namespace kav::cli {

namespace {

int runCombinations(const Command& command, const std::vector<std::string>& arguments,
                    std::ostream& out, std::ostream& err) {
    if (arguments.size() != 4 || arguments[2] != "--preset" || arguments[0].starts_with("--") ||
        arguments[1].starts_with("--")) {
        return usageError(command, err);
    }
    Document document;
    if (!openProjectOrReport(document, arguments[0], err)) {
        return ExitFileError;
    }
    const std::vector<std::string> messages = applyCombinationPreset(document, arguments[3]);
    if (!messages.empty()) {
        for (const std::string& message : messages) {
            err << "kav: " << message << '\n';
        }
        return ExitModelError;
    }
    if (const int saved = saveProjectOrReport(document, arguments[1], err); saved != ExitSuccess) {
        return saved;
    }
    printCombinations(out, document.loadCases.combinations);
    return ExitSuccess;
}

const CommandRegistration
    registerCombinations({"combinations", "IN.SDS OUT.SDS --preset asce7-asd|stress-increase",
                          "Sets a project's load combinations from a preset over its cases, "
                          "saves OUT and prints them, tab-separated.",
                          runCombinations});

} // namespace

} // namespace kav::cli
