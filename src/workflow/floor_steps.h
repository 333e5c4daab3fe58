#pragma once
// The floor wizard's commands that reach the floor database, as core operations: opening the
// wizard, "Reset", "Column Design" and "Column Load" on the file its "Floor DataBase" names,
// once placed and, outside the run folder, accepted (run_folder_files.h).

#include "floor/column_design.h"
#include "floor/floor_database.h"
#include "model/document.h"

namespace kav {

/// The geometry window's "Floor": the wizard's Length, No. Bay, Width and No Bay boxes that do
/// not hold a number are emptied (ClearIfNotNumber); its defaults follow when it shows.
void openFloorWizard(Document& document);

/// The whole road from the main window to the wizard, as the command line takes it: "1. Geometry"
/// (the counts that are not numbers emptied), the option "Floor Design", "Floor", and the
/// wizard shown with its defaults (prepareFloorWizard).
void walkToFloorWizard(Document& document);

/// "Reset": the floor database deleted.
FloorDatabaseReset resetFloorDatabaseOfWizard(const std::filesystem::path& database);

/// "Column Design" and "Column Load" of the wizard and the column design window.
ColumnDesignOutcome designColumnsOfWizard(Document& document, ColumnDesign& design,
                                          const std::filesystem::path& database);
ColumnDesignOutcome showColumnLoadsOfWizard(const Document& document, ColumnDesign& design,
                                            const std::filesystem::path& database);

} // namespace kav
