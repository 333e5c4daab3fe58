// kav optimise: the search for the lightest roof truss over the advisor's five values, the
// ranking of the variants whose every member passes, the advisor's own proposals beside it,
// and the best variant saved as a project.

#include "command.h"
#include "generator_support.h"
#include "search_progress_bar.h"
#include "steel_grade_option.h"
#include "table_printer.h"

#include "model/numbers.h"
#include "optimise/ranking_rows.h"
#include "optimise/search_setup.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

namespace kav::cli {

namespace {

constexpr int defaultTop = 10;

struct OptimiseArguments {
    AdvisorFields fields;
    std::optional<std::vector<AdvisorTrussType>> types;
    std::optional<DepthRange> depths;
    std::optional<bool> grouping;
    std::optional<bool> completeChecks;
    std::optional<bool> keepProject;
    std::string grade;
    std::optional<std::string> project;
    int jobs = 0; ///< 0: one per processor
    int top = defaultTop;
    std::optional<std::string> saveBest;
    bool csv = false;
};

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

std::optional<std::vector<AdvisorTrussType>> parseTypes(const std::string& text) {
    std::vector<AdvisorTrussType> types;
    for (const std::string& word : split(text, ',')) {
        const std::optional<AdvisorTrussType> type = advisorTypeOfWord(word, false);
        if (!type) {
            return std::nullopt;
        }
        if (std::find(types.begin(), types.end(), *type) == types.end()) {
            types.push_back(*type); // a type named twice is searched once
        }
    }
    return types.empty() ? std::nullopt : std::optional(types);
}

/// FROM:TO:STEP, each a plain number.
std::optional<DepthRange> parseDepths(const std::string& text) {
    const std::vector<std::string> parts = split(text, ':');
    if (parts.size() != 3 || !std::all_of(parts.begin(), parts.end(), readsAsNumber)) {
        return std::nullopt;
    }
    return DepthRange{singleValue(parts[0]), singleValue(parts[1]), singleValue(parts[2])};
}

std::optional<int> parseCount(const std::string& text) {
    if (!readsAsNumber(text) || textValue(text) < 1 || textValue(text) > 1024) {
        return std::nullopt;
    }
    return static_cast<int>(textValue(text));
}

/// Takes an option and its text; false for an unknown option or a text that does not read.
bool takeOption(const std::vector<std::string>& arguments, std::size_t& index,
                OptimiseArguments& parsed) {
    const std::string& option = arguments[index];
    if (option == "--grouping" || option == "--complete-checks") {
        (option == "--grouping" ? parsed.grouping : parsed.completeChecks) = true;
        return true;
    }
    if (option == "--csv") {
        parsed.csv = true;
        return true;
    }
    if (index + 1 >= arguments.size()) {
        return false;
    }
    const std::string& text = arguments[++index];
    if (option == "--types") {
        parsed.types = parseTypes(text);
        return parsed.types.has_value();
    }
    if (option == "--depths") {
        parsed.depths = parseDepths(text);
        return parsed.depths.has_value();
    }
    if (option == "--jobs" || option == "--top") {
        const std::optional<int> count = parseCount(text);
        (option == "--jobs" ? parsed.jobs : parsed.top) = count.value_or(0);
        return count.has_value();
    }
    if (option == "--setup") {
        parsed.keepProject = text == "project"   ? std::optional(true)
                             : text == "advisor" ? std::optional(false)
                                                 : std::nullopt;
        return parsed.keepProject.has_value();
    }
    if (option == "--grade") {
        parsed.grade = text;
    } else if (option == "--project") {
        parsed.project = text;
    } else if (option == "--save-best") {
        parsed.saveBest = text;
    } else {
        return false;
    }
    return true;
}

std::optional<OptimiseArguments> parseArguments(const std::vector<std::string>& arguments) {
    OptimiseArguments parsed;
    std::size_t positional = 0;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (arguments[index].starts_with("--")) {
            if (!takeOption(arguments, index, parsed)) {
                return std::nullopt;
            }
        } else if (positional < parsed.fields.texts.size()) {
            parsed.fields.texts[positional++] = arguments[index];
        } else {
            return std::nullopt;
        }
    }
    if (positional != parsed.fields.texts.size()) {
        return std::nullopt;
    }
    return parsed;
}

void printRanking(std::ostream& out, const SearchOutcome& outcome, int top, TableFormat format) {
    out << "Ranking\n";
    const auto& captions = rankingCaptions();
    printRow(out, std::vector<std::string>(captions.begin(), captions.end()), format);
    const int shown = std::min(top, static_cast<int>(outcome.ranking.size()));
    for (int rank = 1; rank <= shown; ++rank) {
        const auto row = rankingRow(rank, outcome.ranking[static_cast<std::size_t>(rank - 1)]);
        printRow(out, row, format);
    }
}

/// The advisor's proposal for each type searched, designed with the same candidates; the
/// lightest passing total among them.
std::optional<double> printProposals(std::ostream& out, const Document& project,
                                     const TrussSearchSpace& space, TableFormat format) {
    out << "\nAdvisor's proposal\n";
    const auto& captions = rankingCaptions();
    printRow(out, std::vector<std::string>(captions.begin() + 1, captions.end()), format);
    const AdvisorProposals proposals = advisorProposals(project, space);
    for (const std::vector<std::string>& row : proposals.rows) {
        printRow(out, row, format);
    }
    return proposals.lightestKg;
}

void tellComparison(std::ostream& err, double best, const std::optional<double>& proposal) {
    if (!proposal) {
        err << "kav: no proposal of the advisor passes with these candidates\n";
        return;
    }
    const double saved = *proposal - best;
    err << "kav: the lightest variant weighs " << formatMask(best, "0.00") << " kg, "
        << formatMask(saved, "0.00") << " kg (" << formatMask(100.0 * saved / *proposal, "0.0")
        << "%) less than the advisor's lightest proposal (" << formatMask(*proposal, "0.00")
        << " kg)\n";
}

int runOptimise(const Command& command, const std::vector<std::string>& arguments,
                std::ostream& out, std::ostream& err) {
    const std::optional<OptimiseArguments> parsed = parseArguments(arguments);
    if (!parsed) {
        return usageError(command, err);
    }
    if (!parsed->grade.empty() && !knownGradeOrReport(parsed->grade, err)) {
        return ExitUsage;
    }
    TrussSearchSpace space;
    std::string refusal = readSearchValues(parsed->fields, space);
    space.types = parsed->types.value_or(space.types);
    space.depths = parsed->depths;
    if (refusal.empty()) {
        refusal = searchSpaceRefusal(space);
    }
    if (!refusal.empty()) {
        err << "kav: " << refusal << '\n';
        return ExitModelError;
    }
    Document opened;
    if (!startProject(opened, parsed->project, err)) {
        return ExitFileError;
    }
    const SearchSetup setup{parsed->keepProject.value_or(parsed->project.has_value()),
                            parsed->grade, parsed->grouping, parsed->completeChecks};
    const Document project = searchProject(opened, setup);
    err << "kav: " << describeSearch(opened, setup) << '\n';
    const std::vector<TrussVariant> variants = trussVariants(space);

    SearchRun run;
    run.jobs = parsed->jobs > 0
                   ? parsed->jobs
                   : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    int tenthsWritten = 0;
    if (drawsProgressOn(err)) {
        run.progress = [&err](const SearchProgress& progress) {
            drawSearchProgress(err, progress);
        };
    } else {
        run.progress = [&err, &tenthsWritten](const SearchProgress& progress) {
            writeSearchProgressLine(err, progress, tenthsWritten);
        };
    }
    const auto start = std::chrono::steady_clock::now();
    const SearchOutcome outcome = searchTrusses(project, variants, space.values.s, run);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    err << "kav: " << outcome.designed << " variants designed, " << outcome.ranking.size()
        << " pass, in " << formatMask(took.count(), "0.00") << " s ("
        << formatMask(1000.0 * took.count() / std::max(1, outcome.designed), "0.00")
        << " ms per variant on " << run.jobs << " threads)\n";

    const TableFormat format = parsed->csv ? TableFormat::Csv : TableFormat::Tabs;
    printRanking(out, outcome, parsed->top, format);
    const std::optional<double> proposal = printProposals(out, project, space, format);
    if (outcome.ranking.empty()) {
        err << "kav: " << noPassingVariantMessage(outcome) << '\n';
        return ExitDesignFailed;
    }
    tellComparison(err, outcome.ranking.front().design.totalKg, proposal);
    if (!parsed->saveBest) {
        return ExitSuccess;
    }
    Document best = setUpProject(opened, setup);
    acceptVariant(best, outcome.ranking.front().variant, space.values.s, setup.keepProject);
    return saveProjectOrReport(best, *parsed->saveBest, err);
}

const CommandRegistration
    registerOptimise({"optimise",
                      "L1 L2 L3 H1 S [--types lattice,howe,arch] [--depths FROM:TO:STEP] "
                      "[--grouping] [--complete-checks] [--grade CAPTION] [--project IN.SDS] "
                      "[--setup project|advisor] [--jobs N] [--top K] "
                      "[--save-best OUT.SDS] [--csv]",
                      "Searches truss types, depths and panel counts for the advisor's five "
                      "values, designs each and ranks those whose every member passes by steel "
                      "weight; --save-best saves the lightest as a project.",
                      runOptimise});

} // namespace

} // namespace kav::cli
