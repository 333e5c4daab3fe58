// Damaged projects drawn: every drawing is made, over a finite view region of some extent,
// whatever the tables hold.

#include "graphics/model_drawing.h"
#include "model/project_file.h"

#include "support/damage.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kav {
namespace {

TEST(DamagedModels, EveryDrawingIsMade) {
    const std::string original =
        testing::readBytes(testing::sourcePath("examples/lattice-truss.SDS"));
    std::mt19937 random(2026);
    for (int trial = 0; trial < 200; ++trial) {
        Document document;
        readProjectFileText(document, testing::damagedBytes(original, random));
        document.view = {true, true, true, true, false};
        document.structureKind = trial % 3 == 0 ? StructureKind::Floor : document.structureKind;
        for (const Drawing& drawing :
             {DrawModel(document), DrawModelHighlight(document, trial % 60),
              DrawModel3D(document, trial % 60), DrawFloorPlan(document)}) {
            const ViewRegion& region = drawing.region;
            EXPECT_TRUE(std::isfinite(region.width()) && region.width() > 0) << trial;
            EXPECT_TRUE(std::isfinite(region.height()) && region.height() > 0) << trial;
        }
    }
}

} // namespace
} // namespace kav
