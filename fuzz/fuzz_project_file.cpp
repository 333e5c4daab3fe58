// Any bytes as a project file: read, written, and read again to the same text.

#include "fuzz_input.h"

#include "model/document.h"
#include "model/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kav::Document document;
    kav::readProjectFileText(document, kav::fuzzing::inputText(data, size));
    const std::string saved = kav::projectFileText(document);
    kav::Document reopened;
    kav::readProjectFileText(reopened, saved);
    if (kav::projectFileText(reopened) != saved) {
        __builtin_trap(); // a project does not read back as saved
    }
    return 0;
}
