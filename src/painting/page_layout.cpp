#include "painting/page_layout.h"

#include "painting/drawing_painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <sstream>

namespace kav {

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr double margin = 42.0;
constexpr double cellPadding = 6.0;
constexpr double compactCellPadding = 3.0;
constexpr double labelWidth = 110.0; // the labels of the description
constexpr double labelGap = 8.0;     // between a label and its text
// A picture's labels are written in the small font's 7.5 points: a label pixel of 0.625 point.
constexpr double pictureLabelUnit = 0.625;

} // namespace

PageLayout::Fonts PageLayout::reportFonts() {
    Fonts fonts;
    fonts.body = QFont(QStringLiteral("DejaVu Sans"));
    fonts.body.setPointSizeF(9);
    fonts.bold = fonts.body;
    fonts.bold.setBold(true);
    fonts.heading = fonts.bold;
    fonts.heading.setPointSizeF(13);
    fonts.small = fonts.body;
    fonts.small.setPointSizeF(7.5);
    fonts.smallBold = fonts.small;
    fonts.smallBold.setBold(true);
    fonts.mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fonts.mono.setPointSizeF(7.2);
    return fonts;
}

PageLayout::PageLayout(QPagedPaintDevice& writer, QPainter* painter, PageHeader header, int pages)
    : m_writer(writer), m_painter(painter), m_header(std::move(header)), m_pages(pages),
      m_fonts(reportFonts()) {
    const QRectF page = writer.pageLayout().paintRect(QPageLayout::Point);
    m_width = page.width();
    m_height = page.height();
    startPage();
}

void PageLayout::heading(const std::string& text) {
    room(lineHeight(m_fonts.heading) * 2 + 40.0); // a heading stays with what follows
    m_y += 6.0;
    write(m_fonts.heading, margin, text);
    m_y += 4.0;
}

void PageLayout::labelled(const std::vector<LabelledText>& lines, bool compact) {
    const QFont& font = compact ? m_fonts.small : m_fonts.body;
    const QFont& labelFont = compact ? m_fonts.smallBold : m_fonts.bold;
    // The texts start beside the widest label, so a long one ("allowable 7 compression") does
    // not run into its text; never before labelWidth, nor past half the page.
    double column = labelWidth;
    for (const auto& line : lines) {
        column = std::max(column, textWidth(labelFont, line.first) + labelGap);
    }
    column = std::min(column, contentWidth() / 2);
    for (const auto& [label, value] : lines) {
        const std::vector<std::string> parts = wrapped(font, value, contentWidth() - column);
        room(lineHeight(font) * static_cast<double>(parts.size()));
        writeAt(labelFont, margin, label);
        for (const std::string& part : parts) {
            write(font, margin + column, part);
        }
    }
}

void PageLayout::picture(const PrintedPicture& picture, double largestShare) {
    const ViewRegion& region = picture.drawing.region;
    double width = contentWidth();
    double height = region.width() > 0.0 ? width * region.height() / region.width() : width;
    if (height > largestShare * (bottom() - top())) {
        height = largestShare * (bottom() - top());
        width = region.height() > 0.0 ? height * region.width() / region.height() : width;
    }
    const std::vector<std::string> caption = wrapped(m_fonts.bold, picture.caption, contentWidth());
    room(lineHeight(m_fonts.bold) * static_cast<double>(caption.size()) + height + 12.0);
    m_y += 4.0;
    for (const std::string& line : caption) {
        write(m_fonts.bold, margin, line);
    }
    if (m_painter != nullptr) {
        const QRectF target(margin + (contentWidth() - width) / 2, m_y + 2.0, width, height);
        paintDrawing(*m_painter, picture.drawing, target, pictureLabelUnit);
        m_painter->setPen(QPen(QColor(160, 160, 160), 0.5));
        m_painter->drawRect(target);
    }
    m_y += height + 10.0;
}

void PageLayout::table(const PrintedTable& table, bool compact) {
    heading(table.title);
    const std::vector<double> widths = columnWidths(table, compact);
    tableRow(table.header, widths, true, compact);
    for (const std::vector<std::string>& row : table.rows) {
        if (m_y + lineHeight(compact ? m_fonts.small : m_fonts.body) > bottom()) {
            newPage();
            tableRow(table.header, widths, true, compact); // the captions again on a new page
        }
        tableRow(row, widths, false, compact);
    }
    m_y += 8.0;
}

