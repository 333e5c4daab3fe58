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
    applyCountLayout(table, layout, count);
}

} // namespace

void applyPointLoadCount(Document& document) {
    applyLoadCount(document.pointLoadCount, document.pointLoadTable, layouts::pointLoad);
    document.shown(DocumentPart::Loads);
}

void applyUniformLoadCount(Document& document) {
    applyLoadCount(document.uniformLoadCount, document.uniformLoadTable, layouts::uniformLoad);
    document.shown(DocumentPart::Loads);
}

bool acceptForces(Document& document) {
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
