#include "painting/picture_file.h"

#include "model/file_replacement.h"
#include "painting/drawing_painter.h"
#include "painting/offscreen_gui.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cctype>

namespace kav {

namespace {

std::string svgBytes(const Drawing& drawing, int pixels) {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(pixels, pixels));
    svg.setViewBox(QRect(0, 0, pixels, pixels));
    svg.setTitle(QStringLiteral("KAV Design Kit"));
    QPainter painter(&svg);
    paintDrawing(painter, drawing, QRectF(0, 0, pixels, pixels));
    painter.end();
    return buffer.data().toStdString();
}

std::string pngBytes(const Drawing& drawing, int pixels) {
    QImage image = drawingImage(drawing, QSize(pixels, pixels));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

std::string pdfBytes(const Drawing& drawing, int points) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("KAV Design Kit"));
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QSizeF(points, points), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    paintDrawing(painter, drawing, QRectF(0, 0, points, points));
    painter.end();
    return buffer.data().toStdString();
}

} // namespace

std::optional<PictureFormat> pictureFormatOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char character) { return std::tolower(character); });
    if (extension == ".png") {
        return PictureFormat::Png;
    }
    if (extension == ".svg") {
        return PictureFormat::Svg;
    }
    if (extension == ".pdf") {
        return PictureFormat::Pdf;
    }
    return std::nullopt;
}

std::string pictureBytes(const Drawing& drawing, PictureFormat format, int pixels) {
    ensureGuiApplication();
    switch (format) {
    case PictureFormat::Png:
        return pngBytes(drawing, pixels);
    case PictureFormat::Svg:
        return svgBytes(drawing, pixels);
    case PictureFormat::Pdf:
        return pdfBytes(drawing, pixels);
    }
    return {};
}

std::string writePictureFile(const Drawing& drawing, const std::filesystem::path& path,
                             int pixels) {
    std::optional<PictureFormat> format = pictureFormatOf(path);
    if (!format) {
        return "cannot write the picture \"" + path.string() + "\": name a .png, .svg or .pdf file";
    }
    return replaceFileContents(path, pictureBytes(drawing, *format, pixels), "the picture",
                               SpecialFiles::WriteInto);
}

} // namespace kav
