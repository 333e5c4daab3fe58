#pragma once
// The bracing window ("Bracing"): from an analysed main truss it takes every member's length
// and axial force, shows the design values of the bracing of the member named in "Bracing to
// Member", and on "Apply" replaces the model with a small bracing truss loaded by the lateral
// force, 20 % of that member's axial force.

#include "generators/generated_model.h"
#include "model/document.h"

namespace kav {

/// MainTrussLengths and MainTrussForces from the member force table, three rows per member
/// (rows 1, 4, 7, ...): the member's length from the current node and member tables and the
/// absolute value of its axial force at the first end. MainTrussCaptureMark becomes the number
/// of rows read + 1. A member number outside 0 to 1000 stores nothing.
void CaptureMainTruss(Document& document);

/// What opening the window does (the geometry window has laid its tables out for a generator):
/// the first time, a capture with "Length" and "Main Trusss :" from the main truss's bay
/// spacing and name (findMainTruss: also a truss opened from its project file); then
/// "Bracing to Member" is emptied unless it is a number. When no main truss is found "Length"
/// and "Main Trusss :" keep their texts and "Length" becomes the user's to type (lengthTyped).
void openBracingWindow(Document& document);

/// "Bracing to Member" changed: for a member number k from 1 to the capture mark (and at most
/// 1000) "Lateral Force" becomes the integer part of 0.2 x its force and "Bracing Depth" its
/// length ("0.00"); otherwise both become empty.
void bracingToMemberChanged(Document& document);

/// "Update Main Truss": capture again, refresh "Length" and "Main Trusss :" as opening does
/// (kept when no main truss is found), empty "Bracing to Member" and with it the two result
/// labels, which the new capture no longer backs.
void updateMainTruss(Document& document);

/// A double click on the title "Bracing": "Length" becomes "5" and "Bracing Depth" ".5".
void fillBracingSample(Document& document);

/// The bracing truss of "Length" h, "Bracing Depth" l and "Lateral Force" F: 2v + 3 nodes and
/// 4v + 1 members. Refused unless h > 0, l > 0 and v is 1 to 8191, and F within 32767 kg.
/// t = min(l, max(single(h / 10), single(l / 2))); v = integer part of (h x 0.8 / t) in double
Generation buildBracing(const BracingWindowFields& fields);

/// Reads the three labels and writes the model tables.
GeneratorCheck GenerateBracing(Document& document);

/// "Apply": GenerateBracing when "Bracing to Member", "Lateral Force", "Length" and
/// "Bracing Depth" are all one number above 0 and the member is among those captured;
/// otherwise the refusal names the first that is not. In every case the design-load caption is
/// made visible with its text unchanged, when a generator of this run gave it one.
GeneratorCheck applyBracing(Document& document);

} // namespace kav
