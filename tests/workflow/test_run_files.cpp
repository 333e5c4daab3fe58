#include "workflow/run_files.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace kav {
namespace {

TEST(RunFiles, FolderComesFromTheEnvironment) {
    ::setenv("KAV_DATA_DIR", "/tmp/kav-runs", 1);
    EXPECT_EQ(analysisDeckPath(), std::filesystem::path("/tmp/kav-runs/kav.dat"));
    EXPECT_EQ(resolveUserPath("C:\\Floor01.FLO"),
              std::filesystem::path("/tmp/kav-runs/Floor01.FLO"));
    EXPECT_EQ(resolveUserPath("c:\\jobs\\..\\b.FLO"),
              std::filesystem::path("/tmp/kav-runs/jobs/b.FLO"))
        << "a drive path never climbs out of the folder";
    EXPECT_EQ(resolveUserPath("/home/me/a.FLO"), std::filesystem::path("/home/me/a.FLO"));
    ::unsetenv("KAV_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(analysisListingPath(), std::filesystem::path("/tmp/xdg/kav/kav.out"));
    ::unsetenv("XDG_DATA_HOME");
}

TEST(RunFiles, EachRunHasItsOwnDeckAndListingUntilItsPathsGo) {
    testing::ScratchFolder folder("own-run-files");
    ::setenv("KAV_DATA_DIR", folder.path().c_str(), 1);
    std::optional<RunFilePaths> first = standardRunFilePaths();
    RunFilePaths second = standardRunFilePaths();
    ::unsetenv("KAV_DATA_DIR");
    EXPECT_NE(first->deck, second.deck);
    EXPECT_NE(first->listing, second.listing);
    EXPECT_EQ(first->deck.parent_path(), folder.path());
    EXPECT_EQ(first->deck.stem(), first->listing.stem());
    EXPECT_EQ(first->sharedDeck, folder / "kav.dat");

    testing::writeBytes(first->deck, "deck");
    testing::writeBytes(first->listing, "listing");
    EXPECT_EQ(shareRunFiles(*first), "");
    EXPECT_EQ(testing::readBytes(folder / "kav.dat"), "deck");
    EXPECT_EQ(testing::readBytes(folder / "kav.out"), "listing");

    // An interrupt removes a run's own pair while the run holds it, and only then.
    auto registered = [](const std::filesystem::path& path) {
        const std::vector<std::string> held = interruptRegistry().paths();
        return std::find(held.begin(), held.end(), path.string()) != held.end();
    };
    EXPECT_TRUE(registered(first->deck));
    EXPECT_TRUE(registered(first->listing));
    EXPECT_FALSE(registered(folder / "kav.dat"));

    const std::filesystem::path deck = first->deck;
    const std::filesystem::path listing = first->listing;
    first.reset();
    EXPECT_FALSE(std::filesystem::exists(deck));
    EXPECT_FALSE(registered(deck));
    EXPECT_FALSE(registered(listing));
    EXPECT_TRUE(std::filesystem::exists(second.deck));
    EXPECT_TRUE(std::filesystem::exists(folder / "kav.out"));
}

} // namespace
} // namespace kav
