#include "input/main_workflow.h"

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

bool ViewRedrawAllowed(const Document& document) {
    return IsComplete(document.supportTable) && IsComplete(document.nodeTable);
}

} // namespace kav
