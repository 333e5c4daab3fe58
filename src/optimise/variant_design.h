#pragma once
// One variant of a truss search: generated on a copy of the search's project as the advisor's
// "OK" generates its proposal, and designed on the road of "4. Run" to "5. Report" held in
// memory, so that variants may be designed on many threads at once.

#include "design/design_state.h"
#include "model/document.h"
#include "optimise/truss_variants.h"

#include <string>

namespace kav {

/// How a variant came out.
struct VariantDesign {
    enum class Status {
        Passed,     ///< every member has a section: the report's total is the steel weight
        NotPassing, ///< some member reads "O/S"
        Refused,    ///< the generator or the road refused it: see message
    };
    Status status = Status::Refused;
    std::string total;          ///< the report's "Total" (kg, "0.00") when Passed
    double totalKg = 0.0;       ///< its value
    float smallestRatio = 0.0f; ///< the smallest capacity ratio of a member in its section
    std::string message;        ///< why it did not pass

    bool passed() const { return status == Status::Passed; }
};

/// The variant written into the document as "OK" writes a proposal (acceptTruss): its truss
/// window, its truss on two columns, MainTrussName and MainTrussBay; a project of load cases
/// keeps its cases and combinations as generateKeepingCases keeps them.
GeneratorCheck applyVariant(Document& document, const TrussVariant& variant, float baySpacing);

/// A copy of the project with the variant applied, designed by runDesignRoadInMemory with the
/// project's candidates, steel grade, checks, load cases and "Grouping".
VariantDesign designVariant(const Document& project, const TrussVariant& variant, float baySpacing);

/// The smallest capacity ratio over the members of a designed truss in the sections the
/// member/section table gives them, from the members' verdicts; 0 when a member's section is
/// no candidate.
float smallestCapacityRatio(const Document& document, const DesignState& state);

} // namespace kav
