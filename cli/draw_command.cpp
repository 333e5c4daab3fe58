// kav draw: a picture of a project's model, as the main window shows it, in a PNG or SVG file.

#include "command.h"

#include "graphics/model_drawing.h"
#include "painting/picture_file.h"

#include <ostream>

namespace kav::cli {

namespace {

constexpr int pictureSize = 800;

int runDraw(const Command& command, const std::vector<std::string>& arguments, std::ostream& err) {
    std::vector<std::string> paths;
    Document document;
    bool threeDimensional = false;
    for (const std::string& argument : arguments) {
        if (argument == "--node") {
            document.view.nodes = true;
        } else if (argument == "--member") {
            document.view.members = true;
        } else if (argument == "--load") {
            document.view.loads = true;
        } else if (argument == "--support") {
            document.view.supports = true;
        } else if (argument == "--3d") {
            threeDimensional = true;
        } else if (argument.starts_with("--")) {
            return usageError(command, err);
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.size() != 2 || !pictureFormatOf(paths[1])) {
        return usageError(command, err);
    }
    ViewOptions view = document.view;
    if (!openProjectOrReport(document, paths[0], err)) {
        return ExitFileError;
    }
    // The view boxes are the options', not the ones the program had ticked.
    document.view = view;
    Drawing drawing = threeDimensional ? DrawModel3D(document) : DrawModel(document);
    if (std::string failure = writePictureFile(drawing, paths[1], pictureSize);
        !failure.empty()) {
        err << "kav: " << failure << '\n';
        return ExitFileError;
    }
    return ExitSuccess;
}

Command drawCommand() {
    Command command{"draw",
                    "IN.SDS OUT.png|OUT.svg|OUT.pdf [--node --member --load --support --3d]",
                    "Draws the model as the main window does, with the items of the view "
                    "boxes named, into a PNG, SVG or PDF picture of 800 by 800 pixels.",
                    {}};
    command.run = [command](const std::vector<std::string>& arguments, std::ostream&,
                            std::ostream& err) { return runDraw(command, arguments, err); };
    return command;
}

const CommandRegistration registerDraw(drawCommand());

} // namespace

} // namespace kav::cli
