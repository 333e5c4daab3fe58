#pragma once
// What a design keeps between the Run that prepares it and the reports that read it: the
// member lengths, the properties of the candidate sections in candidate order, the
// DesignMatrix and the node displacements. It is rebuilt by every PrepareDesign and lives as long as the program runs.

#include "design/design_matrix.h"
#include "model/node_displacements.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// The length in metres of each member, by member number (0 to 10000), single precision.
/// A member that has no length read 0.
class MemberLengths {
public:
    float length(int member) const;
    /// Throws std::out_of_range outside 0 to 10000.
    void setLength(int member, float metres);
    void clear() { m_metres.clear(); }

private:
    std::vector<float> m_metres; ///< by member number; empty until the first length
};

/// The numbers of one candidate section that the checks read, from its chosen-section row.
struct CandidateProperties {
    float area = 0.0f;           ///< Ag, cm^2
    float minimumRadius = 0.0f;  ///< r,min, cm
    float sectionModulus = 0.0f; ///< Sx, cm^3
};

struct DesignState {
    MemberLengths memberLengths;
    /// Candidate i (from 1) at [i - 1], lightest first.
    std::vector<CandidateProperties> candidates;
    DesignMatrix designMatrix;
    /// The node displacements of the analysis that "Design" read, for the deformed shape.
    NodeDisplacements displacements;

    /// Forgets the whole design: no lengths, no candidates, no cells.
    void clear();
};

} // namespace kav
