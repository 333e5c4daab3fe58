#include "report/calculation_sheet.h"

#include "design/allowable_stresses.h"
#include "design/capacity_ratios.h"
#include "design/combination_checks.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"
#include "model/units.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace kav {

namespace {

bool finitePositive(float value) {
    return value > 0.0f && std::isfinite(value);
}

/// k of the combination that gave the verdict; 1 without load cases.
double stressFactorOf(const CandidateVerdict& verdict, const CalculationSheet& sheet) {
    const auto index = static_cast<std::size_t>(verdict.combination);
    return verdict.combination >= 0 && index < sheet.combinations.size()
               ? sheet.combinations[index].stressFactor
               : 1.0;
}

/// The numbers of a complete check, as its working keeps them; the allowable stress times k.
void explainCompleteCheck(CandidateCalculation& calculation) {
    const std::shared_ptr<const MemberWorking>& working = calculation.verdict.working;
    if (!working) {
        return;
    }
    const double k = working->stressFactor;
    calculation.slenderness = working->slenderness;
    std::string note = std::string(working->equation);
    if (working->kind == MemberCheckKind::SlendernessLimit) {
        note += ": " + std::string(working->axial > 0.0f ? "KL/r " : "L/r ") +
                formatSingleMask(working->slenderness, "0.0") + " > " +
                formatSingleMask(working->slendernessLimit, "0");
        calculation.note = note;
        return;
    }
    note += ", K " + formatSingleMask(working->governingFactor(), "0.00") + ", L " +
            formatSingleMask(working->governingLength(), "0.00") + " m, " +
            std::string(working->sectionClass);
    if (working->q < 1.0f) {
        note += ", Q " + formatSingleMask(working->q, "0.000");
    }
    if (working->yieldReduced) {
        note += ", Fy " + std::to_string(working->yieldStress) + " for t " +
                formatSingleMask(working->thickness, "0.0") + " mm";
    }
    if (working->effectiveNetArea > 0.0f) {
        note += ", Ae " + formatSingleMask(working->effectiveNetArea, "0.00") + " cm^2, P/Ae " +
                formatSingleMask(working->netStress, "0.00") + " against 0.50 Fu " +
                formatSingleMask(toSingle(k * working->allowableNetStress), "0.00");
    }
    if (working->bends) {
        calculation.allowable = toSingle(k * working->allowableBendingStress);
        calculation.actual = working->bendingStress;
        note += " " + formatSingleMask(working->interaction, "0.000") + ": P " +
                shortestSingle(working->axial) + " kg, fa " +
                formatSingleMask(working->axialStress, "0.00") + ", Fa " +
                formatSingleMask(toSingle(k * working->allowableAxialStress), "0.00") + ", fb " +
                formatSingleMask(working->bendingStress, "0.00") + ", Fb " +
                formatSingleMask(toSingle(k * working->allowableBendingStress), "0.00") + " (" +
                std::string(working->bendingEquation) + ", Lb " +
                formatSingleMask(working->lb, "0.00") + " m, Cb " +
                formatSingleMask(working->cb, "0.00") + ")";
        if (working->axial > 0.0f) {
            note += ", F'e " + formatSingleMask(toSingle(k * working->eulerStress), "0.00") +
                    ", Cm " + formatSingleMask(working->momentFactor, "0.00");
        }
        note += "; V " + shortestSingle(working->shear) + " kg, fv " +
                formatSingleMask(working->shearStress, "0.00") + ", Fv " +
                formatSingleMask(toSingle(k * working->allowableShearStress), "0.00") + " (" +
                std::string(working->shearEquation) + ")";
        if (working->kind == MemberCheckKind::Shear) {
            calculation.allowable = toSingle(k * working->allowableShearStress);
            calculation.actual = working->shearStress;
        }
    } else {
        calculation.allowable = toSingle(k * working->allowableAxialStress);
        calculation.actual = working->axialStress;
    }
    calculation.note = note;
}

/// The stresses behind a verdict, worked out from the same quantities the check used.
void explain(CandidateCalculation& calculation, const CalculationSheet& sheet) {
    const CandidateProperties& p = calculation.properties;
    const double k = stressFactorOf(calculation.verdict, sheet);
    switch (calculation.verdict.criterion) {
    case CandidateVerdict::Criterion::Tension:
        calculation.allowable = toSingle(k * tensileAllowableStress(sheet.yieldStress));
        if (finitePositive(p.area)) {
            calculation.actual = toSingle(std::fabs(calculation.verdict.demand) / p.area);
        } else {
            calculation.note = "Ag is missing";
        }
        break;
    case CandidateVerdict::Criterion::Compression:
        if (finitePositive(p.area) && finitePositive(p.minimumRadius)) {
            calculation.slenderness = toSingle(sheet.effectiveLength / p.minimumRadius);
            calculation.allowable =
                toSingle(k * columnAllowableStress(sheet.effectiveLength, p.minimumRadius,
                                                   sheet.yieldStress));
            calculation.actual = toSingle(calculation.verdict.demand / p.area);
        } else {
            calculation.note = "Ag or r,min is missing";
        }
        break;
    case CandidateVerdict::Criterion::Bending:
        calculation.allowable = toSingle(k * compactBendingStress(sheet.yieldStress));
        if (finitePositive(p.sectionModulus)) {
            calculation.actual = toSingle(static_cast<double>(units::centimetresPerMetre) *
                                          calculation.verdict.demand / p.sectionModulus);
        } else {
            calculation.note = "Sx is missing";
        }
        break;
    case CandidateVerdict::Criterion::AngleCompression:
    case CandidateVerdict::Criterion::AxialBending:
    case CandidateVerdict::Criterion::MemberTension:
    case CandidateVerdict::Criterion::MemberCompression:
    case CandidateVerdict::Criterion::Slenderness:
    case CandidateVerdict::Criterion::Shear:
        explainCompleteCheck(calculation);
        break;
    }
}

/// Every combination's force of the member and its chosen section's verdict for it.
void addCombinations(CalculationSheet& sheet, const DesignState& state, const MemberCheck& check) {
    if (sheet.kind == StructureKind::Truss) {
        sheet.axialForce = check.governingForce;
    }
    const int chosen = state.designMatrix.candidateNamed(sheet.chosenSection);
    for (std::size_t index = 0; index < state.combinations.size(); ++index) {
        const MemberEndForces* forces = state.combinationResults[index].find(sheet.member);
        if (forces == nullptr) {
            continue;
        }
        CombinationCalculation line;
        line.name = state.combinations[index].name;
        line.stressFactor = state.combinations[index].allowableStressFactor;
        line.force = checkedForce(*forces, sheet.kind);
        if (chosen > 0) {
            const auto candidate = static_cast<std::size_t>(chosen - 1);
            std::optional<CompleteCheckSetting> complete;
            if (state.completeChecks && candidate < state.completeChecks->sections.size()) {
                complete = CompleteCheckSetting{state.completeChecks->momentFactor,
                                                {state.completeChecks->sections[candidate]},
                                                state.completeChecks->designMembers,
                                                state.completeChecks->grade};
            }
            const std::vector<CandidateVerdict> verdicts = combinedVerdicts(
                {forces}, {line.stressFactor}, sheet.kind, sheet.effectiveLength,
                {state.candidates[candidate]}, sheet.yieldStress, complete ? &*complete : nullptr);
            line.chosenVerdict = verdicts.front();
            line.chosenVerdict->combination = static_cast<int>(index);
        }
        sheet.combinations.push_back(std::move(line));
    }
}

} // namespace