void PageLayout::preformatted(const std::string& text) {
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

void PageLayout::paragraph(const std::string& text, bool bold) {
    const QFont& font = bold ? m_fonts.bold : m_fonts.body;
    for (const std::string& line : wrapped(font, text, contentWidth())) {
        room(lineHeight(font));
        write(font, margin, line);
    }
    m_y += 4.0;
}

void PageLayout::leaderLine(const std::string& left, const std::string& right) {
    room(lineHeight(m_fonts.body));
    const double rightWidth = textWidth(m_fonts.body, right);
    writeAt(m_fonts.body, margin + contentWidth() - rightWidth, right);
    const QString shown =
        QFontMetricsF(m_fonts.body, &m_writer)
            .elidedText(qt(left), Qt::ElideRight, contentWidth() - rightWidth - 12.0);
    write(m_fonts.body, margin, shown.toStdString());
}

void PageLayout::pageBreak() {
    newPage(false);
}

double PageLayout::contentWidth() const {
    return m_width - 2 * margin;
}

double PageLayout::top() const {
    return margin + 48.0;
}

double PageLayout::bottom() const {
    return m_height - margin;
}

double PageLayout::lineHeight(const QFont& font) const {
    return QFontMetricsF(font, &m_writer).height() + 1.0;
}

double PageLayout::textWidth(const QFont& font, const std::string& text) const {
    return QFontMetricsF(font, &m_writer).horizontalAdvance(qt(text));
}

/// The text in lines no wider than the width, broken at blanks (a word wider than the width
/// keeps a line of its own).
std::vector<std::string> PageLayout::wrapped(const QFont& font, const std::string& text,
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

void PageLayout::room(double height) {
    if (m_y + height > bottom()) {
        newPage();
    }
}

void PageLayout::newPage(bool continued) {
    if (m_painter != nullptr) {
        m_writer.newPage();
    }
    startPage();
    if (continued && !m_continuing.empty()) {
        write(m_fonts.bold, margin, m_continuing + " (continued)");
        m_y += 4.0;
    }
}

void PageLayout::startPage() {
    ++m_page;
    m_y = margin;
    const std::vector<LabelledText>& job = m_header.jobFields;
    std::string first = "KAV Design Kit - " + m_header.heading;
    std::string pageText = "Page " + std::to_string(m_page) + " of " + std::to_string(m_pages);
    std::string second;
    std::string third;
    for (std::size_t index = 0; index < job.size(); ++index) {
        std::string& line = index < 3 ? second : third;
        line += (line.empty() ? "" : "     ") + job[index].first + ": " + job[index].second;
    }
    writeAt(m_fonts.bold, margin, first);
    writeAt(m_fonts.body, margin + contentWidth() - textWidth(m_fonts.body, pageText), pageText);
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
void PageLayout::writeAt(const QFont& font, double x, const std::string& text) {
    if (m_painter == nullptr) {
        return;
    }
    m_painter->setFont(font);
    m_painter->setPen(Qt::black);
    m_painter->drawText(QPointF(x, m_y + QFontMetricsF(font, &m_writer).ascent()), qt(text));
}

void PageLayout::write(const QFont& font, double x, const std::string& text) {
    writeAt(font, x, text);
    m_y += lineHeight(font);
}

std::vector<double> PageLayout::columnWidths(const PrintedTable& table, bool compact) const {
    std::vector<double> widths(table.header.size(), 0.0);
    const double padding = compact ? compactCellPadding : cellPadding;
    auto widen = [&](const std::vector<std::string>& cells, const QFont& font) {
        for (std::size_t col = 0; col < cells.size() && col < widths.size(); ++col) {
            widths[col] = std::max(widths[col], textWidth(font, cells[col]) + 2 * padding);
        }
    };
    widen(table.header, compact ? m_fonts.smallBold : m_fonts.bold);
    for (const std::vector<std::string>& row : table.rows) {
        widen(row, compact ? m_fonts.small : m_fonts.body);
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

void PageLayout::tableRow(const std::vector<std::string>& cells, const std::vector<double>& widths,
                          bool header, bool compact) {
    const QFont& font = compact ? (header ? m_fonts.smallBold : m_fonts.small)
                                : (header ? m_fonts.bold : m_fonts.body);
    const double height = lineHeight(font) + 2.0;
    const double padding = compact ? compactCellPadding : cellPadding;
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
            const QRectF cell(x + padding, m_y, widths[col] - 2 * padding, height);
            const QString text = QFontMetricsF(font, &m_writer)
                                     .elidedText(qt(cells[col]), Qt::ElideRight, cell.width());
            m_painter->drawText(QPointF(cell.left(), baseline), text);
            x += widths[col];
        }
        m_painter->setPen(QPen(QColor(160, 160, 160), 0.3));
        m_painter->drawLine(QPointF(margin, m_y + height), QPointF(margin + total, m_y + height));
    }
    m_y += height;
}

} // namespace kav
