// Runs that add to and delete from one report database at once lose no line: every change
// takes the file's lock and works on what the file holds under it.

#include "report/report_database.h"

#include "report/report_layouts.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <thread>

namespace kav {
namespace {

using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

GridTable summaryOf(const std::string& section) {
    GridTable summary;
    ApplyLayout(summary, layouts::summary, 2, 5, 1, 1);
    const std::string row[] = {"1", section, "17.20", "3.00", "51.60"};
    for (int col = 0; col < 5; ++col) {
        summary.setTextMatrix(1, col, row[col]);
    }
    return summary;
}

int linesOfSet(const std::string& bytes, const std::string& prefix) {
    int count = 0;
    for (std::size_t at = bytes.find(prefix); at != std::string::npos;
         at = bytes.find(prefix, at + 1)) {
        count += at == 0 || bytes[at - 1] == '\n' || bytes[at - 1] == ' ' ? 1 : 0;
    }
    return count;
}

TEST(ReportDatabaseSharing, AddsAndDeletesAtOnceLoseNothing) {
    constexpr int adds = 200;
    constexpr int deletions = 100;
    ScratchFolder folder("report-database-sharing");
    const std::filesystem::path path = folder / "job.Rep";
    std::string start;
    for (int line = 0; line < deletions; ++line) {
        start +=
            "OLD" + std::to_string(line) + " H-100X100X17.2(kg/m) 17.20 3.00 51.60 1 3 51.6\r\n";
    }
    writeBytes(path, start);

    const auto add = [&path](const std::string& prefix) {
        for (int set = 0; set < adds / 2; ++set) {
            const ReportDatabaseSettings settings{.setName = prefix + std::to_string(set),
                                                  .sets = "1"};
            EXPECT_EQ(addToReportDatabase(path, summaryOf("H-100X100X17.2(kg/m)"), settings,
                                          HeldSet::Refuse)
                          .problem,
                      "");
        }
    };
    std::thread first(add, "NEW");
    std::thread second(add, "ALSO");
    // Each deletion reads the file, takes its first row and writes it back without it, as
    // "Data Base", "Delete" and "Update" do in the window.
    for (int deletion = 0; deletion < deletions; ++deletion) {
        ReportDatabase database;
        ASSERT_EQ(readReportDatabase(path, database), "");
        for (int row = 1; row < database.reportDatabaseTable.rows(); ++row) {
            if (database.reportDatabaseTable.textMatrix(row, 1).starts_with("OLD")) {
                deleteReportDatabaseRow(database, row);
                break;
            }
        }
        ASSERT_EQ(updateReportDatabase(path, database), "");
    }
    first.join();
    second.join();

    const std::string bytes = readBytes(path);
    EXPECT_EQ(linesOfSet(bytes, "OLD"), 0);
    EXPECT_EQ(linesOfSet(bytes, "NEW"), adds / 2);
    EXPECT_EQ(linesOfSet(bytes, "ALSO"), adds / 2);
}

} // namespace
} // namespace kav
