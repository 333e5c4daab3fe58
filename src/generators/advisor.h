#pragma once
// The advisor ("Adviser"): proposes a roof truss from the span, the two cantilevers, the column
// height and the bay spacing, fills the chosen truss window with the proposal, generates the
// truss on two columns and offers the design a fixed list of candidate sections.

#include "design/section_record.h"
#include "generators/generated_model.h"
#include "generators/generator_fields.h"
#include "model/document.h"

#include <string_view>
#include <vector>

namespace kav {

/// The five values of the advisor as the proposal reads them, single precision.
struct AdvisorValues {
    float l1 = 0.0f, l2 = 0.0f, l3 = 0.0f; ///< cantilevers and span, m
    float h1 = 0.0f;                       ///< column height, m
    float s = 0.0f;                        ///< bay spacing, m
};

/// Reads the five fields; fails unless each is blank (0) or one number, L2, H1 and S are above
/// 0 and L1 and L3 not negative, all within single precision, naming the field by its caption
/// ("Middle Length (L2)").
GeneratorCheck readAdvisorValues(const AdvisorFields& fields, AdvisorValues& values);

/// The truss window fields the advisor proposes for a type (not None):
/// d = max(single(L1 / 10), single(L2 / 15), single(L3 / 10));
/// Ni = integer part of (Li x 1.25 / d) in double, N2 made even for the Howe roof and the arch;
/// r = single((L2 + L1 + L3) x tan(single(3.141592654 / 180 x angle))), angle 10 or 5 degrees.
/// Texts: L1 to L3 and Bay Spancing as shortest decimals, the counts as whole numbers, Slope r,
/// Depth d and Height H1 with "0.00", loads "30" and "50", "Including Column" ticked.
GeneratorFields proposeTruss(const AdvisorValues& values, AdvisorTrussType type);

/// MainTrussName of a type: "Lattice Truss", "Howe Truss" or "Arch Truss".
std::string_view advisorTrussName(AdvisorTrussType type);

/// The advisor's 57 candidate rows: the CUT BEAM records not ending with "*" (the smaller
/// r,min of fields 12 and 13 and the smaller Sx of fields 14 and 15, the first when equal),
/// then the H-SECTION records 1 to 71 not ending with "*", as their candidate rows.
std::vector<CandidateRow> advisorCandidateRows();

/// What showing the window does: when "Middle Length (L2)" is not above 0 the five fields
/// become "2", "20", "2", "5" and "5".
void showAdvisor(Document& document);

/// "OK": with a type chosen, the proposal goes into that type's window and its truss is
/// generated with columns standing on the advisor's bearings; the structure kind becomes Truss Design, the "Member" column follows
/// the member table, MainTrussName and MainTrussBay are set and the design-load caption shows.
/// With or without a type, the chosen sections become the 57 candidate rows. Refused with
/// nothing changed when the fields fail or the proposal gives no truss. The truss takes its
/// loads as asked: combined, or as the cases "D" and "L".
GeneratorCheck acceptAdvice(Document& document, GeneratedLoads loads = GeneratedLoads::Combined);

/// What "OK" does with a type (not None) and the truss window fields it proposes, here given
/// rather than proposed: the fields go into that type's window and its truss is generated
/// (with columns when "Including Column" is ticked); kind, "Member" column, MainTrussName,
/// MainTrussBay and the design-load caption follow. Refused with nothing changed when the
/// fields give no truss.
GeneratorCheck acceptTruss(Document& document, AdvisorTrussType type, const GeneratorFields& fields,
                           float baySpacing, GeneratedLoads loads = GeneratedLoads::Combined);

/// The chosen sections become the advisor's 57 candidate rows.
void chooseAdvisorCandidates(Document& document);

/// True when "OK" would do nothing but replace the chosen sections: no type is chosen, the
/// fields pass, and the list holds candidates other than the advisor's 57 (the user's own
/// choice, which "OK" would lose). The window asks first then.
bool adviceOnlyReplacesCandidates(const Document& document);

/// The rows of the chosen sections that name a section, in their order.
std::vector<CandidateRow> heldCandidateRows(const Document& document);

} // namespace kav
