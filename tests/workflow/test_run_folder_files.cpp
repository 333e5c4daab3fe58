#include "workflow/run_folder_files.h"

#include "model/document.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kav {
namespace {

using Status = PlacedFile::Status;

/// A run folder of its own, with a folder beside it and a link inside that leads there.
class RunFolderFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(runs());
        std::filesystem::create_directories(m_scratch / "elsewhere");
        std::filesystem::create_directory_symlink(m_scratch / "elsewhere", runs() / "link");
        ::setenv("KAV_DATA_DIR", runs().c_str(), 1);
    }
    void TearDown() override { ::unsetenv("KAV_DATA_DIR"); }
    std::filesystem::path runs() const { return m_scratch / "runs"; }

    testing::ScratchFolder m_scratch{"run-folder-files"};
};

TEST_F(RunFolderFiles, AProjectsNameIsUsedOnlyInsideTheRunFolder) {
    struct Case {
        std::string name;
        Status fromProject;
        Status fromUser;
        std::string file; ///< under the run folder; "" when refused or as given
    };
    const std::string inside = (runs() / "x.FLO").string();
    const Case cases[] = {
        {"C:\\Floor01.FLO", Status::Usable, Status::Usable, "Floor01.FLO"},
        {"c:/jobs/b.FLO", Status::Usable, Status::Usable, "jobs/b.FLO"},
        {"C:\\a\\.\\..\\x.FLO", Status::Usable, Status::Usable, "x.FLO"},
        {"C:\\", Status::Refused, Status::Refused, ""},
        {"C:\\..", Status::Refused, Status::Refused, ""},
        {"C:\\a\\..\\..\\x.FLO", Status::Refused, Status::Refused, ""},
        {"C:\\link\\x.FLO", Status::Outside, Status::Usable, "link/x.FLO"},
        {"/etc/x.FLO", Status::Outside, Status::Usable, ""},
        {"../x.FLO", Status::Outside, Status::Usable, ""},
        {inside, Status::Usable, Status::Usable, ""},
        {(runs() / "a" / ".." / ".." / "x.FLO").string(), Status::Outside, Status::Usable, ""},
    };
    for (const Case& c : cases) {
        const PlacedFile project = placeProjectFile(c.name, "the floor database", {});
        const PlacedFile user = placeNamedFile(c.name, "the floor database");
        EXPECT_EQ(project.status, c.fromProject) << c.name;
        EXPECT_EQ(user.status, c.fromUser) << c.name;
        EXPECT_EQ(project.message.empty(), project.usable()) << c.name;
        const std::filesystem::path expected = c.fromUser == Status::Refused
                                                   ? std::filesystem::path()
                                               : c.file.empty() ? std::filesystem::path(c.name)
                                                                : runs() / c.file;
        EXPECT_EQ(user.file, expected) << c.name;
    }
    EXPECT_EQ(placeProjectFile("C:\\a\\..\\..\\x.FLO", "the floor database", {}).message,
              "The floor database \"C:\\a\\..\\..\\x.FLO\" would leave the run folder \"" +
                  runs().string() + "\" with \"..\": it is not used.");
    EXPECT_EQ(placeProjectFile("/etc/x.FLO", "the floor database", {}).message,
              "The project names the floor database \"/etc/x.FLO\", outside the run folder \"" +
                  runs().string() + "\".");
}

TEST_F(RunFolderFiles, TheFloorDatabaseTakesItsExtensionFirstAndAnAcceptedFileForTheProject) {
    Document document;
    const auto placed = [&document](std::string box) {
        document.floorWizard.floorDatabase = std::move(box);
        return placeFloorDatabaseOfProject(document);
    };
    EXPECT_EQ(placed("C:\\Floor01.FLO").file, runs() / "Floor01.FLO");
    EXPECT_EQ(placed("C:\\Floor01").file, runs() / "Floor01.FLO");
    // The box becomes "C:\.FLO", a file of the run folder, never the folder's own name.
    EXPECT_EQ(placed("C:\\").file, runs() / ".FLO");
    EXPECT_EQ(placeNamedFloorDatabase("C:\\..\\Floor01").status, Status::Refused);

    const std::filesystem::path outside = m_scratch / "elsewhere" / "job.FLO";
    EXPECT_EQ(placed(outside.string()).status, Status::Outside);
    acceptOutsideFile(document, outside);
    EXPECT_EQ(placed(outside.string()).status, Status::Usable);
    EXPECT_EQ(placed((m_scratch / "other.FLO").string()).status, Status::Outside);
    document.replaceModel(); // another project: asked again
    EXPECT_EQ(placed(outside.string()).status, Status::Outside);
}

} // namespace
} // namespace kav
