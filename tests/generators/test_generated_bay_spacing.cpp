// The bay spacing the wind tool starts from: the generated model's own, a portal's from the
// portal window even though a truss of the run set MainTrussBay.
#include "generator_fixture.h"
#include "generators/howe_roof.h"
#include "generators/portal.h"
#include "input/roof_wind_cases.h"
#include "model/project_file.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using test::portalFields;
using test::trussFields;

void generateHoweRoof(Document& document) {
    document.structureKind = StructureKind::Truss;
    document.howeRoof =
        trussFields({"1", "8", "1", "1", "8", "1", "1", "0.5", "3", "4.5", "50", "100"});
    ASSERT_TRUE(applyHoweRoof(document).passed());
}

void generatePortal(Document& document, bool columns) {
    document.structureKind = StructureKind::Frame;
    document.portal = portalFields({"1.5", "8", "1.5", "1.2", "4", "6", "30", "50"},
                                   columns ? CheckState::Ticked : CheckState::Clear);
    ASSERT_TRUE(applyPortal(document).passed());
}

TEST(GeneratedBaySpacing, ThePortalsOwnAfterATruss) {
    Document document;
    generateHoweRoof(document);
    EXPECT_EQ(knownBaySpacing(document), "4.5");
    for (const bool columns : {false, true}) {
        generatePortal(document, columns);
        EXPECT_EQ(knownBaySpacing(document), "6") << columns;
        Document opened;
        readProjectFileText(opened, projectFileText(document));
        EXPECT_EQ(knownBaySpacing(opened), "6") << "from [PORTAL], columns " << columns;
    }
    // A truss again: the portal's field no longer describes the model.
    generateHoweRoof(document);
    EXPECT_EQ(knownBaySpacing(document), "4.5");
}

TEST(GeneratedBaySpacing, NoneForAPortalWithoutABaySpacing) {
    Document document;
    generatePortal(document, true);
    document.portal.text(10) = "";
    EXPECT_EQ(knownBaySpacing(document), "");
}

} // namespace
} // namespace kav
