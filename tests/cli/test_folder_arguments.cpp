// Every file `kav` reads or writes, given a folder: a file error (exit 66) that says so plainly.

#include "support/run_command.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kav {
namespace {

using testing::runKav;

class KavFolderArguments : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("KAV_DATA_DIR", (m_folder / "runs").c_str(), 1);
        for (const char* name : {"d.SDS", "d.dat", "d.out", "d.png", "d.dxf"}) {
            std::filesystem::create_directory(m_folder / name);
        }
    }
    void TearDown() override { ::unsetenv("KAV_DATA_DIR"); }

    std::string path(const std::string& name) const {
        return "'" + (m_folder / name).string() + "'";
    }

    testing::ScratchFolder m_folder{"cli-folder-arguments"};
};

TEST_F(KavFolderArguments, AFolderGivenAsAFileIsAFileErrorThatSaysSo) {
    const std::string truss =
        "'" + testing::sourcePath("examples/three-node-truss.SDS").string() + "'";
    const std::string floor =
        "'" + testing::sourcePath("examples/two-storey-floor.SDS").string() + "'";
    ASSERT_EQ(runKav("deck " + truss + " " + path("truss.dat"), m_folder).exitCode, 0);
    struct Case {
        std::string arguments;
        std::string folder; ///< the argument that is a folder
        std::string what;
    };
    const Case cases[] = {
        {"show " + path("d.SDS"), "d.SDS", "the project file"},
        {"save " + path("d.SDS") + " " + path("o.SDS"), "d.SDS", "the project file"},
        {"save " + truss + " " + path("d.SDS"), "d.SDS", "the project file"},
        {"deck " + truss + " " + path("d.dat"), "d.dat", "the analysis deck"},
        {"analyse " + path("d.dat") + " " + path("o.out"), "d.dat", "the deck"},
        {"analyse " + path("truss.dat") + " " + path("d.out"), "d.out", "the listing"},
        {"forces " + path("d.out"), "d.out", "the analysis listing"},
        {"design " + truss + " --listing " + path("d.out"), "d.out", "the listing"},
        {"draw " + truss + " " + path("d.png"), "d.png", "the picture"},
        {"draw " + truss + " " + path("d.dxf"), "d.dxf", "the drawing"},
        {"floor-load " + floor + " " + path("d.SDS"), "d.SDS", "the project file"},
        {"columns " + path("d.SDS"), "d.SDS", "the project file"},
        {"cases " + path("d.SDS"), "d.SDS", "the project file"},
        {"generate lattice --project " + path("d.SDS") + " " + path("o.SDS"), "d.SDS",
         "the project file"},
        {"floor-wizard Length=8 'No. Bay=2' Width=3 'No Bay=1' " + path("d.SDS"), "d.SDS",
         "the project file"},
    };
    for (const Case& c : cases) {
        const testing::CommandResult result = runKav(c.arguments, m_folder);
        EXPECT_EQ(result.exitCode, 66) << c.arguments << "\n" << result.err;
        EXPECT_NE(result.err.find("kav: " + c.what + " \"" + (m_folder / c.folder).string() +
                                  "\" is a folder, not a file\n"),
                  std::string::npos)
            << c.arguments << "\n"
            << result.err;
        EXPECT_EQ(result.out, "") << c.arguments;
    }
}

} // namespace
} // namespace kav