std::string chosenSectionOf(const GridTable& memberSections, int member) {
    std::optional<int> row = firstRowOf(memberSections, columns::memberSection::member, member);
    return row ? memberSections.textMatrix(*row, columns::memberSection::section) : std::string();
}

std::vector<int> designedMembers(const GridTable& memberSectionTable) {
    std::vector<int> members;
    for (int row = 1; row < memberSectionTable.rows(); ++row) {
        if (std::optional<int> member =
                numberInCell(memberSectionTable, row, columns::memberSection::member)) {
            members.push_back(*member);
        }
    }
    return members;
}

CalculationSheet calculationSheet(const Document& document, const DesignState& state, int member) {
    CalculationSheet sheet;
    sheet.member = member;
    sheet.kind = analysedKind(document.structureKind);
    if (designStanding(document, state) == DesignStanding::Stale) {
        sheet.problem = staleDesignMessage;
        return sheet;
    }
    const MemberEndForces* forces = document.analysis.find(member);
    const MemberCheck* check = state.checkOf(member);
    if (designStanding(document, state) == DesignStanding::None || forces == nullptr ||
        check == nullptr) {
        sheet.problem = "member " + std::to_string(member) +
                        " has no forces: the model has not been analysed and designed yet";
        return sheet;
    }
    try {
        sheet.yieldStress = designYieldStress(document);
    } catch (const std::invalid_argument& error) {
        sheet.problem = error.what();
        return sheet;
    }
    sheet.slendernessLimit = columnSlendernessLimit(sheet.yieldStress);
    sheet.length = state.memberLengths.length(member);
    sheet.effectiveLength = sheet.length * units::centimetresPerMetre;
    sheet.axialForce = trussAxialForce(*forces);
    sheet.chosenSection = chosenSectionOf(document.memberSectionTable, member);
    if (state.completeChecks) {
        sheet.momentFactor = state.completeChecks->momentFactor;
        if (state.completeChecks->designMembers) {
            if (const DesignMember* designMember =
                    state.completeChecks->designMembers->holding(member)) {
                sheet.designMember = *designMember;
            }
        }
    }
    if (state.chosenSectionAnalysis && state.chosenSectionAnalysis->failure.empty()) {
        sheet.chosenSectionForces = true;
    }
    if (sheet.kind != StructureKind::Truss) {
        sheet.moment = check->governingForce;
    } else if (sheet.designMember) {
        sheet.moment = governingMoment(*forces, StructureKind::Frame); // in the truss's plane
    }
    if (!state.combinations.empty()) {
        addCombinations(sheet, state, *check);
    }
    const std::vector<CandidateVerdict>& verdicts = check->verdicts;
    for (std::size_t index = 0; index < verdicts.size() && index < state.candidates.size();
         ++index) {
        CandidateCalculation calculation;
        calculation.section = state.designMatrix.candidateName(static_cast<int>(index) + 1);
        calculation.properties = state.candidates[index];
        if (state.completeChecks && index < state.completeChecks->sections.size()) {
            calculation.catalogued = state.completeChecks->sections[index];
        }
        calculation.verdict = verdicts[index];
        calculation.chosen = calculation.section == sheet.chosenSection;
        explain(calculation, sheet);
        sheet.candidates.push_back(std::move(calculation));
    }
    return sheet;
}

