#pragma once
// The subcommands of `kav`. Each lives in its own file and registers itself with a static
// CommandRegistration, so adding a command touches no other file.

#include "model/document.h"
#include "model/interrupt_cleanup.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace kav::cli {

/// Exit codes shared by every subcommand.
enum ExitCode : int {
    ExitSuccess = 0,
    ExitModelError = 1,     ///< the model or its input was refused (a message says why)
    ExitAnalysisFailed = 2, ///< the analysis or another run failed
    ExitDesignFailed = 3,   ///< some members pass no candidate section
    ExitUsage = 64,         ///< wrong arguments
    ExitDataError = 65,     ///< an input file breaks its format (the message names file and line)
    ExitFileError = 66,     ///< a file could not be read or written
    ExitInterrupted = kav::interruptedExitStatus, ///< SIGINT or SIGTERM; its files removed
};

struct Command {
    std::string name;
    std::string usage;   ///< argument synopsis, e.g. "IN.SDS OUT.SDS"
    std::string summary; ///< one line for `kav --help`
    /// Runs the command (given itself, for its usage) with the arguments after its name;
    /// returns an ExitCode.
    std::function<int(const Command& command, const std::vector<std::string>& arguments,
                      std::ostream& out, std::ostream& err)>
        run;
};

std::vector<Command>& commandRegistry();

struct CommandRegistration {
    explicit CommandRegistration(Command command);
};

/// Prints "usage: kav NAME USAGE" to err and returns ExitUsage.
int usageError(const Command& command, std::ostream& err);

/// Opens a project file into the document; false after telling err why it cannot be read
/// (the command then exits with ExitFileError).
bool openProjectOrReport(Document& document, const std::string& path, std::ostream& err);

} // namespace kav::cli
