// Any bytes as a project file: read, written, and read again to the same text.

#include "fuzz_input.h"

#include "model/document.h"
#include "model/project_file.h"

namespace {

// A count can ask for tables of 32768 rows, which go through the same loops as small ones a
// thousand times over. Such inputs are read in full; the round trip is checked for tables of
// up to this many rows, so the target keeps a speed at which it finds something.
constexpr int roundTripRows = 2048;

bool roundTripSized(const kav::Document& document) {
    for (const kav::GridTable* table :
         {&document.nodeTable, &document.memberTable, &document.supportTable,
          &document.pointLoadTable, &document.uniformLoadTable, &document.floorLoadTable,
          &document.wallLoadTable, &document.floorLengthTable, &document.floorWidthTable,
          &document.beamLoadTable, &document.chosenSectionTable, &document.memberSectionTable}) {
        if (table->rows() > roundTripRows) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kav::Document document;
    kav::readProjectFileText(document, kav::fuzzing::inputText(data, size));
    if (!roundTripSized(document)) {
        return 0;
    }
    const std::string saved = kav::projectFileText(document);
    kav::Document reopened;
    kav::readProjectFileText(reopened, saved);
    if (kav::projectFileText(reopened) != saved) {
        __builtin_trap(); // a project does not read back as saved
    }
    return 0;
}
