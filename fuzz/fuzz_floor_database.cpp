// Any bytes as a floor database file, read with its completeness check.

#include "fuzz_input.h"

#include "floor/floor_database.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = kav::fuzzing::inputFile(kav::fuzzing::inputText(data, size), ".FLO");
    kav::ReadFloorDatabase(file);
    return 0;
}
