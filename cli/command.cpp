#include "command.h"

#include "model/project_file.h"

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

bool openProjectOrReport(Document& document, const std::string& path, std::ostream& err) {
    try {
        OpenProject(document, path);
        return true;
    } catch (const ProjectFileError& error) {
        err << "kav: " << error.what() << '\n';
        return false;
    }
}

} // namespace kav::cli
