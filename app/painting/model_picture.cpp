/*
 * Redraws the model or a result picture from the document's picture request whenever the document
 * reports a Picture change. It then hands the drawing to DrawingView, which keeps the zoom when
 * the new drawing covers the same region. The document and design state are held by reference and
 * must outlive the widget. The constructor draws nothing, so the area stays as it is until the
 * first notice.
 */
#include "painting/model_picture.h"

#include "graphics/model_drawing.h"
#include "workflow/result_pictures.h"

namespace kav::app {

ModelPicture::ModelPicture(const Document& document, const DesignState& state,
                           DocumentSignals& notices, QWidget* parent)
    : DrawingView(parent), m_document(document), m_state(state) {
    setObjectName(QStringLiteral("Picture1"));
    // Notices of other parts are ignored. Because the lambda has this widget as its context, Qt
    // disconnects it when the widget is destroyed.
    connect(&notices, &DocumentSignals::changed, this, [this](DocumentPart part) {
        if (part == DocumentPart::Picture) {
            drawRequest();
        }
    });
}

namespace {

// The envelope value selects the envelope. Any other non-negative value is a combination index,
// and any remaining negative value gives a default ResultSource.
ResultSource resultSourceOf(int combination) {
    if (combination == PictureRequest::envelopeResults) {
        return {ResultSource::Kind::Envelope, 0};
    }
    if (combination >= 0) {
        return {ResultSource::Kind::Combination, combination};
    }
    return {};
}

} // namespace

void ModelPicture::drawRequest() {
    const PictureRequest& request = m_document.picture;
    const int member = request.highlightedMember;
    switch (request.view) {
    case PictureRequest::View::Cleared:
        setDrawing(Drawing{});
        break;
    case PictureRequest::View::Plain:
        // A member number above zero draws the model with that member highlighted; zero or a
        // negative number draws the plain model.
        setDrawing(member > 0 ? DrawModelHighlight(m_document, member) : DrawModel(m_document));
        break;
    case PictureRequest::View::Oblique:
        // The "3D" view keeps its projection while the user walks through the members.
        setDrawing(member > 0 ? DrawModel3D(m_document, member) : DrawModel3D(m_document));
        break;
    case PictureRequest::View::Result:
        setDrawing(drawResultPicture(m_document, m_state, request.result,
                                     resultSourceOf(request.resultCombination)));
        break;
    }
}

} // namespace kav::app
