// Whether a design is the model's: current, stale after a change, and none for a project
// opened or made new after it was made (a design of another project, not of this one changed).
#include "design/design_state.h"
#include "model/document.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

/// A design checked on the document's analysis as it is now.
DesignState designedNow(Document& document) {
    document.analysis.revision = document.revision();
    DesignState state;
    state.revision = document.revision();
    state.checked = true;
    return state;
}

TEST(DesignStanding, ADesignOfTheProjectBeforeIsNoneOfThisOne) {
    Document document;
    DesignState state;
    EXPECT_EQ(designStanding(document, state), DesignStanding::None);
    state = designedNow(document);
    EXPECT_EQ(designStanding(document, state), DesignStanding::Current);
    document.changed(DocumentPart::Geometry);
    EXPECT_EQ(designStanding(document, state), DesignStanding::Stale) << "this model changed";

    document.replaceModel(); // another project opened, never designed
    EXPECT_EQ(designStanding(document, state), DesignStanding::None);
    document.changed(DocumentPart::Geometry);
    EXPECT_EQ(designStanding(document, state), DesignStanding::None);

    state = designedNow(document);
    EXPECT_EQ(designStanding(document, state), DesignStanding::Current);
    document.changed(DocumentPart::Geometry);
    EXPECT_EQ(designStanding(document, state), DesignStanding::Stale);
}

} // namespace
} // namespace kav
