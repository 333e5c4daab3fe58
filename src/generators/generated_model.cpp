/*
 * Holds what the generators share: filling a GeneratedModel's coordinates, members, columns,
 * supports and tributary loads, the checks a model must pass, and its writing into the document.
 * addTributaryLoads records each loaded chord in loadedChords, so cases built later by
 * appendTributaryLoads land on the same nodes. applyGeneration writes only a passing generation
 * with a model. writeGeneratedModel then writes nodes, members and supports, then either the
 * single point-load set or the load cases, and marks the geometry changed.
 */
#include "generators/generated_model.h"

#include "input/load_case_operations.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace kav {

namespace {

// Bound on the magnitude of a rounded node load; beyond it appendTributaryLoads fails.
constexpr int largestLoad = 32767; // kg, a 16-bit load cell

// Produces valueOf(0) to valueOf(count - 1), each cast to int16 for FillColumn.
std::vector<std::int16_t> wholeNumbers(std::size_t count, auto valueOf) {
    std::vector<std::int16_t> values;
    values.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        values.push_back(static_cast<std::int16_t>(valueOf(index)));
    }
    return values;
}

void writeNodes(Document& document, const GeneratedModel& model) {
    const int count = model.nodeCount();
    document.nodeCount = std::to_string(count);
    GridTable& table = document.nodeTable;
    ApplyLayout(table, layouts::node, count + 1, 4, 1, 1);
    const auto numbers =
        wholeNumbers(static_cast<std::size_t>(count), [](std::size_t i) { return i + 1; });
    FillColumn(table, columns::node::number, std::span<const std::int16_t>(numbers), "0");
    // subspan(1) skips the unused index 0, so the column starts at node 1.
    FillColumn(table, columns::node::x, std::span<const float>(model.x).subspan(1), "0.00");
    FillColumn(table, columns::node::y, std::span<const float>(model.y).subspan(1), "0.00");
}

void writeMembers(Document& document, const GeneratedModel& model) {
    const auto& members = model.members;
    document.memberCount = std::to_string(members.size());
    GridTable& table = document.memberTable;
    ApplyLayout(table, layouts::member, static_cast<int>(members.size()) + 1, 7, 1, 1);
    const auto fill = [&](int column, auto valueOf) {
        const auto values = wholeNumbers(members.size(), valueOf);
        FillColumn(table, column, std::span<const std::int16_t>(values), "0");
    };
    // Element numbers are list positions + 1, matching member k = members[k - 1].
    fill(columns::member::element, [](std::size_t i) { return i + 1; });
    fill(columns::member::node1, [&](std::size_t i) { return members[i].node1; });
    fill(columns::member::node2, [&](std::size_t i) { return members[i].node2; });
    fill(columns::member::group, [&](std::size_t i) { return members[i].group; });
}

void writeSupports(Document& document, const GeneratedModel& model) {
    const int count = static_cast<int>(model.supports.size());
    document.supportCount = std::to_string(count);
    ApplyLayout(document.supportTable, layouts::support, count + 1, 5, 1, 1);
    for (int row = 1; row <= count; ++row) {
        const GeneratedSupport& support = model.supports[static_cast<std::size_t>(row) - 1];
        // Support rows start at row 1, in the order the generator set them.
        WriteRow(document.supportTable, row, support.node, support.fx, support.fy, support.moment);
    }
}

void writeLoads(Document& document, const std::vector<GeneratedPointLoad>& pointLoads) {
    GridTable& uniform = document.uniformLoadTable;
    // Uniform loads are emptied only when the first data cell holds text, as a generated model
    // carries point loads only; the size guard keeps textMatrix(1, 1) in range.
    if (uniform.rows() > 1 && uniform.cols() > 1 && !uniform.textMatrix(1, 1).empty()) {
        ClearDataCells(uniform);
        document.uniformLoadCount.clear();
    }
    const int count = static_cast<int>(pointLoads.size());
    document.pointLoadCount = std::to_string(count);
    ApplyLayout(document.pointLoadTable, layouts::pointLoad, count + 1, 4, 1, 1);
    for (int row = 1; row <= count; ++row) {
        const GeneratedPointLoad& load = pointLoads[static_cast<std::size_t>(row) - 1];
        WriteRow(document.pointLoadTable, row, load.node, load.fx, load.fy);
    }
}

