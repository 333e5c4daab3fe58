#pragma once
// A generated model before it is written, and what every generator does with it: the division
// of a segment into panels, the columns, the tributary point loads, the writing of the node,
// member, support and point load tables, and what "Apply" hands to the main window.
//
// Precision. Field values and every quantity the generators name (L, y1, c, R, a step dx, a
// node coordinate, a half-width a, w) are held in single precision. A quantity written as one
// formula of singles, such as L = L2 + L1 + L3, Slope * x / L or h + Depth + height, is formed
// in double precision from its single operands and rounded to single once, when it is stored.
// Steps are rounded on their own only where the generator's rules name them: the steps of
// DivideSegment and ArcPoints, a height before h or Depth is added, w * a before it is rounded
// to a whole load.
//
// A generator builds the whole model first and writes nothing unless all of it is valid, so a
// refused input leaves the document as it was.

#include "generators/generator_fields.h"
#include "model/document.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

struct GeneratedMember {
    int node1 = 0;
    int node2 = 0;
    int group = 0;
};

/// A support row: node and the codes of FX, FY and Moment ("1" restrained).
struct GeneratedSupport {
    int node = 0;
    int fx = 1;
    int fy = 1;
    int moment = 1;
};

struct GeneratedPointLoad {
    int node = 0;
    int fx = 0;
    int fy = 0;
};

/// The nodes first to last of a chord that takes tributary loads.
struct LoadedChord {
    int first = 0;
    int last = 0;
};

/// A load case of a generated model: its name and its point loads.
struct GeneratedLoadCase {
    std::string name;
    std::vector<GeneratedPointLoad> pointLoads;
};

/// What a generator makes of Dead Load and Live Load: one set of loads from their sum, or the
/// load cases "D" and "L", one for each, or "D" and "Lr" when the live load is the roof's
/// (roof live load, which the combinations take apart from a floor's live load).
enum class GeneratedLoads { Combined, DeadAndLive, DeadAndRoofLive };

/// Node k is at (x[k], y[k]) and member k is members[k - 1]; x[0] and y[0] are unused, as the
/// coordinate lists are indexed by node number.
struct GeneratedModel {
    std::vector<float> x;
    std::vector<float> y;
    std::vector<GeneratedMember> members;
    std::vector<GeneratedSupport> supports;
    std::vector<GeneratedPointLoad> pointLoads; ///< of the sum of the loads
    std::vector<LoadedChord> loadedChords;      ///< where pointLoads went, in order
    /// Empty for a model of one set of loads (pointLoads); else written in place of it, the
    /// first case current.
    std::vector<GeneratedLoadCase> loadCases;

    /// Room for nodes 1 to nodeCount, all at (0, 0).
    explicit GeneratedModel(int nodeCount = 0);
    int nodeCount() const { return static_cast<int>(x.size()) - 1; }
    int memberCount() const { return static_cast<int>(members.size()); }
    void addMember(int node1, int node2, int group) { members.push_back({node1, node2, group}); }
};

/// What a generator made of its fields: refused (check failed), nothing to generate (passed,
/// no model), or a model to write.
struct Generation {
    GeneratorCheck check;
    std::optional<GeneratedModel> model;
};

/// The n + 1 points of the segment from (x1, y1) to (x2, y2) at indices start to start + n,
/// n at least 1 (std::invalid_argument otherwise, or when the lists are too short).
/// dx = single((x2 - x1) / n), dy = single((y2 - y1) / n);
/// X(start + k) = single(x1 + k dx), Y(start + k) = single(y1 + k dy)
void DivideSegment(float x1, float y1, float x2, float y2, int n, int start, std::span<float> x,
                   std::span<float> y);

/// The line load on one truss or frame, kg/m, from loads and spacing read in double precision.
/// w = single((Dead Load + Live Load) x Bay Spancing)
float lineLoad(double deadLoad, double liveLoad, double baySpacing);

/// "Bay Spancing", "Dead Load" and "Live Load" as read, double precision.
struct RoofLoads {
    double baySpacing = 0.0;
    double deadLoad = 0.0;
    double liveLoad = 0.0;
};

