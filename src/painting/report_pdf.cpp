#include "painting/report_pdf.h"

#include "model/file_replacement.h"
#include "painting/drawing_painter.h"
#include "painting/offscreen_gui.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <sstream>

namespace kav {

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

/// Lengths are points (the writer's resolution is 72 per inch).
constexpr double margin = 42.0;
constexpr double pictureShare = 0.55; // the tallest picture, of the page's height
constexpr double cellPadding = 6.0;
constexpr double labelWidth = 110.0; // the labels of the description

struct Fonts {
    QFont body;
    QFont bold;
    QFont heading;
    QFont small;
    QFont mono;
};

Fonts reportFonts() {
    Fonts fonts;
    fonts.body = QFont(QStringLiteral("DejaVu Sans"));
    fonts.body.setPointSizeF(9);
    fonts.bold = fonts.body;
    fonts.bold.setBold(true);
    fonts.heading = fonts.bold;
    fonts.heading.setPointSizeF(13);
    fonts.small = fonts.body;
    fonts.small.setPointSizeF(7.5);
    fonts.mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fonts.mono.setPointSizeF(7.2);
    return fonts;
}

/// Lays the report out page by page. The same layout runs twice: once only to count the
/// pages, once to paint them with "Page n of N" known.
class PageLayout {
public:
    PageLayout(QPagedPaintDevice& writer, QPainter* painter, const PrintedReport& report, int pages)
        : m_writer(writer), m_painter(painter), m_report(report), m_pages(pages),
          m_fonts(reportFonts()) {
        const QRectF page = writer.pageLayout().paintRect(QPageLayout::Point);
        m_width = page.width();
        m_height = page.height();
        startPage();
    }

    int pageCount() const { return m_page; }

    void heading(const std::string& text) {
        room(lineHeight(m_fonts.heading) * 2 + 40.0); // a heading stays with what follows
        m_y += 6.0;
        write(m_fonts.heading, margin, text);
        m_y += 4.0;
    }

    void labelled(const std::vector<LabelledText>& lines) {
        for (const auto& [label, value] : lines) {
            const std::vector<std::string> parts =
                wrapped(m_fonts.body, value, contentWidth() - labelWidth);
            room(lineHeight(m_fonts.body) * static_cast<double>(parts.size()));
            writeAt(m_fonts.bold, margin, label);
            for (const std::string& part : parts) {
                write(m_fonts.body, margin + labelWidth, part);
            }
        }
    }

    /// The drawing across the page's width at the height its region asks for (at most
    /// pictureShare of the page, narrower then), its numbers in the small font.
    void picture(const PrintedPicture& picture) {
        const ViewRegion& region = picture.drawing.region;
        double width = contentWidth();
        double height = region.width() > 0.0 ? width * region.height() / region.width() : width;
        if (height > pictureShare * (bottom() - top())) {
            height = pictureShare * (bottom() - top());
            width = region.height() > 0.0 ? height * region.width() / region.height() : width;
        }
        const std::vector<std::string> caption =
            wrapped(m_fonts.bold, picture.caption, contentWidth());
        room(lineHeight(m_fonts.bold) * static_cast<double>(caption.size()) + height + 12.0);
        m_y += 4.0;
        for (const std::string& line : caption) {
            write(m_fonts.bold, margin, line);
        }
        if (m_painter != nullptr) {
            m_painter->setFont(m_fonts.small);
            const QRectF target(margin + (contentWidth() - width) / 2, m_y + 2.0, width, height);
            paintDrawing(*m_painter, picture.drawing, target);
            m_painter->setPen(QPen(QColor(160, 160, 160), 0.5));
            m_painter->drawRect(target);
        }
        m_y += height + 10.0;
    }

    void table(const PrintedTable& table) {
        heading(table.title);
        const std::vector<double> widths = columnWidths(table);
        tableRow(table.header, widths, true);
        for (const std::vector<std::string>& row : table.rows) {
            if (m_y + lineHeight(m_fonts.body) > bottom()) {
                newPage();
                tableRow(table.header, widths, true); // the captions again on a new page
            }
            tableRow(row, widths, false);
        }
        m_y += 8.0;
    }

    /// A block of preformatted lines, kept on one page when it fits on one.
    void preformatted(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        const double height = lineHeight(m_fonts.mono) * static_cast<double>(lines.size());
        if (height <= bottom() - top()) {
            room(height);
        }
        for (const std::string& line : lines) {
            room(lineHeight(m_fonts.mono));
            write(m_fonts.mono, margin, line);
        }
        m_y += 6.0;
    }

private:
    double contentWidth() const { return m_width - 2 * margin; }
    double top() const { return margin + 48.0; }
    double bottom() const { return m_height - margin; }

    double lineHeight(const QFont& font) const {
        return QFontMetricsF(font, &m_writer).height() + 1.0;
    }
    double textWidth(const QFont& font, const std::string& text) const {
        return QFontMetricsF(font, &m_writer).horizontalAdvance(qt(text));
    }

