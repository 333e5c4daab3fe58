// Two-node 3-D beam, Euler-Bernoulli, rigidly connected at both ends.
//
//   Local axes: e1 = (x2 - x1) / L, e3 = e1 x d / |e1 x d| with d towards the third node,
//   e2 = e3 x e1. R has the rows e1, e2, e3; T = diag(R, R, R, R).
//   Local stiffness K (12 x 12): EA/L, GJ/L, 12 EI/L^3, 6 EI/L^2, 4 EI/L, 2 EI/L.
//   Global stiffness S = T' K T; end forces f = K T u (f(1) > 0 in compression).
//   A uniform load w along local 2 or 3 adds the fixed-end forces w L / 2 and w L^2 / 12.
//
// Units are those of the deck: m, kg, kg/m^2, kg/m. Everything is computed in double
// precision.

#include "fea/engine/beam3d.h"

#include "fea/engine/input_file_failure.h"
#include "fea/engine/listing_masks.h"
#include "model/numbers.h"

#include <array>
#include <cmath>
#include <string>

namespace kav::fea {

namespace {

using Vector3 = std::array<double, 3>;

enum Property : int {
    Area = 0,
    TorsionInertia = 1,
    Inertia2 = 2,
    Inertia3 = 3,
    Modulus = 4,
    ShearModulus = 5,
    MassPerLength = 6,
    UniformLoad = 7,
    LoadDirection = 8,
};

constexpr const char* propertyLabels[] = {
    "AXIAL AREA OF MEMBER           =     ", "TORSIONAL MOMENT OF INERTIA    =     ",
    "MOMENT OF INERTIA ABOUT 2-AXIS =     ", "MOMENT OF INERTIA ABOUT 3-AXIS =     ",
    "MODULUS OF ELASTICITY          =     ", "SHEAR MODULUS           =     ",
    "MASS PER UNIT LENGTH           =     ", "UNIFORM LOAD                   =     ",
};
constexpr const char* directionLabel = "DIRECTION OF UNIF. LOAD (LOCAL)=     ";
constexpr const char* indent = "        ";

/// Below this sine of the angle between the axis and the third node, the axes are undefined.
constexpr double collinearTolerance = 1e-12;

Vector3 cross(const Vector3& a, const Vector3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double length(const Vector3& a) {
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

struct BeamAxes {
    double L = 0;
    std::array<Vector3, 3> R{}; ///< rows e1, e2, e3
};

/// e1 = (x2 - x1) / L, e3 = e1 x d / |e1 x d|, e2 = e3 x e1 / |e3 x e1|.
BeamAxes localAxes(const BeamPoints& points, int elementNumber) {
    Vector3 axis{}, toThird{};
    for (int i = 0; i < 3; ++i) {
        axis[i] = points[1][i] - points[0][i];
        toThird[i] = points[2][i] - points[0][i];
    }
    BeamAxes axes;
    axes.L = length(axis);
    double thirdDistance = length(toThird);
    const std::string element = std::to_string(elementNumber);
    if (axes.L == 0) {
        throw InputFileFailure("member " + element + " has no length");
    }
    if (thirdDistance == 0) {
        throw InputFileFailure("the reference node of member " + element + " is on its end");
    }
    Vector3 e1{}, d{};
    for (int i = 0; i < 3; ++i) {
        e1[i] = axis[i] / axes.L;
        d[i] = toThird[i] / thirdDistance;
    }
    Vector3 normal = cross(e1, d);
    double normalLength = length(normal);
    if (normalLength < collinearTolerance) {
        throw InputFileFailure("the reference node lies on the axis of member " + element);
    }
    Vector3 e3{};
    for (int i = 0; i < 3; ++i) {
        e3[i] = normal[i] / normalLength;
    }
    Vector3 e2 = cross(e3, e1);
    double e2Length = length(e2);
    for (double& value : e2) {
        value /= e2Length;
    }
    axes.R = {e1, e2, e3};
    return axes;
}

BeamAxes localAxes(const ElementCall& call) {
    BeamPoints points{};
    for (int k = 1; k <= 3; ++k) {
        for (int i = 1; i <= 3; ++i) {
            points[k - 1][i - 1] = call.xl(i, k);
        }
    }
    return localAxes(points, call.element);
}

/// The end loads that stand for the uniform load w along local 2 or 3 (none along 1).
BeamVector uniformLoadEnds(const BeamAxes& axes, const std::array<double, propertiesPerSet>& D) {
    BeamVector P{};
    const double w = D[UniformLoad];
    if (w == 0 || D[LoadDirection] == 1) {
        return P;
    }
    const double L = axes.L;
    const Vector3& e2 = axes.R[1];
    const Vector3& e3 = axes.R[2];
    const bool alongThird = D[LoadDirection] == 3;
    for (int i = 0; i < 3; ++i) {
        P[i] = (alongThird ? e3[i] : e2[i]) * w * L / 2;
        P[3 + i] = (alongThird ? -e2[i] : e3[i]) * w * L * L / 12;
        P[6 + i] = P[i];
        P[9 + i] = -P[3 + i];
    }
    return P;
}

} // namespace

BeamMatrix localStiffness(const std::array<double, propertiesPerSet>& D, double L) {
    const double E = D[Modulus];
    const double axial = E * D[Area] / L;
    const double torsion = D[ShearModulus] * D[TorsionInertia] / L;
    const double I2 = D[Inertia2];
    const double I3 = D[Inertia3];
    BeamMatrix K{};
    auto set = [&K](int row, int column, double value) {
        K[(row - 1) * beamDegrees + column - 1] = value;
    };
    for (int end1 = 0; end1 <= 6; end1 += 6) {
        for (int end2 = 0; end2 <= 6; end2 += 6) {
            const double same = end1 == end2 ? 1.0 : -1.0; // sign of the translation terms
            const double far = end1 == end2 ? 4.0 : 2.0;   // 4 EI/L or 2 EI/L
            set(end1 + 1, end2 + 1, same * axial);
            set(end1 + 2, end2 + 2, same * 12 * E * I3 / (L * L * L));
            set(end1 + 3, end2 + 3, same * 12 * E * I2 / (L * L * L));
            set(end1 + 4, end2 + 4, same * torsion);
            set(end1 + 5, end2 + 5, far * E * I2 / L);
            set(end1 + 6, end2 + 6, far * E * I3 / L);
            // Shear-rotation coupling: + at the row of end 1, - at the row of end 2 for (2, 6);
            // the transposed pattern for (6, 2); the opposite signs about the 2-axis.
            const double row2 = end1 == 0 ? 1.0 : -1.0;
            const double column2 = end2 == 0 ? 1.0 : -1.0;
            set(end1 + 2, end2 + 6, row2 * 6 * E * I3 / (L * L));
            set(end1 + 6, end2 + 2, column2 * 6 * E * I3 / (L * L));
            set(end1 + 3, end2 + 5, -row2 * 6 * E * I2 / (L * L));
            set(end1 + 5, end2 + 3, -column2 * 6 * E * I2 / (L * L));
        }
    }
    return K;
}

namespace {

/// Row of S for beam degree of freedom i (0 to 11): node i / 6, degree of freedom i % 6.
int elementRow(int i, int NDF) {
    return (i / 6) * NDF + i % 6;
}

/// S = T' K T, block by block: S(a, b) = R' K(a, b) R.
void formStiffness(const BeamMatrix& K, const BeamAxes& axes, ElementCall& call, int NDF) {
    const int NST = static_cast<int>(call.P.size());
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            for (int m = 0; m < 3; ++m) {
                for (int n = 0; n < 3; ++n) {
                    double sum = 0;
                    for (int p = 0; p < 3; ++p) {
                        for (int q = 0; q < 3; ++q) {
                            sum += axes.R[p][m] * K[(3 * a + p) * beamDegrees + 3 * b + q] *
                                   axes.R[q][n];
                        }
                    }
                    int row = elementRow(3 * a + m, NDF);
                    int column = elementRow(3 * b + n, NDF);
                    call.S[static_cast<std::size_t>(row) * NST + column] = sum;
                }
            }
        }
    }
}

struct EndForces {
    BeamVector f{};
    double m2 = 0; ///< midspan moment about local 2
    double m3 = 0; ///< midspan moment about local 3
    bool displaced = false;
};

/// f = K T u, then the fixed-end forces of the uniform load w in local direction k.
EndForces endForces(const BeamMatrix& K, const BeamAxes& axes, const ElementCall& call,
                    const std::array<double, propertiesPerSet>& D, int NDF) {
    BeamVector u{}, local{};
    EndForces result;
    for (int i = 0; i < beamDegrees; ++i) {
        u[i] = call.UL[elementRow(i, NDF)];
        result.displaced = result.displaced || u[i] != 0;
    }
    for (int block = 0; block < 4; ++block) {
        for (int m = 0; m < 3; ++m) {
            local[3 * block + m] = axes.R[m][0] * u[3 * block] + axes.R[m][1] * u[3 * block + 1] +
                                   axes.R[m][2] * u[3 * block + 2];
        }
    }
    BeamVector& f = result.f;
    for (int r = 0; r < beamDegrees; ++r) {
        double sum = 0;
        for (int c = 0; c < beamDegrees; ++c) {
            sum += K[r * beamDegrees + c] * local[c];
        }
        f[r] = sum;
    }
    result.m2 = (f[10] - f[4]) / 2;
    result.m3 = (f[11] - f[5]) / 2;

    const double w = D[UniformLoad];
    if (w == 0) {
        return result;
    }
    const double L = axes.L;
    const double direction = D[LoadDirection];
    if (direction == 1) {
        return result;
    }
    if (direction == 3) {
        f[2] -= w * L / 2;
        f[4] += w * L * L / 12;
        f[8] -= w * L / 2;
        f[10] -= w * L * L / 12;
        result.m2 = (f[10] - f[4]) / 2 + w * L * L / 8;
    } else {
        f[1] -= w * L / 2;
        f[5] -= w * L * L / 12;
        f[7] -= w * L / 2;
        f[11] += w * L * L / 12;
        result.m3 = (f[11] - f[5]) / 2 - w * L * L / 8;
    }
    return result;
}

/// P = -T' f, or with no displacements the equivalent nodal loads of w directly.
void formResidual(const EndForces& forces, const BeamAxes& axes, ElementCall& call,
                  const std::array<double, propertiesPerSet>& D, int NDF) {
    BeamVector P{};
    if (forces.displaced) {
        for (int block = 0; block < 4; ++block) {
            for (int n = 0; n < 3; ++n) {
                P[3 * block + n] =
                    -(axes.R[0][n] * forces.f[3 * block] + axes.R[1][n] * forces.f[3 * block + 1] +
                      axes.R[2][n] * forces.f[3 * block + 2]);
            }
        }
    } else {
        P = uniformLoadEnds(axes, D);
    }
    for (int i = 0; i < beamDegrees; ++i) {
        call.P[elementRow(i, NDF)] = P[i];
    }
}

void printEnd(ListingPrinter& listing, const BeamVector& f, int first) {
    for (int k = first; k < first + 6; ++k) {
        listing.text("   ").masked(f[k], listingMasks::endForce).zone();
    }
    listing.endLine();
}

/// One end's six forces as the listing prints them.
kav::EndForces printedEnd(const BeamVector& f, int first) {
    const auto printed = [&f, first](int k) {
        return ListingPrinter::printedValue(f[first + k], listingMasks::endForce);
    };
    return {printed(0), printed(1), printed(2), printed(3), printed(4), printed(5)};
}

/// The resultants handed over typed, each the value its printed text reads.
void takeResultants(AnalysisResults& results, const ElementCall& call, const EndForces& forces) {
    MemberEndForces& taken = results.members.emplace_back();
    taken.member = call.element;
    taken.firstNode = call.nodes[0];
    taken.secondNode = call.nodes[1];
    taken.first = printedEnd(forces.f, 0);
    taken.midspanMomentY = ListingPrinter::printedValue(forces.m2, listingMasks::endForce);
    taken.midspanMomentZ = ListingPrinter::printedValue(forces.m3, listingMasks::midspanMomentZ);
    taken.second = printedEnd(forces.f, 6);
}

void printResultants(Engine& engine, const ElementCall& call, const EndForces& forces) {
    ListingPrinter& listing = engine.listing;
    engine.lineCounter -= 3;
    if (engine.lineCounter <= 0) {
        listing.endLine();
        listing.plain(pageMarker).text("3-D BEAM ELEMENT (RESULTANTS + IN + LOCAL DIRECTION)");
        listing.endLine();
        listing.endLine();
        listing.line(" ELM MATL L-NODE(#) AXIAL F.  2-SHEAR   3-SHEAR   TORSION   2-MOMENT  "
                     "3-MOMENT");
        listing.endLine();
        engine.lineCounter = 50;
    }
    listing.text("   ").plain(call.element).text("   ").plain(call.materialSet);
    listing.text(" NODE(").plain(call.nodes[0]).text(") ").zone();
    printEnd(listing, forces.f, 0);
    listing.text(std::string(10, ' ')).text("MIDSPAN  ").text(std::string(99, ' '));
    listing.masked(forces.m2, listingMasks::endForce).text("   ");
    listing.masked(forces.m3, listingMasks::midspanMomentZ);
    listing.endLine();
    listing.text(std::string(9, ' ')).text("NODE(").plain(call.nodes[1]).text(") ").zone();
    printEnd(listing, forces.f, 6);
    if (engine.results != nullptr) {
        takeResultants(*engine.results, call, forces);
    }
}

void readProperties(Engine& engine) {
    auto& D = engine.propertyBuffer;
    const std::string& record = engine.deck.readLine();
    for (int i = 0; i < 8; ++i) {
        D[i] = realField(record, 1 + 10 * i, 10);
    }
    std::string direction;
    if (D[UniformLoad] != 0) {
        direction = engine.deck.readLine();
        D[LoadDirection] = textValue(direction);
    }
    ListingPrinter& listing = engine.listing;
    for (int i = 0; i < 8; ++i) {
        listing.text(indent).text(propertyLabels[i]).text(shortestDouble(D[i])).endLine();
    }
    if (D[UniformLoad] != 0) {
        listing.text(indent).text(directionLabel).text(direction).endLine();
    }
    listing.endLine();
}

} // namespace

BeamVector uniformLoadEnds(const BeamPoints& points, int element,
                           const std::array<double, propertiesPerSet>& D) {
    return uniformLoadEnds(localAxes(points, element), D);
}

void Beam3D(Engine& engine, ElementCall& call) {
    const int s = call.switchValue;
    if (s == ReadProperties) {
        readProperties(engine);
        return;
    }
    if (s != FormStiffness && s != PrintResultants && s != FormMass && s != FormResidual) {
        return;
    }
    const ProblemSize& size = engine.state.size;
    if (size.NDF < 6 || size.NEN < 3) {
        throw InputFileFailure("the 3-D beam needs 6 degrees of freedom and 3 nodes");
    }
    const auto& D = engine.propertyBuffer;
    const BeamAxes axes = localAxes(call);
    if (s == FormMass) {
        // Lumped: half the member's mass on each end's translations.
        for (int i = 0; i < 3; ++i) {
            call.P[elementRow(i, size.NDF)] = D[MassPerLength] * axes.L / 2;
            call.P[elementRow(6 + i, size.NDF)] = D[MassPerLength] * axes.L / 2;
        }
        return;
    }
    const BeamMatrix K = localStiffness(D, axes.L);
    if (s == FormStiffness) {
        formStiffness(K, axes, call, size.NDF);
        return;
    }
    const EndForces forces = endForces(K, axes, call, D, size.NDF);
    if (s == PrintResultants) {
        printResultants(engine, call, forces);
    } else {
        formResidual(forces, axes, call, D, size.NDF);
    }
}

} // namespace kav::fea