/// The model's cases in place of the project's: each written into the force window as it is
/// added, then the first shown. The old cases' loads were on nodes that are gone.
void writeLoadCases(Document& document, const std::vector<GeneratedLoadCase>& cases) {
    // The project's cases and combinations go. The first case is started and later ones are added,
    // and each case's point loads are written before the next case is added.
    document.loadCases = {};
    for (const GeneratedLoadCase& loadCase : cases) {
        const LoadCaseOutcome added = document.loadCases.cases.empty()
                                          ? startLoadCases(document, loadCase.name)
                                          : addLoadCase(document, loadCase.name);
        if (!added.done()) {
            // A case that cannot be added aborts by exception, after the earlier cases were
            // already written.
            throw std::invalid_argument("writeLoadCases: " + added.message);
        }
        writeLoads(document, loadCase.pointLoads);
    }
    showLoadCase(document, 0);
}

} // namespace

// One slot more than the nodes, so index 0 stays unused.
GeneratedModel::GeneratedModel(int nodeCount)
    : x(static_cast<std::size_t>(nodeCount) + 1, 0.0f),
      y(static_cast<std::size_t>(nodeCount) + 1, 0.0f) {}

void DivideSegment(float x1, float y1, float x2, float y2, int n, int start, std::span<float> x,
                   std::span<float> y) {
    // The last index written is start + n, which must be below both sizes. Example: size 10, start
    // 2 and n 7 end at index 9.
    if (n < 1 || start < 0 ||
        static_cast<std::size_t>(start) + static_cast<std::size_t>(n) >=
            std::min(x.size(), y.size())) {
        throw std::invalid_argument("DivideSegment: no room for the points or n below 1");
    }
    // The step is rounded to single once. Each point is then x1 + k dx in double, rounded once, so
    // rounding does not build up from point to point. Example: 0 to 5 in 8 gives dx = 0.625 and
    // point k = 3 at 1.875.
    const float dx = toSingle((static_cast<double>(x2) - x1) / n);
    const float dy = toSingle((static_cast<double>(y2) - y1) / n);
    for (int k = 0; k <= n; ++k) {
        const auto index = static_cast<std::size_t>(start + k);
        x[index] = toSingle(x1 + static_cast<double>(k) * dx);
        y[index] = toSingle(y1 + static_cast<double>(k) * dy);
    }
}

float lineLoad(double deadLoad, double liveLoad, double baySpacing) {
    // Example: dead 100, live 50 and spacing 4 give 600 kg/m.
    return toSingle((deadLoad + liveLoad) * baySpacing);
}

RoofLoads readRoofLoads(FieldReader& reader) {
    RoofLoads loads;
    loads.baySpacing = reader.precise(10);
    // Only while the reader is still ok, so an earlier failure keeps its message; the negated test
    // also fails NaN.
    if (reader.ok() && !(loads.baySpacing > 0.0)) {
        reader.fail(10, "must be above 0");
    }
    // Dead and live loads are kept as read, signs included.
    loads.deadLoad = reader.precise(11);
    loads.liveLoad = reader.precise(12);
    return loads;
}

float readLineLoad(FieldReader& reader) {
    const RoofLoads loads = readRoofLoads(reader);
    return lineLoad(loads.deadLoad, loads.liveLoad, loads.baySpacing);
}

void checkCoordinatePrecision(FieldReader& reader, int controlNumber, float distance) {
    // The ok test keeps the first failure rather than overwriting it.
    if (reader.ok() && distance < coordinatePrecision) {
        reader.fail(controlNumber,
                    "must be at least 0.01 m, as node coordinates have two decimals");
    }
}