namespace {

std::string number(std::optional<float> value, std::string_view mask = "0.00") {
    if (!value || !std::isfinite(*value)) {
        return "-";
    }
    return formatSingleMask(*value, mask);
}

/// The text followed by blanks up to the width (a longer text stays whole).
std::string padded(std::string_view text, std::size_t width) {
    std::string result(text);
    result.resize(std::max(result.size(), width), ' ');
    return result;
}

/// The text after blanks up to the width.
std::string alignedRight(std::string_view text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + std::string(text);
}

constexpr std::string_view trussFormulas =
    "  Tension: ratio = |P| / (0.6 Fy Ag); compression: ratio = P / (Fa Ag),\n"
    "    Fa = 12 pi^2 E / (23 (KL/r)^2) when KL/r > Cc, else\n"
    "    Fy (1 - q^2/2) / (5/3 + 3q/8 - q^3/8), q = (KL/r) / Cc, E = 2040000\n";
constexpr std::string_view bendingFormula = "  Bending: ratio = 100 M / (0.66 Fy Sx)\n";
constexpr std::string_view completeFormulas =
    "  Slenderness: KL/r = max(Kx Lx / rx, Ky Ly / ry) (rv for a single angle) <= 200 in\n"
    "    compression, L/r <= 300 in tension; axial force alone: ratio = P / (Fa Ag) or\n"
    "    |P| / (0.6 Fy Ag); with bending, fb = 100 M / Sx and Fb by F1 of Lb and Cb:\n"
    "    H1-1 fa/Fa + Cm fb / ((1 - fa/F'e) Fb), H1-2 fa/(0.6 Fy) + fb/Fb, or H1-3 fa/Fa + fb/Fb\n"
    "    when fa/Fa <= 0.15; H2-1 fa/(0.6 Fy) + fb/Fb in tension; ratio = k / the largest\n";

/// The candidates a sheet lists: all, or the chosen one and the next lighter, which failed
/// (the heaviest for a member no candidate passes).
std::vector<CandidateCalculation> shownCandidates(const CalculationSheet& sheet,
                                                  SheetDetail detail) {
    const std::vector<CandidateCalculation>& all = sheet.candidates;
    if (detail == SheetDetail::AllCandidates || all.empty()) {
        return all;
    }
    const auto chosen = std::find_if(all.begin(), all.end(),
                                     [](const CandidateCalculation& c) { return c.chosen; });
    if (chosen == all.end()) {
        return {all.back()};
    }
    if (chosen == all.begin()) {
        return {*chosen};
    }
    return {*(chosen - 1), *chosen};
}

std::string combinationName(const CalculationSheet& sheet, const CandidateVerdict& verdict) {
    const auto index = static_cast<std::size_t>(verdict.combination);
    return verdict.combination >= 0 && index < sheet.combinations.size()
               ? sheet.combinations[index].name
               : std::string();
}

/// One line a combination: its stress factor, the member's force and the chosen section's ratio.
void writeCombinations(std::ostream& text, const CalculationSheet& sheet) {
    const bool truss = sheet.kind == StructureKind::Truss;
    text << "  Combinations (allowable stresses times k; ratios of the chosen section):\n";
    text << "  " << padded("Combination", 28) << alignedRight("k", 6)
         << alignedRight(truss ? "P (kg)" : "M (kg-m)", 12) << "  " << padded("Check", 12)
         << alignedRight("Ratio", 9) << '\n';
    for (const CombinationCalculation& line : sheet.combinations) {
        const std::optional<CandidateVerdict>& verdict = line.chosenVerdict;
        text << "  " << padded(line.name, 28)
             << alignedRight(formatSingleMask(toSingle(line.stressFactor), "0.00"), 6)
             << alignedRight(shortestSingle(line.force), 12) << "  "
             << padded(verdict ? criterionName(verdict->criterion) : "-", 12)
             << alignedRight(verdict ? utilisationText(*verdict) : "-", 9) << '\n';
    }
}

} // namespace

