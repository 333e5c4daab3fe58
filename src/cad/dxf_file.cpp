/*
 * Turns a CadDrawing into the bytes of a DXF file through dxflib and writes them over the target.
 * dxfBytes has dxflib write the header, tables, blocks, entities and objects, in that order, into
 * a scratch file in the temporary directory, then reads the file back whole and removes it.
 * writeDxfFile hands those bytes to replaceFileContents only when the scratch stage reported no
 * failure. writeModelDxf asks cadDrawingRefusal first, so no drawing is built for sections of an
 * earlier model. Each layer's colour sits only in the LAYER table, and every entity takes colour,
 * weight and line type by layer.
 */
#include "cad/dxf_file.h"

#include "model/file_replacement.h"
#include "model/unique_file.h"

#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace kav {

namespace {

constexpr const char* textStyle = "Standard";
constexpr const char* continuous = "CONTINUOUS";
constexpr int colourByLayer = 256;
constexpr int lineWeightByLayer = -1;
constexpr int lineWeightDefault = -3;
constexpr int noTrueColour = -1;
constexpr int insertionUnitsMetres = 6;
constexpr int metricMeasurement = 1;

// dxflib's justification codes of TEXT: horizontal 0 left, 1 centre; vertical 3 top.
constexpr int leftJustified = 0;
constexpr int centreJustified = 1;
constexpr int topJustified = 3;

void writeHeader(DL_Dxf& dxf, DL_WriterA& writer, const ViewRegion& extent) {
    dxf.writeHeader(writer);
    // These variables follow dxflib's own header variables, and the section is ended only after
    // them, so they stay inside the header section.
    writer.dxfString(9, "$INSUNITS");
    writer.dxfInt(70, insertionUnitsMetres);
    writer.dxfString(9, "$MEASUREMENT");
    writer.dxfInt(70, metricMeasurement);
    // Where a viewer zooms to when it opens the file.
    writer.dxfString(9, "$EXTMIN");
    // The extent's corners in metres, with z = 0 because the drawing is flat in the model's X and
    // Y.
    writer.dxfReal(10, extent.left);
    writer.dxfReal(20, extent.bottom);
    writer.dxfReal(30, 0.0);
    writer.dxfString(9, "$EXTMAX");
    writer.dxfReal(10, extent.right);
    writer.dxfReal(20, extent.top);
    writer.dxfReal(30, 0.0);
    writer.sectionEnd();
}

/// The tables a drawing of AutoCAD 2000 must have, with its line types, layers and text style.
void writeTables(DL_Dxf& dxf, DL_WriterA& writer, const CadDrawing& drawing) {
    writer.sectionTables();
    dxf.writeVPort(writer);

    writer.tableLinetypes(3);
    dxf.writeLinetype(writer, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(writer, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(writer, DL_LinetypeData(continuous, "Solid line", 0, 0, 0.0));
    writer.tableEnd();

    // The count covers the drawing's layers plus layer "0", which is written first.
    writer.tableLayers(static_cast<int>(drawing.layers.size()) + 1);
    // Layer "0" is white, like the default colour of CadLayer.
    dxf.writeLayer(writer, DL_LayerData("0", 0),
                   DL_Attributes("", 7, noTrueColour, lineWeightDefault, continuous));
    for (const CadLayer& layer : drawing.layers) {
        dxf.writeLayer(
            writer, DL_LayerData(layer.name, 0),
            DL_Attributes("", layer.colour, noTrueColour, lineWeightDefault, continuous));
    }
    writer.tableEnd();

    writer.tableStyle(1);
    // The style's height is fixed at the drawing's text height, and each TEXT entity names this
    // style through textStyle.
    DL_StyleData style(textStyle, 0, 0.0, 1.0, 0.0, 0, drawing.textHeight, "txt", "");
    dxf.writeStyle(writer, style);
    writer.tableEnd();

    dxf.writeView(writer);
    dxf.writeUcs(writer);
    writer.tableAppid(1);
    dxf.writeAppid(writer, "ACAD");
    writer.tableEnd();
    // The dimension style is sized from the text height, some of its values a quarter of it.
    dxf.writeDimStyle(writer, drawing.textHeight, drawing.textHeight / 4, drawing.textHeight / 4,
                      drawing.textHeight / 4, drawing.textHeight);
    dxf.writeBlockRecord(writer);
    writer.tableEnd();
    writer.sectionEnd();
}

void writeBlocks(DL_Dxf& dxf, DL_WriterA& writer) {
    writer.sectionBlocks();
    // Each block is opened and closed at once, so it stays empty; the drawing's items go in the
    // entities section.
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(writer, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(writer, block);
    }
    writer.sectionEnd();
}

void writeEntities(DL_Dxf& dxf, DL_WriterA& writer, const CadDrawing& drawing) {
    writer.sectionEntities();
    for (const CadLayer& layer : drawing.layers) {
        // One set of attributes is built per layer and shared by all its items. Colour 256 and
        // line type "BYLAYER" defer to the LAYER entry, so recolouring a layer in CAD recolours
        // everything on it.
        const DL_Attributes attributes(layer.name, colourByLayer, noTrueColour, lineWeightByLayer,
                                       "BYLAYER");
        for (const CadLine& line : layer.lines) {
            dxf.writeLine(writer,
                          DL_LineData(line.from.x, line.from.y, 0.0, line.to.x, line.to.y, 0.0),
                          attributes);
        }
        for (const CadCircle& circle : layer.circles) {
            dxf.writeCircle(writer,
                            DL_CircleData(circle.centre.x, circle.centre.y, 0.0, circle.radius),
                            attributes);
        }
        // Texts come after the lines and circles of the same layer.
        for (const CadText& text : layer.texts) {
            // The anchor is the alignment point: the text's top left or top centre.
            const int horizontal =
                text.anchor == TextAnchor::TopCentre ? centreJustified : leftJustified;
            // The insertion point and the alignment point are the same. Height comes from the
            // drawing, with width factor 1 and angle 0.
            dxf.writeText(writer,
                          DL_TextData(text.at.x, text.at.y, 0.0, text.at.x, text.at.y, 0.0,
                                      drawing.textHeight, 1.0, 0, horizontal, topJustified,
                                      text.text, textStyle, 0.0),
                          attributes);
        }
    }
    writer.sectionEnd();
}

/// The bytes of the DXF file, as dxflib writes them into a scratch file of its own.
std::string dxfBytes(const CadDrawing& drawing, std::string& failure) {
    std::filesystem::path scratch;
    InterruptRemoval scratchRemoval;
    try {
        UniqueFile file =
            createUniqueFile(std::filesystem::temp_directory_path(), "kav-drawing-", ".dxf");
        ::close(file.descriptor);
        scratch = std::move(file.path);
        scratchRemoval = std::move(file.removal);
    } catch (const std::filesystem::filesystem_error& error) {
        failure = std::string("cannot make a scratch file for the drawing: ") + error.what();
        return {};
    }
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> writer(dxf.out(scratch.c_str(), DL_Codes::AC1015));
    // When dxflib cannot open the file, the failure is set but the scratch file is still read and
    // removed below; writeDxfFile checks the failure before it uses the bytes.
    if (!writer) {
        failure = "cannot write the scratch file \"" + scratch.string() + "\"";
    } else {
        writeHeader(dxf, *writer, drawing.extent);
        writeTables(dxf, *writer, drawing);
        writeBlocks(dxf, *writer);
        writeEntities(dxf, *writer, drawing);
        dxf.writeObjects(*writer);
        dxf.writeObjectsEnd(*writer);
        writer->dxfEOF();
        writer->close();
    }
    // Read in binary so the bytes, line endings included, are exactly what dxflib wrote.
    std::ifstream file(scratch, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::error_code ignored;
    // A scratch file that cannot be removed does not fail the export.
    std::filesystem::remove(scratch, ignored);
    return bytes;
}

} // namespace

bool isDxfFile(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // Each char goes through unsigned char before tolower. "Plan.DXF" gives ".dxf" and is
    // accepted.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char character) { return std::tolower(character); });
    return extension == ".dxf";
}

std::string writeDxfFile(const CadDrawing& drawing, const std::filesystem::path& path) {
    std::string failure;
    const std::string bytes = dxfBytes(drawing, failure);
    // A scratch failure returns before replaceFileContents, so the target is never touched.
    if (!failure.empty()) {
        return failure;
    }
    return replaceFileContents(path, bytes, "the drawing", SpecialFiles::WriteInto);
}

std::filesystem::path proposedDxfFile(const Document& document) {
    if (document.projectFile.empty()) {
        // A relative name, for a project with no file.
        return "Drawing.dxf";
    }
    // "bridge.sds" gives "bridge.dxf", and a name without an extension gets ".dxf" added.
    return std::filesystem::path(document.projectFile).replace_extension(".dxf");
}

std::optional<std::string_view> cadDrawingRefusal(const Document& document) {
    if (document.sectionsOfEarlierModel()) {
        return earlierSectionsDrawingMessage;
    }
    return std::nullopt;
}

std::string writeModelDxf(const Document& document, const std::filesystem::path& path) {
    // The refusal is returned as the failure text: non-empty, like any other failure, and no
    // drawing is built.
    if (std::optional<std::string_view> refusal = cadDrawingRefusal(document)) {
        return std::string(*refusal);
    }
    return writeDxfFile(modelCadDrawing(document), path);
}

} // namespace kav
