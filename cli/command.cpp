#include "command.h"

#include <ostream>

namespace kav::cli {

std::vector<Command>& commandRegistry() {
    static std::vector<Command> commands;
    return commands;
}

CommandRegistration::CommandRegistration(Command command) {
    commandRegistry().push_back(std::move(command));
}

int usageError(const Command& command, std::ostream& err) {
    err << "usage: kav " << command.name << ' ' << command.usage << '\n';
    return ExitUsage;
}

} // namespace kav::cli
