// The PDF report of the shipped lattice truss, read back as text the way a reader's viewer
// would show it.

#include "painting/report_pdf.h"

#include "model/project_file.h"
#include "support/files.h"
#include "workflow/design_road.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kav {
namespace {

TEST(ReportPdf, OpensAndHoldsTheTotalWeightTheSheetsAndPageNumbers) {
    Document document;
    OpenProject(document, testing::sourcePath("examples/lattice-truss.SDS"));
    DesignState state;
    DesignReport report;
    fea::SilentProgress progress;
    ASSERT_TRUE(runDesignRoadInMemory(document, state, progress, report).reported());

    testing::ScratchFolder folder("report-pdf");
    const std::filesystem::path pdf = folder / "report.pdf";
    ASSERT_EQ(writeReportPdf(printedReport(document, state, report), pdf), "");
    const std::filesystem::path text = folder / "report.txt";
    const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << "the PDF opens";
    const std::string read = testing::readBytes(text);
    const std::string total(summaryTotal(report.summaryTable));
    ASSERT_EQ(total, "280.75");
    const std::string parts[] = {"Total",          total,        "Design Results",
                                 "Summary",        "Member 34",  "Calculation Sheets",
                                 "Job No.: EX-01", "Page 1 of ", "L-50X50X3.06(kg/m)"};
    for (const std::string& part : parts) {
        EXPECT_NE(read.find(part), std::string::npos) << part;
    }
    // Compact sheets keep the report of a roof truss within a dozen pages; every candidate
    // on every sheet takes more than twice as many.
    EXPECT_NE(read.find("Page 11 of 11"), std::string::npos);
    ASSERT_EQ(
        writeReportPdf(printedReport(document, state, report, SheetDetail::AllCandidates), pdf),
        "");
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_NE(testing::readBytes(text).find("Page 1 of 23"), std::string::npos);
}

} // namespace
} // namespace kav
