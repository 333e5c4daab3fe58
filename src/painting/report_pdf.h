#pragma once
// The PDF report: the printed report laid out on A4 pages with Qt's own PDF writer, the job
// fields and "Page n of N" in a header on every page.

#include "workflow/printed_report.h"

#include <filesystem>
#include <string>

class QPagedPaintDevice;

namespace kav {

/// The report as the bytes of a PDF document.
std::string reportPdfBytes(const PrintedReport& report);

/// The resolution the report is laid out in: lengths are points.
inline constexpr int reportPointsPerInch = 72;

/// A4 portrait without margins of its own: the page the report is laid out on.
void setReportPage(QPagedPaintDevice& device);

/// The same pages painted onto a paged device whose resolution is 72 per inch (a printer set
/// so): what printing prints. False when the device could not be painted on.
bool paintReport(QPagedPaintDevice& device, const PrintedReport& report);

/// Writes the report as a PDF file (beside it, then renamed); an empty text on success, else
/// what went wrong, the old file left as it was.
std::string writeReportPdf(const PrintedReport& report, const std::filesystem::path& path);

} // namespace kav
