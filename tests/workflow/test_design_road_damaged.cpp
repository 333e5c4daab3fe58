// Damaged projects taken down the whole road of a design: every step ends in an outcome the
// windows can show, never a crash.

#include "model/project_file.h"
#include "workflow/design_road.h"

#include "support/damage.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(DamagedProjects, TheDesignRoadAlwaysEndsInAnOutcome) {
    testing::ScratchFolder folder("damaged-road");
    const RunFilePaths paths{folder / "kav.dat", folder / "kav.out"};
    const std::string original =
        testing::readBytes(testing::sourcePath("examples/lattice-truss.SDS"));
    std::mt19937 random(1312);
    int reported = 0;
    for (int trial = 0; trial < 120; ++trial) {
        Document document;
        readProjectFileText(document, testing::damagedBytes(original, random));
        document.view.grouping = trial % 2 == 1;
        DesignState state;
        DesignReport report;
        fea::SilentProgress progress;
        DesignRoadOutcome outcome;
        ASSERT_NO_THROW(outcome = runDesignRoad(document, state, paths, progress, report))
            << "trial " << trial;
        if (outcome.reported()) {
            ++reported;
        } else {
            EXPECT_FALSE(outcome.message.empty()) << "trial " << trial;
        }
    }
    EXPECT_GT(reported, 0) << "light damage still designs";
}

} // namespace
} // namespace kav
