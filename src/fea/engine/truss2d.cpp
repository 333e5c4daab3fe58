// Two-node bar in the X-Y plane, using the first two degrees of freedom of each node.
//
//   L = length in the X-Y plane, (cx, cy) its direction cosines, k = E A / L.
//   S = k [B -B; -B B] with B = [cx cx, cx cy; cy cx, cy cy].
//   N = k (cx (u2 - u1) + cy (v2 - v1)); stress = N / A; strain = stress / E.
//
// Units are those of the deck; everything is computed in double precision.

#include "fea/engine/truss2d.h"

#include "fea/engine/input_file_failure.h"

#include <cmath>
#include <string>

namespace kav::fea {

namespace {

enum Property : int {
    Modulus = 0,
    Area = 1,
    Density = 2,
    AxialStiffness = 3,
    MassPerLength = 4,
};

constexpr const char* indent = "           ";

struct BarGeometry {
    double L = 0;
    double cx = 0;
    double cy = 0;
};

BarGeometry barGeometry(const ElementCall& call) {
    double dx = call.xl(1, 2) - call.xl(1, 1);
    double dy = call.xl(2, 2) - call.xl(2, 1);
    BarGeometry bar;
    bar.L = std::sqrt(dx * dx + dy * dy);
    if (bar.L == 0) {
        throw InputFileFailure("bar " + std::to_string(call.element) + " has no length");
    }
    bar.cx = dx / bar.L;
    bar.cy = dy / bar.L;
    return bar;
}

void readProperties(Engine& engine) {
    auto& D = engine.propertyBuffer;
    const std::string& record = engine.deck.readLine();
    D[Modulus] = realField(record, 1, 10);
    D[Area] = realField(record, 11, 10);
    D[Density] = realField(record, 21, 10);
    D[AxialStiffness] = D[Area] * D[Modulus];
    D[MassPerLength] = D[Density] * D[Area];
    ListingPrinter& listing = engine.listing;
    listing.text(indent).text("2-D TRUSS ELEMENT").endLine();
    listing.endLine();
    listing.text(indent).text("MODULUS OF ELASTICITY=").number(D[Modulus]).endLine();
    listing.text(indent).text("AXIAL AREA           =").number(D[Area]).endLine();
    listing.text(indent).text("DENSITY/UNIT LENGTH  =").number(D[Density]).endLine();
}

/// "+#.0000E+00" for values that are not negative, "#.0000E+00" otherwise.
void printSigned(ListingPrinter& listing, double value) {
    listing.masked(value, value < 0 ? "#.0000E+00" : "+#.0000E+00");
}

void printResultants(Engine& engine, const ElementCall& call, double N, double length) {
    const auto& D = engine.propertyBuffer;
    if (D[Area] == 0 || D[Modulus] == 0) {
        throw InputFileFailure("bar " + std::to_string(call.element) + " has no area or modulus");
    }
    const double stress = N / D[Area];
    const double strain = stress / D[Modulus];
    ListingPrinter& listing = engine.listing;
    engine.lineCounter -= 2;
    if (engine.lineCounter <= 0) {
        listing.endLine();
        engine.printBlockHeading();
        listing.endLine();
        listing.line("   ELM MATL         FORCE        STRESS        STRAIN      ELONGATION");
        listing.endLine();
        engine.lineCounter = 50;
    }
    listing.text("   ").masked(call.element, "00").text("   ").masked(call.materialSet, "00");
    listing.text("     ");
    printSigned(listing, N);
    printSigned(listing, stress);
    printSigned(listing, strain);
    printSigned(listing, length * strain);
    listing.endLine();
}

} // namespace

void Truss2D(Engine& engine, ElementCall& call) {
    const int s = call.switchValue;
    if (s == ReadProperties) {
        readProperties(engine);
        return;
    }
    if (s != FormStiffness && s != PrintResultants && s != FormResidual) {
        return;
    }
    const int NDF = engine.state.size.NDF;
    if (NDF < 2 || engine.state.size.NEN < 2) {
        throw InputFileFailure("the 2-D truss needs 2 degrees of freedom and 2 nodes");
    }
    const BarGeometry bar = barGeometry(call);
    const double k = engine.propertyBuffer[AxialStiffness] / bar.L;
    // Rows of the bar's degrees of freedom in S and P: u1, v1, u2, v2.
    const int rows[4] = {0, 1, NDF, NDF + 1};
    const double direction[4] = {-bar.cx, -bar.cy, bar.cx, bar.cy};

    if (s == FormStiffness) {
        const int NST = static_cast<int>(call.P.size());
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                call.S[static_cast<std::size_t>(rows[r]) * NST + rows[c]] =
                    k * direction[r] * direction[c];
            }
        }
        return;
    }
    double N = 0;
    bool displaced = false;
    for (int r = 0; r < 4; ++r) {
        N += k * direction[r] * call.UL[rows[r]];
        displaced = displaced || call.UL[rows[r]] != 0;
    }
    if (s == PrintResultants) {
        printResultants(engine, call, N, bar.L);
    } else if (displaced) {
        for (int r = 0; r < 4; ++r) {
            call.P[rows[r]] = -direction[r] * N;
        }
    }
}

} // namespace kav::fea