void checkPanelWidth(FieldReader& reader, int controlNumber, float length, int n) {
    // Example: a length of 0.05 in 8 panels gives 0.00625 and fails.
    if (reader.ok() && n > 0 && toSingle(static_cast<double>(length) / n) < coordinatePrecision) {
        reader.fail(controlNumber, "gives panels narrower than 0.01 m, as node coordinates have "
                                   "two decimals");
    }
}

GeneratorCheck checkDistinctNodes(const GeneratedModel& model, std::string lengthCaptions,
                                  std::string heightCaptions) {
    // A node's point as written: the value each coordinate's text reads back as.
    const auto written = [&model](std::size_t node) {
        // Two nodes collide when their texts read back alike, not when the floats are equal: 1.004
        // and 1.001 both write as "1.00".
        return std::pair{textValue(formatSingleMask(model.x[node], "0.00")),
                         textValue(formatSingleMask(model.y[node], "0.00"))};
    };
    std::map<std::pair<double, double>, std::size_t> points;
    // Each point keeps the lowest node number that reached it, so the message names the lower node
    // first.
    for (std::size_t node = 1; node < model.x.size(); ++node) {
        const auto [at, inserted] = points.emplace(written(node), node);
        if (inserted) {
            continue;
        }
        const std::size_t other = at->second;
        // The actual separation picks the caption: a gap in x at least as wide as the gap in y
        // names the length fields (control 1); otherwise the height fields (control 7) are named.
        const bool sideBySide =
            std::fabs(model.x[node] - model.x[other]) >= std::fabs(model.y[node] - model.y[other]);
        return GeneratorCheck::fail(
            sideBySide ? 1 : 7, sideBySide ? std::move(lengthCaptions) : std::move(heightCaptions),
            "put nodes " + std::to_string(other) + " and " + std::to_string(node) +
                " at one point, as node coordinates have two decimals");
    }
    return GeneratorCheck::pass();
}

float readStandingHeight(FieldReader& reader, bool includeColumns) {
    if (!includeColumns) {
        reader.real(9); // read for its typos only: no column stands on it
        return 0.0f;
    }
    // Columns need a positive height of at least coordinatePrecision, checked in that order.
    const float h = reader.positive(9);
    checkCoordinatePrecision(reader, 9, h);
    return h;
}

GeneratorCheck addTributaryLoads(GeneratedModel& model, int first, int last, float w) {
    if (first < 1 || last <= first || last > model.nodeCount()) {
        throw std::invalid_argument("addTributaryLoads: a chord of at least two nodes");
    }
    const LoadedChord chord{first, last};
    // Loads append to the combined set; the chord is recorded only when they fit.
    if (!appendTributaryLoads(model, chord, w, model.pointLoads)) {
        return GeneratorCheck::fail(11, "Dead Load",
                                    "with Live Load and Bay Spancing gives a node load "
                                    "beyond 32767 kg");
    }
    model.loadedChords.push_back(chord);
    return GeneratorCheck::pass();
}

bool appendTributaryLoads(const GeneratedModel& model, LoadedChord chord, float w,
                          std::vector<GeneratedPointLoad>& loads) {
    const auto [first, last] = chord;
    std::vector<GeneratedPointLoad> chordLoads;
    chordLoads.reserve(static_cast<std::size_t>(last - first) + 1);
    for (int node = first; node <= last; ++node) {
        const auto at = [&](int j) {
            return static_cast<double>(model.x[static_cast<std::size_t>(j)]);
        };
        // At an end node the missing neighbour is the node itself, so an end takes half of one
        // panel. Example: x = 0, 2, 4 and w = 600 give a = 1, 2, 1 and FY = -600, -1200, -600.
        const double right = node < last ? at(node + 1) : at(node);
        const double left = node > first ? at(node - 1) : at(node);
        const float halfWidth = toSingle((right - left) / 2);
        const float load = toSingle(static_cast<double>(w) * halfWidth);
        // The load is negated before rounding, so a positive w gives a negative FY.
        const double rounded = std::nearbyint(-static_cast<double>(load)); // halves to even
        // The negated comparison also fails NaN or infinite loads.
        if (!(std::fabs(rounded) <= largestLoad)) {
            return false;
        }
        chordLoads.push_back({node, 0, static_cast<int>(rounded)});
    }
    // Built apart first, so a failure leaves loads untouched.
    loads.insert(loads.end(), chordLoads.begin(), chordLoads.end());
    return true;
}

