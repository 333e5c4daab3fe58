// The variants a truss search tries, and the inputs it refuses before trying any.

#include "optimise/truss_variants.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

// Sets only the five values. Types and depths stay default, which the other tests show cover every
// type and depths from 0.80 to 2.50 m.
TrussSearchSpace spaceOf(float l1, float l2, float l3, float h1, float s) {
    TrussSearchSpace space;
    space.values = {l1, l2, l3, h1, s};
    return space;
}

TEST(TrussVariants, DefaultSpaceOfTwentyMetreSpanKeepsPanelsAndDepthsInRange) {
    const TrussSearchSpace space = spaceOf(2, 20, 2, 5, 5);
    const std::vector<TrussVariant> variants = trussVariants(space);
    // 35 depths (0.80 to 2.50) by 26 lattice counts (8 to 33) and 13 even ones per other type
    EXPECT_EQ(variants.size(), 35u * (26 + 13 + 13));
    for (const TrussVariant& variant : variants) {
        const GeneratorFields proposal = proposeTruss(space.values, variant.type);
        // Middle panel length is L2 divided by the middle count, which is panels(2). It must lie
        // between 0.6 and 2.5 m.
        const float panel = 20.0f / static_cast<float>(variant.panels(2));
        EXPECT_GE(panel, 0.6f);
        EXPECT_LE(panel, 2.5f);
        EXPECT_GE(variant.depth(), 0.8f);
        EXPECT_LE(variant.depth(), 2.5f);
        // Howe and arch need an even middle count, while lattice may be odd.
        if (variant.type != AdvisorTrussType::LatticeTruss) {
            EXPECT_EQ(variant.panels(2) % 2, 0);
        }
        for (int cantilever : {1, 3}) {
            // Each cantilever panel may differ from a middle panel by at most one middle panel's
            // length. For example, with a 2 m cantilever in one panel and 18 middle panels: panel
            // = 1.11, and |2.00 - 1.11| = 0.89 ≤ 1.11.
            const float cantileverPanel = 2.0f / static_cast<float>(variant.panels(cantilever));
            EXPECT_LE(std::abs(cantileverPanel - panel), panel) << variant.fields.text(5);
        }
        // These fields match the advisor's proposal, so a variant differs from it only in the
        // others.
        for (int control : {1, 2, 3, 7, 9, 10, 11, 12}) {
            EXPECT_EQ(variant.fields.text(control), proposal.text(control));
        }
    }
}

TEST(TrussVariants, NoCantileverHasNoPanels) {
    // With L1 = L3 = 0 neither cantilever gets a panel.
    for (const TrussVariant& variant : trussVariants(spaceOf(0, 12, 0, 4, 5))) {
        EXPECT_EQ(variant.panels(1), 0);
        EXPECT_EQ(variant.panels(3), 0);
    }
}

TEST(TrussVariants, RefusesWhatNoRoofTrussIs) {
    struct Case {
        TrussSearchSpace space;
        std::optional<DepthRange> depths;
        std::string said;
    };
    // Each refusal is matched by a fragment of its message, not by the whole text. Rows with no
    // depth range use the default one.
    const std::vector<Case> cases{
        {spaceOf(2, 0, 2, 5, 5), {}, "Middle Length (L2): must be above 0"},
        {spaceOf(2, -20, 2, 5, 5), {}, "Middle Length (L2): must be above 0"},
        {spaceOf(-1, 20, 2, 5, 5), {}, "Left Cantilever (L1): must not be negative"},
        {spaceOf(2, 20, 2, 0, 5), {}, "Column Height (H1): must be above 0"},
        {spaceOf(2, 20, 2, 5, 0), {}, "Bay Spacing (S): must be above 0"},
        {spaceOf(2, 500, 2, 5, 5), {}, "Middle Length (L2): 500 m is beyond a roof truss"},
        {spaceOf(2, 20, 2, 90, 5), {}, "Column Height (H1): 90 m is beyond a roof truss"},
        {spaceOf(2, 20, 2, 5, 5), DepthRange{1, 30, 0.1f}, "reaches beyond the span"},
        {spaceOf(2, 20, 2, 5, 5), DepthRange{1, 2, 0}, "STEP above 0"},
        {spaceOf(2, 20, 2, 5, 5), DepthRange{2, 1, 0.1f}, "TO not below FROM"},
        {spaceOf(0, 0.5f, 0, 5, 5), {}, "no middle panel count"},
        {spaceOf(2, 20, 2, 5, 5), DepthRange{0.1f, 20, 0.01f}, "in steps of 0.01 m are 1991"},
        {spaceOf(2, 20, 2, 5, 5), DepthRange{0.001f, 0.004f, 0.001f}, "at least 0.01 m"},
        {spaceOf(0, 1e-45f, 0, 5, 5), {}, "too short a span to search"},
        // A long span in fine depths: about 85,000 variants, some minutes of silence before.
        {spaceOf(2, 100, 2, 5, 5), DepthRange{0.01f, 100, 0.3f}, "(at most 20000)"},
    };
    // Takes each case by value so its depth range can be set on its own space.
    for (Case each : cases) {
        each.space.depths = each.depths;
        // On a miss the whole refusal is printed, so the mismatch is visible.
        EXPECT_NE(searchSpaceRefusal(each.space).find(each.said), std::string::npos)
            << searchSpaceRefusal(each.space);
    }
    // The default space is refused for nothing, giving an empty text.
    EXPECT_EQ(searchSpaceRefusal(spaceOf(2, 20, 2, 5, 5)), "");
}

TEST(TrussVariants, ReadsTheFiveTextsAsTheAdvisorDoes) {
    TrussSearchSpace space;
    AdvisorFields fields;
    fields.texts = {"2", "20", "2", "5", "5"};
    EXPECT_EQ(readSearchValues(fields, space), "");
    EXPECT_EQ(space.values.l2, 20.0f);
    fields.texts[4] = "abc";
    // A text that is not a number is quoted under its field's name.
    EXPECT_EQ(readSearchValues(fields, space), "Bay Spacing (S): \"abc\" is not a number");
    fields.texts[4] = "";
    // An empty text is refused with the same message as zero.
    EXPECT_EQ(readSearchValues(fields, space), "Bay Spacing (S): must be above 0");
}

} // namespace
} // namespace kav
