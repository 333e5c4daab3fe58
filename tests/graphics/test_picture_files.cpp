#include "graphics/png_file.h"
#include "graphics/raster_image.h"
#include "graphics/svg_picture.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

/// A 10 m square view holding a red diagonal of width 2, a filled magenta box and a text.
Drawing smallDrawing() {
    Drawing drawing;
    drawing.region = {0, 0, 10, 10};
    drawing.line({0, 0}, {10, 10}, LightRed, 2);
    drawing.box({1, 1}, {3, 2}, LightMagenta, true);
    drawing.text({5, 5}, "<5>&", LightCyan, TextAnchor::TopCentre);
    drawing.circle({7, 3}, 1, LightGreen);
    return drawing;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(SvgPicture, PrimitivesInPixelsWithYDownwards) {
    std::string svg = drawingSvg(smallDrawing(), 100, 100);
    EXPECT_TRUE(contains(svg, "width=\"100\" height=\"100\" viewBox=\"0 0 100 100\""));
    EXPECT_TRUE(contains(svg, "<rect width=\"100\" height=\"100\" fill=\"#000000\"/>"));
    EXPECT_TRUE(contains(svg, "<line x1=\"0.00\" y1=\"100.00\" x2=\"100.00\" y2=\"0.00\" "
                              "stroke=\"#ff0000\" stroke-width=\"2\"/>"));
    EXPECT_TRUE(contains(svg, "<rect x=\"10.00\" y=\"80.00\" width=\"20.00\" height=\"10.00\" "
                              "fill=\"#ff00ff\" stroke=\"#ff00ff\"/>"));
    EXPECT_TRUE(contains(svg, "text-anchor=\"middle\">&lt;5&gt;&amp;</text>"));
    EXPECT_TRUE(contains(svg, "<circle cx=\"70.00\" cy=\"70.00\" r=\"10.00\" fill=\"none\" "
                              "stroke=\"#00ff00\"/>"));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

TEST(RasterImage, LinesBoxesAndTextInPixels) {
    Rgb white = paletteRgb(White);
    RasterImage image(20, 20, paletteRgb(Black));
    image.line(2, 10, 17, 10, 3, white);
    EXPECT_EQ(image.pixel(2, 9).red, 255) << "a pen of 3 covers the row above";
    EXPECT_EQ(image.pixel(17, 11).red, 255) << "and the row below, ends included";
    EXPECT_EQ(image.pixel(19, 10).red, 0);
    EXPECT_EQ(image.pixel(10, 12).red, 0);

    image.box(2, 2, 6, 6, false, white);
    EXPECT_EQ(image.pixel(6, 4).red, 255);
    EXPECT_EQ(image.pixel(4, 4).red, 0) << "an outline leaves the inside";
    image.box(2, 2, 6, 6, true, white);
    EXPECT_EQ(image.pixel(4, 4).red, 255);

    RasterImage text(12, 8, paletteRgb(Black));
    text.text(0, 0, "1", 1, white);
    // "1": the stem in column 2, the foot from column 1 to 3 in the last row.
    EXPECT_EQ(text.pixel(2, 0).red, 255);
    EXPECT_EQ(text.pixel(0, 0).red, 0);
    EXPECT_EQ(text.pixel(1, 6).red, 255);
    EXPECT_EQ(text.pixel(4, 6).red, 0);
}

TEST(RasterImage, DrawingsFitTheirRegion) {
    RasterImage image = rasteriseDrawing(smallDrawing(), 101, 101);
    EXPECT_EQ(image.pixel(1, 100).red, 255) << "the diagonal starts bottom left";
    EXPECT_EQ(image.pixel(100, 1).red, 255) << "and ends top right";
    Rgb box = image.pixel(20, 85);
    EXPECT_EQ(box.red, 255);
    EXPECT_EQ(box.blue, 255);
    EXPECT_EQ(image.pixel(50, 20).red, 0);
    EXPECT_EQ(image.pixel(81, 71).green, 255) << "the circle passes its rightmost point";
    EXPECT_EQ(image.pixel(71, 71).green, 0) << "and leaves its centre";
}

TEST(PngFile, ChecksumsDeflateAndChunks) {
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    // One literal, as zlib itself writes it; three literals and one repeat of nine bytes three
    // back (length code 263, distance code 2), which zlib's inflater reads back.
    EXPECT_EQ(zlibStream("a"), std::string("\x78\x01\x4b\x04\x00\x00\x62\x00\x62", 9));
    EXPECT_EQ(zlibStream("abcabcabcabc"),
              std::string("\x78\x01\x4b\x4c\x4a\x86\x23\x00\x1d\xe0\x04\x99", 12));
    std::string background(30000, '\0');
    EXPECT_LT(zlibStream(background).size(), 400u) << "plain pixels pack";

    std::string png = pngBytes(RasterImage(3, 2, paletteRgb(Blue)));
    ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\3\0\0\0\2", 8));
    EXPECT_EQ(png.substr(24, 5), std::string("\x08\x02\x00\x00\x00", 5));
    EXPECT_EQ(png.substr(png.size() - 12), std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12));
}

} // namespace
} // namespace kav
