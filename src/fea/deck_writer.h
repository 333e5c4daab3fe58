#pragma once
// The analysis deck: the model tables written as the fixed-column records the engine reads.
//
// Every model becomes a 3-D frame of beam elements with six degrees of freedom per node and one
// extra node, the reference node, that orients all members. Truss, frame and floor models
// differ only in their material properties, boundary codes and loads; a model whose kind has
// not been chosen yet is written as a truss, the kind the geometry window starts with.

#include "fea/engine/analysis_input.h"
#include "fea/stability_check.h"
#include "model/document.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kav {

/// A model that the deck cannot carry: a text longer than its field, a character that is not
/// plain ASCII, a number beyond 16 bits. The message names the table, row and column (or the
/// count) and is meant for the user.
class AnalysisDeckError : public std::runtime_error {
public:
    explicit AnalysisDeckError(const std::string& what) : std::runtime_error(what) {}
};

/// The deck file could not be written; the message names the file.
class AnalysisDeckFileError : public std::runtime_error {
public:
    explicit AnalysisDeckFileError(const std::string& what) : std::runtime_error(what) {}
};

/// The text preceded by (width - its length) blanks; a longer text is returned unchanged.
std::string RightJustify(std::string_view text, int width);

/// The side of global Z each member's local 3-axis points to in the deck, by member number (the
/// first row of each number): +1 up, -1 down. A floor load is written multiplied by it so that
/// it acts downward; a member end's Shear-Z times it is the end's vertical force; a moment
/// times it reads the same way on every member of the X-Y plane.
/// side = sign((x2 - x1)(yr - y1) - (y2 - y1)(xr - x1)), r the reference node; +1 when 0.
std::unordered_map<int, int> memberThirdAxisSides(const Document& document);

/// What the stability check finds in the structure of the document under its loads, from the
/// deck written with no freedom held beyond the supports; a truss also with the chords and webs
/// its design checks for axial force alone on pins (design_members.h). Throws AnalysisDeckError as
/// analysisDeckText does.
StructureStability structureStability(const Document& document);

/// Which of X and Y each supported node of a support table holds, by node, as the engine reads
/// the codes: any code but 0 restrains (a text that is no whole number holds nothing), and a
/// later row of the same node replaces an earlier one.
std::unordered_map<int, std::array<bool, 2>> heldTranslations(const GridTable& supportTable);

/// The bytes of the deck of a document, every line ended by CR LF. A freedom the stability
/// check holds (no member resists it, no load moves it) gets a BOUN row after the support
/// rows: its node's support codes with that freedom held too, and a load written there is
/// written as 0. A model with no held freedom, or one the check refuses, has no such row.
/// Throws AnalysisDeckError, before anything is produced, for a model the deck cannot carry.
std::string analysisDeckText(const Document& document);

/// The same deck as numbers, for a run that reads no text: every field the value the engine
/// reads from its columns. Throws AnalysisDeckError as analysisDeckText does.
fea::AnalysisInput analysisInput(const Document& document);

/// Writes the deck to the path: beside it first, then in its place, so a refused model or a
/// failed write leaves the previous deck as it was.
/// Throws AnalysisDeckError (the model) or AnalysisDeckFileError (the file).
void WriteAnalysisDeck(const Document& document, const std::filesystem::path& path);

} // namespace kav
