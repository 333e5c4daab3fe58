// The thrust note of a designed truss: in the printed report (and so the PDF), for a project
// of one set of loads and for one of load cases, where it names the governing combination.

#include "workflow/thrust_note.h"

#include "generators/advisor.h"
#include "generators/howe_roof.h"
#include "model/project_file.h"
#include "support/files.h"
#include "workflow/design_road.h"
#include "workflow/printed_report.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

struct Designed {
    DesignState state;
    DesignReport report;
};

void design(Document& document, Designed& designed) {
    fea::SilentProgress progress;
    ASSERT_TRUE(
        runDesignRoadInMemory(document, designed.state, progress, designed.report).reported());
}

std::string printedThrust(const Document& document, const Designed& designed) {
    for (const auto& [label, value] :
         printedReport(document, designed.state, designed.report).description) {
        if (label == "Thrust") {
            return value;
        }
    }
    return "(none)";
}

// The three-node truss (apex 1.5 m above a 4 m span, 1000 kg at the apex) on two pins pushes
// its supports out by 1000 / 2 x 2 / 1.5 = 666.7 kg; on its own pin and roller, not at all.
// The lattice truss example stands on columns and gets no note.
TEST(ThrustNote, ThePrintedReportSaysWhatTheSupportsCarry) {
    Document document;
    OpenProject(document, testing::sourcePath("examples/three-node-truss.SDS"));
    Designed rolling;
    design(document, rolling);
    EXPECT_EQ(printedThrust(document, rolling), "(none)");

    document.supportTable.setTextMatrix(2, 2, "1");
    Designed pinned;
    design(document, pinned);
    EXPECT_EQ(printedThrust(document, pinned),
              "the supports at nodes 1 and 2 both hold X and carry a thrust of 667 kg; a pin and "
              "a roller (--bearings pin-roller) would release it");

    Document onColumns;
    OpenProject(onColumns, testing::sourcePath("examples/lattice-truss.SDS"));
    Designed framed;
    design(onColumns, framed);
    EXPECT_EQ(printedThrust(onColumns, framed), "(none)");
}

// The advisor's Howe roof without columns, its dead and live loads as cases: the note names
// one combination of the design, and a pin and a roller leave none.
TEST(ThrustNote, AProjectOfLoadCasesNamesTheGoverningCombination) {
    Document document;
    document.advisor.texts = {"2", "20", "2", "5", "5"};
    document.advisor.type = AdvisorTrussType::HoweRoof;
    ASSERT_TRUE(acceptAdvice(document, GeneratedLoads::DeadAndLive).passed());
    document.howeRoof.includingColumn = CheckState::Clear;
    document.howeRoof.text(9) = "0";
    ASSERT_TRUE(applyHoweRoof(document, GeneratedLoads::DeadAndLive).passed());
    Designed fixed;
    design(document, fixed);
    ASSERT_FALSE(fixed.state.combinations.empty());
    const std::optional<std::string> note = thrustNote(document, fixed.state);
    ASSERT_TRUE(note.has_value());
    EXPECT_TRUE(note->starts_with("the supports at nodes 2 and 20 both hold X and carry a thrust "
                                  "of "))
        << *note;
    int named = 0;
    for (const LoadCombination& combination : fixed.state.combinations) {
        named +=
            note->find(" kg (combination \"" + combination.name + "\"); ") != std::string::npos;
    }
    EXPECT_EQ(named, 1) << *note;

    document.howeRoof.bearings = Bearings::PinRoller;
    ASSERT_TRUE(applyHoweRoof(document, GeneratedLoads::DeadAndLive).passed());
    Designed released;
    design(document, released);
    EXPECT_EQ(thrustNote(document, released.state), std::nullopt);
}

} // namespace
} // namespace kav
