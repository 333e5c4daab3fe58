#pragma once
// The PDF report: the printed report laid out on A4 pages with Qt's own PDF writer, the job
// fields and "Page n of N" in a header on every page.

#include "workflow/printed_report.h"

#include <filesystem>
#include <string>

namespace kav {

/// The report as the bytes of a PDF document.
std::string reportPdfBytes(const PrintedReport& report);

/// Writes the report as a PDF file (beside it, then renamed); an empty text on success, else
/// what went wrong, the old file left as it was.
std::string writeReportPdf(const PrintedReport& report, const std::filesystem::path& path);

} // namespace kav
