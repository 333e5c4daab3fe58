// Any bytes as an analysis listing, read into typed results and shown as the member force table.

#include "fuzz_input.h"

#include "fea/listing_reader.h"
#include "model/grid_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kav::AnalysisResults results =
        kav::readAnalysisResultsText(kav::fuzzing::inputText(data, size));
    kav::GridTable forces;
    kav::showMemberForces(forces, results);
    return 0;
}
