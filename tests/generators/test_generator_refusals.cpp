// What the truss and portal windows refuse on "Apply" rather than build a wrong model: a typo
// in a field, a count that is not whole, a depth, a column height or a bay spacing not above 0,
// spans that leave no truss. Each refusal names the field and leaves the model as it was.

#include "generator_fixture.h"
#include "generators/arch_truss.h"
#include "generators/portal.h"

#include <gtest/gtest.h>

#include <map>

namespace kav {
namespace {

using test::portalFields;
using test::trussFields;

/// A window with fields that build its worked example (Height 3, or 4 for the portal).
struct Window {
    const char* name;
    GeneratorFields Document::*fields;
    GeneratorCheck (*apply)(Document&);
    GeneratorFields example;
};

const Window lattice{
    "lattice", &Document::lattice, applyLatticeTruss,
    trussFields({"1", "4", "1", "1", "4", "1", "0.6", "0.5", "3", "5", "50", "100"})};
const Window howe{"howe", &Document::howeRoof, applyHoweRoof,
                  trussFields({"1", "8", "1", "1", "8", "1", "1", "0.5", "3", "5", "50", "100"})};
const Window arch{"arch", &Document::arch, applyArchTruss,
                  trussFields({"1", "10", "1", "1", "10", "1", "2", "0.5", "3", "5", "50", "100"})};
const Window portal{"portal", &Document::portal, applyPortal,
                    portalFields({"1.5", "8", "1.5", "1.2", "4", "6", "30", "50"})};

struct Refusal {
    const Window& window;
    std::map<int, std::string> typed; ///< texts by control number, over the example's
    bool columns;
    std::string message;
};

/// The window's example applied, then the typed texts applied over it.
GeneratorCheck applyOver(Document& document, const Window& window,
                         const std::map<int, std::string>& typed, bool columns) {
    GeneratorFields fields = window.example;
    for (const auto& [control, text] : typed) {
        fields.text(control) = text;
    }
    fields.includingColumn = columns ? CheckState::Ticked : CheckState::Clear;
    document.*window.fields = fields;
    return window.apply(document);
}

/// The window applied once as typed, then with the case's texts: refused with its message, the
/// model left as it was.
void expectRefusedLeavingTheModel(const Refusal& c) {
    Document document;
    ASSERT_TRUE(applyOver(document, c.window, {}, c.columns)) << c.window.name;
    const auto before = test::modelSnapshot(document);
    const GeneratorCheck check = applyOver(document, c.window, c.typed, c.columns);
    EXPECT_EQ(check.message(), c.message) << c.window.name;
    EXPECT_EQ(test::modelSnapshot(document), before) << c.message;
}

TEST(GeneratorRefusals, WhatWouldBuildAWrongModelIsRefusedNamingTheField) {
    const Refusal cases[] = {
        // Depth 0: the chords coincide, every vertical has no length.
        {lattice, {{8, "0"}}, false, "Depth: must be above 0"},
        {lattice, {{8, "-0.5"}}, false, "Depth: must be above 0"},
        {howe, {{8, "0"}}, false, "Depth: must be above 0"},
        {arch, {{8, "0"}}, false, "Depth: must be above 0"},
        // No middle panel: both supports, and both columns, on one node.
        {lattice, {{5, "0"}}, true, "No.Web2: must be above 0"},
        {lattice, {{4, "0"}, {5, "0"}}, false, "No.Web2: must be above 0"},
        {howe, {{4, "0"}, {5, "0"}}, false, "No.Web2: must be an even number above 0"},
        // Counts are typed whole.
        {lattice, {{5, "2.5"}}, false, "No.Web2: \"2.5\" is not a whole number"},
        {howe, {{4, "2.5"}}, false, "No.Web1: \"2.5\" is not a whole number"},
        {arch, {{6, "1.5"}}, false, "No.Web3: \"1.5\" is not a whole number"},
        // A bay spacing of 0 loads nothing; a negative one lifts the roof.
        {lattice, {{10, "0"}}, false, "Bay Spancing: must be above 0"},
        {howe, {{10, "-5"}}, false, "Bay Spancing: must be above 0"},
        {arch, {{10, "0"}}, false, "Bay Spancing: must be above 0"},
        {portal, {{10, "0"}}, false, "Bay Spancing: must be above 0"},
        // Columns of no height, or standing above the truss.
        {lattice, {{9, "-5"}}, true, "Height: must be above 0"},
        {howe, {{9, "0"}}, true, "Height: must be above 0"},
        {arch, {{9, "-5"}}, true, "Height: must be above 0"},
        {portal, {{9, "-5"}}, true, "Height: must be above 0"},
        // Panels over a length of 0 would coincide.
        {lattice, {{3, "0"}}, false, "L3: must be above 0 when No.Web3 is above 0"},
        {howe, {{1, "0"}}, false, "L1: must be above 0 when No.Web1 is above 0"},
        // Spans that leave no frame.
        {portal, {{1, "0"}, {2, "0"}, {3, "0"}}, false, "L2: must be at least 2"},
        // Typos that begin with a digit.
        {lattice, {{1, "1O"}}, false, "L1: \"1O\" is not a number"},
        {lattice, {{1, "3,1"}}, false, "L1: \"3,1\" is not a number (use a point for decimals)"},
        {howe, {{2, "3.1l"}}, false, "L2: \"3.1l\" is not a number"},
        {arch, {{7, "3.1.2"}}, false, "Slope: \"3.1.2\" is not a number"},
        {portal, {{12, "1e"}}, false, "Live Load: \"1e\" is not a number"},
        {portal, {{2, "8,5"}}, false, "L2: \"8,5\" is not a number (use a point for decimals)"},
    };
    for (const Refusal& c : cases) {
        expectRefusedLeavingTheModel(c);
    }
}

// Node coordinates are written with two decimals: a depth, a column height or a panel below
// 0.01 m would put two nodes at one point, and a member between them would have no length.
TEST(GeneratorRefusals, WhatPutsTwoNodesAtOnePointIsRefusedNamingTheField) {
    const std::string tooClose = "must be at least 0.01 m, as node coordinates have two decimals";
    const std::string narrow = "gives panels narrower than 0.01 m, as node coordinates have two "
                               "decimals";
    const Refusal cases[] = {
        {lattice, {{8, "0.004"}}, false, "Depth: " + tooClose},
        {howe, {{8, "0.0099"}}, false, "Depth: " + tooClose},
        {arch, {{8, "0.004"}}, true, "Depth: " + tooClose},
        {lattice, {{2, "1e-9"}}, false, "L2: " + narrow},
        {howe, {{2, "0.15"}, {5, "16"}}, false, "L2: " + narrow},
        {arch, {{2, "1e-9"}}, false, "L2: " + narrow},
        {lattice, {{1, "0.005"}}, false, "L1: " + narrow},
        {arch, {{3, "0.03"}, {6, "4"}}, false, "L3: " + narrow},
        {lattice, {{9, "0.004"}}, true, "Height: " + tooClose},
        {howe, {{9, "1e-9"}}, true, "Height: " + tooClose},
        {portal, {{9, "0.005"}}, true, "Height: " + tooClose},
    };
    for (const Refusal& c : cases) {
        expectRefusedLeavingTheModel(c);
    }
    // At the precision itself the nodes stay apart.
    const std::map<int, std::string> passes[] = {{{8, "0.01"}}, {{9, "0.01"}}, {{2, "0.04"}}};
    for (const auto& typed : passes) {
        Document document;
        EXPECT_EQ(applyOver(document, lattice, typed, true).message(), "") << typed.begin()->second;
    }
}

// "Height" stands the structure on columns only: without them it is not looked at beyond its
// being a number, and a spelling of a number other than the plainest is taken.
TEST(GeneratorRefusals, FieldsTheModelDoesNotNeedOrThatAreNumbersPass) {
    const std::map<int, std::string> passes[] = {
        {{9, "-5"}}, {{9, "0"}}, {{11, "0.0"}}, {{5, " 4.0 "}}, {{1, "1E0"}}};
    Document example;
    ASSERT_TRUE(applyOver(example, lattice, {}, false));
    for (const auto& typed : passes) {
        Document document;
        const GeneratorCheck check = applyOver(document, lattice, typed, false);
        EXPECT_EQ(check.message(), "") << typed.begin()->second;
        if (typed.begin()->first != 11) {
            EXPECT_EQ(test::modelSnapshot(document), test::modelSnapshot(example))
                << typed.begin()->second;
        }
    }
}

} // namespace
} // namespace kav
