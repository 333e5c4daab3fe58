#pragma once
// What a design keeps between the Run that prepares it and the reports that read it: the
// model revision it was prepared for, the member lengths, the properties of the candidate
// sections in candidate order, the DesignMatrix and, after "Design", every member's verdicts.
// It is rebuilt by every PrepareDesign and lives as long as the program runs.

#include "design/buckling_check.h"
#include "design/deflection_check.h"
#include "design/design_matrix.h"
#include "design/design_members.h"
#include "design/drift_check.h"
#include "design/member_working.h"
#include "design/section_properties.h"
#include "design/steel_grade.h"
#include "model/analysis_results.h"
#include "model/document.h"
#include "model/load_cases.h"

#include <cstdint>
#include <limits>
#include <memory>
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

/// How one candidate fares against one member.
struct CandidateVerdict {
    /// The basic checks, then the complete checks of a design member: a single angle in
    /// compression on its minor principal radius, axial force with bending by the interaction
    /// equations, tension and compression on the design member's lengths, and a slenderness
    /// limit broken.
    enum class Criterion {
        Tension,
        Compression,
        Bending,
        AngleCompression,
        AxialBending,
        MemberTension,
        MemberCompression,
        Slenderness,
        Shear,
    };
    /// The capacity ratio; none when the candidate's properties cannot show it adequate.
    std::optional<float> ratio;
    Criterion criterion = Criterion::Tension;
    /// What the ratio was worked out for: the axial force P' (kg) or the moment M (kg-m).
    float demand = 0.0f;
    /// The axial force P (kg, + compression) an axial-with-bending verdict took with M.
    float axial = 0.0f;
    /// The load combination that gave the verdict (index into DesignState::combinations);
    /// -1 for the design of a project of one set of loads.
    int combination = -1;
    /// The working of a complete check (none for the basic checks).
    std::shared_ptr<const MemberWorking> working;

    bool passes() const { return ratio && *ratio >= 1.0f; }
    /// What every report shows as the ratio: demand over capacity, 1 / ratio (1 or less
    /// passes); infinite for a capacity of 0, none without a ratio.
    std::optional<float> utilisation() const {
        if (!ratio) {
            return std::nullopt;
        }
        return *ratio > 0.0f ? 1.0f / *ratio : std::numeric_limits<float>::infinity();
    }
};

/// The ratio as every report shows it: the verdict's demand / capacity to two decimals, "inf"
/// where nothing can be carried, "-" without a ratio.
std::string utilisationText(const CandidateVerdict& verdict);

/// What the complete checks read of the candidates.
struct CompleteCheckSetting {
    float momentFactor = 0.85f; ///< Cm
    std::vector<std::optional<SectionProperties>> sections;
    /// The model's design members, whose lengths the checks take (shared: a setting for one
    /// candidate copies it).
    std::shared_ptr<const DesignMembers> designMembers;
    /// The grade, whose Fy each section takes for its thickness (none: the Fy given alone).
    const SteelGrade* grade = nullptr;
};

/// What "Design" found for one member: the force its check takes and every candidate's
/// verdict, in candidate order.
struct MemberCheck {
    int member = 0;
    /// The axial force P of the first end (kg, + compression) for a truss, the governing
    /// moment M (kg-m) for a frame or floor.
    float governingForce = 0.0f;
    std::vector<CandidateVerdict> verdicts;
};

/// What the complete checks' analyses with the chosen sections did: how many rounds of
/// analysis and choice it took, the case that carried the members' weight and the deflections
/// found with the last choice.
struct ChosenSectionAnalysis {
    /// Rounds of analysis, check and choice made (at most maximumRounds).
    int rounds = 0;
    static constexpr int maximumRounds = 10;
    /// False when the choice still changed in the last round: the heavier of the last two
    /// choices of each member was kept, and checked once more.
    bool settled = true;
    /// The case that carried the members' weight; "" for a project of one set of loads.
    std::string weightCase;
    std::vector<DeflectionCheck> deflections;
    /// The drift of the column tops found with the last choice (none without columns).
    std::vector<DriftCheck> drifts;
    /// The frame's buckling in its plane under each combination (none for a floor).
    std::vector<BucklingCheck> buckling;
    /// Why the analyses stopped, for the user ("" when they did not): the design is then the
    /// last one made.
    std::string failure;
};

struct DesignState {
    /// The model revision (Document::revision) the design was prepared for.
    std::uint64_t revision = 0;
    MemberLengths memberLengths;
    /// Candidate i (from 1) at [i - 1], lightest first.
    std::vector<CandidateProperties> candidates;
    DesignMatrix designMatrix;
    /// True once the analysis of the prepared model ended normally: "Design" may read it.
    bool analysed = false;
    /// After "Design": the checks of the members of the analysis, in its order.
    std::vector<MemberCheck> checks;
    /// A project with load cases: the combinations its members were checked for, and the
    /// results of each (the factored sums of its cases' results). Empty for a project of one
    /// set of loads, whose members are checked for the analysis of its loads alone.
    std::vector<LoadCombination> combinations;
    std::vector<AnalysisResults> combinationResults;
    /// The results of each load case on its own (the project's order) that the combinations
    /// were summed from: those of the chosen sections once the complete checks analysed them.
    std::vector<AnalysisResults> caseResults;
    /// With the complete checks: Cm and the catalogue properties of the candidates, in
    /// candidate order (none for a name the catalogue does not hold). Empty otherwise.
    std::optional<CompleteCheckSetting> completeChecks;
    /// True once "Design" has checked the members.
    bool checked = false;
    /// With the complete checks, once sections were chosen: the analyses with them.
    std::optional<ChosenSectionAnalysis> chosenSectionAnalysis;

    /// The check of the member (its first entry); nullptr when it was not checked.
    const MemberCheck* checkOf(int member) const;

    /// Forgets the whole design: no lengths, no candidates, no cells, no checks.
    void clear();
};

/// Whether a design may be shown as the design of the model.
enum class DesignStanding {
    None,    ///< no member has been checked yet
    Stale,   ///< checked for another revision of the model: the model changed since
    Current, ///< checked on the current revision's analysis
};

DesignStanding designStanding(const Document& document, const DesignState& state);

/// Why a stale design is not shown, for the user.
inline constexpr std::string_view staleDesignMessage =
    "The model has changed since it was designed: 4. Run again";

} // namespace kav
