#pragma once
// The pages of a printed document: a header on every page ("KAV Design Kit - " and the
// document's heading, its job fields, "Page n of N"), then headings, labelled lines, pictures,
// tables and preformatted blocks laid out down A4 pages. The design report and the
// verification manual are both laid out by it.
//
// The same layout runs twice: once without a painter only to count the pages (and to learn
// where things fall), once with one to paint them with "Page n of N" known. Lengths are points
// (the device's resolution is 72 per inch).

#include "workflow/printed_report.h"

#include <QFont>

#include <string>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace kav {

/// What the header of every page says.
struct PageHeader {
    std::string heading;                 ///< "Design Report"
    std::vector<LabelledText> jobFields; ///< Project, Title, Job No., ...
};

class PageLayout {
public:
    /// pages: the count the first run gave (0 in the first run).
    PageLayout(QPagedPaintDevice& writer, QPainter* painter, PageHeader header, int pages);

    /// The page being laid out, from 1.
    int pageCount() const { return m_page; }

    void heading(const std::string& text);
    /// Labels in bold beside their texts, broken to the page's width; compact: in the small
    /// font, for long lists.
    void labelled(const std::vector<LabelledText>& lines, bool compact = false);
    /// The drawing across the page's width at the height its region asks for (at most a share
    /// of the page, narrower then), its numbers in the small font.
    void picture(const PrintedPicture& picture, double largestShare = 0.55);
    /// A table under its title, its captions again on every page it runs on; compact: in the
    /// small font, for a table of many columns.
    void table(const PrintedTable& table, bool compact = false);
    /// A block of preformatted lines, kept on one page when it fits on one.
    void preformatted(const std::string& text);
    /// Running text in the body font (bold when asked), broken at blanks to the page's width.
    void paragraph(const std::string& text, bool bold = false);
    /// A line of text on the left and a text on the right (a contents line with its page).
    void leaderLine(const std::string& left, const std::string& right);
    /// The rest of the page left empty.
    void pageBreak();
    /// What a page that the content runs onto begins with, followed by " (continued)": the
    /// part of the document it belongs to ("" for nothing).
    void continuing(std::string part) { m_continuing = std::move(part); }

private:
    struct Fonts {
        QFont body;
        QFont bold;
        QFont heading;
        QFont small;
        QFont smallBold;
        QFont mono;
    };
    static Fonts reportFonts();

    double contentWidth() const;
    double top() const;
    double bottom() const;
    double lineHeight(const QFont& font) const;
    double textWidth(const QFont& font, const std::string& text) const;
    std::vector<std::string> wrapped(const QFont& font, const std::string& text,
                                     double width) const;
    void room(double height);
    /// continued: the content runs on (not a break asked for), so the page says what it
    /// continues.
    void newPage(bool continued = true);
    void startPage();
    void writeAt(const QFont& font, double x, const std::string& text);
    void write(const QFont& font, double x, const std::string& text);
    std::vector<double> columnWidths(const PrintedTable& table, bool compact) const;
    void tableRow(const std::vector<std::string>& cells, const std::vector<double>& widths,
                  bool header, bool compact);

    QPagedPaintDevice& m_writer;
    QPainter* m_painter;
    PageHeader m_header;
    int m_pages;
    Fonts m_fonts;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_y = 0.0;
    int m_page = 0;
    std::string m_continuing;
};

} // namespace kav
