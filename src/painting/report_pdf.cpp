#include "painting/report_pdf.h"

#include "model/file_replacement.h"
#include "painting/offscreen_gui.h"
#include "painting/page_layout.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace kav {

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

/// Lays out the whole report; with a painter it paints it too.
int layOut(QPagedPaintDevice& writer, QPainter* painter, const PrintedReport& report, int pages) {
    PageLayout layout(writer, painter, {report.heading, report.jobFields}, pages);
    layout.heading(report.heading);
    layout.labelled(report.description);
    for (const PrintedPicture& picture : report.pictures) {
        layout.picture(picture);
    }
    for (const PrintedTable& table : report.tables) {
        layout.table(table);
    }
    if (!report.calculationSheets.empty()) {
        layout.heading("Calculation Sheets");
        if (!report.calculationIntroduction.empty()) {
            layout.preformatted(report.calculationIntroduction);
        }
        for (const std::string& sheet : report.calculationSheets) {
            layout.preformatted(sheet);
        }
    }
    return layout.pageCount();
}

} // namespace

void setReportPage(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Point));
}

bool paintReport(QPagedPaintDevice& device, const PrintedReport& report) {
    const int pages = layOut(device, nullptr, report, 0);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    layOut(device, &painter, report, pages);
    return painter.end();
}

std::string reportPdfBytes(const PrintedReport& report) {
    ensureGuiApplication();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("KAV Design Kit"));
    writer.setTitle(qt("KAV Design Kit - " + report.heading));
    writer.setResolution(reportPointsPerInch);
    setReportPage(writer);
    paintReport(writer, report);
    return buffer.data().toStdString();
}

std::string writeReportPdf(const PrintedReport& report, const std::filesystem::path& path) {
    return replaceFileContents(path, reportPdfBytes(report), "the PDF report",
                               SpecialFiles::WriteInto);
}

} // namespace kav
