#include "fea/engine/storage_plan.h"

#include "fea/engine/input_file_failure.h"

#include <string>

namespace kav::fea {

namespace {

long long mMeshPart(const ProblemSize& size) {
    return 1LL * size.NEN1() * size.NUMEL + 1LL * size.NDF * size.NUMNP + size.NUMMAT;
}

long long rMeshPart(const ProblemSize& size) {
    return 1LL * size.NDM * size.NUMNP + size.NUMNP + 1LL * propertiesPerSet * size.NUMMAT +
           1LL * size.NDF * size.NUMNP;
}

} // namespace

long long mStorageBeforeProfile(const ProblemSize& size) {
    return 1 + mMeshPart(size) + 2LL * size.NDF * size.NUMNP;
}

long long mStorageWithProfile(const ProblemSize& size, int NEQ) {
    return 1 + mMeshPart(size) + NEQ;
}

long long rStorage(const ProblemSize& size, long long NAD, int NEQ) {
    const long long NST = size.NST();
    return 1 + rMeshPart(size) + NST * NST + NAD + 3LL * NEQ;
}

void CheckStorage(Engine& engine, long long required, StorageArray array) {
    const bool isM = array == StorageArray::M;
    const long long limit = isM ? mArrayLimit : rArrayLimit;
    ListingPrinter& listing = engine.listing;
    if (required <= limit) {
        listing.text(std::string(51, ' ')).text(isM ? "M-STORAGE =" : "R-STORAGE =");
        listing.number(static_cast<double>(required));
        listing.text(isM ? "(Max = 100,000)" : "(Max = 350,000)").endLine();
        return;
    }
    listing.text("     ").text("**ERROR 01** INSUFFICIENT STORAGE IN BLANK COMMON");
    listing.text(isM ? " M ARRAY" : " R ARRAY").endLine();
    listing.text("REQUIRED  =").number(static_cast<double>(required)).endLine();
    listing.text(std::string(17, ' ')).text("AVAILABLE =").number(static_cast<double>(limit));
    listing.endLine();
    throw InputFileFailure(std::string("the analysis needs more storage than the ") +
                           (isM ? "M" : "R") + " array holds");
}

void requireMeshFits(const ProblemSize& size) {
    if (size.NUMNP < 0 || size.NUMEL < 0 || size.NUMMAT < 0 || size.NDM < 0 || size.NDF < 0 ||
        size.NEN < 0) {
        throw InputFileFailure("the control record holds a negative size");
    }
    if (mMeshPart(size) > mArrayLimit || rMeshPart(size) > rArrayLimit) {
        throw InputFileFailure("the mesh tables exceed the storage arrays");
    }
}

} // namespace kav::fea
