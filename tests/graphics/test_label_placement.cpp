// Where labels go: a free anchor is kept, a covered one moves to the nearest free spot, and a
// label with no free spot still gets the least covering one.

#include "drawing_test_model.h"
#include "graphics/label_placement.h"
#include "graphics/model_drawing.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

/// A drawing of the region 0..10 by 0..10 m.
Drawing tenMetres() {
    Drawing drawing;
    drawing.region = {0.0, 0.0, 10.0, 10.0};
    return drawing;
}

std::vector<ViewBox> labelBoxes(const Drawing& drawing, double pixelsPerMetre) {
    std::vector<ViewBox> boxes;
    for (const DrawnText& text : testing::primitivesOf<DrawnText>(drawing)) {
        boxes.push_back(textBox(text, pixelsPerMetre));
    }
    return boxes;
}

TEST(LabelPlacement, TextBoxesFollowTheAssumedCharacterSizeAndAnchor) {
    // 10 pixels a metre: "123" is 3 x 8 px = 2.4 m wide and 14 px = 1.4 m high.
    const ViewBox left = textBox({{2.0, 5.0}, "123", White, TextAnchor::TopLeft}, 10.0);
    EXPECT_DOUBLE_EQ(left.left, 2.0);
    EXPECT_DOUBLE_EQ(left.right, 4.4);
    EXPECT_DOUBLE_EQ(left.top, 5.0);
    EXPECT_DOUBLE_EQ(left.bottom, 3.6);
    const ViewBox centred = textBox({{2.0, 5.0}, "123", White, TextAnchor::TopCentre}, 10.0);
    EXPECT_DOUBLE_EQ(centred.left, 0.8);
    EXPECT_DOUBLE_EQ(centred.right, 3.2);
}

TEST(LabelPlacement, ASegmentCrossesABoxWhereverItEntersIt) {
    const ViewBox box{0.0, 0.0, 2.0, 1.0};
    struct Case {
        ViewPoint from;
        ViewPoint to;
        bool crosses;
    };
    const Case cases[] = {
        {{1.0, 0.5}, {5.0, 5.0}, true},     // one end inside
        {{-1.0, 0.5}, {3.0, 0.5}, true},    // straight through, both ends outside
        {{0.0, 0.0}, {2.0, 1.0}, true},     // corner to corner
        {{-1.0, 2.0}, {3.0, 2.0}, false},   // above
        {{-1.0, -1.0}, {-1.0, 3.0}, false}, // beside
        {{0.0, 1.0}, {2.0, 1.0}, false},    // along the top edge only
        {{3.0, 0.0}, {0.0, 3.0}, false},    // past the corner
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.crossedBy(c.from, c.to), c.crosses)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    }
}

TEST(LabelPlacement, AFreeLabelStaysAndACoveredOneTakesTheNearestFreeSpot) {
    Drawing drawing = tenMetres();
    drawing.text({5.0, 5.0}, "12", White);
    drawing.text({5.0, 5.0}, "13", White);
    placeLabels(drawing, 10.0);
    const std::vector<DrawnText> texts = testing::primitivesOf<DrawnText>(drawing);
    EXPECT_DOUBLE_EQ(texts[0].at.x, 5.0);
    EXPECT_DOUBLE_EQ(texts[0].at.y, 5.0);
    // "12" takes 5.0..6.6 by 3.6..5.0 (1.6 by 1.4 m). Steps of half a height (0.7 m) and half
    // a width (0.8 m) still cover it; the nearest free spot is a whole height below, 1.4 m
    // away, nearer than a whole width to the side (1.6 m).
    EXPECT_DOUBLE_EQ(texts[1].at.x, 5.0);
    EXPECT_NEAR(texts[1].at.y, 3.6, 1e-12);
    const std::vector<ViewBox> boxes = labelBoxes(drawing, 10.0);
    EXPECT_EQ(boxes[0].overlap(boxes[1]), 0.0);
}

TEST(LabelPlacement, ALabelAtTheEdgeMovesInsideTheView) {
    // "1" is 0.8 m wide; at x = 9.9 it would end at 10.7. Half widths are tried first (they are
    // nearer than half heights): one to the left still leaves 0.3 m out, two put it at 9.1.
    Drawing drawing = tenMetres();
    drawing.text({9.9, 5.0}, "1", White);
    placeLabels(drawing, 10.0);
    const DrawnText text = testing::primitivesOf<DrawnText>(drawing).front();
    EXPECT_NEAR(text.at.x, 9.1, 1e-12);
    EXPECT_DOUBLE_EQ(text.at.y, 5.0);
}