/// Reads Text10 to Text12; a spacing not above 0 fails, as it would load no truss (or lift it).
RoofLoads readRoofLoads(FieldReader& reader);

/// The line load of readRoofLoads.
float readLineLoad(FieldReader& reader);

/// The smallest distance the model's node coordinates tell apart, as they are written with two
/// decimals (m): two nodes closer than that would be one point, a member shorter a member of
/// no length.
inline constexpr float coordinatePrecision = 0.01f;

/// Fails the field (a distance, m) when it is below coordinatePrecision.
void checkCoordinatePrecision(FieldReader& reader, int controlNumber, float distance);

/// Fails the length field when its n panels (n above 0) are narrower than coordinatePrecision:
/// the width single(length / n) of DivideSegment.
void checkPanelWidth(FieldReader& reader, int controlNumber, float length, int n);

/// Fails, naming the length captions (two nodes side by side) or the height captions (one
/// above the other), when two nodes of the model are written at one point with two decimals.
GeneratorCheck checkDistinctNodes(const GeneratedModel& model, std::string lengthCaptions,
                                  std::string heightCaptions);

/// Reads "Height" (Text9): h, the height the structure stands at, which is the column height
/// with columns (then at least coordinatePrecision: a column of no height, or one hanging from
/// the truss, fails)
/// and 0 without them.
float readStandingHeight(FieldReader& reader, bool includeColumns);

/// Appends the point loads of the nodes first to last (consecutive, at least two) by the
/// tributary rule: FY = -round(single(w a)), halves to even, with the half-width
/// a = single((X(j + 1) - X(j - 1)) / 2), one neighbour only at the two ends.
/// Fails, appending nothing, when a load goes beyond 32767 kg. The chord is recorded in
/// loadedChords.
GeneratorCheck addTributaryLoads(GeneratedModel& model, int first, int last, float w);

/// The point loads addTributaryLoads gives the chord under the line load w, appended to loads;
/// false, appending nothing, when one goes beyond 32767 kg.
bool appendTributaryLoads(const GeneratedModel& model, LoadedChord chord, float w,
                          std::vector<GeneratedPointLoad>& loads);

/// The two columns under the supports: nodes count + 1 and count + 2 at (X of the top, 0),
/// members (foot, top) in the group, and the two feet as the supports on the bearings.
void addColumns(GeneratedModel& model, int leftTop, int rightTop, int group, Bearings bearings);

/// The support rows of the left and right node on the bearings (FX, FY, Moment; 1 held):
/// fixed 1 1 1 and 1 1 1, pin-pin 1 1 0 and 1 1 0, pin-roller 1 1 0 and 0 1 0.
void setSupports(GeneratedModel& model, int leftNode, int rightNode, Bearings bearings);

/// Fails when a coordinate of the model is not a finite single: X names the lengths, Y the
/// heights of the given captions.
GeneratorCheck checkFiniteCoordinates(const GeneratedModel& model, std::string lengthCaptions,
                                      std::string heightCaptions);

/// Writes the model into the geometry and force windows: the three counts and the node,
/// member and support tables with their layouts, the uniform loads emptied when their first
/// cell holds anything, the point load count and table. The release columns keep their text.
/// A model with load cases replaces the project's cases and combinations with its own, each
/// case's point loads written as above, and shows the first.
void writeGeneratedModel(Document& document, const GeneratedModel& model);

/// Writes a model when there is one; the check passes through. Marks the document modified.
GeneratorCheck applyGeneration(Document& document, const Generation& generation);

/// The main window's design-load caption, made visible:
/// "Design DL = " & dead load text & ", LL = " & live load text & " Kg/m^2".
void showDesignLoadCaption(Document& document, std::string_view deadLoadText,
                           std::string_view liveLoadText);

/// MainTrussName and MainTrussBay (the value of the bay spacing text, single precision).
void setMainTruss(Document& document, std::string_view name, std::string_view bayText);

} // namespace kav
