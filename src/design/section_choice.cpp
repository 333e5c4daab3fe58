#include "design/section_choice.h"

#include "design/section_catalog.h"
#include "design/steel_grade.h"
#include "model/numbers.h"
#include "model/table_layouts.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int sectionColumn = CandidateRow::SectionColumn;

bool isListed(const SectionRecord& record, bool includingSubSeries) {
    return includingSubSeries || !record.isSubSeries();
}

void writeCandidateRow(GridTable& table, int row, const SectionRecord& record) {
    CandidateRow candidate = record.candidateRow();
    for (int col = 0; col < CandidateRow::columnCount && col < table.cols(); ++col) {
        table.setTextMatrix(row, col, candidate.texts[static_cast<std::size_t>(col)]);
    }
}

void appendCandidateRow(GridTable& table, const SectionRecord& record) {
    table.setRows(table.rows() + 1);
    writeCandidateRow(table, table.rows() - 1, record);
}

} // namespace

std::optional<SectionSeries> chosenSeries(const SectionWindowChoices& choices) {
    for (SectionSeries series : allSectionSeries) {
        if (static_cast<int>(series) == choices.series) {
            return series;
        }
    }
    return std::nullopt;
}

std::vector<std::string> listedSectionNames(SectionSeries series, bool includingSubSeries) {
    std::vector<std::string> names;
    for (const SectionRecord& record : sectionCatalog().records(series)) {
        if (isListed(record, includingSubSeries)) {
            names.push_back(record.name());
        }
    }
    return names;
}

std::string_view listCaption(SectionSeries series) {
    return series == SectionSeries::Angles ? "Section" : "KAV Section";
}

void prepareSectionWindow(Document& document) {
    if (!chosenSeries(document.sectionWindow)) {
        document.sectionWindow.series = static_cast<int>(SectionSeries::HSection);
    }
    if (findSteelGrade(document.steelGrade) == nullptr) {
        document.steelGrade = std::string(defaultSteelGrade().caption);
    }
    GridTable& table = document.chosenSectionTable;
    if (table.rows() == 0 || table.cols() == 0 || table.textMatrix(0, 0).empty()) {
        layOutEmptyChosenSections(table);
    }
    document.shown(DocumentPart::Sections);
}

void chooseSeries(Document& document, int series, bool includingSubSeries) {
    document.sectionWindow.series = series;
    document.sectionWindow.includingSubSeries = includingSubSeries;
    document.shown(DocumentPart::Sections);
}

void chooseCompleteChecks(Document& document, bool complete) {
    if (document.checks.complete == complete) {
        return;
    }
    document.checks.complete = complete;
    document.changed(DocumentPart::Sections);
}

std::string chooseMomentFactor(Document& document, std::string_view text) {
    const std::optional<float> factor = positiveSetting(text);
    if (!factor) {
        return "Cm is a number above 0, such as 0.85.";
    }
    if (document.checks.momentFactor != *factor) {
        document.checks.momentFactor = *factor;
        document.changed(DocumentPart::Sections);
    }
    return {};
}

namespace {

/// A limit typed (a number above 0, or empty for 0, the default) into one of the checks'
/// settings: "" when taken, else the refusal.
std::string chooseLimit(Document& document, std::string_view text, float CheckChoices::*setting,
                        std::string_view refusal) {
    const bool blank = text.find_first_not_of(' ') == std::string_view::npos;
    const std::optional<float> limit = blank ? std::optional<float>(0.0f) : positiveSetting(text);
    if (!limit) {
        return std::string(refusal);
    }
    if (document.checks.*setting != *limit) {
        document.checks.*setting = *limit;
        document.changed(DocumentPart::Sections);
    }
    return {};
}

} // namespace

std::string chooseDeflectionLimit(Document& document, std::string_view text) {
    return chooseLimit(document, text, &CheckChoices::deflectionLimit,
                       "The deflection limit is a number above 0, such as 240 for span / 240, or "
                       "empty for the default.");
}

std::string chooseDriftLimit(Document& document, std::string_view text) {
    return chooseLimit(document, text, &CheckChoices::driftLimit,
                       "The drift limit is a number above 0, such as 200 for height / 200, or "
                       "empty for the default.");
}

bool chooseSteelGrade(Document& document, std::string_view caption) {
    const SteelGrade* grade = findSteelGrade(caption);
    if (grade == nullptr) {
        return false;
    }
    if (document.steelGrade == grade->caption) {
        return true;
    }
    // The checks take Fy from the grade: a design of another grade is no design of this one.
    document.steelGrade = std::string(grade->caption);
    document.changed(DocumentPart::Sections);
    return true;
}

void addSelectedSection(Document& document, std::optional<std::string_view> selectedName) {
    if (!selectedName) {
        return;
    }
    // An empty last row, one added in vain before, is reused.
    GridTable& table = document.chosenSectionTable;
    bool added = false;
    if (table.rows() == 0 || !table.textMatrix(table.rows() - 1, sectionColumn).empty()) {
        table.setRows(table.rows() + 1);
        added = true;
    }
    std::optional<SectionSeries> series = chosenSeries(document.sectionWindow);
    std::optional<int> number =
        series ? sectionCatalog().findByName(*series, *selectedName) : std::nullopt;
    if (number) {
        writeCandidateRow(table, table.rows() - 1, sectionCatalog().record(*series, *number));
        added = true;
    }
    if (added) {
        document.changed(DocumentPart::Sections);
    }
}

void addAllListedSections(Document& document) {
    std::optional<SectionSeries> series = chosenSeries(document.sectionWindow);
    if (!series) {
        return;
    }
    bool added = false;
    for (const SectionRecord& record : sectionCatalog().records(*series)) {
        if (isListed(record, document.sectionWindow.includingSubSeries)) {
            appendCandidateRow(document.chosenSectionTable, record);
            added = true;
        }
    }
    if (added) {
        document.changed(DocumentPart::Sections);
    }
}

void removeCurrentSection(Document& document) {
    GridTable& table = document.chosenSectionTable;
    if (table.dataRows() == 0) {
        return;
    }
    int removed = std::max(table.row(), table.fixedRows());
    for (int row = removed; row + 1 < table.rows(); ++row) {
        for (int col = 0; col < table.cols(); ++col) {
            table.setTextMatrix(row, col, table.textMatrix(row + 1, col));
        }
    }
    table.setRows(table.rows() - 1);
    document.changed(DocumentPart::Sections);
}

void removeAllSections(Document& document) {
    layOutEmptyChosenSections(document.chosenSectionTable);
    document.changed(DocumentPart::Sections);
}

} // namespace kav
