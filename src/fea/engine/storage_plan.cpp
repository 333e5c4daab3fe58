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

long long rStorageBeforeProfile(const ProblemSize& size) {
    // NST^2 of the largest fields passes the range of an int long before the limit: an
    // element matrix of more slots than the array is counted as the limit + 1.
    const long long NST = 1LL * size.NEN * size.NDF;
    const long long matrix = NST > rArrayLimit ? rArrayLimit + 1 : NST * NST;
    return 1 + rMeshPart(size) + matrix;
}

long long rStorage(const ProblemSize& size, long long NAD, int NEQ) {
    return rStorageBeforeProfile(size) + NAD + 3LL * NEQ;
}

namespace {

[[noreturn]] void refuseStorage(ListingPrinter& listing, long long required, StorageArray array) {
    const bool isM = array == StorageArray::M;
    const long long limit = isM ? mArrayLimit : rArrayLimit;
    listing.text("     ").text("**ERROR 01** INSUFFICIENT STORAGE IN BLANK COMMON");
    listing.text(isM ? " M ARRAY" : " R ARRAY").endLine();
    listing.text("REQUIRED  =").number(static_cast<double>(required)).endLine();
    listing.text(std::string(17, ' ')).text("AVAILABLE =").number(static_cast<double>(limit));
    listing.endLine();
    throw InputFileFailure(std::string("the analysis needs more storage than the ") +
                           (isM ? "M" : "R") + " array holds");
}

} // namespace

void CheckStorage(Engine& engine, long long required, StorageArray array) {
    const bool isM = array == StorageArray::M;
    if (required > (isM ? mArrayLimit : rArrayLimit)) {
        refuseStorage(engine.listing, required, array);
    }
    ListingPrinter& listing = engine.listing;
    listing.text(std::string(51, ' ')).text(isM ? "M-STORAGE =" : "R-STORAGE =");
    listing.number(static_cast<double>(required));
    listing.text(isM ? "(Max = 100,000)" : "(Max = 350,000)").endLine();
}

void requireMeshFits(Engine& engine) {
    const ProblemSize& size = engine.state.size;
    if (size.NUMNP < 0 || size.NUMEL < 0 || size.NUMMAT < 0 || size.NDM < 0 || size.NDF < 0 ||
        size.NEN < 0) {
        throw InputFileFailure("the control record holds a negative size");
    }
    if (const long long m = 1 + mMeshPart(size); m > mArrayLimit) {
        refuseStorage(engine.listing, m, StorageArray::M);
    }
    if (const long long r = rStorageBeforeProfile(size); r > rArrayLimit) {
        refuseStorage(engine.listing, r, StorageArray::R);
    }
}

} // namespace kav::fea