void addColumns(GeneratedModel& model, int leftTop, int rightTop, int group, Bearings bearings) {
    // The feet are the next two node numbers, appended at height 0 under their tops.
    const int leftFoot = model.nodeCount() + 1;
    const int rightFoot = leftFoot + 1;
    const float leftX = model.x.at(static_cast<std::size_t>(leftTop));
    const float rightX = model.x.at(static_cast<std::size_t>(rightTop));
    model.x.insert(model.x.end(), {leftX, rightX});
    model.y.insert(model.y.end(), {0.0f, 0.0f});
    model.addMember(leftFoot, leftTop, group);
    model.addMember(rightFoot, rightTop, group);
    // The feet replace any supports set before.
    setSupports(model, leftFoot, rightFoot, bearings);
}

void setSupports(GeneratedModel& model, int leftNode, int rightNode, Bearings bearings) {
    // Moment is held only for Fixed, and only PinRoller frees the right node's FX.
    const int moment = bearings == Bearings::Fixed ? 1 : 0;
    const int rightX = bearings == Bearings::PinRoller ? 0 : 1;
    model.supports = {{leftNode, 1, 1, moment}, {rightNode, rightX, 1, moment}};
}

GeneratorCheck checkFiniteCoordinates(const GeneratedModel& model, std::string lengthCaptions,
                                      std::string heightCaptions) {
    // Index 0 is skipped. For each node X is checked before Y, so the first non-finite coordinate
    // decides the captions.
    for (std::size_t node = 1; node < model.x.size(); ++node) {
        if (!std::isfinite(model.x[node])) {
            return GeneratorCheck::fail(1, std::move(lengthCaptions),
                                        "give node coordinates beyond single precision");
        }
        if (!std::isfinite(model.y[node])) {
            return GeneratorCheck::fail(7, std::move(heightCaptions),
                                        "give node heights beyond single precision");
        }
    }
    return GeneratorCheck::pass();
}

void writeGeneratedModel(Document& document, const GeneratedModel& model) {
    writeNodes(document, model);
    writeMembers(document, model);
    writeSupports(document, model);
    // Without cases the single combined set is written; with cases that set is not written at all.
    if (model.loadCases.empty()) {
        // A project's cases carried their loads on the nodes of the model now replaced.
        document.loadCases = {};
        writeLoads(document, model.pointLoads);
    } else {
        writeLoadCases(document, model.loadCases);
    }
    document.changed(DocumentPart::Geometry);
    document.shown(DocumentPart::Loads);
}

GeneratorCheck applyGeneration(Document& document, const Generation& generation) {
    // A refused generation, or one with nothing to generate, leaves the document as it was.
    if (generation.check.passed() && generation.model) {
        writeGeneratedModel(document, *generation.model);
    }
    return generation.check;
}

void showDesignLoadCaption(Document& document, std::string_view deadLoadText,
                           std::string_view liveLoadText) {
    document.designLoadCaption = "Design DL = " + std::string(deadLoadText) +
                                 ", LL = " + std::string(liveLoadText) + " Kg/m^2";
    document.designLoadCaptionVisible = true;
    document.shown(DocumentPart::View);
}

void setMainTruss(Document& document, std::string_view name, std::string_view bayText) {
    document.mainTrussName = std::string(name);
    document.mainTrussBay = singleValue(bayText);
}

} // namespace kav
