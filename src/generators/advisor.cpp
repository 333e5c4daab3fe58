/*
 * Turns the advisor's five fields into truss window fields for one of three generators, generates
 * that truss into the document, and fills the chosen sections with a fixed candidate list.
 * readAdvisorValues checks and converts the texts, proposeTruss derives depth, panel counts and
 * rise from them, and acceptTruss builds the truss with its loads and writes the model only once
 * it passes, so a refusal changes nothing. acceptAdvice chains these, then replaces the
 * candidates, which adviceOnlyReplacesCandidates compares with the held rows.
 */
#include "generators/advisor.h"

#include "design/section_catalog.h"
#include "generators/arch_truss.h"
#include "generators/dead_live_cases.h"
#include "generators/howe_roof.h"
#include "generators/lattice_truss.h"
#include "model/numbers.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"
#include "model/typed_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace kav {

namespace {

constexpr int offeredHSections = 71; // the H-SECTION records 72 to 75 are never offered

// Per type: the MainTrussName caption, the rise angle used by proposeTruss, whether the middle
// panel count is made even, the Document member holding that type's window and its builder.
struct TypeRules {
    std::string_view name;
    double riseDegrees;
    bool evenMiddlePanels;
    GeneratorFields Document::*window;
    Generation (*build)(const GeneratorFields&, bool);
};

TypeRules rulesOf(AdvisorTrussType type) {
    switch (type) {
    case AdvisorTrussType::HoweRoof:
        return {"Howe Truss", 10.0, true, &Document::howeRoof, buildHoweRoof};
    case AdvisorTrussType::ArchTruss:
        return {"Arch Truss", 5.0, true, &Document::arch, buildArchTruss};
    case AdvisorTrussType::LatticeTruss:
    case AdvisorTrussType::None:
        break;
    }
    // None falls through with Lattice, so its name and rules are the lattice ones.
    return {"Lattice Truss", 10.0, false, &Document::lattice, buildLatticeTruss};
}

/// Field a or field b of a record, whichever has the smaller value (a when they are equal).
std::string smallerField(const SectionRecord& record, int a, int b) {
    return record.fieldText(record.fieldValue(b) < record.fieldValue(a) ? b : a);
}

} // namespace

GeneratorCheck readAdvisorValues(const AdvisorFields& fields, AdvisorValues& values) {
    struct Rule {
        float AdvisorValues::*value;
        int control;
        std::string_view caption;
        bool aboveZero;
    };
    // Controls 1 to 5 are read in order and the first failure is returned, so a later field's
    // error shows only once the earlier ones pass.
    static constexpr std::array<Rule, 5> rules{{
        {&AdvisorValues::l1, 1, "Left Cantilever (L1)", false},
        {&AdvisorValues::l2, 2, "Middle Length (L2)", true},
        {&AdvisorValues::l3, 3, "Right cantilever (L3)", false},
        {&AdvisorValues::h1, 4, "Column Height (H1)", true},
        {&AdvisorValues::s, 5, "Bay Spacing (S)", true},
    }};
    // A local copy reaches the caller only after all five pass, so on failure values is left
    // untouched.
    AdvisorValues read;
    for (const Rule& rule : rules) {
        const std::string& text = fields.text(rule.control);
        const auto fail = [&](std::string reason) {
            return GeneratorCheck::fail(rule.control, std::string(rule.caption), std::move(reason));
        };
        if (std::optional<std::string> typo = notOneNumber(text)) {
            return fail(std::move(*typo));
        }
        const float value = singleValue(text);
        // Needed for L1 and L3 too: a NaN would pass both tests below, since NaN < 0 is false.
        if (!std::isfinite(value)) {
            return fail("must be a number within single precision");
        }
        // Zero fails for L2, H1 and S; L1 and L3 may be 0, which gives their cantilevers no
        // panels.
        if (rule.aboveZero && !(value > 0.0f)) {
            return fail("must be above 0");
        }
        if (value < 0.0f) {
            return fail("must not be negative");
        }
        read.*rule.value = value;
    }
    values = read;
    return GeneratorCheck::pass();
}

GeneratorFields proposeTruss(const AdvisorValues& values, AdvisorTrussType type) {
    const TypeRules rules = rulesOf(type);
    // Each ratio is rounded to single before the max. For 2, 20, 2: 0.2, 1.3333 and 0.2, so depth
    // is about 1.3333.
    const float depth = std::max(
        {toSingle(values.l1 / 10.0), toSingle(values.l2 / 15.0), toSingle(values.l3 / 10.0)});
    // For L2 = 20 and depth 1.3333, 25 / 1.3333 is about 18.75, giving 18; for L1 = 2, 2.5 /
    // 1.3333 gives 1.
    const auto panels = [depth](float length) {
        return integerPart(static_cast<double>(length) * 1.25 / depth);
    };
    int n2 = panels(values.l2);
    if (rules.evenMiddlePanels) {
        n2 = RoundUpToEven(n2);
    }
    const float angle = toSingle(3.141592654 / 180 * rules.riseDegrees);
    // Over the whole length: 24 m at 10 degrees gives 24 x tan(0.1745), about 4.23.
    const float rise = toSingle((static_cast<double>(values.l2) + values.l1 + values.l3) *
                                std::tan(static_cast<double>(angle)));

    GeneratorFields fields;
    fields.text(1) = shortestSingle(values.l1);
    fields.text(2) = shortestSingle(values.l2);
    fields.text(3) = shortestSingle(values.l3);
    fields.text(4) = std::to_string(panels(values.l1));
    fields.text(5) = std::to_string(n2);
    fields.text(6) = std::to_string(panels(values.l3));
    fields.text(7) = formatSingleMask(rise, "0.00");
    fields.text(8) = formatSingleMask(depth, "0.00");
    fields.text(9) = formatSingleMask(values.h1, "0.00");
    fields.text(10) = shortestSingle(values.s);
    fields.text(11) = "30";
    fields.text(12) = "50";
    fields.includingColumn = values.h1 > 0.0f ? CheckState::Ticked : CheckState::Clear;
    return fields;
}

