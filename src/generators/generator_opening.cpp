/*
 * Readies the document as a generator window opens. Tables are prepared first. The truss and
 * portal windows then have field texts that are not numbers cleared, and the bracing window is
 * filled. Finally the geometry part is marked shown.
 */
#include "generators/generator_opening.h"

#include "generators/bracing.h"
#include "input/geometry.h"
#include "model/table_operations.h"

namespace kav {

void openGeneratorWindow(Document& document, GeneratorWindow window) {
    prepareTablesForGenerator(document);
    switch (window) {
    case GeneratorWindow::LatticeTruss:
    case GeneratorWindow::HoweRoof:
    case GeneratorWindow::ArchTruss:
    case GeneratorWindow::Portal:
        for (const FieldCaption& field : generatorFieldCaptions(window)) {
            // generatorFields is reached only for these four windows, where it does not throw.
            ClearIfNotNumber(generatorFields(document, window).text(field.controlNumber));
        }
        break;
    case GeneratorWindow::Bracing:
        openBracingWindow(document);
        break;
    case GeneratorWindow::Advisor:
        break;
    }
    document.shown(DocumentPart::Geometry);
}

} // namespace kav
