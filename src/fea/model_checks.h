#pragma once
// What "4. Run" checks in the shape of a model before its deck is written: that every member
// joins two distinct nodes of the node table, that nothing is listed twice, that the supports
// name nodes of the model and hold it in every direction of its plane.
//
// A model that fails any of these would still give the analysis numbers, but of another
// structure than the one typed (a member of no length, a node the engine reads as 0, a support
// row that silently replaces another), so it is refused and the rows concerned are named.

#include "model/document.h"

#include <optional>
#include <string>

namespace kav {

/// The first fault of the model's shape, for the user ("Member 4 joins nodes 2 and 5, which
/// are at the same point."); none when the shape is sound. Checked in this order: the node
/// table, the member table, the support table, the directions held.
std::optional<std::string> findModelFault(const Document& document);

} // namespace kav
