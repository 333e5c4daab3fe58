#pragma once
// Runs the kav command as a user would and captures what it prints.

#include "support/files.h"

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace kav::testing {

struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs `kav ARGUMENTS` (arguments already quoted for the shell) in a scratch folder.
inline CommandResult runKav(const std::string& arguments, const ScratchFolder& folder) {
    std::string command = std::string("'") + KAV_KAV_BINARY + "' " + arguments + " > '" +
                          (folder / "stdout").string() + "' 2> '" + (folder / "stderr").string() +
                          "'";
    int status = std::system(command.c_str());
    CommandResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readBytes(folder / "stdout");
    result.err = readBytes(folder / "stderr");
    return result;
}

} // namespace kav::testing
