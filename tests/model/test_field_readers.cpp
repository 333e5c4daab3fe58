#include "model/field_readers.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(FieldReaders, BlankSplitIgnoresRunsOfBlanks) {
    const std::string text = "  12   4.5 abc";
    EXPECT_EQ(TextField(text, 1), "12");
    EXPECT_EQ(TextField(text, 2), "4.5");
    EXPECT_EQ(TextField(text, 3), "abc");
    EXPECT_EQ(TextField(text, 4), "");
    EXPECT_EQ(TextField(text, 0), "");
    EXPECT_EQ(WholeField(text, 4), 0);
    EXPECT_EQ(RealField(text, 2), 4.5f);
    EXPECT_EQ(WholeField("2.5", 1), 2);
    EXPECT_EQ(WholeField("3.5", 1), 4);
    EXPECT_TRUE(splitFields("   ").empty());
}

TEST(FieldReaders, ExponentSplitReadsTheNodeLabel) {
    EXPECT_EQ(ExponentField("NODE(12)", 2), 12);
    EXPECT_EQ(ExponentField("NODE(-7)", 2), 7);
    EXPECT_EQ(ExponentField("NODE(12)", 3), 0);
}

TEST(FieldReaders, CrossSplitEndsAFieldAtEveryDelimiter) {
    EXPECT_EQ(CrossField("H-100X100X17.2", 3), "17.2");
    EXPECT_EQ(CrossField("T-62.5X125X11.90", 3), "11.90");
    EXPECT_EQ(CrossField("H-100X100X17.2", 1), "-100") << "field 1 loses the first character";
    // Two delimiters in a row still make a field of their own.
    EXPECT_EQ(CrossField("AXXB", 2), "");
    EXPECT_EQ(CrossField("AXXB", 3), "B");
    EXPECT_EQ(CrossField("A X  Y X B", 2), "Y");
}

} // namespace
} // namespace kav
