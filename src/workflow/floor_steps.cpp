#include "workflow/floor_steps.h"

#include "floor/floor_wizard.h"
#include "input/geometry.h"
#include "model/table_operations.h"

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

FloorDatabaseReset resetFloorDatabaseOfWizard(const std::filesystem::path& database) {
    return resetFloorDatabase(database);
}

ColumnDesignOutcome designColumnsOfWizard(Document& document, ColumnDesign& design,
                                          const std::filesystem::path& database) {
    return DesignColumns(document, design, database);
}

ColumnDesignOutcome showColumnLoadsOfWizard(const Document& document, ColumnDesign& design,
                                            const std::filesystem::path& database) {
    return ShowColumnLoads(document, design, database);
}

} // namespace kav
