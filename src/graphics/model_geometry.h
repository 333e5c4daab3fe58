#pragma once
// Where the model's nodes and members lie in the view plane, plain or projected.

#include "graphics/drawing.h"
#include "model/grid_table.h"
#include "model/typed_readers.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace kav {

/// The angles, in degrees, of the oblique view: a turns the plan, b tilts it away from the
/// viewer and g shears it sideways. All zero give the plain elevation.
struct ProjectionAngles {
    double a = 0.0;
    double b = 0.0;
    double g = 0.0;
};

/// The projection of a point (X, Y) of the model:
/// u = X cos a - Y sin a, t = X sin a + Y cos a; (u cos g - t sin b sin g, t cos b).
ViewPoint project(ViewPoint point, const ProjectionAngles& angles);

/// The view positions of the nodes of a node table by node number. As NodeX and NodeY do,
/// the first row that names a number wins; rows whose "Node" cell is empty name no node, and
/// a node whose coordinates are beyond single precision has no position.
class NodePositions {
public:
    NodePositions(const GridTable& nodeTable, const ProjectionAngles& angles = {});

    /// The position of a node; none when the table does not list it.
    std::optional<ViewPoint> find(int node) const;
    /// The position of the node that a cell names; none for an empty cell or an unlisted node.
    std::optional<ViewPoint> find(const GridTable& table, int row, int col) const;

    /// Every listed node with its position, in table order.
    struct Entry {
        int node = 0;
        ViewPoint position;
    };
    const std::vector<Entry>& entries() const { return m_entries; }
    /// The positions alone, in table order, for the view region.
    std::vector<ViewPoint> positions() const;

private:
    std::vector<Entry> m_entries;
    std::unordered_map<int, std::size_t> m_indexByNode;
};

/// A member as drawn: its number and the positions of its two ends.
struct MemberLine {
    std::optional<int> member; ///< none when the "Element" cell is empty
    ViewPoint from;
    ViewPoint to;
    int fromNode = 0; ///< the node numbers of its two ends
    int toNode = 0;

    ViewPoint middle() const { return {(from.x + to.x) / 2.0, (from.y + to.y) / 2.0}; }
};

/// The members of a member table whose two nodes are listed, in table order. A member whose
/// "Node1" or "Node2" is empty or names no listed node has nowhere to be drawn and is left out.
std::vector<MemberLine> memberLines(const GridTable& memberTable, const NodePositions& nodes);

} // namespace kav
