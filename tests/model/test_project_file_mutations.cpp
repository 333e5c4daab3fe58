// Files written by hand or by other programs: however a project file is damaged, reading it
// never fails, never crashes and never writes outside a table; what it reads saves again.

#include "model/project_file.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <random>

namespace kav {
namespace {

/// The example file with a few bytes changed, inserted, dropped or lines repeated.
std::string damaged(const std::string& original, std::mt19937& random) {
    std::string text = original;
    std::uniform_int_distribution<int> edits(1, 6);
    const std::string alphabet = " -0123456789.E[]\r\nXNODEabc\xA0\xFF";
    for (int edit = edits(random); edit > 0 && !text.empty(); --edit) {
        std::uniform_int_distribution<std::size_t> at(0, text.size() - 1);
        std::size_t position = at(random);
        char replacement = alphabet[std::uniform_int_distribution<std::size_t>(
            0, alphabet.size() - 1)(random)];
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:
            text[position] = replacement;
            break;
        case 1:
            text.insert(position, 1, replacement);
            break;
        case 2:
            text.erase(position, std::min<std::size_t>(text.size() - position, 5));
            break;
        default:
            text.insert(position, text.substr(position, 40));
            break;
        }
    }
    return text;
}

TEST(ProjectFileMutations, DamagedFilesReadAndSaveAgain) {
    const std::string original =
        testing::readBytes(testing::sourcePath("examples/lattice-truss.SDS"));
    std::mt19937 random(20261213);
    for (int trial = 0; trial < 400; ++trial) {
        std::string text = damaged(original, random);
        Document document;
        ASSERT_NO_THROW(ReadProjectFileText(document, text)) << "trial " << trial;
        std::string saved;
        ASSERT_NO_THROW(saved = ProjectFileText(document)) << "trial " << trial;
        // What was read and saved reads back to the same file: nothing is lost on the way.
        Document reread;
        ReadProjectFileText(reread, saved);
        EXPECT_EQ(ProjectFileText(reread), saved) << "trial " << trial;
    }
}

} // namespace
} // namespace kav
