// Every truss the generators and the advisor build, and every example, stands as a pin-jointed
// truss: the stability check that refuses a truss held up by its members' bending alone lets
// them all through, on columns or not, on every choice of bearings.

#include "fea/run_checks.h"
#include "generators/advisor.h"
#include "generators/arch_truss.h"
#include "generators/generator_fixture.h"
#include "generators/howe_roof.h"
#include "generators/lattice_truss.h"
#include "model/project_file.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace kav {
namespace {

// Each entry is one generator window: the name used in the trace, a pointer to the Document member
// that holds that window's fields, the function that builds the truss from those fields, and the
// example fields that every combination starts from.
struct Window {
    const char* name;
    // A pointer to a member lets one loop write the fields into the lattice, Howe or arch slot,
    // whichever the window uses, through document.*fields.
    GeneratorFields Document::*fields;
    GeneratorCheck (*apply)(Document&, GeneratedLoads);
    GeneratorFields example;
};

// Each of the four entries is crossed with 2 column choices, 3 bearings and 2 load kinds, giving 4
// × 2 × 3 × 2 = 48 trusses; each must be built and then pass the stability check. The fourth entry
// reuses the lattice slot and function with other fields.
TEST(GeneratedTrussesStand, AsPinJointedTrusses) {
    const Window windows[] = {
        {"lattice", &Document::lattice, applyLatticeTruss,
         test::trussFields({"1", "4", "1", "1", "4", "1", "0.6", "0.5", "3", "5", "50", "100"})},
        {"howe", &Document::howeRoof, applyHoweRoof,
         test::trussFields({"1", "8", "1", "1", "8", "1", "1", "0.5", "3", "5", "50", "100"})},
        {"arch", &Document::arch, applyArchTruss,
         test::trussFields({"1", "10", "1", "1", "10", "1", "2", "0.5", "3", "5", "50", "100"})},
        {"lattice, no cantilevers", &Document::lattice, applyLatticeTruss,
         test::trussFields({"0", "12", "0", "0", "6", "0", "1", "1", "3", "5", "50", "100"})},
    };
    for (const Window& window : windows) {
        for (const bool columns : {false, true}) {
            for (const Bearings bearings :
                 {Bearings::Fixed, Bearings::PinPin, Bearings::PinRoller}) {
                for (const GeneratedLoads loads :
                     {GeneratedLoads::Combined, GeneratedLoads::DeadAndLive}) {
                    // The trace names the window, the column choice and the bearings as an
                    // integer, but not the load kind, so a failure is placed only to within the
                    // two load choices.
                    SCOPED_TRACE(std::string(window.name) + (columns ? ", columns" : "") +
                                 ", bearings " + std::to_string(static_cast<int>(bearings)));
                    Document document;
                    document.structureKind = StructureKind::Truss;
                    // Every combination copies the example, so only the column tick and the
                    // bearings differ from one build to the next.
                    GeneratorFields fields = window.example;
                    fields.includingColumn = columns ? CheckState::Ticked : CheckState::Clear;
                    fields.bearings = bearings;
                    document.*window.fields = fields;
                    // The ASSERT ends the test at the first build that fails, since there is no
                    // truss left to check; a passing build must then yield no structure fault at
                    // all (nullopt).
                    ASSERT_TRUE(window.apply(document, loads).passed());
                    EXPECT_EQ(findStructureFault(document), std::nullopt);
                }
            }
        }
    }
}

// Three advisor types with two sets of five texts give 6 trusses, each built by acceptAdvice and
// checked like the generated ones.
TEST(GeneratedTrussesStand, TheAdvisorsTrussesAndTheExamples) {
    for (const AdvisorTrussType type : {AdvisorTrussType::LatticeTruss, AdvisorTrussType::HoweRoof,
                                        AdvisorTrussType::ArchTruss}) {
        for (const auto& texts : {std::array<std::string, 5>{"2", "20", "2", "5", "5"},
                                  std::array<std::string, 5>{"0", "12", "0", "4", "6"}}) {
            SCOPED_TRACE(std::string(advisorTrussName(type)) + ", L2 " + texts[1]);
            Document document;
            document.advisor.texts = texts;
            document.advisor.type = type;
            ASSERT_TRUE(acceptAdvice(document).passed());
            EXPECT_EQ(findStructureFault(document), std::nullopt);
        }
    }
    // The example projects are checked as they are opened, with no generator involved.
    for (const char* example : {"examples/three-node-truss.SDS", "examples/lattice-truss.SDS"}) {
        Document document;
        OpenProject(document, testing::sourcePath(example));
        EXPECT_EQ(findStructureFault(document), std::nullopt) << example;
    }
}

} // namespace
} // namespace kav
