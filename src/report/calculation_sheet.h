#pragma once
// The calculation sheet of a member: the forces its check takes, its length, and for every
// candidate the numbers the check works with and the verdict, so an engineer can follow the
// choice with a calculator.
//
// Units: forces kg, moments kg-m, lengths m (effective length cm), areas cm^2, radii cm,
// section moduli cm^3, stresses kg/cm^2. Every ratio comes from the member checks themselves.

#include "design/design_state.h"
#include "design/member_checks.h"
#include "model/document.h"

#include <optional>
#include <string>
#include <vector>

namespace kav {

/// One candidate against the member: its properties, the stresses and the verdict.
struct CandidateCalculation {
    std::string section;
    CandidateProperties properties;
    CandidateVerdict verdict;
    /// The catalogue's properties, read by the complete checks (none without them).
    std::optional<SectionProperties> catalogued;
    std::optional<float> slenderness; ///< KL / r (compression)
    std::optional<float> allowable;   ///< Fa, 0.6 Fy or 0.66 Fy
    std::optional<float> actual;      ///< fa = P / Ag or fb = 100 M / Sx
    bool chosen = false;              ///< the section of the member/section table
    std::string note;                 ///< why there is no ratio, when there is none
};

/// A project with load cases: the member under one combination.
struct CombinationCalculation {
    std::string name;
    double stressFactor = 1.0; ///< k: the allowable stresses are k times the specified ones
    float force = 0.0f;        ///< P (kg, + compression) for a truss, else M (kg-m)
    /// The chosen section's verdict for the combination (none while no section is chosen).
    std::optional<CandidateVerdict> chosenVerdict;
};

struct CalculationSheet {
    int member = 0;
    StructureKind kind = StructureKind::Truss; ///< the kind the member is checked as
    std::int16_t yieldStress = 0;              ///< Fy, kg/cm^2
    float slendernessLimit = 0.0f;             ///< Cc
    float length = 0.0f;                       ///< m
    float effectiveLength = 0.0f;              ///< KL, cm (K = 1)
    float axialForce = 0.0f;                   ///< P of the first row, kg, + compression
    float moment = 0.0f;                       ///< the governing moment, kg-m
    float momentFactor = 0.85f;                ///< Cm of the complete checks
    /// True when the forces are those of the analysis with the chosen sections and their
    /// weight; false for the analysis of the nominal section.
    bool chosenSectionForces = false;
    std::string chosenSection; ///< "" when the member has no section yet
    /// With the complete checks: the design member the member is a part of.
    std::optional<DesignMember> designMember;
    std::vector<CandidateCalculation> candidates;
    /// Every combination the member was checked for, in order; empty without load cases.
    /// Each candidate's verdict is then that of its governing combination, which names it.
    std::vector<CombinationCalculation> combinations;
    /// What keeps the sheet from being made ("" when it is made): no analysis, no design.
    std::string problem;
};

/// The Section text of the member's first row in the member/section table; "" when none.
std::string chosenSectionOf(const GridTable& memberSections, int member);

/// The members of the member/section table, in row order: whose sheets a report prints.
std::vector<int> designedMembers(const GridTable& memberSectionTable);

/// The sheet of a member after "Design" (and "Back" for its chosen section). With load cases
/// P or M is the member's governing force and every combination's forces and ratios follow.
CalculationSheet calculationSheet(const Document& document, const DesignState& state, int member);

/// "Design member 3 (rafter): members 21 22 23, L = 9.20 m", then its lengths and factors.
std::string designMemberText(const DesignMember& designMember);

/// "tension", "compression" or "bending".
std::string_view criterionName(CandidateVerdict::Criterion criterion);

/// How much of a sheet is written.
enum class SheetDetail {
    AllCandidates, ///< every candidate, with the formulas of its checks
    Compact,       ///< the chosen section and the next lighter candidate, which failed; no formulas
};

/// The sheet as plain text, one line a quantity, one line a candidate.
std::string calculationSheetText(const CalculationSheet& sheet,
                                 SheetDetail detail = SheetDetail::AllCandidates);

/// The formulas of the specified checks, as the full sheets write them: said once before
/// compact sheets.
std::string calculationFormulas();

} // namespace kav
