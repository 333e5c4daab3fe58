// Any bytes as a report database, read and summed, and written back as "Update" would.

#include "fuzz_input.h"

#include "report/report_database.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = kav::fuzzing::inputFile(kav::fuzzing::inputText(data, size), ".Rep");
    kav::ReportDatabase database;
    if (kav::readReportDatabase(file, database).empty() && database.fileFound) {
        kav::deleteReportDatabaseRow(database, 1);
        kav::updateReportDatabase(file, database);
    }
    return 0;
}
