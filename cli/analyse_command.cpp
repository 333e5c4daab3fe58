// kav analyse: runs the finite-element engine on a deck and writes its listing.

#include "command.h"

#include "fea/engine/analysis_run.h"
#include "fea/engine/input_file_failure.h"

#include <ostream>

namespace kav::cli {

namespace {

/// Prints each progress line on a stream as it comes.
class StreamProgress : public fea::ProgressSink {
public:
    explicit StreamProgress(std::ostream& out) : m_out(out) {}
    void addLine(const std::string& line) override { m_out << line << '\n'; }

private:
    std::ostream& m_out;
};

int runAnalyse(const Command& command, const std::vector<std::string>& arguments, std::ostream& out,
               std::ostream& err) {
    std::vector<std::string> paths;
    bool showProgress = false;
    for (const std::string& argument : arguments) {
        if (argument == "--progress") {
            showProgress = true;
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.size() != 2) {
        return usageError(command, err);
    }
    StreamProgress printed(out);
    fea::SilentProgress silent;
    fea::ProgressSink& progress = showProgress ? static_cast<fea::ProgressSink&>(printed)
                                               : static_cast<fea::ProgressSink&>(silent);
    const fea::AnalysisOutcome outcome = fea::RunAnalysis(paths[0], paths[1], progress);
    out.flush();
    switch (outcome.status) {
    case fea::AnalysisOutcome::Status::NormalExit:
        return ExitSuccess;
    case fea::AnalysisOutcome::Status::FileError:
        err << "kav: " << outcome.reason << '\n';
        return ExitFileError;
    case fea::AnalysisOutcome::Status::InputFileFailure:
        break;
    }
    err << fea::inputFileFailureTitle << ": " << fea::inputFileFailureMessage << '\n';
    err << "kav: " << outcome.reason << '\n';
    return ExitAnalysisFailed;
}

const CommandRegistration registerAnalyse(
    {"analyse", "DECK LISTING [--progress]",
     "Runs the finite-element analysis of a deck and writes its listing.", runAnalyse});

} // namespace

} // namespace kav::cli
