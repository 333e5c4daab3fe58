#include "model/document.h"
#include "model/project_file.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <vector>

namespace kav {
namespace {

/// A view of the document that writes down every notice it hears.
struct Listener {
    explicit Listener(Document& document) {
        document.notices().subscribe([this](DocumentPart part) { heard.push_back(part); });
    }
    std::vector<DocumentPart> heard;
};

TEST(DocumentNotices, AUsersChangeMarksTheDocumentModifiedAShownOneDoesNot) {
    Document document;
    Listener view(document);
    document.shown(DocumentPart::Geometry);
    EXPECT_FALSE(document.modified());
    document.changed(DocumentPart::Loads);
    EXPECT_TRUE(document.modified());
    document.markUnmodified();
    EXPECT_FALSE(document.modified());
    EXPECT_EQ(view.heard, (std::vector{DocumentPart::Geometry, DocumentPart::Loads}));
}

TEST(DocumentNotices, ListenersStayWithTheDocumentObjectNotWithItsModel) {
    Document document;
    Listener view(document);
    Document copy = document;
    copy.changed(DocumentPart::Description);
    EXPECT_TRUE(view.heard.empty()) << "a copy tells nobody of the original's views";

    document = copy; // as opening a project replaces the model
    document.shown(DocumentPart::Whole);
    EXPECT_EQ(view.heard, std::vector{DocumentPart::Whole});

    const int second = document.notices().subscribe([](DocumentPart) {});
    document.notices().unsubscribe(second);
    document.shown(DocumentPart::View);
    EXPECT_EQ(view.heard.size(), 2u);
}

TEST(DocumentNotices, OpeningAProjectTellsTheViewsOfTheWholeDocument) {
    testing::ScratchFolder folder("notices");
    Document saved;
    saved.nodeCount = "3";
    SaveProject(saved, folder / "a.SDS");

    Document document;
    Listener view(document);
    document.changed(DocumentPart::TypedText);
    OpenProject(document, folder / "a.SDS");
    EXPECT_FALSE(document.modified());
    EXPECT_EQ(document.nodeCount, "3");
    EXPECT_EQ(view.heard.back(), DocumentPart::Whole);
}

TEST(DocumentNotices, EveryTableBelongsToThePartThatShowsIt) {
    Document document;
    EXPECT_EQ(partOfTable(document, document.nodeTable), DocumentPart::Geometry);
    EXPECT_EQ(partOfTable(document, document.wallLoadTable), DocumentPart::Loads);
    EXPECT_EQ(partOfTable(document, document.beamLoadTable), DocumentPart::Loads);
    EXPECT_EQ(partOfTable(document, document.chosenSectionTable), DocumentPart::Sections);
    EXPECT_EQ(partOfTable(document, document.memberForceTable), DocumentPart::Design);
    GridTable elsewhere;
    EXPECT_EQ(partOfTable(document, elsewhere), DocumentPart::Report);
}

} // namespace
} // namespace kav