    /// The text in lines no wider than the width, broken at blanks (a word wider than the
    /// width keeps a line of its own).
    std::vector<std::string> wrapped(const QFont& font, const std::string& text,
                                     double width) const {
        std::vector<std::string> lines(1);
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            std::string& line = lines.back();
            const std::string longer = line.empty() ? word : line + ' ' + word;
            if (line.empty() || textWidth(font, longer) <= width) {
                line = longer;
            } else {
                lines.push_back(word);
            }
        }
        return lines;
    }

    void room(double height) {
        if (m_y + height > bottom()) {
            newPage();
        }
    }

    void newPage() {
        if (m_painter != nullptr) {
            m_writer.newPage();
        }
        startPage();
    }

    void startPage() {
        ++m_page;
        m_y = margin;
        const std::vector<LabelledText>& job = m_report.jobFields;
        std::string first = "KAV Design Kit - " + m_report.heading;
        std::string pageText = "Page " + std::to_string(m_page) + " of " + std::to_string(m_pages);
        std::string second;
        std::string third;
        for (std::size_t index = 0; index < job.size(); ++index) {
            std::string& line = index < 3 ? second : third;
            line += (line.empty() ? "" : "     ") + job[index].first + ": " + job[index].second;
        }
        writeAt(m_fonts.bold, margin, first);
        writeAt(m_fonts.body, margin + contentWidth() - textWidth(m_fonts.body, pageText),
                pageText);
        m_y += lineHeight(m_fonts.bold);
        write(m_fonts.small, margin, second);
        write(m_fonts.small, margin, third);
        if (m_painter != nullptr) {
            m_painter->setPen(QPen(Qt::black, 0.5));
            m_painter->drawLine(QPointF(margin, m_y + 2.0), QPointF(m_width - margin, m_y + 2.0));
        }
        m_y = std::max(m_y + 8.0, top());
    }

    /// Writes at the current line without moving down.
    void writeAt(const QFont& font, double x, const std::string& text) {
        if (m_painter == nullptr) {
            return;
        }
        m_painter->setFont(font);
        m_painter->setPen(Qt::black);
        m_painter->drawText(QPointF(x, m_y + QFontMetricsF(font, &m_writer).ascent()), qt(text));
    }

    void write(const QFont& font, double x, const std::string& text) {
        writeAt(font, x, text);
        m_y += lineHeight(font);
    }

    std::vector<double> columnWidths(const PrintedTable& table) const {
        std::vector<double> widths(table.header.size(), 0.0);
        auto widen = [&](const std::vector<std::string>& cells, const QFont& font) {
            for (std::size_t col = 0; col < cells.size() && col < widths.size(); ++col) {
                widths[col] = std::max(widths[col], textWidth(font, cells[col]) + 2 * cellPadding);
            }
        };
        widen(table.header, m_fonts.bold);
        for (const std::vector<std::string>& row : table.rows) {
            widen(row, m_fonts.body);
        }
        double total = 0.0;
        for (double width : widths) {
            total += width;
        }
        if (total > contentWidth()) {
            for (double& width : widths) {
                width *= contentWidth() / total;
            }
        }
        return widths;
    }

    void tableRow(const std::vector<std::string>& cells, const std::vector<double>& widths,
                  bool header) {
        const QFont& font = header ? m_fonts.bold : m_fonts.body;
        const double height = lineHeight(font) + 2.0;
        room(height);
        if (m_painter != nullptr) {
            double x = margin;
            double total = 0.0;
            for (double width : widths) {
                total += width;
            }
            if (header) {
                m_painter->fillRect(QRectF(margin, m_y, total, height), QColor(225, 225, 225));
            }
            m_painter->setFont(font);
            m_painter->setPen(Qt::black);
            const double baseline = m_y + 1.0 + QFontMetricsF(font, &m_writer).ascent();
            for (std::size_t col = 0; col < cells.size() && col < widths.size(); ++col) {
                const QRectF cell(x + cellPadding, m_y, widths[col] - 2 * cellPadding, height);
                const QString text = QFontMetricsF(font, &m_writer)
                                         .elidedText(qt(cells[col]), Qt::ElideRight, cell.width());
                m_painter->drawText(QPointF(cell.left(), baseline), text);
                x += widths[col];
            }
            m_painter->setPen(QPen(QColor(160, 160, 160), 0.3));
            m_painter->drawLine(QPointF(margin, m_y + height),
                                QPointF(margin + total, m_y + height));
        }
        m_y += height;
    }

    QPagedPaintDevice& m_writer;
    QPainter* m_painter;
    const PrintedReport& m_report;
    int m_pages;
    Fonts m_fonts;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_y = 0.0;
    int m_page = 0;
};

/// Lays out the whole report; with a painter it paints it too.
int layOut(QPagedPaintDevice& writer, QPainter* painter, const PrintedReport& report, int pages) {
    PageLayout layout(writer, painter, report, pages);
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
    return replaceFileContents(path, reportPdfBytes(report), "the PDF report");
}

} // namespace kav
