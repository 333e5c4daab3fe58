#include "workflow/printed_report.h"

#include "design/combination_operations.h"
#include "design/complete_member_checks.h"
#include "graphics/model_drawing.h"
#include "graphics/paper_drawing.h"
#include "model/numbers.h"
#include "model/typed_readers.h"
#include "report/calculation_sheet.h"
#include "report/chosen_section_summary.h"
#include "report/report_layouts.h"
#include "workflow/result_pictures.h"
#include "workflow/thrust_note.h"

#include <algorithm>
#include <optional>

namespace kav {

namespace {

/// A caption of the report's tables with its unit, for paper.
std::string withUnit(const std::string& caption) {
    if (caption == "Length") {
        return "Length (m)";
    }
    if (caption == "Weight") {
        return "Weight (kg/m)";
    }
    return caption;
}

/// The captions of row 0 (with their units) and every row below them, as the window shows
/// the table.
PrintedTable printedTable(std::string title, const GridTable& table) {
    PrintedTable printed{std::move(title), {}, {}};
    for (int col = 0; col < table.cols(); ++col) {
        printed.header.push_back(withUnit(table.textMatrix(0, col)));
    }
    for (int row = 1; row < table.rows(); ++row) {
        std::vector<std::string> cells;
        for (int col = 0; col < table.cols(); ++col) {
            cells.push_back(table.textMatrix(row, col));
        }
        printed.rows.push_back(std::move(cells));
    }
    return printed;
}

std::vector<LabelledText> jobFieldsOf(const ProjectDescription& description) {
    return {{"Project", description.project},   {"Title", description.title},
            {"Job No.", description.jobNumber}, {"Revise", description.revise},
            {"Engineer", description.engineer}, {"Check by", description.checkBy}};
}

std::vector<LabelledText> descriptionOf(const Document& document) {
    std::vector<LabelledText> lines{
        {"Structure", std::string(structureKindCaption(analysedKind(document.structureKind)))},
        {"Steel grade", document.steelGrade},
        {"Nodes", document.nodeCount},
        {"Members", document.memberCount},
        {"Supports", document.supportCount},
        {"Grouping", document.view.grouping ? "one section per group" : "one section per member"},
    };
    if (!document.designLoadCaption.empty()) {
        lines.emplace_back("Design load", document.designLoadCaption);
    }
    return lines;
}

/// The combinations the members were checked for: name, its cases with their factors, k.
PrintedTable combinationsTable(const DesignState& state) {
    PrintedTable printed{"Load combinations (allowable stresses times k)",
                         {"Combination", "Cases and factors", "k"},
                         {}};
    for (const LoadCombination& combination : state.combinations) {
        std::string factors;
        for (const CaseFactor& factor : combination.factors) {
            factors += (factors.empty() ? "" : " + ") + shortestDouble(factor.factor) + " " +
                       factor.caseName;
        }
        printed.rows.push_back(
            {combination.name, factors, stressFactorText(combination.allowableStressFactor)});
    }
    return printed;
}

/// The report's total steel weight, from the summary's "Total" row; "" without one.
std::string totalWeight(const DesignReport& report) {
    const GridTable& summary = report.summaryTable;
    for (int row = summary.rows() - 1; row >= 1 && summary.cols() > 4; --row) {
        if (summary.textMatrix(row, 3) == "Total") {
            return summary.textMatrix(row, 4) + " kg";
        }
    }
    return {};
}

/// The chosen section that works hardest: its demand / capacity, member, section, check and
/// combination; "" when no member has a chosen section with a ratio.
std::string heaviestUtilisation(const DesignState& state,
                                const std::vector<CalculationSheet>& sheets) {
    const CalculationSheet* heaviest = nullptr;
    const CandidateCalculation* chosen = nullptr;
    for (const CalculationSheet& sheet : sheets) {
        for (const CandidateCalculation& candidate : sheet.candidates) {
            const std::optional<float> utilisation = candidate.verdict.utilisation();
            if (candidate.chosen && utilisation &&
                (chosen == nullptr || *utilisation > *chosen->verdict.utilisation())) {
                heaviest = &sheet;
                chosen = &candidate;
            }
        }
    }
    if (chosen == nullptr) {
        return {};
    }
    std::string text = utilisationText(chosen->verdict) + ", member " +
                       std::to_string(heaviest->member) + " (" + chosen->section + "), " +
                       std::string(criterionName(chosen->verdict.criterion));
    const int combination = chosen->verdict.combination;
    if (combination >= 0 && static_cast<std::size_t>(combination) < state.combinations.size()) {
        text +=
            ", under \"" + state.combinations[static_cast<std::size_t>(combination)].name + "\"";
    }
    return text;
}

/// The checks the design made, in a line.
std::string checksMade(const Document& document, const DesignState& state) {
    if (!state.completeChecks) {
        return "AISC ASD: tension 0.6 Fy, compression Fa on KL/r,min, bending 0.66 Fy (frame "
               "and floor members for bending alone)";
    }
    std::string text = "AISC ASD complete: tension, compression (single angles on rv), axial "
                       "force with bending (H1, Cm " +
                       shortestSingle(state.completeChecks->momentFactor) + ")";
    if (state.chosenSectionAnalysis) {
        text += ", analysis with the chosen sections and their weight, deflection span / " +
                shortestSingle(deflectionLimitOf(document));
    }
    return text;
}

std::string caseNames(const Document& document) {
    std::string names;
    for (const LoadCase& loadCase : document.loadCases.cases) {
        names += (names.empty() ? "" : ", ") + loadCase.name;
    }
    return names;
}

} // namespace

namespace {

/// The floor with its numbers, as the model picture of both reports starts.
Document numberedModel(const Document& document) {
    Document numbered = document;
    numbered.view.nodes = true;
    numbered.view.members = true;
    numbered.view.supports = true;
    numbered.view.loads = true;
    return numbered;
}

/// A column row's member text "r-Ckk": its row r and column k; nothing for another text.
std::optional<std::pair<int, int>> columnRow(const std::string& member) {
    const std::size_t dash = member.find("-C");
    if (dash == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<int> row = readWholeNumber(member.substr(0, dash));
    const std::optional<int> column = readWholeNumber(member.substr(dash + 2));
    if (!row || !column || *row < 1 || *column < 1) {
        return std::nullopt;
    }
    return std::pair{*row, *column};
}

/// The column report's rows in their numeric order, each named by its storey and column
/// ("Floor 2, C01") beside the report's own text.
PrintedTable columnsTable(const GridTable& results, int& storeys, int& columns) {
    std::vector<std::pair<int, std::vector<std::string>>> rows;
    columns = 0;
    for (int row = 1; row < results.rows(); ++row) {
        if (const auto found = columnRow(results.textMatrix(row, 0))) {
            columns = std::max(columns, found->second);
        }
    }
    storeys = 0;
    for (int row = 1; row < results.rows() && columns > 0; ++row) {
        const std::string& member = results.textMatrix(row, 0);
        const auto found = columnRow(member);
        if (!found) {
            continue;
        }
        const int storey = (found->first - 1) / columns + 1;
        storeys = std::max(storeys, storey);
        rows.push_back(
            {found->first,
             {"Floor " + std::to_string(storey) + ", C" + formatMask(found->second, "00"), member,
              results.textMatrix(row, 1), results.textMatrix(row, 2)}});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    PrintedTable table{"Design Results", {"Column", "Member", "Section", "Length (m)"}, {}};
    for (auto& [order, cells] : rows) {
        table.rows.push_back(std::move(cells));
    }
    return table;
}

/// The report of the columns: what the column design is, its columns storey by storey and
/// the summary; the floor plan shows where they stand.
PrintedReport columnReport(const Document& document, const DesignReport& report) {
    PrintedReport printed;
    printed.heading = "Column Design Report";
    printed.jobFields = jobFieldsOf(document.description);
    int storeys = 0;
    int columns = 0;
    PrintedTable results = columnsTable(report.designResultsTable, storeys, columns);
    printed.description = {
        {"Structure", "Columns of the floors, checked in compression"},
        {"Steel grade", document.steelGrade},
        {"Storeys", std::to_string(storeys)},
        {"Columns", std::to_string(columns) + " a storey"},
        {"Storey height", document.floorWizard.levelHeight + " m"},
        {"Floor database", document.floorWizard.floorDatabase},
    };
    if (const std::string total = totalWeight(report); !total.empty()) {
        printed.description.emplace_back("Steel weight", total);
        printed.description.emplace_back("Weights", summaryWeightNote);
    }
    printed.pictures.push_back({"The floor: node numbers green, member numbers olive, supports "
                                "purple, loads (kg) teal",
                                modelPicture(document).drawing});
    printed.tables.push_back(std::move(results));
    printed.tables.push_back(printedTable("Summary", report.summaryTable));
    return printed;
}

} // namespace

PrintedPicture modelPicture(const Document& document) {
    return {"The model: node numbers green, member numbers olive, supports purple, loads (kg) teal",
            paperPicture(DrawModel(numberedModel(document))).drawing};
}

PrintedReport printedReport(const Document& document, const DesignState& state,
                            const DesignReport& report, SheetDetail detail) {
    if (report.returnTarget != ReportReturnTarget::MainWindow) {
        return columnReport(document, report);
    }
    PrintedReport printed;
    printed.heading = "Design Report";
    printed.jobFields = jobFieldsOf(document.description);
    printed.description = descriptionOf(document);
    printed.pictures.push_back(modelPicture(document));
    if (hasDesignResults(document, state)) {
        const PaperPicture utilisation =
            paperPicture(drawResultPicture(document, state, ResultPicture::Utilisation));
        printed.pictures.push_back(
            {"Utilisation of the chosen sections, demand / capacity: " + utilisation.key,
             utilisation.drawing});
    }
    if (!state.combinations.empty()) {
        printed.description.emplace_back("Load cases", caseNames(document));
        printed.description.emplace_back("Combinations", std::to_string(state.combinations.size()) +
                                                             " (see their table)");
        printed.tables.push_back(combinationsTable(state));
    }
    std::vector<CalculationSheet> sheets;
    for (int member : designedMembers(document.memberSectionTable)) {
        sheets.push_back(calculationSheet(document, state, member));
    }
    printed.description.emplace_back("Checks", checksMade(document, state));
    if (const std::string heaviest = heaviestUtilisation(state, sheets); !heaviest.empty()) {
        printed.description.emplace_back("Largest ratio", heaviest);
    }
    if (const std::string total = totalWeight(report); !total.empty()) {
        printed.description.emplace_back("Steel weight", total);
        printed.description.emplace_back("Weights", summaryWeightNote);
    }
    for (const std::string& shortfall : completeCheckShortfalls(document, state)) {
        printed.description.emplace_back("Would fail", shortfall);
    }
    if (const std::optional<std::string> thrust = thrustNote(document, state)) {
        printed.description.emplace_back("Thrust", *thrust);
    }
    for (const std::string& line : chosenSectionSummary(state)) {
        printed.description.emplace_back("Complete checks", line);
    }
    printed.tables.push_back(printedTable("Design Results", report.designResultsTable));
    printed.tables.push_back(printedTable("Summary", report.summaryTable));
    if (!sheets.empty() && detail == SheetDetail::Compact) {
        printed.calculationIntroduction =
            "Each sheet lists the chosen section (*) and the next lighter candidate, which\n"
            "failed; lengths m, forces kg, moments kg-m, stresses kg/cm^2.\n" +
            calculationFormulas();
    }
    for (const CalculationSheet& sheet : sheets) {
        printed.calculationSheets.push_back(calculationSheetText(sheet, detail));
    }
    return printed;
}

std::filesystem::path proposedReportPdf(const Document& document) {
    if (document.projectFile.empty()) {
        return "Report.pdf";
    }
    return std::filesystem::path(document.projectFile).replace_extension(".pdf");
}

} // namespace kav
