#pragma once
// How one floor panel passes its area load to the beams around it.
//
// A panel is given by four corner nodes. Only an axis-parallel rectangle carries load: each of
// its four edges gives the first member that joins the edge's two corners an equivalent
// uniform load, by the one-way or two-way rule of the panel.

#include "model/grid_table.h"
#include "model/typed_readers.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace kav {

/// The equivalent uniform loads of a panel, kg/m, each of the two edges of a pair getting the
/// same load.
struct PanelEdgeLoads {
    double alongY = 0.0; ///< qx: the left and right edges (parallel to Y)
    double alongX = 0.0; ///< qy: the top and bottom edges (parallel to X)
};

/// w = area load (kg/m^2), lx, ly = the panel's sides along X and Y (m); double precision.
///   one-way, span along X (direction not 90): qx = w lx / 2,  qy = 0
///   one-way, span along Y (direction 90):     qx = 0,         qy = w ly / 2
///   two-way, ly > lx:  qx = (w lx / 3)(3 - (lx/ly)^2) / 2,  qy = w lx / 3
///   two-way, ly <= lx: qx = w ly / 3,  qy = (w ly / 3)(3 - (ly/lx)^2) / 2
///   any other number of ways: 0, 0.
/// A panel without area (lx or ly not above 0) gives 0, 0.
PanelEdgeLoads equivalentEdgeLoads(double w, double lx, double ly, int ways, bool spanAlongY);

/// The four edges of a panel in the order they are loaded: left, top, right, bottom.
enum class PanelEdge { Left, Top, Right, Bottom };
inline constexpr std::array<PanelEdge, 4> panelEdgeOrder{PanelEdge::Left, PanelEdge::Top,
                                                         PanelEdge::Right, PanelEdge::Bottom};

/// Where a panel lies: its corner nodes by name and its sides.
struct PanelShape {
    int bottomLeft = 0;
    int topLeft = 0;
    int topRight = 0;
    int bottomRight = 0;
    double lx = 0.0; ///< maxX - minX, m
    double ly = 0.0; ///< maxY - minY, m

    /// The two corner nodes an edge joins.
    std::array<int, 2> edgeNodes(PanelEdge edge) const;
};

/// The node and member tables read once, for the panels of one "Create Load".
class FloorFraming {
public:
    FloorFraming(const GridTable& nodeTable, const GridTable& memberTable);

    /// The panel of four corner nodes, when it is an axis-parallel rectangle with a node at each
    /// corner: every X either the smallest or the largest of the four, every Y likewise (a node
    /// not listed sits at 0, 0). Nothing for any other panel, and for one without area.
    std::optional<PanelShape> panelShape(const std::array<int, 4>& corners) const;

    /// The member number ("Element") of the first member row that joins the two nodes, in
    /// either order; nothing when no member does.
    std::optional<int> memberJoining(int first, int second) const;

private:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };
    Point nodePoint(int node) const;

    const GridTable& m_nodeTable;
    FirstRowIndex m_nodeRows;
    std::unordered_map<long long, int> m_memberOfEnds; ///< both orders of the ends -> element
};

} // namespace kav