TEST(LabelPlacement, NumbersKeepOffSupportsAndLoadArrows) {
    // The example truss at 40 pixels a metre: the supports at nodes 1 and 2 would lie under
    // their numbers, and the value of the downward load at node 3 would sit on its own shaft.
    Document document = testing::exampleTruss();
    document.view = {true, true, true, true};
    Drawing drawing = DrawModel(document);
    const double pixelsPerMetre = 40.0;
    placeLabels(drawing, pixelsPerMetre);
    std::vector<ViewBox> symbols;
    std::vector<DrawnLine> strokes;
    for (const DrawnBox& box : testing::primitivesOf<DrawnBox>(drawing)) {
        symbols.push_back({std::min(box.corner.x, box.oppositeCorner.x),
                           std::min(box.corner.y, box.oppositeCorner.y),
                           std::max(box.corner.x, box.oppositeCorner.x),
                           std::max(box.corner.y, box.oppositeCorner.y)});
    }
    for (const DrawnLine& line : testing::primitivesOf<DrawnLine>(drawing)) {
        if (line.symbol) {
            strokes.push_back(line);
        }
    }
    ASSERT_EQ(symbols.size(), 2u);
    ASSERT_EQ(strokes.size(), 3u + 3u) << "two support bars, one arrow of three strokes";
    const std::vector<DrawnText> texts = testing::primitivesOf<DrawnText>(drawing);
    ASSERT_EQ(texts.size(), 3u + 3u + 1u);
    EXPECT_EQ(texts.back().text, "-1000");
    for (const DrawnText& text : texts) {
        const ViewBox box = textBox(text, pixelsPerMetre);
        for (const ViewBox& symbol : symbols) {
            EXPECT_EQ(box.overlap(symbol), 0.0) << text.text;
        }
        for (const DrawnLine& stroke : strokes) {
            EXPECT_FALSE(box.crossedBy(stroke.from, stroke.to)) << text.text;
        }
    }
}

TEST(LabelPlacement, ALabelWithNoFreeSpotTakesTheLeastCoveringOneAndIsKept) {
    // A view too small for the label anywhere: every spot is partly outside, and the label
    // is still written, no further out than at its anchor.
    Drawing drawing;
    drawing.region = {0.0, 0.0, 1.0, 1.0};
    drawing.text({0.0, 1.0}, "123456", White);
    placeLabels(drawing, 10.0);
    const std::vector<DrawnText> texts = testing::primitivesOf<DrawnText>(drawing);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts[0].at.x, 0.0);
    EXPECT_DOUBLE_EQ(texts[0].at.y, 1.0);
}

TEST(LabelPlacement, TheLegendStaysAndLabelsKeepOffIt) {
    Drawing drawing = tenMetres();
    drawing.text({0.5, 9.5}, "Axial force (kg)", White);
    drawing.legendPrimitives = 1;
    drawing.text({1.0, 9.5}, "500", LightRed);
    placeLabels(drawing, 10.0);
    const std::vector<DrawnText> texts = testing::primitivesOf<DrawnText>(drawing);
    EXPECT_DOUBLE_EQ(texts[0].at.x, 0.5);
    EXPECT_DOUBLE_EQ(texts[0].at.y, 9.5);
    EXPECT_EQ(textBox(texts[0], 10.0).overlap(textBox(texts[1], 10.0)), 0.0);
}

TEST(LabelPlacement, TheSameDrawingIsPlacedTheSameWay) {
    Drawing drawing = tenMetres();
    for (int k = 0; k < 20; ++k) {
        drawing.text({5.0, 5.0}, std::to_string(k), White);
    }
    Drawing again = drawing;
    placeLabels(drawing, 10.0);
    placeLabels(again, 10.0);
    const std::vector<DrawnText> first = testing::primitivesOf<DrawnText>(drawing);
    const std::vector<DrawnText> second = testing::primitivesOf<DrawnText>(again);
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(first[k].at.x, second[k].at.x);
        EXPECT_EQ(first[k].at.y, second[k].at.y);
    }
    const std::vector<ViewBox> boxes = labelBoxes(drawing, 10.0);
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            EXPECT_EQ(boxes[a].overlap(boxes[b]), 0.0) << a << " and " << b;
        }
    }
}

} // namespace
} // namespace kav
