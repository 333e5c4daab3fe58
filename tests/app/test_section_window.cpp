#include "app_fixture.h"

#include "design/section_catalog.h"
#include "windows/frm_input.h"
#include "windows/frm_sect.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace kav::app::testing {
namespace {

class SectionWindowTest : public AppTest {
protected:
    void SetUp() override {
        application.mainWindow()->show();
        window = application.sectionWindow();
        application.showInstead(application.mainWindow(), window);
        list = child<QListWidget>(window, "List1");
        grid = child<GridView>(window, "MSFlexGrid1");
    }

    const GridTable& table() { return document().chosenSectionTable; }

    QStringList listed() const {
        QStringList names;
        for (int row = 0; row < list->count(); ++row) {
            names << list->item(row)->text();
        }
        return names;
    }

    /// The pictures shown, by number.
    std::vector<int> visiblePictures() {
        std::vector<int> shown;
        for (int number = 1; number <= 5; ++number) {
            std::string name = "Image" + std::to_string(number);
            if (child<QLabel>(window, name.c_str())->isVisible()) {
                shown.push_back(number);
            }
        }
        return shown;
    }

    void select(int listRow) {
        list->setCurrentRow(listRow);
        ASSERT_TRUE(list->item(listRow)->isSelected());
    }

    FrmSect* window = nullptr;
    QListWidget* list = nullptr;
    GridView* grid = nullptr;
};

TEST_F(SectionWindowTest, OpensOnHSectionsAndTheFirstGrade) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(application.mainWindow()->isVisible());
    EXPECT_TRUE(child<QRadioButton>(window, "Option1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(window, "Option6")->isChecked());
    EXPECT_EQ(child<QRadioButton>(window, "Option6")->text(), "SS400 / SM400");
    EXPECT_EQ(list->count(), 31);
    EXPECT_EQ(list->item(0)->text(), "H-100X100X17.2(kg/m)");
    EXPECT_TRUE(list->font().fixedPitch() || QFontInfo(list->font()).fixedPitch());
    EXPECT_EQ(visiblePictures(), std::vector<int>({1}));
    EXPECT_EQ(table().rows(), 1);
    EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "r,min");
    EXPECT_EQ(grid->columnWidth(0), pixelsOfTwips(2000));
    EXPECT_EQ(grid->columnWidth(4), pixelsOfTwips(735));
}

TEST_F(SectionWindowTest, SeriesAndSubSeriesRelistTheNames) {
    auto* caption = child<QLabel>(window, "Label2");
    struct Case {
        const char* option;
        int listed;
        int withSubSeries;
        const char* caption;
    };
    const Case cases[] = {
        {"Option1", 31, 75, "KAV Section"}, {"Option2", 15, 16, "KAV Section"},
        {"Option3", 11, 11, "KAV Section"}, {"Option4", 30, 30, "Section"},
        {"Option5", 28, 71, "KAV Section"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.option);
        click(window, item.option);
        EXPECT_EQ(list->count(), item.listed);
        EXPECT_EQ(caption->text(), item.caption);
        int number = item.option[6] - '0';
        EXPECT_EQ(visiblePictures(), std::vector<int>({number}));
        click(window, "Check1");
        EXPECT_EQ(list->count(), item.withSubSeries) << "ticking re-lists the same series";
        click(window, "Check1");
        EXPECT_EQ(list->count(), item.listed);
    }
}

TEST_F(SectionWindowTest, AddOneAddsTheSelectedNameOrNothing) {
    click(window, "Command1");
    EXPECT_EQ(table().rows(), 1) << "nothing selected";

    click(window, "Check1");
    QStringList names = listed();
    int second = static_cast<int>(names.lastIndexOf("H-300X300X106(kg/m)*"));
    ASSERT_GT(second, names.indexOf("H-300X300X106(kg/m)*"));
    select(second);
    click(window, "Command1");
    ASSERT_EQ(table().dataRows(), 1);
    const SectionRecord& first = sectionCatalog().record(SectionSeries::HSection, 27);
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(cell(table(), 1, col), first.candidateRow().texts[col]);
    }
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_TRUE(document().modified());

