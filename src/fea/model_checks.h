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
/// table (numbers 1 to the node count), the member table (numbers 1 to the member count), the
/// support table, the directions held, the loads shown (findLoadFault).
std::optional<std::string> findModelFault(const Document& document);

/// The first row of the shown loads that names a node or member the model does not have
/// ("Point load row 3 names node 99, which is not in the node table: its load would be
/// lost."): point loads by node, uniform loads by member, and for a floor its floor loads by
/// their four nodes and wall loads by member. Blank rows are passed over. None when every load
/// lands, or when the node or member table has a fault of its own.
std::optional<std::string> findLoadFault(const Document& document);

} // namespace kav
