/*
 * Writes and reads the load cases. The section holds a CURRENT line with the 1-based current case;
 * then, for each case, a CASE line, a NO POINT count with its POINT rows and a NO UNIFORM count
 * with its UNIFORM rows; then each combination with its ALLOWABLE STRESS and FACTOR lines. The
 * current case's loads sit in the document's own point and uniform tables, so loadsOfCase merges
 * them in for writing, and the reader copies the current case back out. Reading is one pass, in
 * which TableBeingRead remembers which table the next row line fills.
 */
#include "model/project_load_cases.h"

#include "model/field_readers.h"
#include "model/numbers.h"
#include "model/project_file.h"
#include "model/table_layouts.h"
#include "model/typed_numbers.h"
#include "model/typed_readers.h"

#include <optional>

namespace kav::project_file {

namespace {

constexpr std::string_view currentWord = "CURRENT";
constexpr std::string_view caseWord = "CASE";
constexpr std::string_view pointCountWords = "NO POINT";
constexpr std::string_view pointRowWord = "POINT";
constexpr std::string_view uniformCountWords = "NO UNIFORM";
constexpr std::string_view uniformRowWord = "UNIFORM";
constexpr std::string_view combinationWord = "COMBINATION";
constexpr std::string_view allowableStressWords = "ALLOWABLE STRESS";
constexpr std::string_view factorWord = "FACTOR";

/// The rest of a line after its leading words and one blank; nothing for another line.
std::optional<std::string_view> afterWords(std::string_view line, std::string_view words) {
    // The blank after the words is required, so "CASES x" is not a CASE line and a bare "CASE" is
    // not read at all. Likewise, "NO POINT 3" does not start with "POINT", so a count line is
    // never taken as a row.
    if (!line.starts_with(words) || line.size() <= words.size() || line[words.size()] != ' ') {
        return std::nullopt;
    }
    return line.substr(words.size() + 1);
}

/// A whole number written by the writer ("CURRENT 2"); nothing for any other text.
std::optional<int> wholeNumberOf(std::string_view text) {
    return isWholeNumberText(text) ? readWholeNumber(text) : std::nullopt;
}

void addTable(std::vector<std::string>& lines, std::string_view countWords,
              const std::string& count, std::string_view rowWord, const GridTable& table) {
    lines.push_back(std::string(countWords) + ' ' + encodeField(count));
    // Rows follow only for a count above 0, and an empty count reads as 0. Then every row goes
    // out, whatever the count, starting from column 1, which is where the reader starts filling.
    if (textValue(count) <= 0) {
        return;
    }
    for (int row = 1; row < table.rows(); ++row) {
        std::string line(rowWord);
        for (int col = 1; col < table.cols(); ++col) {
            line += ' ' + encodeField(table.textMatrix(row, col));
        }
        lines.push_back(std::move(line));
    }
}

/// One of a case's two tables as the reader fills it: the next row to fill.
struct TableBeingRead {
    // These pointers aim into the case at the back of the reader's vector. A new CASE may move
    // that vector, which is why the reader resets this whole struct whenever it adds a case.
    std::string* count = nullptr; ///< nullptr: no table is being read
    GridTable* table = nullptr;
    const TableLayout* layout = nullptr;
    std::string_view rowWord;
    int nextRow = 1;

    bool reading() const { return table != nullptr; }

    void readCount(std::string_view field) {
        *count = decodeField(field);
        // The table is laid out for the new count before any row arrives, and filling then starts
        // again at row 1.
        applyCountLayout(*table, *layout, *count);
        nextRow = 1;
    }

