#include "model/code_page.h"
#include "model/count_limits.h"
#include "model/field_readers.h"
#include "model/folder_instead_of_file.h"
#include "model/project_design_choices.h"
#include "model/project_design_members.h"
#include "model/project_file.h"
#include "model/project_load_cases.h"
#include "model/project_sections.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"
#include "model/text_lines.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace kav {

namespace {

constexpr std::uintmax_t largestProjectFile = 64 * 1024 * 1024;
constexpr int chosenSectionCapacity = 200;

/// True for the header lines that are read by position as values: the six description texts
/// (lines 2 to 7), the kind and the three counts (lines 10 to 13).
bool isHeaderValueLine(std::size_t index) {
    std::size_t number = index + 1;
    return (number >= 2 && number <= 7) || (number >= 10 && number <= 13);
}

/// True when the line at index may start a section: it is the first line or follows an empty
/// one, and is not a header value. Every section the writer writes follows an empty line,
/// while a data line never does (an empty cell is written "-"), so a row whose cells join to a
/// section name ("[NO", "WALL", "LOAD]") or a title "[COOR]" starts nothing and the file
/// reads back as it was saved.
bool mayStartSection(const std::vector<std::string>& lines, std::size_t index) {
    return !isHeaderValueLine(index) && (index == 0 || lines[index - 1].empty());
}

/// The data lines of the first section of the name, found as a scan from the first line
/// would: a line equal to the name where a section may start starts it, the first empty line
/// after it ends it.
std::optional<std::vector<std::string>> findSection(const std::vector<std::string>& lines,
                                                    std::string_view name) {
    std::size_t index = 0;
    while (index < lines.size() && (lines[index] != name || !mayStartSection(lines, index))) {
        ++index;
    }
    if (index == lines.size()) {
        return std::nullopt;
    }
    std::vector<std::string> data;
    for (++index; index < lines.size() && !lines[index].empty(); ++index) {
        data.push_back(lines[index]);
    }
    return data;
}

/// The fields of a data line with "-" and the no-break spaces of the writer undone.
std::vector<std::string> dataFields(std::string_view line) {
    std::vector<std::string> fields = splitFields(line);
    for (auto& field : fields) {
        field = project_file::decodeField(field);
    }
    return fields;
}

/// Line k fills row k, field i going to column firstColumn + i - 1; the table keeps its size.
void readTableSection(const std::vector<std::string>& lines, std::string_view name,
                      GridTable& table, int firstColumn) {
    auto section = findSection(lines, name);
    if (!section) {
        return;
    }
    int row = 1;
    for (const std::string& line : *section) {
        if (row >= table.rows()) {
            break;
        }
        std::vector<std::string> fields = dataFields(line);
        for (int col = firstColumn; col < table.cols(); ++col) {
            auto fieldIndex = static_cast<std::size_t>(col - firstColumn);
            table.setTextMatrix(row, col, fieldIndex < fields.size() ? fields[fieldIndex] : "");
        }
        ++row;
    }
}

/// The parameter line into the fields in order, and the column line into the tick.
void readParameterSection(const std::vector<std::string>& lines, std::string_view name,
                          const std::vector<std::string*>& targets, CheckState* includingColumn) {
    auto section = findSection(lines, name);
    if (!section || section->empty()) {
        return;
    }
    std::vector<std::string> fields = dataFields(section->front());
    for (std::size_t index = 0; index < targets.size(); ++index) {
        *targets[index] = index < fields.size() ? fields[index] : "";
    }
    if (includingColumn != nullptr && section->size() > 1) {
        const std::string& columnLine = (*section)[1];
        if (columnLine == "WITH COLUMN") {
            *includingColumn = CheckState::Ticked;
        } else if (columnLine == "NO COLUMN") {
            *includingColumn = CheckState::Clear;
        }
    }
}

void readGenerator(const std::vector<std::string>& lines, Document& document,
                   const project_file::GeneratorSection& section) {
    GeneratorFields& fields = document.*section.fields;
    // A generator's fields belong to the project whose file holds them: the fields another
    // project left behind would otherwise be saved into this one. The bearings are the run's.
    if (!findSection(lines, section.name)) {
        fields.texts = {};
        fields.includingColumn = CheckState::Clear;
        return;
    }
    std::vector<std::string*> targets;
    for (int controlNumber : section.controlNumbers) {
        targets.push_back(&fields.text(controlNumber));
    }
    readParameterSection(lines, section.name, targets, &fields.includingColumn);
}

/// A count section: the count into its field, the table laid out by the count rule, then the
/// table section read into it.
void readCountedTable(const std::vector<std::string>& lines, std::string_view countName,
                      std::string& count, std::string_view tableName, GridTable& table,
                      const TableLayout& layout) {
    auto section = findSection(lines, countName);
    if (!section || section->empty()) {
        return;
    }
    std::vector<std::string> fields = dataFields(section->front());
    count = fields.empty() ? "" : fields.front();
    applyCountLayout(table, layout, count);
    readTableSection(lines, tableName, table, 1);
}

std::string lineAt(const std::vector<std::string>& lines, std::size_t number) {
    return number <= lines.size() ? lines[number - 1] : std::string();
}

void readHeader(Document& document, const std::vector<std::string>& lines) {
    ProjectDescription& description = document.description;
    description.project = lineAt(lines, 2);
    description.title = lineAt(lines, 3);
    description.jobNumber = lineAt(lines, 4);
    description.revise = lineAt(lines, 5);
    description.engineer = lineAt(lines, 6);
    description.checkBy = lineAt(lines, 7);
    std::string kind = lineAt(lines, 10);
    for (StructureKind candidate :
         {StructureKind::Truss, StructureKind::Frame, StructureKind::Floor}) {
        if (kind == structureKindFileWord(candidate)) {
            document.structureKind = candidate;
        }
    }
    document.nodeCount = lineAt(lines, 11);
    document.memberCount = lineAt(lines, 12);
    document.supportCount = lineAt(lines, 13);
}

void readFloorWizard(Document& document, const std::vector<std::string>& lines) {
    auto wizardLine = project_file::floorWizardLine(document.floorWizard);
    readParameterSection(lines, "[FLOOR]", {wizardLine.begin(), wizardLine.end()}, nullptr);
    FillEqualSpans(document);
    for (auto [table, layout] : {std::pair{&document.floorLengthTable, &layouts::floorLength},
                                 std::pair{&document.floorWidthTable, &layouts::floorWidth}}) {
        if (table->rows() > 1 && table->cols() > 1 && !table->textMatrix(1, 1).empty()) {
            ApplyLayout(*table, *layout, table->rows(), 2, 1, 1);
        }
    }
    readTableSection(lines, "[FLOOR LENGTH]", document.floorLengthTable, 1);
    readTableSection(lines, "[FLOOR WIDTH]", document.floorWidthTable, 1);
}

void readChosenSections(Document& document, const std::vector<std::string>& lines) {
    GridTable& sections = document.chosenSectionTable;
    ApplyLayout(sections, layouts::chosenSections, chosenSectionCapacity, 5, 1, 0);
    readTableSection(lines, "[SECTION]", sections, 0);
    int filled = 0;
    while (filled + 1 < sections.rows() && !sections.textMatrix(filled + 1, 0).empty()) {
        ++filled;
    }
    sections.setRows(filled + 1);
}

} // namespace

