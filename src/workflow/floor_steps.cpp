#include "workflow/floor_steps.h"

#include "floor/floor_wizard.h"
#include "input/geometry.h"
#include "model/table_operations.h"
#include "workflow/run_files.h"

namespace kav {

void openFloorWizard(Document& document) {
    FloorWizardFields& wizard = document.floorWizard;
    for (std::string* box :
         {&wizard.length, &wizard.bayCountAlongLength, &wizard.width, &wizard.bayCountAlongWidth}) {
        ClearIfNotNumber(*box);
    }
    document.shown(DocumentPart::Geometry);
}

void walkToFloorWizard(Document& document) {
    clearGeometryCountsIfNotNumbers(document);
    prepareGeometryWindow(document);
    chooseStructureKind(document, StructureKind::Floor);
    openFloorWizard(document);
    prepareFloorWizard(document);
}

FloorDatabaseReset resetFloorDatabaseOfWizard(const Document& document) {
    return resetFloorDatabase(floorDatabasePath(document));
}

ColumnDesignOutcome designColumnsOfWizard(Document& document, ColumnDesign& design) {
    return DesignColumns(document, design, floorDatabasePath(document));
}

ColumnDesignOutcome showColumnLoadsOfWizard(const Document& document, ColumnDesign& design) {
    return ShowColumnLoads(document, design, floorDatabasePath(document));
}

} // namespace kav
