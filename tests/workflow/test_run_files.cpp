#include "workflow/run_files.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

} // namespace
} // namespace kav