    void readRow(std::string_view fields) {
        // Rows beyond the table's layout are dropped; missing cells become empty, and extra cells
        // are ignored.
        if (nextRow >= table->rows()) {
            return;
        }
        std::vector<std::string> cells = splitFields(fields);
        for (int col = 1; col < table->cols(); ++col) {
            auto index = static_cast<std::size_t>(col - 1);
            table->setTextMatrix(nextRow, col,
                                 index < cells.size() ? decodeField(cells[index]) : "");
        }
        ++nextRow;
    }
};

LoadCase emptyCase(std::string name) {
    LoadCase loadCase;
    loadCase.name = std::move(name);
    // Both tables are laid out for the case's default counts, so a case whose file gives no count
    // line still has tables of that shape.
    applyCountLayout(loadCase.pointLoadTable, layouts::pointLoad, loadCase.pointLoadCount);
    applyCountLayout(loadCase.uniformLoadTable, layouts::uniformLoad, loadCase.uniformLoadCount);
    return loadCase;
}

/// A "FACTOR" line's factor and case name; nothing when its number cannot be read.
std::optional<CaseFactor> factorOfLine(std::string_view rest) {
    // The factor ends at the first blank, and the rest, blanks included, is the case name: "1.5
    // Dead load" gives 1.5 and "Dead load". A line without a blank, or with an unreadable factor,
    // gives nothing.
    std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view factor = rest.substr(0, blank);
    if (!readsAsNumber(factor)) {
        return std::nullopt;
    }
    return CaseFactor{std::string(rest.substr(blank + 1)), textValue(factor)};
}

} // namespace

LoadCase loadsOfCase(const Document& document, int index) {
    if (index != document.loadCases.current) {
        return document.loadCases.cases.at(static_cast<std::size_t>(index));
    }
    // For the current case, the document's own load tables take the place of the stored ones;
    // these are the same tables the reader fills at the end.
    LoadCase loads = document.loadCases.cases.at(static_cast<std::size_t>(index));
    loads.pointLoadCount = document.pointLoadCount;
    loads.pointLoadTable = document.pointLoadTable;
    loads.uniformLoadCount = document.uniformLoadCount;
    loads.uniformLoadTable = document.uniformLoadTable;
    return loads;
}

LoadCase firstCaseLoads(const Document& document) {
    if (!document.loadCases.cases.empty()) {
        return loadsOfCase(document, 0);
    }
    return LoadCase{"", document.pointLoadCount, document.pointLoadTable, document.uniformLoadCount,
                    document.uniformLoadTable};
}

std::vector<std::string> loadCaseLines(const Document& document) {
    const LoadCases& loadCases = document.loadCases;
    std::vector<std::string> lines;
    if (loadCases.empty()) {
        return lines;
    }
    // The index is written 1-based: current 0 is written as "CURRENT 1", and the reader subtracts
    // 1.
    lines.push_back(std::string(currentWord) + ' ' + std::to_string(loadCases.current + 1));
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        LoadCase loads = loadsOfCase(document, static_cast<int>(index));
        lines.push_back(std::string(caseWord) + ' ' + wholeLine(loads.name));
        addTable(lines, pointCountWords, loads.pointLoadCount, pointRowWord, loads.pointLoadTable);
        addTable(lines, uniformCountWords, loads.uniformLoadCount, uniformRowWord,
                 loads.uniformLoadTable);
    }
    for (const LoadCombination& combination : loadCases.combinations) {
        lines.push_back(std::string(combinationWord) + ' ' + wholeLine(combination.name));
        // exactDouble keeps every digit, so the reader's textValue gives back the same factor.
        lines.push_back(std::string(allowableStressWords) + ' ' +
                        exactDouble(combination.allowableStressFactor));
        for (const CaseFactor& factor : combination.factors) {
            lines.push_back(std::string(factorWord) + ' ' + exactDouble(factor.factor) + ' ' +
                            wholeLine(factor.caseName));
        }
    }
    return lines;
}

void readLoadCases(Document& document, const std::vector<std::string>& dataLines) {
    LoadCases read;
    int current = 0;
    TableBeingRead table;
    for (const std::string& line : dataLines) {
        // These are recomputed on each line because push_back may have moved the vectors.
        LoadCase* lastCase = read.cases.empty() ? nullptr : &read.cases.back();
        LoadCombination* lastCombination =
            read.combinations.empty() ? nullptr : &read.combinations.back();
        if (auto number = afterWords(line, currentWord)) {
            // An unreadable number counts as 1, which is the first case.
            current = wholeNumberOf(*number).value_or(1) - 1;
        } else if (auto name = afterWords(line, caseWord)) {
            read.cases.push_back(emptyCase(std::string(*name)));
            table = {};
        } else if (auto count = afterWords(line, pointCountWords); count && lastCase) {
            table = TableBeingRead{&lastCase->pointLoadCount, &lastCase->pointLoadTable,
                                   &layouts::pointLoad, pointRowWord};
            table.readCount(*count);
        } else if (auto count = afterWords(line, uniformCountWords); count && lastCase) {
            table = TableBeingRead{&lastCase->uniformLoadCount, &lastCase->uniformLoadTable,
                                   &layouts::uniformLoad, uniformRowWord};
            table.readCount(*count);
        } else if (auto row = table.reading() ? afterWords(line, table.rowWord) : std::nullopt) {
            table.readRow(*row);
        } else if (auto name = afterWords(line, combinationWord)) {
            // A new combination starts with an allowable stress factor of 1.0, which it keeps when
            // the ALLOWABLE STRESS line is missing or not a number.
            read.combinations.push_back(LoadCombination{std::string(*name), {}, 1.0});
            table = {};
        } else if (auto factor = afterWords(line, allowableStressWords);
                   factor && lastCombination) {
            if (readsAsNumber(*factor)) {
                lastCombination->allowableStressFactor = textValue(*factor);
            }
        } else if (auto rest = afterWords(line, factorWord); rest && lastCombination) {
            if (std::optional<CaseFactor> factor = factorOfLine(*rest)) {
                lastCombination->factors.push_back(std::move(*factor));
            }
        }
    }
    // A number outside the cases that were read, such as "CURRENT 5" with three cases or "CURRENT
    // 0", falls back to the first case.
    bool currentKnown = current >= 0 && current < static_cast<int>(read.cases.size());
    read.current = currentKnown ? current : 0;
    // The cases that were read replace the old load cases all at once; none of the earlier ones
    // are kept.
    document.loadCases = std::move(read);
    // Without any cases, the document's own load tables are left as they were.
    if (document.loadCases.cases.empty()) {
        return;
    }
    const LoadCase& loads =
        document.loadCases.cases[static_cast<std::size_t>(document.loadCases.current)];
    document.pointLoadCount = loads.pointLoadCount;
    document.pointLoadTable = loads.pointLoadTable;
    document.uniformLoadCount = loads.uniformLoadCount;
    document.uniformLoadTable = loads.uniformLoadTable;
}

} // namespace kav::project_file