void readProjectFileText(Document& document, std::string_view bytes) {
    std::vector<std::string> lines = decodedLines(bytes);

    // What the file always restores starts empty.
    document.pointLoadCount.clear();
    document.uniformLoadCount.clear();
    ClearDataCells(document.pointLoadTable);
    ClearDataCells(document.uniformLoadTable);
    document.loadCases = {};
    layOutEmptyChosenSections(document.chosenSectionTable);
    document.analysis = {};
    ClearDataCells(document.memberForceTable);
    ClearDataCells(document.memberSectionTable);
    project_file::resetDesignChoices(document);

    readHeader(document, lines);
    applyCountLayout(document.nodeTable, layouts::node, document.nodeCount);
    applyCountLayout(document.memberTable, layouts::member, document.memberCount);
    applyCountLayout(document.supportTable, layouts::support, document.supportCount);
    readTableSection(lines, "[COOR]", document.nodeTable, 1);
    readTableSection(lines, "[MEMBER]", document.memberTable, 1);
    readTableSection(lines, "[SUPPORT]", document.supportTable, 1);
    CopyElementColumn(document.memberTable, document.memberSectionTable);

    for (const auto& section : project_file::generatorSections()) {
        readGenerator(lines, document, section);
    }
    readFloorWizard(document, lines);

    readCountedTable(lines, "[NO POINT]", document.pointLoadCount, "[POINT]",
                     document.pointLoadTable, layouts::pointLoad);
    readCountedTable(lines, "[NO UNIFORM]", document.uniformLoadCount, "[UNIFORM]",
                     document.uniformLoadTable, layouts::uniformLoad);
    if (auto loadCases = findSection(lines, project_file::loadCasesSectionName)) {
        project_file::readLoadCases(document, *loadCases);
    }
    readCountedTable(lines, "[NO FLOOR LOAD]", document.floorLoadCount, "[FLOOR LOAD]",
                     document.floorLoadTable, layouts::floorLoad);
    readCountedTable(lines, "[NO WALL LOAD]", document.wallLoadCount, "[WALL LOAD]",
                     document.wallLoadTable, layouts::wallLoad);
    readChosenSections(document, lines);
    if (auto choices = findSection(lines, project_file::designSectionName)) {
        project_file::readDesignChoices(document, *choices);
    }
    if (auto members = findSection(lines, project_file::designMembersSectionName)) {
        project_file::readDesignMembers(document, *members);
    }
}

void OpenProject(Document& document, const std::filesystem::path& path) {
    if (namesFolder(path)) {
        throw ProjectFileError(folderInsteadOfFileMessage("the project file", path));
    }
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    if (error) {
        throw ProjectFileError("cannot open the project file \"" + path.string() +
                               "\": " + error.message());
    }
    if (size > largestProjectFile) {
        throw ProjectFileError("\"" + path.string() + "\" is too large to be a project file");
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        throw ProjectFileError("cannot read the project file \"" + path.string() + "\"");
    }
    // Read into a copy, so that the model changes whole or not at all.
    Document opened = document;
    readProjectFileText(opened, bytes);
    if (std::optional<std::string> beyond = countBeyondTables(opened)) {
        throw ProjectFileError("cannot open the project file \"" + path.string() +
                               "\": " + *beyond);
    }
    // A hint of the model before says nothing of this one.
    opened.statusHint = project_file::anyMemberSection(opened.memberSectionTable)
                            ? std::string(project_file::restoredSectionsHint)
                            : std::string();
    document = std::move(opened);
    document.replaceModel();
    document.statusHintRevision = document.revision();
    document.shown(DocumentPart::Whole);
}

} // namespace kav
