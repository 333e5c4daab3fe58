/*
 * Checks that a Drawing, a region in metres holding coloured lines, boxes, text and circles, is
 * painted to fit an image with y pointing up. It also checks that pictureBytes writes the same
 * drawing as PNG, SVG or PDF, with the format picked from the file extension. Painting needs the
 * GUI application set up first.
 */
#include "painting/drawing_painter.h"
#include "painting/offscreen_gui.h"
#include "painting/picture_file.h"

#include <QImage>

#include <gtest/gtest.h>

namespace kav {
namespace {

/// A 10 m square view holding a red diagonal of width 2, a filled magenta box, a circle and a
/// text that must be escaped in SVG.
Drawing smallDrawing() {
    Drawing drawing;
    drawing.region = {0, 0, 10, 10};
    drawing.line({0, 0}, {10, 10}, LightRed, 2);
    drawing.box({1, 1}, {3, 2}, LightMagenta, true);
    drawing.text({5, 5}, "<5>&", LightCyan, TextAnchor::TopCentre);
    drawing.circle({7, 3}, 1, LightGreen);
    return drawing;
}

// Returns the colour of one pixel, so the checks stay short.
QColor at(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

TEST(DrawingPainter, PrimitivesFitTheRegionWithYUpwards) {
    ensureGuiApplication();
    // A 10 m region in 101 pixels gives 10 pixels per metre, with y flipped. The box (1, 1)-(3, 2)
    // covers x 10 to 30 and y 80 to 90, which holds (20, 85). The circle centred at (7, 3) with
    // radius 1 has its centre at (70, 70) and its rightmost point at (80, 70).
    QImage image = drawingImage(smallDrawing(), QSize(101, 101));
    EXPECT_EQ(at(image, 2, 98), QColor(255, 0, 0)) << "the diagonal starts bottom left";
    EXPECT_EQ(at(image, 98, 2), QColor(255, 0, 0)) << "and ends top right";
    EXPECT_EQ(at(image, 20, 85), QColor(255, 0, 255)) << "the box is filled";
    EXPECT_EQ(at(image, 50, 95), QColor(0, 0, 0)) << "the background is the drawing's";
    EXPECT_GT(at(image, 80, 70).green(), 100) << "the circle passes its rightmost point";
    EXPECT_EQ(at(image, 70, 70), QColor(0, 0, 0)) << "and leaves its centre";
}

TEST(PictureFile, FormatsByExtensionAndTheirBytes) {
    // Extensions match regardless of case. A name with no dot has no format.
    EXPECT_EQ(pictureFormatOf("a/b.PNG"), PictureFormat::Png);
    EXPECT_EQ(pictureFormatOf("b.svg"), PictureFormat::Svg);
    EXPECT_EQ(pictureFormatOf("b.Pdf"), PictureFormat::Pdf);
    EXPECT_EQ(pictureFormatOf("b.jpg"), std::nullopt);
    EXPECT_EQ(pictureFormatOf("png"), std::nullopt);

    // A PNG of size 64 comes back as a 64 by 64 image.
    std::string png = pictureBytes(smallDrawing(), PictureFormat::Png, 64);
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(png.data()),
                                    static_cast<int>(png.size()), "PNG");
    EXPECT_EQ(image.size(), QSize(64, 64));

    std::string svg = pictureBytes(smallDrawing(), PictureFormat::Svg, 100);
    EXPECT_NE(svg.find("viewBox=\"0 0 100 100\""), std::string::npos);
    // The text "<5>&" must appear escaped in the SVG.
    EXPECT_NE(svg.find("&lt;5&gt;&amp;"), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#ff0000\""), std::string::npos);

    EXPECT_TRUE(pictureBytes(smallDrawing(), PictureFormat::Pdf, 100).starts_with("%PDF-"));
}

} // namespace
} // namespace kav