std::string_view criterionName(CandidateVerdict::Criterion criterion) {
    switch (criterion) {
    case CandidateVerdict::Criterion::Tension:
        return "tension";
    case CandidateVerdict::Criterion::Compression:
        return "compression";
    case CandidateVerdict::Criterion::Bending:
        return "bending";
    case CandidateVerdict::Criterion::AngleCompression:
        return "compression";
    case CandidateVerdict::Criterion::AxialBending:
        return "axial+bending";
    case CandidateVerdict::Criterion::MemberTension:
        return "tension";
    case CandidateVerdict::Criterion::MemberCompression:
        return "compression";
    case CandidateVerdict::Criterion::Slenderness:
        return "slenderness";
    case CandidateVerdict::Criterion::Shear:
        return "shear";
    }
    return "";
}

std::string designMemberText(const DesignMember& designMember) {
    std::string text = "Design member " + std::to_string(designMember.number) + " (" +
                       std::string(memberRoleName(designMember.role)) + "): member" +
                       (designMember.members.size() > 1 ? "s" : "");
    for (int member : designMember.members) {
        text += ' ' + std::to_string(member);
    }
    const DesignLengths& l = designMember.lengths;
    text +=
        ", L = " + formatSingleMask(designMember.length, "0.00") +
        " m\n    Kx = " + formatSingleMask(l.kx, "0.00") +
        ", Lx = " + formatSingleMask(l.lx, "0.00") + " m; Ky = " + formatSingleMask(l.ky, "0.00") +
        ", Ly = " + formatSingleMask(l.ly, "0.00") + " m; Lb = " + formatSingleMask(l.lb, "0.00") +
        " m; Cb " + (l.cb == MomentGradient::Unity ? "= 1" : "of the end moments") +
        (l.bends ? "; checked for bending" : "; axial force only");
    if (designMember.topStiffnessRatio > 0.0f) {
        text += "\n    Kx of a column free to sway: G base " +
                formatSingleMask(designMember.baseStiffnessRatio, "0.00") + ", G top " +
                formatSingleMask(designMember.topStiffnessRatio, "0.00");
    }
    return text;
}

