#include "input/loads.h"

#include "model/numbers.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"

namespace kav {

namespace {

void applyLoadCount(std::string& count, GridTable& table, const TableLayout& layout) {
    if (!(textValue(count) > 0)) {
        count.clear();
    }
    ApplyCountLayout(table, layout, count);
}

} // namespace

void ApplyPointLoadCount(Document& document) {
    applyLoadCount(document.pointLoadCount, document.pointLoadTable, layouts::pointLoad);
    document.shown(DocumentPart::Loads);
}

void ApplyUniformLoadCount(Document& document) {
    applyLoadCount(document.uniformLoadCount, document.uniformLoadTable, layouts::uniformLoad);
    document.shown(DocumentPart::Loads);
}

bool AcceptForces(Document& document) {
    if (!IsComplete(document.pointLoadTable)) {
        return false;
    }
    document.view.loads = true;
    document.shown(DocumentPart::View);
    document.picture = {PictureRequest::View::Plain};
    document.shown(DocumentPart::Picture);
    return true;
}

} // namespace kav
