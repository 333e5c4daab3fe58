#pragma once
// The road from the main window to the floor wizard.

#include "model/document.h"

namespace kav {

/// "1. Geometry", the option "Floor Design" and the geometry window's "Floor" button: the
/// counts that are not numbers emptied, the kind Floor Design, the wizard's four size boxes
/// that are not numbers emptied ("0" stays), then the wizard shown with its defaults
/// (prepareFloorWizard).
void openFloorWizard(Document& document);

} // namespace kav
