#pragma once
// What the PDF report holds, gathered from the design: the job fields for the page header, the
// project's description, the pictures of the model and of the utilisation, "Design Results"
// and "Summary" as the report window shows them, and the calculation sheets. The pages are
// laid out by the painter; everything said on them is decided here.

#include "design/design_state.h"
#include "graphics/drawing.h"
#include "model/document.h"
#include "report/calculation_sheet.h"
#include "report/design_report.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kav {

using LabelledText = std::pair<std::string, std::string>;

struct PrintedTable {
    std::string title;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

struct PrintedPicture {
    std::string caption;
    Drawing drawing;
};

struct PrintedReport {
    std::string heading;                   ///< "Design Report"
    std::vector<LabelledText> jobFields;   ///< Project, Title, Job No., ... for the page header
    std::vector<LabelledText> description; ///< the structure, its grade, counts, design load
    std::vector<PrintedPicture> pictures;
    std::vector<PrintedTable> tables;
    /// What the sheets have in common, said once before them ("" for none).
    std::string calculationIntroduction;
    /// One plain-text sheet per member (lines ended by '\n'); none for a column report.
    std::vector<std::string> calculationSheets;
};

/// The report of the report window's tables: for a report of the main window's design with the
/// utilisation picture and every member's calculation sheet, for a column report with the
/// model and the tables only.
PrintedReport printedReport(const Document& document, const DesignState& state,
                            const DesignReport& report, SheetDetail detail = SheetDetail::Compact);

/// The model as the reports draw it: node and member numbers, supports and loads, in the
/// colours of paper, with its caption.
PrintedPicture modelPicture(const Document& document);

/// Where the report of a project is proposed to be saved: beside its project file, of the
/// same name with ".pdf"; "Report.pdf" for a project never saved.
std::filesystem::path proposedReportPdf(const Document& document);

} // namespace kav
