#include "workflow/printed_report.h"

#include "model/project_file.h"
#include "support/files.h"
#include "workflow/design_road.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(PrintedReport, TheDesignWithItsPicturesTablesAndSheets) {
    Document document;
    OpenProject(document, testing::sourcePath("examples/lattice-truss.SDS"));
    DesignState state;
    DesignReport report;
    fea::SilentProgress progress;
    ASSERT_TRUE(runDesignRoadInMemory(document, state, progress, report).reported());

    PrintedReport printed = printedReport(document, state, report);
    EXPECT_EQ(printed.heading, "Design Report");
    ASSERT_EQ(printed.jobFields.size(), 6u);
    EXPECT_EQ(printed.jobFields[2], LabelledText("Job No.", document.description.jobNumber));
    ASSERT_EQ(printed.pictures.size(), 2u) << "the model and the utilisation";
    ASSERT_EQ(printed.tables.size(), 2u);
    EXPECT_EQ(printed.tables[0].title, "Design Results");
    EXPECT_EQ(printed.tables[0].rows.size(), 59u);
    EXPECT_EQ(printed.tables[1].rows.back()[3], "Total");
    EXPECT_EQ(printed.tables[1].rows.back()[4], "280.75");
    ASSERT_EQ(printed.calculationSheets.size(), 59u);
    EXPECT_TRUE(printed.calculationSheets[33].starts_with("Member 34\n"));

    // A report opened from the column design explains no member: no sheets, no utilisation.
    report.returnTarget = ReportReturnTarget::ColumnDesign;
    printed = printedReport(document, state, report);
    EXPECT_EQ(printed.heading, "Column Design Report");
    EXPECT_EQ(printed.pictures.size(), 1u);
    EXPECT_TRUE(printed.calculationSheets.empty());
}

} // namespace
} // namespace kav
