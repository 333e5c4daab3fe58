#include "workflow/main_workflow.h"

#include "input/geometry.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"

namespace kav {

void NewProject(Document& document) {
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

    ClearDataCells(document.memberForceTable);
    document.designLoadCaptionVisible = false;
    document.modified = false;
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
        !GeometryCountsPresent(document) || !ViewRedrawAllowed(document)) {
        return std::nullopt;
    }
    try {
        return wholeValue(sections.textMatrix(row, columns::memberSection::member));
    } catch (const NumberOverflow&) {
        return std::nullopt; // beyond 16 bits it names no member that can be drawn
    }
}

bool ViewRedrawAllowed(const Document& document) {
    return IsComplete(document.supportTable) && IsComplete(document.nodeTable);
}

} // namespace kav
