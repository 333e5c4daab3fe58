// The section selection: the names a series lists, adding and removing candidate sections,
// the state the window starts from and the grade of the design.

#include "design/section_catalog.h"
#include "design/section_choice.h"
#include "design/steel_grade.h"
#include "model/table_layouts.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

class SectionChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { prepareSectionWindow(document); }

    void choose(SectionSeries series, bool includingSubSeries = false) {
        document.sectionWindow.series = static_cast<int>(series);
        document.sectionWindow.includingSubSeries = includingSubSeries;
    }

    std::vector<std::string> row(int number) const {
        const GridTable& table = document.chosenSectionTable;
        std::vector<std::string> texts;
        for (int col = 0; col < table.cols(); ++col) {
            texts.push_back(table.textMatrix(number, col));
        }
        return texts;
    }

    std::vector<std::string> candidate(SectionSeries series, int number) const {
        const auto& texts = sectionCatalog().record(series, number).candidateRow().texts;
        return {texts.begin(), texts.end()};
    }

    const GridTable& table() const { return document.chosenSectionTable; }

    Document document;
};

TEST(SectionList, SeriesListTheirNamesInRecordOrder) {
    struct Case {
        SectionSeries series;
        bool includingSubSeries;
        std::size_t count;
        std::string first;
        std::string last;
    };
    const Case cases[] = {
        {SectionSeries::HSection, false, 31, "H-100X100X17.2(kg/m)", "H-900X300X243(kg/m)"},
        {SectionSeries::HSection, true, 75, "H-100X100X17.2(kg/m)", "H-900X300X286(kg/m)*"},
        {SectionSeries::ISection, false, 15, "I-200X100X26(kg/m)", "I-600X190X176(kg/m)"},
        {SectionSeries::Channels, true, 11, "C-180X75X21.4(kg/m)", "C-380X100X67.3(kg/m)"},
        {SectionSeries::Angles, false, 30, "L-50X50X3.06(kg/m)", "L-250X250X128(kg/m)"},
        {SectionSeries::CutBeam, false, 28, "T-50X100X8.60(kg/m)", "T-350X300X92.50(kg/m)"},
        {SectionSeries::CutBeam, true, 71, "T-50X100X8.60(kg/m)", "T-400X300X105.00(kg/m)*"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(std::string(describeSeries(item.series).caption) +
                     (item.includingSubSeries ? " with sub series" : ""));
        auto names = listedSectionNames(item.series, item.includingSubSeries);
        ASSERT_EQ(names.size(), item.count);
        EXPECT_EQ(names.front(), item.first);
        EXPECT_EQ(names.back(), item.last);
    }
    auto withSubSeries = listedSectionNames(SectionSeries::HSection, true);
    EXPECT_EQ(withSubSeries[26], "H-300X300X106(kg/m)*");
    EXPECT_EQ(withSubSeries[27], "H-300X300X106(kg/m)*") << "a name twice is listed twice";
}

TEST(SectionList, OnlyAnglesCallTheListSection) {
    for (SectionSeries series : allSectionSeries) {
        EXPECT_EQ(listCaption(series), series == SectionSeries::Angles ? "Section" : "KAV Section");
    }
}

TEST_F(SectionChoiceTest, ShowingChoosesDefaultsAndKeepsChoicesMade) {
    EXPECT_EQ(document.sectionWindow.series, static_cast<int>(SectionSeries::HSection));
    EXPECT_EQ(document.steelGrade, "SS400 / SM400");
    EXPECT_EQ(table().rows(), 1);
    EXPECT_EQ(row(0), std::vector<std::string>({"Section", "Ag", "Weight", "r,min", "Sx"}));

    choose(SectionSeries::CutBeam, true);
    ASSERT_TRUE(chooseSteelGrade(document, "SM490"));
    addAllListedSections(document);
    prepareSectionWindow(document);
    EXPECT_EQ(document.sectionWindow.series, static_cast<int>(SectionSeries::CutBeam));
    EXPECT_TRUE(document.sectionWindow.includingSubSeries);
    EXPECT_EQ(document.steelGrade, "SM490");
    EXPECT_EQ(table().dataRows(), 71) << "a laid-out table keeps its rows";

    document.steelGrade.clear();
    document.chosenSectionTable.setTextMatrix(0, 0, "");
    prepareSectionWindow(document);
    EXPECT_EQ(document.steelGrade, "SS400 / SM400");
    EXPECT_EQ(table().rows(), 1) << "a table without its caption is laid out anew";
    EXPECT_EQ(table().colWidth(0), 2000);
    EXPECT_EQ(table().colAlignment(4), ColumnAlignment::Right);
}

TEST_F(SectionChoiceTest, GradeIsTheDocumentsGrade) {
    for (const SteelGrade& grade : steelGrades()) {
        EXPECT_TRUE(chooseSteelGrade(document, grade.caption));
        EXPECT_EQ(document.steelGrade, grade.caption);
    }
    EXPECT_FALSE(chooseSteelGrade(document, "SS400"));
    EXPECT_EQ(document.steelGrade, "SM520");
}

TEST_F(SectionChoiceTest, AddOneTakesTheFirstRecordOfTheName) {
    addSelectedSection(document, std::nullopt);
    EXPECT_EQ(table().rows(), 1) << "nothing selected: nothing changes";
    EXPECT_FALSE(document.modified());

    choose(SectionSeries::HSection, true);
    addSelectedSection(document, "H-300X300X106(kg/m)*");
    ASSERT_EQ(table().dataRows(), 1);
    EXPECT_EQ(row(1), candidate(SectionSeries::HSection, 27));
    EXPECT_NE(row(1), candidate(SectionSeries::HSection, 28));
    EXPECT_TRUE(document.modified());

    choose(SectionSeries::Angles);
    addSelectedSection(document, "L-100X100X10.7(kg/m)");
    ASSERT_EQ(table().dataRows(), 2);
    EXPECT_EQ(row(2),
              std::vector<std::string>({"L-100X100X10.7(kg/m)", "13.62", "10.7", "3.08", "17.7"}));
}

TEST_F(SectionChoiceTest, AnEmptyLastRowIsFilledBeforeAnotherIsAdded) {
    choose(SectionSeries::Channels);
    addSelectedSection(document, "H-100X100X17.2(kg/m)");
    ASSERT_EQ(table().dataRows(), 1) << "a name outside the series adds a row in vain";
    EXPECT_EQ(row(1), std::vector<std::string>(5));

    addSelectedSection(document, "C-200X80X24.6(kg/m)");
    ASSERT_EQ(table().dataRows(), 1);
    EXPECT_EQ(row(1), candidate(SectionSeries::Channels, 2));
}

TEST_F(SectionChoiceTest, AddAllAppendsWhatTheListOffers) {
    choose(SectionSeries::Angles);
    addAllListedSections(document);
    ASSERT_EQ(table().dataRows(), 30);
    for (int number = 1; number <= 30; ++number) {
        const SectionRecord& record = sectionCatalog().record(SectionSeries::Angles, number);
        EXPECT_EQ(table().textMatrix(number, 0), record.name());
        EXPECT_EQ(table().textMatrix(number, 3), record.fieldText(17)) << "r,min is ry";
    }

    choose(SectionSeries::CutBeam);
    addAllListedSections(document);
    ASSERT_EQ(table().dataRows(), 58) << "rows already there stay";
    EXPECT_EQ(table().textMatrix(31, 0), "T-50X100X8.60(kg/m)");
    choose(SectionSeries::CutBeam, true);
    addAllListedSections(document);
    EXPECT_EQ(table().dataRows(), 129);
}

TEST_F(SectionChoiceTest, RemoveOneTakesTheCurrentRowOut) {
    choose(SectionSeries::Channels);
    addAllListedSections(document);
    document.chosenSectionTable.setRow(2);
    removeCurrentSection(document);
    ASSERT_EQ(table().dataRows(), 10);
    EXPECT_EQ(row(1), candidate(SectionSeries::Channels, 1));
    EXPECT_EQ(row(2), candidate(SectionSeries::Channels, 3));
    EXPECT_EQ(row(10), candidate(SectionSeries::Channels, 11));

    document.chosenSectionTable.setRow(10);
    removeCurrentSection(document);
    EXPECT_EQ(table().dataRows(), 9);
    EXPECT_EQ(row(9), candidate(SectionSeries::Channels, 10));

    document.chosenSectionTable.setRow(0);
    removeCurrentSection(document);
    EXPECT_EQ(table().dataRows(), 8) << "the caption row stands for the first data row";
    EXPECT_EQ(row(0), std::vector<std::string>({"Section", "Ag", "Weight", "r,min", "Sx"}));
    EXPECT_EQ(row(1), candidate(SectionSeries::Channels, 3));
}

TEST_F(SectionChoiceTest, RemovingTheOnlyRowLeavesTheCaptions) {
    choose(SectionSeries::ISection);
    addSelectedSection(document, "I-200X100X26(kg/m)");
    document.chosenSectionTable.setRow(1);
    removeCurrentSection(document);
    EXPECT_EQ(table().rows(), 1);
    EXPECT_EQ(row(0), std::vector<std::string>({"Section", "Ag", "Weight", "r,min", "Sx"}));

    document.markUnmodified();
    removeCurrentSection(document);
    EXPECT_EQ(table().rows(), 1) << "no data rows: nothing happens";
    EXPECT_FALSE(document.modified());
}

TEST_F(SectionChoiceTest, RemoveAllLeavesTheLayoutOfANewProject) {
    choose(SectionSeries::HSection, true);
    addAllListedSections(document);
    document.chosenSectionTable.setCol(3);
    removeAllSections(document);
    Document fresh;
    prepareSectionWindow(fresh);
    ASSERT_EQ(table().rows(), 1);
    EXPECT_EQ(table().cols(), 5);
    EXPECT_EQ(row(0), std::vector<std::string>({"Section", "Ag", "Weight", "r,min", "Sx"}));
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(table().colWidth(col), fresh.chosenSectionTable.colWidth(col));
        EXPECT_EQ(table().colAlignment(col), fresh.chosenSectionTable.colAlignment(col));
    }
    addSelectedSection(document, "H-100X100X17.2(kg/m)");
    EXPECT_EQ(row(1), candidate(SectionSeries::HSection, 1));
}

} // namespace
} // namespace kav
