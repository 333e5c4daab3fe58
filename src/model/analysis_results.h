#pragma once
// The results of one analysis, typed: the end forces of every member and the displacements of
// every node, with the revision of the model they were computed for.
//
// Forces are in the member's local axes as the analysis prints them (kg, kg-m), each number the
// value the listing shows for it (five significant digits), so that a design read from the
// listing and one handed over in memory agree to the last digit.

#include "model/node_displacements.h"

#include <cstdint>
#include <vector>

namespace kav {

/// The six resultants at one end of a member: axial force (positive in compression), shears
/// along the local 2- and 3-axes, torsion, moments about the local 2- and 3-axes.
struct EndForces {
    double axial = 0.0;
    double shearY = 0.0;
    double shearZ = 0.0;
    double torsion = 0.0;
    double momentY = 0.0;
    double momentZ = 0.0;
};

/// One member's forces at its first node, at midspan (moments only) and at its second node.
struct MemberEndForces {
    int member = 0;
    int firstNode = 0;
    int secondNode = 0;
    EndForces first;
    double midspanMomentY = 0.0;
    double midspanMomentZ = 0.0;
    EndForces second;
};

/// What an analysis gave, members in the order the analysis printed them.
struct AnalysisResults {
    std::vector<MemberEndForces> members;
    NodeDisplacements displacements;
    /// The model revision (Document::revision) the analysis was made of.
    std::uint64_t revision = 0;

    /// The first entry of the member; nullptr when the analysis gave none.
    const MemberEndForces* find(int member) const {
        for (const MemberEndForces& forces : members) {
            if (forces.member == member) {
                return &forces;
            }
        }
        return nullptr;
    }
};

} // namespace kav
