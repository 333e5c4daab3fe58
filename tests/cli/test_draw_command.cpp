/*
 * Runs kav draw as a child process through runKav and checks what it writes. SVG output is checked
 * by counting marker substrings, and PNG and PDF output by their first bytes. One test appends a
 * design section to a copy of the lattice example and shows that drawing it to DXF is refused
 * until --design is given. The DXF is then handed to a Python ezdxf script through checkDxf.
 * KAV_DATA_DIR points at the scratch folder around every run that designs, and is unset afterwards
 * so later tests do not inherit it. The last test tables refused argument sets with their exit
 * code and message.
 */
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace kav {
namespace {

using testing::runKav;

// Counts overlapping matches, because each search restarts one past the last hit: "aaa" with "aa"
// gives 2. With an empty part, find matches at every position from 0 to the text's size, so the
// count is size + 1.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(KavDraw, TheExampleTrussAsTheMainWindowShowsIt) {
    testing::ScratchFolder folder("cli-draw");
    std::string example = testing::sourcePath("examples/three-node-truss.SDS").string();
    std::string svgPath = (folder / "truss.svg").string();

    // Both paths are wrapped in single quotes so the shell passes them as single arguments.
    auto plain = runKav("draw '" + example + "' '" + svgPath + "'", folder);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    std::string svg = testing::readBytes(svgPath);
    EXPECT_EQ(occurrences(svg, "<polyline "), 3u) << "members only";
    EXPECT_EQ(occurrences(svg, "stroke=\"#ffffff\""), 1u) << "all three white";
    // Without options the picture carries no labels at all.
    EXPECT_EQ(occurrences(svg, "<text"), 0u);

    auto full =
        runKav("draw '" + example + "' '" + svgPath + "' --node --member --load --support", folder);
    ASSERT_EQ(full.exitCode, 0) << full.err;
    svg = testing::readBytes(svgPath);
    // Two supports and the background, a halo behind each of the three node and three member
    // numbers and the load of node 3 with its value.
    EXPECT_EQ(occurrences(svg, "<rect "), 3u + 7u);
    // Both text colours appear three times, matching the three node numbers and the three member
    // numbers.
    EXPECT_EQ(occurrences(svg, "<text fill=\"#00ff00\""), 3u);
    EXPECT_EQ(occurrences(svg, "<text fill=\"#ffff00\""), 3u);
    // The load of node 3 is written once, as its signed value.
    EXPECT_EQ(occurrences(svg, ">-1000</text>"), 1u);

    std::string pngPath = (folder / "truss.PNG").string();
    // The name ends in upper-case ".PNG" and the output must still be PNG, so the format is chosen
    // from the extension whatever its letter case.
    auto png = runKav("draw '" + example + "' '" + pngPath + "' --3d --member", folder);
    ASSERT_EQ(png.exitCode, 0) << png.err;
    // The eight-byte PNG file signature.
    EXPECT_EQ(testing::readBytes(pngPath).substr(0, 8), "\x89PNG\r\n\x1a\n");

    std::string pdfPath = (folder / "truss.pdf").string();
    auto pdf = runKav("draw '" + example + "' '" + pdfPath + "'", folder);
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err;
    // Every PDF file begins with the "%PDF-" header.
    EXPECT_EQ(testing::readBytes(pdfPath).substr(0, 5), "%PDF-");
}

/// What tests/cad/check_dxf.py says of a drawing of the project, read back with ezdxf: its
/// exit code and its lines. Debian's python3-ezdxf is for Debian's own interpreter, whatever
/// other python3 comes first on the PATH.
testing::CommandResult checkDxf(const std::filesystem::path& drawing,
                                const std::filesystem::path& project,
                                const testing::ScratchFolder& folder,
                                const std::string& options = "") {
    // The script's output goes to a file in the scratch folder, which is overwritten on each call.
    const auto output = folder / "check_dxf.txt";
    // Both stdout and stderr are redirected into that one file, so the script's messages and
    // results arrive together in out.
    const std::string command = "/usr/bin/python3 '" +
                                testing::sourcePath("tests/cad/check_dxf.py").string() + "' '" +
                                drawing.string() + "' '" + project.string() + "' " + options +
                                " > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // A normal exit yields its exit code, anything else (such as death by a signal) yields -1. err
    // stays empty because stderr was merged into out.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testing::readBytes(output), {}};
}

TEST(KavDraw, TheLatticeTrussAsADxfDrawingReadsBackInAnotherReader) {
    testing::ScratchFolder folder("cli-draw-dxf");
    // The example with sections for the chords and the columns, the web without: the
    // sections of a design saved with the project.
    std::string project = testing::readBytes(testing::sourcePath("examples/lattice-truss.SDS"));
    // The section is added with CRLF line ends, like the project file it is appended to.
    project += "\r\n[DESIGN]\r\n";
    for (int member = 1; member <= 28; ++member) {
        project += "MEMBER " + std::to_string(member) +
                   (member <= 14 ? " L-65X65X5.91(kg/m)\r\n" : " L-60X60X4.55(kg/m)\r\n");
    }
    // Members 1 to 14 get L-65X65X5.91 and 15 to 28 get L-60X60X4.55. Members 58 and 59 get
    // H-100X100X17.2.
    project += "MEMBER 58 H-100X100X17.2(kg/m)\r\nMEMBER 59 H-100X100X17.2(kg/m)\r\n";
    const auto sectioned = folder / "lattice.SDS";
    testing::writeBytes(sectioned, project);
    const auto drawing = folder / "lattice.DXF";

    // The saved sections are no design of the model as it is read: refused, nothing written.
    auto refused = runKav("draw '" + sectioned.string() + "' '" + drawing.string() + "'", folder);
    // The refusal exits 1, and its message must both name the problem and point to --design.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("the sections of an earlier model"), std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find(" --design)"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(drawing));

    // Designed first, every member lies on the layer of the section its design chose.
    ::setenv("KAV_DATA_DIR", folder.path().c_str(), 1);
    auto designed =
        runKav("draw '" + sectioned.string() + "' '" + drawing.string() + "' --design", folder);
    ::unsetenv("KAV_DATA_DIR");
    // KAV_DATA_DIR is unset before this assertion, so a failure here returns without leaving it
    // set for later tests.
    ASSERT_EQ(designed.exitCode, 0) << designed.err;
    const auto example = testing::sourcePath("examples/lattice-truss.SDS");
    // The script reads the DXF against the unmodified example, with --designed asking it to check
    // the section layers as well.
    auto check = checkDxf(drawing, example, folder, "--designed");
    EXPECT_EQ(check.exitCode, 0) << check.out;
    // The script's summary line must report no failures.
    EXPECT_NE(check.out.find(" passed, 0 failed"), std::string::npos) << check.out;
}

TEST(KavDraw, ResultPicturesDesignTheProjectFirst) {
    testing::ScratchFolder folder("cli-draw-results");
    ::setenv("KAV_DATA_DIR", folder.path().c_str(), 1);
    std::string lattice = testing::sourcePath("examples/lattice-truss.SDS").string();
    std::string floor = testing::sourcePath("examples/two-storey-floor.SDS").string();
    std::string svgPath = (folder / "result.svg").string();
    struct Case {
        std::string project;
        std::string option;
        std::string says;
    };
    // Each row pairs a result option with text its picture must contain. --moment on the truss
    // yields a note instead of a diagram, while on the floor it yields the legend.
    const Case cases[] = {
        {lattice, "--utilisation", ">0.70 to 1.00</text>"},
        {lattice, "--axial", ">compression</text>"},
        {lattice, "--deformed", "displacements x "},
        {lattice, "--moment", "a truss carries axial forces only"},
        {floor, "--moment", "Bending moment (kg-m), largest "},
    };
    for (const Case& row : cases) {
        // All runs write the same SVG path, so each check reads only the picture its own row just
        // drew.
        auto result = runKav("draw '" + row.project + "' '" + svgPath + "' " + row.option, folder);
        ASSERT_EQ(result.exitCode, 0) << row.option << result.err;
        EXPECT_NE(testing::readBytes(svgPath).find(row.says), std::string::npos) << row.option;
    }
    // The data folder is the scratch folder here, so a floor database written by the design behind
    // the floor picture would show up at this path.
    EXPECT_FALSE(std::filesystem::exists(folder / "two-storey-floor.FLO"))
        << "a picture appends nothing to the floor database";
    ::unsetenv("KAV_DATA_DIR");
}

TEST(KavDraw, RefusesWhatItCannotDraw) {
    testing::ScratchFolder folder("cli-draw-errors");
    std::string example = testing::sourcePath("examples/three-node-truss.SDS").string();
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    // Exit 64 goes with usage errors: a missing output, an unknown extension, an unknown flag, two
    // result options together, result or 3D options on DXF, and --design outside DXF. Exit 66 goes
    // with an unreadable project or an unwritable output. An unknown grade is a usage error that
    // names the grade.
    const Case cases[] = {
        {"draw '" + example + "'", 64, "usage: kav draw"},
        {"draw '" + example + "' out.jpg", 64, "usage: kav draw"},
        {"draw '" + example + "' out.svg --labels", 64, "usage: kav draw"},
        {"draw '" + example + "' out.svg --axial --moment", 64, "usage: kav draw"},
        {"draw '" + example + "' out.dxf --axial", 64, "usage: kav draw"},
        {"draw '" + example + "' out.dxf --3d", 64, "usage: kav draw"},
        {"draw '" + example + "' out.svg --design", 64, "usage: kav draw"},
        {"draw '" + example + "' '" + (folder / "no/folder.dxf").string() + "'", 66,
         "cannot write the drawing"},
        {"draw '" + example + "' out.svg --utilisation --grade SS999", 64, "SS999"},
        {"draw '" + (folder / "missing.SDS").string() + "' out.svg", 66, "missing.SDS"},
        {"draw '" + example + "' '" + (folder / "no/folder.svg").string() + "'", 66,
         "cannot write"},
    };
    // Every case is run even after an earlier one fails, since EXPECT is used rather than ASSERT.
    for (const Case& row : cases) {
        auto result = runKav(row.arguments, folder);
        EXPECT_EQ(result.exitCode, row.exitCode) << row.arguments;
        EXPECT_NE(result.err.find(row.message), std::string::npos) << row.arguments << result.err;
    }
}

} // namespace
} // namespace kav
