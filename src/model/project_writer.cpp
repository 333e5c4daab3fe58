#include "model/code_page.h"
#include "model/file_replacement.h"
#include "model/numbers.h"
#include "model/project_design_choices.h"
#include "model/project_design_members.h"
#include "model/project_file.h"
#include "model/project_load_cases.h"
#include "model/project_sections.h"

#include <array>

namespace kav {

namespace {

constexpr std::string_view noBreakSpace = "\xC2\xA0";

/// Collects the lines of the file, each ended by CR LF.
class LineWriter {
public:
    void line(std::string_view text = {}) {
        m_text += text;
        m_text += "\r\n";
    }

    /// A data line of fields joined by single blanks.
    template <typename Fields>
    void fields(const Fields& texts) {
        std::string joined;
        for (const auto& text : texts) {
            if (!joined.empty()) {
                joined += ' ';
            }
            joined += project_file::encodeField(text);
        }
        line(joined);
    }

    /// The name line, one line per data row (columns firstColumn to Cols - 1), the empty line.
    void tableSection(std::string_view name, const GridTable& table, int firstColumn) {
        line(name);
        std::vector<std::string> cells;
        for (int row = 1; row < table.rows(); ++row) {
            cells.clear();
            for (int col = firstColumn; col < table.cols(); ++col) {
                cells.push_back(table.textMatrix(row, col));
            }
            fields(cells);
        }
        line();
    }

    /// "[NO ...]", the count text, an empty line, then the table section.
    void countedTableSection(std::string_view countName, std::string_view count,
                             std::string_view tableName, const GridTable& table) {
        line(countName);
        fields(std::array{std::string(count)});
        line();
        tableSection(tableName, table, 1);
    }

    /// The name line, the data lines and the empty line; nothing when there are no lines.
    void section(std::string_view name, const std::vector<std::string>& dataLines) {
        if (dataLines.empty()) {
            return;
        }
        line(name);
        for (const std::string& text : dataLines) {
            line(text);
        }
        line();
    }

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

bool isAboveZero(std::string_view text) {
    return textValue(text) > 0;
}

void writeGenerator(LineWriter& writer, const Document& document,
                    const project_file::GeneratorSection& section) {
    const GeneratorFields& fields = document.*section.fields;
    if (!isAboveZero(fields.text(2))) {
        return;
    }
    writer.line(section.name);
    std::vector<std::string> texts;
    for (int controlNumber : section.controlNumbers) {
        texts.push_back(fields.text(controlNumber));
    }
    writer.fields(texts);
    if (fields.includingColumn == CheckState::Ticked) {
        writer.line("WITH COLUMN");
    } else if (fields.includingColumn == CheckState::Clear) {
        writer.line("NO COLUMN");
    }
    writer.line();
}

void writeFloorWizard(LineWriter& writer, const Document& document) {
    const FloorWizardFields& wizard = document.floorWizard;
    // An empty "Floor DataBase" is written "-" like any empty field and read back empty: were
    // the section left out for it, the floor's bays would be lost with it.
    bool complete = isAboveZero(wizard.length) && isAboveZero(wizard.bayCountAlongLength) &&
                    isAboveZero(wizard.width) && isAboveZero(wizard.bayCountAlongWidth) &&
                    isAboveZero(wizard.firstLevel) && isAboveZero(wizard.lastLevel) &&
                    isAboveZero(wizard.levelHeight);
    if (!complete) {
        return;
    }
    writer.line("[FLOOR]");
    std::vector<std::string> texts;
    for (const std::string* text : project_file::floorWizardLine(wizard)) {
        texts.push_back(*text);
    }
    writer.fields(texts);
    writer.line();
    writer.tableSection("[FLOOR LENGTH]", document.floorLengthTable, 1);
    writer.tableSection("[FLOOR WIDTH]", document.floorWidthTable, 1);
}

} // namespace

namespace project_file {

std::string encodeField(std::string_view text) {
    if (text.empty()) {
        return "-";
    }
    std::string field;
    for (char character : text) {
        if (character == ' ' || character == '\r' || character == '\n') {
            field += noBreakSpace;
        } else {
            field += character;
        }
    }
    return field;
}

std::string wholeLine(std::string_view text) {
    std::string line(text);
    for (char& character : line) {
        if (character == '\r' || character == '\n') {
            character = ' ';
        }
    }
    return line;
}

std::string decodeField(std::string_view field) {
    if (field == "-") {
        return {};
    }
    std::string text;
    for (std::size_t position = 0; position < field.size(); ++position) {
        if (field.substr(position, noBreakSpace.size()) == noBreakSpace) {
            text += ' ';
            position += noBreakSpace.size() - 1;
        } else {
            text += field[position];
        }
    }
    return text;
}

} // namespace project_file

std::string projectFileText(const Document& document) {
    LineWriter writer;
    const ProjectDescription& description = document.description;
    writer.line("KAV STEEL DESIGNER");
    for (const std::string* text :
         {&description.project, &description.title, &description.jobNumber, &description.revise,
          &description.engineer, &description.checkBy}) {
        writer.line(project_file::wholeLine(*text));
    }
    writer.line();
    writer.line("[MODEL]");
    writer.line(structureKindFileWord(document.structureKind));
    writer.line(project_file::wholeLine(document.nodeCount));
    writer.line(project_file::wholeLine(document.memberCount));
    writer.line(project_file::wholeLine(document.supportCount));
    writer.line();

    writer.tableSection("[COOR]", document.nodeTable, 1);
    writer.tableSection("[MEMBER]", document.memberTable, 1);
    writer.tableSection("[SUPPORT]", document.supportTable, 1);

    for (const auto& section : project_file::generatorSections()) {
        writeGenerator(writer, document, section);
    }
    writeFloorWizard(writer, document);

    // The first case's loads, so that a reader knowing no cases sees the first one.
    LoadCase firstLoads = project_file::firstCaseLoads(document);
    if (isAboveZero(firstLoads.pointLoadCount)) {
        writer.countedTableSection("[NO POINT]", firstLoads.pointLoadCount, "[POINT]",
                                   firstLoads.pointLoadTable);
    }
    if (isAboveZero(firstLoads.uniformLoadCount)) {
        writer.countedTableSection("[NO UNIFORM]", firstLoads.uniformLoadCount, "[UNIFORM]",
                                   firstLoads.uniformLoadTable);
    }
    writer.section(project_file::loadCasesSectionName, project_file::loadCaseLines(document));
    writer.tableSection("[SECTION]", document.chosenSectionTable, 0);
    if (isAboveZero(document.floorLoadCount)) {
        writer.countedTableSection("[NO FLOOR LOAD]", document.floorLoadCount, "[FLOOR LOAD]",
                                   document.floorLoadTable);
    }
    if (isAboveZero(document.wallLoadCount)) {
        writer.countedTableSection("[NO WALL LOAD]", document.wallLoadCount, "[WALL LOAD]",
                                   document.wallLoadTable);
    }
    writer.section(project_file::designSectionName, project_file::designChoiceLines(document));
    writer.section(project_file::designMembersSectionName,
                   project_file::designMemberLines(document));
    return encodeCodePage(writer.text());
}

void SaveProject(Document& document, const std::filesystem::path& path) {
    std::string failure = replaceFileContents(path, projectFileText(document), "the project file",
                                              SpecialFiles::Refuse);
    if (!failure.empty()) {
        throw ProjectFileError(failure);
    }
    document.markUnmodified();
}

} // namespace kav
