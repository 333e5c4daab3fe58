// `kav`: the design kit without windows. Picks a subcommand and hands it the arguments.

#include "command.h"
#include "model/interrupt_cleanup.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string_view>

namespace {

using kav::cli::Command;
using kav::cli::commandRegistry;

void printHelp(std::ostream& out) {
    auto commands = commandRegistry();
    std::sort(commands.begin(), commands.end(),
              [](const Command& left, const Command& right) { return left.name < right.name; });
    out << "usage: kav COMMAND [ARGUMENTS]\n\n"
           "KAV Design Kit on the command line: the same projects, analysis and design as the\n"
           "desktop program, without windows.\n\nCommands:\n";
    for (const auto& command : commands) {
        out << "  " << command.name << ' ' << command.usage << "\n      " << command.summary
            << '\n';
    }
    out << "\nRun files (deck, listing, floor database) go to $KAV_DATA_DIR, else\n"
           "$XDG_DATA_HOME/kav, else ~/.local/share/kav.\n"
           "\"kav COMMAND --help\" shows the usage of one command.\n";
}

/// Flushes standard output; when it cannot be written (a full disk, a closed file) says so on
/// standard error and turns the command's exit status into ExitFileError, so a script never
/// takes a missing output for a finished one.
int withOutputWritten(std::string_view command, int status) {
    errno = 0;
    std::cout.flush();
    if (std::cout) {
        return status;
    }
    const int error = errno;
    std::cerr << "kav" << (command.empty() ? "" : " ") << command << ": cannot write the output: "
              << (error != 0 ? std::strerror(error) : "standard output failed") << '\n';
    return status == kav::cli::ExitSuccess ? kav::cli::ExitFileError : status;
}

} // namespace

int main(int argumentCount, char** argumentValues) {
    // Ctrl-C or a kill removes the run's own files and the files being written, then ends
    // the command with ExitInterrupted.
    kav::installInterruptCleanup(kav::InterruptEnding::ExitInterrupted);
    std::vector<std::string> arguments(argumentValues + 1, argumentValues + argumentCount);
    if (arguments.empty()) {
        printHelp(std::cerr);
        return kav::cli::ExitUsage;
    }
    if (arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help") {
        printHelp(std::cout);
        return withOutputWritten("", kav::cli::ExitSuccess);
    }
    const auto& commands = commandRegistry();
    auto found = std::find_if(commands.begin(), commands.end(),
                              [&](const Command& command) { return command.name == arguments[0]; });
    if (found == commands.end()) {
        std::cerr << "kav: unknown command \"" << arguments[0] << "\" (see kav --help)\n";
        return kav::cli::ExitUsage;
    }
    std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
        std::cout << "usage: kav " << found->name << ' ' << found->usage << "\n\n"
                  << found->summary << '\n';
        return withOutputWritten(found->name, kav::cli::ExitSuccess);
    }
    int status = kav::cli::ExitAnalysisFailed;
    try {
        status = found->run(*found, rest, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "kav " << found->name << ": " << error.what() << '\n';
    }
    return withOutputWritten(found->name, status);
}
