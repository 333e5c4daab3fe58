#include "workflow/floor_wizard_opening.h"

#include "floor/floor_wizard.h"
#include "input/geometry.h"
#include "model/table_operations.h"

namespace kav {

void openFloorWizard(Document& document) {
    clearGeometryCountsIfNotNumbers(document);
    prepareGeometryWindow(document);
    chooseStructureKind(document, StructureKind::Floor);
    FloorWizardFields& wizard = document.floorWizard;
    for (std::string* box :
         {&wizard.length, &wizard.bayCountAlongLength, &wizard.width, &wizard.bayCountAlongWidth}) {
        ClearIfNotNumber(*box);
    }
    prepareFloorWizard(document);
}

} // namespace kav
