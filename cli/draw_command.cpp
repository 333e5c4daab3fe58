// kav draw: a picture of a project's model as the main window shows it, or of its analysis and
// design results, in a PNG, SVG or PDF file; or the model as a DXF drawing for CAD programs.

#include "command.h"
#include "project_design.h"

#include "cad/dxf_file.h"
#include "graphics/model_drawing.h"
#include "painting/picture_file.h"
#include "workflow/result_pictures.h"

#include <ostream>

namespace kav::cli {

namespace {

constexpr int pictureSize = 800;

struct DrawRequest {
    std::vector<std::string> paths;
    ViewOptions view;
    bool threeDimensional = false;
    std::optional<ResultPicture> result;
    std::optional<std::string> combination; ///< --combination NAME
    bool envelope = false;
    bool designFirst = false; ///< --design: a DXF drawing's layers are the chosen sections
    DesignOptions design;
    bool dxf = false; ///< the second path names a .dxf file
};

/// The request the arguments make; none when one of them is not understood.
std::optional<DrawRequest> parseDraw(const std::vector<std::string>& arguments) {
    DrawRequest request;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        std::optional<ResultPicture> result =
            argument.starts_with("--") ? resultPictureNamed(argument.substr(2)) : std::nullopt;
        if (argument == "--node") {
            request.view.nodes = true;
        } else if (argument == "--member") {
            request.view.members = true;
        } else if (argument == "--load") {
            request.view.loads = true;
        } else if (argument == "--support") {
            request.view.supports = true;
        } else if (argument == "--3d") {
            request.threeDimensional = true;
        } else if (argument == "--combination" && index + 1 < arguments.size() &&
                   !request.combination) {
            request.combination = arguments[++index];
        } else if (argument == "--envelope") {
            request.envelope = true;
        } else if (argument == "--design") {
            request.designFirst = true;
        } else if (result && !request.result) {
            request.result = result;
        } else if (takeDesignOption(arguments, index, request.design)) {
            continue;
        } else if (argument.starts_with("--")) {
            return std::nullopt;
        } else {
            request.paths.push_back(argument);
        }
    }
    if (request.paths.size() != 2) {
        return std::nullopt;
    }
    // The buckling analysis takes the sections the complete checks choose.
    if (request.result == ResultPicture::BucklingMode) {
        request.design.completeChecks = true;
    }
    request.dxf = isDxfFile(request.paths[1]);
    if (!request.dxf && !pictureFormatOf(request.paths[1])) {
        return std::nullopt;
    }
    // A DXF drawing is the model in plan or elevation, with every item on its layer; designing
    // first is for it alone, and results, the 3D view and their choices are for pictures.
    if (request.dxf
            ? request.result || request.threeDimensional || request.combination || request.envelope
            : request.designFirst) {
        return std::nullopt;
    }
    // A combination or the envelope is a choice of results: it needs a result picture.
    if ((request.combination || request.envelope) &&
        (!request.result || (request.combination && request.envelope))) {
        return std::nullopt;
    }
    // A picture leaves the floor database as it is.
    request.design.appendFloorLevels = false;
    return request;
}

/// The results the request names; none, with the reason on err, for a combination the
/// design was not checked for.
std::optional<ResultSource> resultSourceOf(const DrawRequest& request, const DesignState& state,
                                           std::ostream& err) {
    if (request.envelope) {
        if (state.combinations.empty()) {
            err << "kav: --envelope needs a project with load cases\n";
            return std::nullopt;
        }
        return ResultSource{ResultSource::Kind::Envelope, 0};
    }
    if (!request.combination) {
        return ResultSource{};
    }
    std::optional<ResultSource> source = combinationSource(state, *request.combination);
    if (!source) {
        err << "kav: no combination is named \"" << *request.combination << "\"\n";
    }
    return source;
}

/// ExitSuccess when nothing went wrong writing the file; else tells what did.
int writtenOrTold(const std::string& failure, std::ostream& err) {
    if (!failure.empty()) {
        err << "kav: " << failure << '\n';
        return ExitFileError;
    }
    return ExitSuccess;
}

int writeDrawing(const Drawing& drawing, const std::string& path, std::ostream& err) {
    return writtenOrTold(writePictureFile(drawing, path, pictureSize), err);
}

int writeDxf(const Document& document, const std::string& path, std::ostream& err) {
    return writtenOrTold(writeModelDxf(document, path), err);
}

/// The model as a DXF drawing, its members on the layers of the sections its design chooses
/// (--design); refused for a project that holds sections without --design, as those are no
/// design of the model until it is designed again.
int drawDxf(const DrawRequest& request, std::ostream& err) {
    const std::string& project = request.paths[0];
    const std::string& drawing = request.paths[1];
    if (request.designFirst) {
        DesignedProject designed;
        const int designExit = designProject(project, request.design, {}, designed, err);
        // Members no section passes are drawn on the layer "O_S", for all to see.
        if (designExit != ExitSuccess && designExit != ExitDesignFailed) {
            return designExit;
        }
        const int written = writeDxf(designed.document, drawing, err);
        return written != ExitSuccess ? written : designExit;
    }
    Document document;
    if (!openProjectOrReport(document, project, err)) {
        return ExitFileError;
    }
    // Sections read from the file are no design of the model yet: --design makes one.
    if (std::optional<std::string_view> refusal = cadDrawingRefusal(document)) {
        err << "kav: " << *refusal << " (kav draw " << project << ' ' << drawing << " --design)\n";
        return ExitModelError;
    }
    return writeDxf(document, drawing, err);
}

int runDraw(const Command& command, const std::vector<std::string>& arguments, std::ostream&,
            std::ostream& err) {
    std::optional<DrawRequest> request = parseDraw(arguments);
    if (!request) {
        return usageError(command, err);
    }
    if (request->dxf) {
        return drawDxf(*request, err);
    }
    const std::string& project = request->paths[0];
    const std::string& picture = request->paths[1];
    if (request->result) {
        DesignedProject designed;
        const int designExit = designProject(project, request->design, {}, designed, err);
        // Members without a passing section are what a picture of the results shows best.
        if (designExit != ExitSuccess && designExit != ExitDesignFailed) {
            return designExit;
        }
        std::optional<ResultSource> source = resultSourceOf(*request, designed.state, err);
        if (!source) {
            return ExitUsage;
        }
        const int written = writeDrawing(
            drawResultPicture(designed.document, designed.state, *request->result, *source),
            picture, err);
        return written != ExitSuccess ? written : designExit;
    }
    Document document;
    if (!openProjectOrReport(document, project, err)) {
        return ExitFileError;
    }
    // The view boxes are the options', not the ones the program had ticked.
    document.view = request->view;
    return writeDrawing(request->threeDimensional ? DrawModel3D(document) : DrawModel(document),
                        picture, err);
}

const CommandRegistration registerDraw(
    {"draw",
     "IN.SDS OUT.png|OUT.svg|OUT.pdf [--node --member --load --support --3d] | "
     "[--deformed|--axial|--moment|--utilisation|--buckling [--grade CAPTION] [--grouping] "
     "[--combination NAME|--envelope]] | IN.SDS OUT.dxf [--design [--grade CAPTION] "
     "[--grouping]]",
     "Draws the model as the main window does, with the items of the view boxes named, into "
     "a PNG, SVG or PDF picture of 800 by 800 pixels; with a result option, designs the "
     "project first (as kav design, the floor database left alone) and draws its deformed "
     "shape, axial forces, bending moments, the utilisation of its sections or its buckling "
     "mode (with the complete checks); for a project "
     "with load cases, those of the current case, of one combination, or the envelope (each "
     "member under the combination that governs its section). Into a .dxf file, writes the "
     "model for CAD programs in metres, plan or elevation: each member a line on the layer of "
     "its section (\"MEMBERS\" without one), node and member numbers, supports and loads on "
     "layers of their own, whatever the view boxes; --design designs the project first and "
     "puts each member on the layer of its chosen section. The sections saved with a project "
     "are no design of its model until it is designed again: without --design, a project "
     "that holds sections is refused.",
     runDraw});

} // namespace

} // namespace kav::cli
