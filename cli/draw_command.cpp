// kav draw: a picture of a project's model, as the main window shows it, in a PNG or SVG file.

#include "command.h"

#include "graphics/model_drawing.h"
#include "graphics/png_file.h"
#include "graphics/raster_image.h"
#include "graphics/svg_picture.h"
#include "model/file_replacement.h"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace kav::cli {

namespace {

constexpr int pictureSize = 800;

enum class PictureFormat { Png, Svg };

/// The format that the file name's extension asks for, either case; false for any other.
bool formatOf(const std::string& path, PictureFormat& format) {
    std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char character) { return std::tolower(character); });
    if (extension == ".png") {
        format = PictureFormat::Png;
        return true;
    }
    if (extension == ".svg") {
        format = PictureFormat::Svg;
        return true;
    }
    return false;
}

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
    PictureFormat format = PictureFormat::Svg;
    if (paths.size() != 2 || !formatOf(paths[1], format)) {
        return usageError(command, err);
    }
    ViewOptions view = document.view;
    if (!openProjectOrReport(document, paths[0], err)) {
        return ExitFileError;
    }
    // The view boxes are the options', not the ones the program had ticked.
    document.view = view;
    Drawing drawing = threeDimensional ? DrawModel3D(document) : DrawModel(document);
    std::string bytes = format == PictureFormat::Svg
                            ? drawingSvg(drawing, pictureSize, pictureSize)
                            : pngBytes(rasteriseDrawing(drawing, pictureSize, pictureSize));
    if (std::string failure = replaceFileContents(paths[1], bytes, "the picture");
        !failure.empty()) {
        err << "kav: " << failure << '\n';
        return ExitFileError;
    }
    return ExitSuccess;
}

Command drawCommand() {
    Command command{"draw",
                    "IN.SDS OUT.png|OUT.svg [--node --member --load --support --3d]",
                    "Draws the model as the main window does, with the items of the view "
                    "boxes named, into a PNG or SVG picture of 800 by 800 pixels.",
                    {}};
    command.run = [command](const std::vector<std::string>& arguments, std::ostream&,
                            std::ostream& err) { return runDraw(command, arguments, err); };
    return command;
}

const CommandRegistration registerDraw(drawCommand());

} // namespace

} // namespace kav::cli
