#include "workflow/main_workflow.h"

#include "input/geometry.h"
#include "model/numbers.h"
#include "model/project_file.h"
#include "model/table_columns.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"
#include "model/typed_readers.h"

namespace kav {

void newProject(Document& document) {
    document.view = ViewOptions{};
    ClearDataCells(document.memberSectionTable);

    document.nodeCount.clear();
    document.memberCount.clear();
    document.supportCount.clear();
    ClearDataCells(document.nodeTable);
    ClearDataCells(document.memberTable);
    ClearDataCells(document.supportTable);

    document.pointLoadCount.clear();
    document.uniformLoadCount.clear();
    ClearDataCells(document.pointLoadTable);
    ClearDataCells(document.uniformLoadTable);

    ProjectDescription& description = document.description;
    description = ProjectDescription{};
    description.project = "KAV Design Kit";

    layOutEmptyChosenSections(document.chosenSectionTable);

    document.analysis = {};
    ClearDataCells(document.memberForceTable);
    document.picture = {};
    document.projectFile.clear();
    document.replaceModel();
    document.shown(DocumentPart::Whole);
    document.shown(DocumentPart::Picture);
}

LoadingTarget loadingTarget(const Document& document) {
    if (document.structureKind == StructureKind::Floor) {
        return IsComplete(document.nodeTable) ? LoadingTarget::FloorLoadingWindow
                                              : LoadingTarget::MainWindow;
    }
    return LoadingTarget::ForceWindow;
}

std::optional<int> memberToHighlight(const Document& document, int row) {
    const GridTable& sections = document.memberSectionTable;
    if (row < 1 || row >= sections.rows() || sections.cols() <= columns::memberSection::section ||
        sections.textMatrix(row, columns::memberSection::section).empty() ||
        !geometryCountsPresent(document) || !viewRedrawAllowed(document)) {
        return std::nullopt;
    }
    // Beyond 16 bits it names no member that can be drawn.
    return readWholeNumber(sections.textMatrix(row, columns::memberSection::member));
}

void highlightMemberOfRow(Document& document, int row) {
    if (std::optional<int> member = memberToHighlight(document, row)) {
        document.picture.highlightedMember = *member;
        document.shown(DocumentPart::Picture);
    }
}

void openProjectFile(Document& document, const std::filesystem::path& path) {
    OpenProject(document, path);
    document.projectFile = path.string();
    document.shown(DocumentPart::Description);
    drawModel(document);
}

void saveProjectFile(Document& document, const std::filesystem::path& path) {
    SaveProject(document, path);
    document.projectFile = path.string();
    document.shown(DocumentPart::Description);
}

std::string mainWindowTitle(const Document& document) {
    std::string title = "Kav Building design software ";
    if (!document.projectFile.empty()) {
        title += " - " + std::filesystem::path(document.projectFile).filename().string();
    }
    return document.modified() ? title + " *" : title;
}

void drawModel(Document& document) {
    document.picture = {PictureRequest::View::Plain};
    document.shown(DocumentPart::Picture);
}

void setViewBoxes(Document& document, bool nodes, bool members, bool loads, bool supports) {
    document.view.nodes = nodes;
    document.view.members = members;
    document.view.loads = loads;
    document.view.supports = supports;
    document.shown(DocumentPart::View);
    if (viewRedrawAllowed(document)) {
        drawModel(document);
    }
}

void showHint(Document& document, std::string_view hint) {
    document.statusHintRevision = document.revision();
    if (document.statusHint != hint) {
        document.statusHint = std::string(hint);
        document.shown(DocumentPart::View);
    }
}

std::string statusLine(const Document& document) {
    const bool hintOfThisModel =
        !document.statusHint.empty() && document.statusHintRevision == document.revision();
    if (!hintOfThisModel && document.sectionsOfEarlierModel()) {
        return std::string(earlierSectionsHint);
    }
    return document.statusHint;
}

void setGrouping(Document& document, bool grouping) {
    document.view.grouping = grouping;
    // Saved with the project; no result is computed from it ("Group / Design" reads it).
    document.fieldChanged(DocumentPart::View);
}

void showFloor3D(Document& document) {
    document.picture = {PictureRequest::View::Oblique};
    document.shown(DocumentPart::Picture);
}

bool viewRedrawAllowed(const Document& document) {
    return IsComplete(document.supportTable) && IsComplete(document.nodeTable);
}

} // namespace kav