std::string_view advisorTrussName(AdvisorTrussType type) {
    return rulesOf(type).name;
}

std::vector<CandidateRow> advisorCandidateRows() {
    const SectionCatalog& catalog = sectionCatalog();
    std::vector<CandidateRow> rows;
    for (const SectionRecord& record : catalog.records(SectionSeries::CutBeam)) {
        if (!record.isSubSeries()) {
            rows.push_back({{record.name(), record.fieldText(8), record.fieldText(9),
                             smallerField(record, 12, 13), smallerField(record, 14, 15)}});
        }
    }
    for (int number = 1; number <= offeredHSections; ++number) {
        const SectionRecord& record = catalog.record(SectionSeries::HSection, number);
        if (!record.isSubSeries()) {
            rows.push_back(record.candidateRow());
        }
    }
    return rows;
}

void showAdvisor(Document& document) {
    // Any L2 not above 0 resets all five fields, not only L2.
    if (!(textValue(document.advisor.text(2)) > 0.0)) {
        document.advisor.texts = {"2", "20", "2", "5", "5"};
    }
}

GeneratorCheck acceptAdvice(Document& document, GeneratedLoads loads) {
    AdvisorValues values;
    GeneratorCheck check = readAdvisorValues(document.advisor, values);
    if (!check) {
        return check;
    }
    const AdvisorTrussType type = document.advisor.type;
    // Without a type no truss is generated and only the candidates change.
    if (type != AdvisorTrussType::None) {
        GeneratorFields proposal = proposeTruss(values, type);
        proposal.bearings = document.advisor.bearings;
        check = acceptTruss(document, type, proposal, values.s, loads);
        if (!check) {
            return check;
        }
    }
    // Reached only after an accepted truss, so a refused one leaves the candidates as they were
    // too.
    chooseAdvisorCandidates(document);
    return GeneratorCheck::pass();
}

GeneratorCheck acceptTruss(Document& document, AdvisorTrussType type, const GeneratorFields& fields,
                           float baySpacing, GeneratedLoads loads) {
    const TypeRules rules = rulesOf(type);
    // With L1 = 20 and L2 = 1, depth is 2 and 1 x 1.25 / 2 = 0.625, so the text reads 0 and this
    // refusal applies.
    if (textValue(fields.text(5)) == 0.0) {
        // The cantilevers asked for a depth that leaves the span no panel.
        return GeneratorCheck::fail(2, "Middle Length (L2)",
                                    "too short beside the cantilevers for one panel");
    }
    const bool includeColumns = fields.includingColumn == CheckState::Ticked;
    // Building and loads come before any write, so a failing generation returns with the document
    // unchanged.
    const Generation generation = withLoads(rules.build(fields, includeColumns), fields, loads);
    if (!generation.check) {
        return generation.check;
    }
    document.*rules.window = fields;
    writeGeneratedModel(document, *generation.model);
    document.structureKind = StructureKind::Truss;
    CopyElementColumn(document.memberTable, document.memberSectionTable);
    document.shown(DocumentPart::Geometry);
    document.shown(DocumentPart::Design);
    document.mainTrussName = std::string(rules.name);
    document.mainTrussBay = baySpacing;
    showDesignLoadCaption(document, fields.text(11), fields.text(12));
    return GeneratorCheck::pass();
}

bool adviceOnlyReplacesCandidates(const Document& document) {
    AdvisorValues values;
    if (document.advisor.type != AdvisorTrussType::None ||
        !readAdvisorValues(document.advisor, values)) {
        return false;
    }
    const std::vector<CandidateRow> held = heldCandidateRows(document);
    // An empty list, or the advisor's own, loses nothing to "OK".
    return !held.empty() && held != advisorCandidateRows();
}

std::vector<CandidateRow> heldCandidateRows(const Document& document) {
    const GridTable& chosen = document.chosenSectionTable;
    std::vector<CandidateRow> held;
    for (int row = 1; row < chosen.rows(); ++row) {
        CandidateRow candidate;
        for (int col = 0; col < CandidateRow::columnCount && col < chosen.cols(); ++col) {
            candidate.texts[static_cast<std::size_t>(col)] = chosen.textMatrix(row, col);
        }
        // Rows with a blank section are dropped, so empty trailing rows do not make two lists
        // differ.
        if (!isBlankText(candidate.section())) {
            held.push_back(candidate);
        }
    }
    return held;
}

void chooseAdvisorCandidates(Document& document) {
    const std::vector<CandidateRow> candidates = advisorCandidateRows();
    GridTable& chosen = document.chosenSectionTable;
    ApplyLayout(chosen, layouts::chosenSections, static_cast<int>(candidates.size()) + 1,
                CandidateRow::columnCount, 1, 0);
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        for (int col = 0; col < CandidateRow::columnCount; ++col) {
            chosen.setTextMatrix(static_cast<int>(index) + 1, col,
                                 candidates[index].texts[static_cast<std::size_t>(col)]);
        }
    }
    document.changed(DocumentPart::Sections);
}

} // namespace kav