    click(window, "Option4");
    QPoint firstAngle = list->visualItemRect(list->item(0)).center();
    // A double click is a click followed by the double-click event.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, firstAngle);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, firstAngle);
    ASSERT_EQ(table().dataRows(), 2) << "a double click adds the name too";
    EXPECT_EQ(cell(table(), 2, 0), "L-50X50X3.06(kg/m)");
    EXPECT_EQ(grid->model()->data(grid->gridModel()->indexOfCell(2, 3), Qt::DisplayRole), "1.53");
    EXPECT_TRUE(grid->model()
                    ->data(grid->gridModel()->indexOfCell(2, 3), Qt::TextAlignmentRole)
                    .value<Qt::Alignment>()
                    .testFlag(Qt::AlignRight));
}

TEST_F(SectionWindowTest, AddAllThenRemoveTheClickedRowThenAll) {
    click(window, "Option4");
    click(window, "Command3");
    ASSERT_EQ(table().dataRows(), 30);
    EXPECT_EQ(cell(table(), 14, 3), "3.08") << "r,min of an angle is ry";
    click(window, "Command3");
    EXPECT_EQ(table().dataRows(), 60) << "adding all twice lists every angle twice";

    clickCell(grid, 2, 1);
    click(window, "Command2");
    ASSERT_EQ(table().dataRows(), 59);
    EXPECT_EQ(cell(table(), 1, 0), "L-50X50X3.06(kg/m)");
    EXPECT_EQ(cell(table(), 2, 0), "L-60X60X4.55(kg/m)");
    EXPECT_EQ(grid->model()->rowCount(), 59);

    click(window, "Command4");
    EXPECT_EQ(table().rows(), 1);
    EXPECT_EQ(cell(table(), 0, 0), "Section");
    EXPECT_EQ(grid->model()->rowCount(), 0);
    click(window, "Command2");
    EXPECT_EQ(table().rows(), 1) << "no data rows: nothing to remove";
}

TEST_F(SectionWindowTest, GradeAndChoicesOutliveClosingTheWindow) {
    click(window, "Option5");
    click(window, "Check1");
    click(window, "Option8");
    EXPECT_EQ(document().steelGrade, "SM490");
    click(window, "Option9");
    EXPECT_EQ(document().steelGrade, "SM520");
    click(window, "Option8");
    select(3);
    click(window, "Command1");

    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(application.mainWindow()->isVisible());
    application.showInstead(application.mainWindow(), window);

    EXPECT_TRUE(child<QRadioButton>(window, "Option5")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(window, "Option1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(window, "Option8")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(window, "Check1")->isChecked());
    EXPECT_EQ(list->count(), 71);
    EXPECT_EQ(visiblePictures(), std::vector<int>({5}));
    EXPECT_EQ(document().steelGrade, "SM490");
    ASSERT_EQ(table().dataRows(), 1);
    EXPECT_EQ(cell(table(), 1, 0), "T-75X100X10.55(kg/m)");

    click(window, "Command5");
    EXPECT_TRUE(application.mainWindow()->isVisible());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SectionWindowTest, CompleteCheckSettingsAreTakenOnlyWhenTheyAreNumbersAboveZero) {
    auto* cm = child<QLineEdit>(window, "TextCm");
    auto* limit = child<QLineEdit>(window, "TextDeflectionLimit");
    EXPECT_FALSE(cm->isEnabled()) << "the settings belong to the complete checks";
    child<QCheckBox>(window, "CheckComplete")->click();
    ASSERT_TRUE(cm->isEnabled());
    EXPECT_EQ(cm->text(), "0.85");
    EXPECT_EQ(limit->text(), "") << "the default of the model's kind";
    const auto enter = [](QLineEdit* field, const QString& text) {
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    auto* drift = child<QLineEdit>(window, "TextDriftLimit");
    enter(cm, "0.6");
    enter(limit, "300");
    enter(drift, "150");
    EXPECT_EQ(document().checks, (CheckChoices{true, 0.6f, 300.0f, 150.0f, {}}));
    EXPECT_TRUE(prompts.messages.empty());
    enter(cm, "-1");
    enter(limit, "abc");
    enter(drift, "0");
    EXPECT_EQ(document().checks, (CheckChoices{true, 0.6f, 300.0f, 150.0f, {}}));
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(cm->text(), "0.6") << "a refused value gives way to the one kept";
    enter(limit, "");
    EXPECT_EQ(document().checks.deflectionLimit, 0.0f);
}

} // namespace
} // namespace kav::app::testing
