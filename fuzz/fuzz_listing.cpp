// Any bytes as an analysis listing, read into the member force table.

#include "fuzz_input.h"

#include "fea/member_forces.h"
#include "model/grid_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kav::GridTable forces;
    kav::applyMemberForceLayout(forces);
    kav::readMemberForcesText(forces, kav::fuzzing::inputText(data, size));
    return 0;
}