std::string calculationFormulas() {
    return std::string(trussFormulas) + std::string(bendingFormula);
}

std::string calculationSheetText(const CalculationSheet& sheet, SheetDetail detail) {
    std::ostringstream text;
    text << "Member " << sheet.member << '\n';
    if (!sheet.problem.empty()) {
        text << "  " << sheet.problem << '\n';
        return text.str();
    }
    const bool truss = sheet.kind == StructureKind::Truss;
    text << "  Checked as " << structureKindCaption(sheet.kind) << ", Fy = " << sheet.yieldStress
         << " kg/cm^2\n";
    if (sheet.chosenSectionForces) {
        text << "  Forces of the analysis with the chosen sections and their own weight\n";
    }
    if (sheet.designMember) {
        text << "  " << designMemberText(*sheet.designMember) << '\n';
    }
    text << "  Length L = " << formatSingleMask(sheet.length, "0.00") << " m";
    if (sheet.designMember) {
        text << ", Cc = " << formatSingleMask(sheet.slendernessLimit, "0.00") << '\n';
        text << "  Axial force P = " << shortestSingle(sheet.axialForce)
             << " kg, governing moment M = " << shortestSingle(sheet.moment) << " kg-m\n";
        if (detail == SheetDetail::AllCandidates) {
            text << completeFormulas;
        }
    } else if (truss) {
        text << ", KL = " << formatSingleMask(sheet.effectiveLength, "0.00")
             << " cm (K = 1), Cc = " << formatSingleMask(sheet.slendernessLimit, "0.00") << '\n';
        text << "  Axial force P = " << shortestSingle(sheet.axialForce) << " kg ("
             << (sheet.axialForce > 0.0f ? "compression" : "tension") << ")\n";
        if (detail == SheetDetail::AllCandidates) {
            text << trussFormulas;
        }
    } else {
        text << '\n' << "  Governing moment M = " << shortestSingle(sheet.moment) << " kg-m\n";
        if (detail == SheetDetail::AllCandidates) {
            text << bendingFormula;
        }
    }
    text << "  Chosen section: " << (sheet.chosenSection.empty() ? "none yet" : sheet.chosenSection)
         << '\n';
    const bool combined = !sheet.combinations.empty();
    if (combined) {
        writeCombinations(text, sheet);
    }
    text << "  " << padded("Candidate", 24) << ' ' << padded("Check", 12) << alignedRight("KL/r", 7)
         << alignedRight("Allowable", 11) << alignedRight("Actual", 10) << alignedRight("Ratio", 11)
         << "  Verdict" << (combined ? "  Combination" : "") << '\n';
    text << "  " << padded("", 24) << ' ' << padded("", 12) << alignedRight("", 7)
         << alignedRight("kg/cm^2", 11) << alignedRight("kg/cm^2", 10) << '\n';
    for (const CandidateCalculation& c : shownCandidates(sheet, detail)) {
        std::string verdict = c.verdict.passes() ? "pass" : "FAIL";
        if (!c.note.empty()) {
            verdict += " (" + c.note + ")";
        }
        text << "  " << padded(c.section + (c.chosen ? " *" : ""), 24) << ' '
             << padded(criterionName(c.verdict.criterion), 12)
             << alignedRight(number(c.slenderness, "0.0"), 7)
             << alignedRight(number(c.allowable), 11) << alignedRight(number(c.actual), 10)
             << alignedRight(utilisationText(c.verdict), 11) << "  "
             << (combined ? padded(verdict, 7) + "  " + combinationName(sheet, c.verdict) : verdict)
             << '\n';
    }
    text << "  (* the member's section; ratio = demand / capacity, 1 or less passes)\n";
    return text.str();
}

} // namespace kav
