/*
 * Writes and reads the design choices: the steel grade, the Grouping tick, the check settings and
 * the Section column of the member/section table. designChoiceLines turns the document into lines,
 * and readDesignChoices recognises each line by the same leading words, in any order. Sections are
 * stored by member caption and put back into rows that already hold that member, so the Member
 * column must be filled before reading.
 */
#include "model/project_design_choices.h"

#include "model/field_readers.h"
#include "model/numbers.h"
#include "model/project_file.h"
#include "model/table_columns.h"

#include <optional>

namespace kav::project_file {

namespace {

constexpr std::string_view gradeWord = "GRADE";
constexpr std::string_view groupingLine = "GROUPING";
constexpr std::string_view noGroupingLine = "NO GROUPING";
constexpr std::string_view completeChecksLine = "COMPLETE CHECKS";
constexpr std::string_view specifiedChecksLine = "SPECIFIED CHECKS";
constexpr std::string_view momentFactorWord = "CM";
constexpr std::string_view deflectionLimitWords = "DEFLECTION LIMIT";
constexpr std::string_view driftLimitWords = "DRIFT LIMIT";
constexpr std::string_view memberWord = "MEMBER";

namespace column = columns::memberSection;

// This check is part of every row loop's condition. A table without the Section column makes the
// loops do nothing instead of reading past its columns.
bool hasSectionColumn(const GridTable& table) {
    return table.cols() > column::section;
}

/// The caption after "GRADE", read whole; nothing when the line is no grade line.
std::optional<std::string> gradeOfLine(std::string_view line) {
    if (!line.starts_with(gradeWord)) {
        return std::nullopt;
    }
    line.remove_prefix(gradeWord.size());
    // This rejects "GRADES X". "GRADE" alone gives an empty caption, and "GRADE SM 490" keeps "SM
    // 490" with its inner blank.
    if (!line.empty() && line.front() != ' ') {
        return std::nullopt;
    }
    return std::string(line.empty() ? line : line.substr(1));
}

/// The limit after the words ("DEFLECTION LIMIT", "DRIFT LIMIT"): a number above 0; nothing
/// for any other line.
std::optional<float> limitOfLine(std::string_view line, std::string_view words) {
    if (!line.starts_with(words)) {
        return std::nullopt;
    }
    // Exactly one field must follow the words, so a line like "DRIFT LIMIT 300 mm", or one with a
    // limit of 0, is not taken and the reader ignores it.
    const std::vector<std::string> fields = splitFields(line.substr(words.size()));
    return fields.size() == 1 ? positiveSetting(fields[0]) : std::nullopt;
}

/// The section into the first row of the member whose Section is still empty.
void restoreSection(GridTable& table, const std::string& member, const std::string& section) {
    // Each call fills one row. Two MEMBER lines for the same member therefore go to its first two
    // empty rows in turn, and a member that is not found changes nothing.
    for (int row = 1; hasSectionColumn(table) && row < table.rows(); ++row) {
        if (table.textMatrix(row, column::member) == member &&
            table.textMatrix(row, column::section).empty()) {
            table.setTextMatrix(row, column::section, section);
            return;
        }
    }
}

} // namespace

bool anyMemberSection(const GridTable& memberSectionTable) {
    const GridTable& table = memberSectionTable;
    for (int row = 1; hasSectionColumn(table) && row < table.rows(); ++row) {
        if (!table.textMatrix(row, column::section).empty()) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> designChoiceLines(const Document& document) {
    const GridTable& table = document.memberSectionTable;
    // The checks are compared with a default CheckChoices, so changing any check setting from its
    // default makes the check lines be written.
    const bool defaultChecks = document.checks.sameChecks(CheckChoices{});
    // When every choice is at its default there are no lines, and a reader gets the same state
    // from resetDesignChoices.
    if (document.steelGrade == defaultSteelGradeCaption && !document.view.grouping &&
        !anyMemberSection(table) && defaultChecks) {
        return {};
    }
    std::vector<std::string> lines;
    lines.push_back(std::string(gradeWord) + ' ' + wholeLine(document.steelGrade));
    lines.emplace_back(document.view.grouping ? groupingLine : noGroupingLine);
    if (!defaultChecks) {
        // Written only when chosen, so that a file of the specified checks stays as it was.
        lines.emplace_back(document.checks.complete ? completeChecksLine : specifiedChecksLine);
        lines.push_back(std::string(momentFactorWord) + ' ' +
                        shortestSingle(document.checks.momentFactor));
        // A limit of 0 or below means "not set" and is left out of the file.
        if (document.checks.deflectionLimit > 0.0f) {
            lines.push_back(std::string(deflectionLimitWords) + ' ' +
                            shortestSingle(document.checks.deflectionLimit));
        }
        if (document.checks.driftLimit > 0.0f) {
            lines.push_back(std::string(driftLimitWords) + ' ' +
                            shortestSingle(document.checks.driftLimit));
        }
    }
    // encodeField keeps a caption with blanks as one field, so the reader's splitFields finds the
    // member at field 1 and the section at field 2.
    for (int row = 1; hasSectionColumn(table) && row < table.rows(); ++row) {
        const std::string& section = table.textMatrix(row, column::section);
        if (!section.empty()) {
            lines.push_back(std::string(memberWord) + ' ' +
                            encodeField(table.textMatrix(row, column::member)) + ' ' +
                            encodeField(section));
        }
    }
    return lines;
}

void resetDesignChoices(Document& document) {
    document.steelGrade = std::string(defaultSteelGradeCaption);
    document.view.grouping = false;
    // Every field of CheckChoices goes back to its default value, the design-member settings
    // included.
    document.checks = {};
}

// Only what a line gives is changed; every other choice keeps its value. So resetDesignChoices
// must run first if a file's section is to start from the defaults.
void readDesignChoices(Document& document, const std::vector<std::string>& dataLines) {
    for (const std::string& line : dataLines) {
        // The branches are tried in order, and the first that matches takes the line; a line no
        // branch takes is ignored.
        if (std::optional<std::string> grade = gradeOfLine(line)) {
            document.steelGrade = std::move(*grade);
        } else if (line == groupingLine || line == noGroupingLine) {
            document.view.grouping = line == groupingLine;
        } else if (line == completeChecksLine || line == specifiedChecksLine) {
            document.checks.complete = line == completeChecksLine;
        } else if (std::vector<std::string> cm = splitFields(line);
                   cm.size() == 2 && cm[0] == momentFactorWord && positiveSetting(cm[1])) {
            document.checks.momentFactor = *positiveSetting(cm[1]);
        } else if (std::optional<float> limit = limitOfLine(line, deflectionLimitWords)) {
            document.checks.deflectionLimit = *limit;
        } else if (std::optional<float> drift = limitOfLine(line, driftLimitWords)) {
            document.checks.driftLimit = *drift;
        } else if (std::vector<std::string> fields = splitFields(line);
                   fields.size() >= 3 && fields[0] == memberWord) {
            // An empty section is written as "-", which decodes to empty text and is skipped; any
            // fields after the third are not read.
            std::string section = decodeField(fields[2]);
            if (!section.empty()) {
                restoreSection(document.memberSectionTable, decodeField(fields[1]), section);
            }
        }
    }
}

} // namespace kav::project_file
