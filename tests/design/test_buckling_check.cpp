// What the report says of a buckling load factor.

#include "design/buckling_check.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(BucklingCheck, AmplificationWarningAndRefusal) {
    struct Case {
        double loadFactor;
        std::string failure;
        std::string text;
    };
    const Case cases[] = {
        {19.84, "", "Buckling load factor 19.84 under \"D + L\": moments amplified 1.05"},
        {4.0, "",
         "Buckling load factor 4.00 under \"D + L\": moments amplified 1.33, below 10, so "
         "second-order effects matter"},
        {0.8, "",
         "Buckling load factor 0.80 under \"D + L\": the frame buckles under its loads, so the "
         "design is refused"},
        {0.0, "no member is in compression",
         "Buckling load factor under \"D + L\": none, as no member is in compression"},
    };
    for (const Case& c : cases) {
        const BucklingCheck check{"D + L", c.loadFactor, c.failure, true, {}};
        EXPECT_EQ(describeBuckling(check), c.text);
        EXPECT_EQ(check.buckles(), c.failure.empty() && c.loadFactor <= 1.0);
    }
    EXPECT_NEAR((BucklingCheck{"", 4.0, "", true, {}}.amplification()), 4.0 / 3.0, 1e-12);
}

} // namespace
} // namespace kav
