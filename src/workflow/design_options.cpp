/*
 * Reads the batch design options from a command line, one argument at a time, and puts them into
 * an opened document. takeDesignOption consumes a flag alone or a flag with the text after it,
 * moving index onto that text only when the option is taken. applyDesignOptions then copies into
 * the document only the settings that were given, except the grouping, which it always writes.
 */
#include "workflow/design_options.h"

#include "model/numbers.h"

namespace kav {

bool takeDesignOption(const std::vector<std::string>& arguments, std::size_t& index,
                      DesignOptions& options) {
    // index must point inside arguments; the caller moves past the argument itself.
    const std::string& argument = arguments[index];
    if (argument == "--grouping") {
        options.grouping = true;
        return true;
    }
    if (argument == "--no-floor-db") {
        options.appendFloorLevels = false;
        return true;
    }
    if (argument == "--complete-checks") {
        options.completeChecks = true;
        return true;
    }
    // Pointers to members let the three numeric options share one parse and one range check.
    const std::pair<std::string_view, std::optional<float> DesignOptions::*> settings[] = {
        {"--cm", &DesignOptions::momentFactor},
        {"--deflection-limit", &DesignOptions::deflectionLimit},
        {"--drift-limit", &DesignOptions::driftLimit},
    };
    for (const auto& [name, setting] : settings) {
        // An option given as the last argument matches nothing here and ends in false.
        if (argument == name && index + 1 < arguments.size()) {
            const std::optional<float> value = positiveSetting(arguments[index + 1]);
            if (!value) {
                // A value positiveSetting rejects refuses the option and leaves index unmoved.
                return false;
            }
            options.*setting = *value;
            ++index;
            return true;
        }
    }
    if ((argument == "--grade" || argument == "--floor-db") && index + 1 < arguments.size()) {
        (argument == "--grade" ? options.grade : options.floorDatabase) = arguments[++index];
        return true;
    }
    return false;
}

void applyDesignOptions(Document& document, const DesignOptions& options) {
    if (options.grade) {
        document.steelGrade = *options.grade;
    }
    // Written even when false, so the project's own "Grouping" tick is replaced.
    document.view.grouping = options.grouping;
    // The option can only turn the complete checks on, never off.
    document.checks.complete = document.checks.complete || options.completeChecks;
    if (options.momentFactor) {
        document.checks.momentFactor = *options.momentFactor;
    }
    if (options.deflectionLimit) {
        document.checks.deflectionLimit = *options.deflectionLimit;
    }
    if (options.driftLimit) {
        document.checks.driftLimit = *options.driftLimit;
    }
}

} // namespace kav
