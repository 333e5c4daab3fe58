// Files written by hand or by other programs: however a project file is damaged, reading it
// never fails, never crashes and never writes outside a table; what it reads saves again.

#include "model/project_file.h"

#include "support/damage.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <random>

namespace kav {
namespace {

TEST(ProjectFileMutations, DamagedFilesReadAndSaveAgain) {
    const std::string original =
        testing::readBytes(testing::sourcePath("examples/lattice-truss.SDS"));
    std::mt19937 random(20261213);
    for (int trial = 0; trial < 400; ++trial) {
        std::string text = testing::damagedBytes(original, random);
        Document document;
        ASSERT_NO_THROW(readProjectFileText(document, text)) << "trial " << trial;
        std::string saved;
        ASSERT_NO_THROW(saved = projectFileText(document)) << "trial " << trial;
        // What was read and saved reads back to the same file: nothing is lost on the way.
        Document reread;
        readProjectFileText(reread, saved);
        EXPECT_EQ(projectFileText(reread), saved) << "trial " << trial;
    }
}

} // namespace
} // namespace kav
