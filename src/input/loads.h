#pragma once
// What the force window does to the model.

#include "model/document.h"

namespace kav {

/// Leaving the point load count: a count above 0 lays the table out by the count rule; any
/// other count is emptied and leaves 49 empty rows.
void applyPointLoadCount(Document& document);
/// The same for the uniform load count and its table.
void applyUniformLoadCount(Document& document);

/// What "OK" asks of the main window: when the point load table is complete, the "Load" view
/// box ticked and the model and its loads drawn (then true).
bool acceptForces(Document& document);

} // namespace kav
