#include "workflow/printed_report.h"

#include "design/complete_member_checks.h"
#include "graphics/model_drawing.h"
#include "model/numbers.h"
#include "model/typed_readers.h"
#include "report/calculation_sheet.h"
#include "report/chosen_section_summary.h"
#include "workflow/result_pictures.h"

namespace kav {

namespace {

/// The captions of row 0 and every row below them, as the window shows the table.
PrintedTable printedTable(std::string title, const GridTable& table) {
    PrintedTable printed{std::move(title), {}, {}};
    for (int col = 0; col < table.cols(); ++col) {
        printed.header.push_back(table.textMatrix(0, col));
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
            {combination.name, factors, shortestDouble(combination.allowableStressFactor)});
    }
    return printed;
}

std::string caseNames(const Document& document) {
    std::string names;
    for (const LoadCase& loadCase : document.loadCases.cases) {
        names += (names.empty() ? "" : ", ") + loadCase.name;
    }
    return names;
}

} // namespace

PrintedReport printedReport(const Document& document, const DesignState& state,
                            const DesignReport& report) {
    PrintedReport printed;
    const bool members = report.returnTarget == ReportReturnTarget::MainWindow;
    printed.heading = members ? "Design Report" : "Column Design Report";
    printed.jobFields = jobFieldsOf(document.description);
    printed.description = descriptionOf(document);
    Document numbered = document;
    numbered.view.nodes = true;
    numbered.view.members = true;
    numbered.view.supports = true;
    numbered.view.loads = true;
    printed.pictures.push_back(
        {"The model: nodes green, members yellow, supports and loads", DrawModel(numbered)});
    if (members && hasDesignResults(document, state)) {
        printed.pictures.push_back(
            {"Utilisation of the chosen sections",
             drawResultPicture(document, state, ResultPicture::Utilisation)});
    }
    if (members && !state.combinations.empty()) {
        printed.description.emplace_back("Load cases", caseNames(document));
        printed.tables.push_back(combinationsTable(state));
    }
    if (members) {
        for (const std::string& shortfall : completeCheckShortfalls(document, state)) {
            printed.description.emplace_back("Would fail a complete check", shortfall);
        }
        for (const std::string& line : chosenSectionSummary(state)) {
            printed.description.emplace_back("Complete checks", line);
        }
    }
    printed.tables.push_back(printedTable("Design Results", report.designResultsTable));
    printed.tables.push_back(printedTable("Summary", report.summaryTable));
    if (members) {
        for (int member : designedMembers(document.memberSectionTable)) {
            printed.calculationSheets.push_back(
                calculationSheetText(calculationSheet(document, state, member)));
        }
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
