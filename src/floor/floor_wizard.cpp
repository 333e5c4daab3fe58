#include "floor/floor_wizard.h"

#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"
#include "model/typed_numbers.h"
#include "model/typed_readers.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kav {

namespace {

constexpr int initialBayRows = 21; // 20 bays to type into
constexpr int spanColumn = 1;
constexpr int mostNodes = std::numeric_limits<std::int16_t>::max() - 1; // the deck's reference
constexpr int mostMembers = std::numeric_limits<std::int16_t>::max();
constexpr int mostBays = std::numeric_limits<std::int16_t>::max() - 1; // rows of a bay table

/// A box of the window by its caption and text.
struct Box {
    std::string_view caption;
    std::string_view text;
};

/// "<caption>: \"1O\" is not a number" for the first box that is neither blank nor one
/// number; "" when none is.
std::string firstTypo(std::initializer_list<Box> boxes) {
    for (const Box& box : boxes) {
        if (std::optional<std::string> typo = notOneNumber(box.text)) {
            return std::string(box.caption) + ": " + *typo;
        }
    }
    return {};
}

/// Why a pair of boxes gives no equal bays: a typo, a total not above 0, a number of bays
/// that is not a whole number from 1 to mostBays; "" when it gives them.
std::string equalSpansRefusal(Box total, Box bays) {
    if (std::string typo = firstTypo({total, bays}); !typo.empty()) {
        return typo;
    }
    if (!(textValue(total.text) > 0.0)) {
        return std::string(total.caption) + ": must be a number above 0";
    }
    if (!isWholeNumberText(bays.text) || textValue(bays.text) < 1.0) {
        return std::string(bays.caption) + ": must be a whole number above 0";
    }
    if (textValue(bays.text) > mostBays) {
        return std::string(bays.caption) + ": must be at most " + std::to_string(mostBays);
    }
    return {};
}

/// The first span of bays 1 to bayCount that is neither blank nor one number, named by the
/// table's column ("Length of bay 2: ..."); "" when there is none.
std::string spanTypo(const GridTable& bays, int bayCount, std::string_view spanCaption) {
    for (int bay = 1; bay <= bayCount && bay < bays.rows() && spanColumn < bays.cols(); ++bay) {
        const std::string caption = std::string(spanCaption) + " of bay " + std::to_string(bay);
        if (std::string typo = firstTypo({{caption, bays.textMatrix(bay, spanColumn)}});
            !typo.empty()) {
            return typo;
        }
    }
    return {};
}

/// A box that does not hold a number other than 0 takes its default.
void defaultUnlessNumber(std::string& box, std::string_view fallback) {
    if (textValue(box) == 0.0) {
        box = std::string(fallback);
    }
}

/// Grid line positions from the spans of a bay table: x(1) = 0, x(i) = x(i - 1) + span(i - 1),
/// single precision; a bay the table has no row for, or whose cell holds no number, spans 0.
std::vector<float> gridLines(const GridTable& bays, int bayCount) {
    std::vector<float> lines{0.0f};
    for (int bay = 1; bay <= bayCount; ++bay) {
        const float span = bay < bays.rows() && bays.cols() > spanColumn
                               ? singleValue(bays.textMatrix(bay, spanColumn))
                               : 0.0f;
        lines.push_back(toSingle(static_cast<double>(lines.back()) + span));
    }
    return lines;
}

/// The framing of nx by ny bays: nodes row by row along Y, then the beams along X, then the
/// beams along Y.
struct Framing {
    std::vector<std::int16_t> nodeNumbers;
    std::vector<float> x;
    std::vector<float> y;
    std::vector<std::int16_t> memberNumbers;
    std::vector<std::int16_t> firstNodes;
    std::vector<std::int16_t> secondNodes;

    void addMember(int first, int second) {
        memberNumbers.push_back(static_cast<std::int16_t>(memberNumbers.size() + 1));
        firstNodes.push_back(static_cast<std::int16_t>(first));
        secondNodes.push_back(static_cast<std::int16_t>(second));
    }
};

/// Node of X line j and Y line m (both from 1): j + (nx + 1)(m - 1).
Framing framing(const std::vector<float>& xs, const std::vector<float>& ys) {
    const int lineCountX = static_cast<int>(xs.size()); // nx + 1
    const int bayCountX = lineCountX - 1;
    const int bayCountY = static_cast<int>(ys.size()) - 1;
    Framing result;
    for (float yLine : ys) {
        for (float xLine : xs) {
            result.nodeNumbers.push_back(static_cast<std::int16_t>(result.nodeNumbers.size() + 1));
            result.x.push_back(xLine);
            result.y.push_back(yLine);
        }
    }
    for (int m = 1; m <= bayCountY + 1; ++m) {
        for (int k = 1; k <= bayCountX; ++k) {
            const int first = k + lineCountX * (m - 1);
            result.addMember(first, first + 1);
        }
    }
    for (int k = 1; k <= bayCountY; ++k) {
        for (int l = 1; l <= lineCountX; ++l) {
            const int first = l + lineCountX * (k - 1);
            result.addMember(first, first + lineCountX);
        }
    }
    return result;
}

void writeFraming(Document& document, const Framing& floor) {
    const int nodes = static_cast<int>(floor.nodeNumbers.size());
    document.nodeCount = std::to_string(nodes);
    applyCountLayout(document.nodeTable, layouts::node, document.nodeCount);
    FillColumn(document.nodeTable, columns::node::number, floor.nodeNumbers, "0");
    FillColumn(document.nodeTable, columns::node::x, floor.x, "0.00");
    FillColumn(document.nodeTable, columns::node::y, floor.y, "0.00");

    document.memberCount = std::to_string(floor.memberNumbers.size());
    applyCountLayout(document.memberTable, layouts::member, document.memberCount);
    FillColumn(document.memberTable, columns::member::element, floor.memberNumbers, "0");
    FillColumn(document.memberTable, columns::member::node1, floor.firstNodes, "0");
    FillColumn(document.memberTable, columns::member::node2, floor.secondNodes, "0");

    document.supportCount = document.nodeCount;
    applyCountLayout(document.supportTable, layouts::support, document.supportCount);
    for (int node = 1; node <= nodes; ++node) {
        WriteRow(document.supportTable, node, node, 1, 1, 0);
    }
}

} // namespace

void prepareFloorWizard(Document& document) {
    for (auto [table, layout] : {std::pair{&document.floorLengthTable, &layouts::floorLength},
                                 std::pair{&document.floorWidthTable, &layouts::floorWidth}}) {
        if (table->rows() < 2 || table->cols() < 2 || table->textMatrix(1, spanColumn).empty()) {
            ApplyLayout(*table, *layout, initialBayRows, layout->columnCount(), 1, 1);
        }
    }
    FloorWizardFields& wizard = document.floorWizard;
    defaultUnlessNumber(wizard.firstLevel, defaultFirstFloorLevel);
    defaultUnlessNumber(wizard.lastLevel, defaultLastFloorLevel);
    defaultUnlessNumber(wizard.levelHeight, defaultLevelHeight);
    if (wizard.floorDatabase.empty()) {
        wizard.floorDatabase = std::string(defaultFloorDatabase);
    }
    document.shown(DocumentPart::Geometry);
}

std::string EqualSpansCreation::message() const {
    std::string text;
    for (const Pair& pair : pairs) {
        if (!pair.refusal.empty()) {
            text += (text.empty() ? "" : "\n") + pair.refusal;
        }
    }
    if (text.empty() && !pairs[0].typed && !pairs[1].typed) {
        return "Type \"Length\" and \"No. Bay\", or \"Width\" and \"No Bay\", to create "
               "equal bays";
    }
    return text;
}

EqualSpansCreation createEqualSpans(Document& document) {
    FloorWizardFields& wizard = document.floorWizard;
    const std::array<std::pair<Box, Box>, 2> boxes{{
        {{"Length", wizard.length}, {"No. Bay", wizard.bayCountAlongLength}},
        {{"Width", wizard.width}, {"No Bay", wizard.bayCountAlongWidth}},
    }};
    EqualSpansCreation creation;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const auto& [total, bays] = boxes[index];
        EqualSpansCreation::Pair& pair = creation.pairs[index];
        pair.typed = !isBlankText(total.text) || !isBlankText(bays.text);
        pair.refusal = pair.typed ? equalSpansRefusal(total, bays) : std::string();
    }
    // FillEqualSpans passes over a pair without a number of bays: a refused pair's number is
    // hidden from it, so that its table stays as it was, and put back after.
    const std::array<std::string*, 2> counts{&wizard.bayCountAlongLength,
                                             &wizard.bayCountAlongWidth};
    std::array<std::string, 2> hidden;
    for (std::size_t index = 0; index < counts.size(); ++index) {
        if (!creation.pairs[index].refusal.empty()) {
            hidden[index] = std::exchange(*counts[index], std::string());
        }
    }
    FillEqualSpans(document);
    for (std::size_t index = 0; index < counts.size(); ++index) {
        if (!creation.pairs[index].refusal.empty()) {
            *counts[index] = std::move(hidden[index]);
        }
    }
    document.changed(DocumentPart::Geometry);
    return creation;
}

std::string floorLevelCaption(const FloorWizardFields& wizard) {
    const double first = textValue(wizard.firstLevel);
    const double last = textValue(wizard.lastLevel);
    std::string caption = "Floor Level " + std::to_string(integerPart(first));
    if (first < last) {
        caption += " To " + std::to_string(integerPart(last));
    }
    return caption;
}

FloorWizardApplication applyFloorWizard(Document& document) {
    FloorWizardApplication application;
    const FloorWizardFields& wizard = document.floorWizard;
    const std::optional<int> bayCountX = readWholeNumber(wizard.bayCountAlongLength);
    const std::optional<int> bayCountY = readWholeNumber(wizard.bayCountAlongWidth);
    const bool wholeCounts = isWholeNumberText(wizard.bayCountAlongLength) &&
                             isWholeNumberText(wizard.bayCountAlongWidth);
    std::string typo;
    if (!IsComplete(document.floorLengthTable)) {
        application.refusal = "a bay of the \"Length\" table is empty";
    } else if (typo = firstTypo({{"No. Bay", wizard.bayCountAlongLength},
                                 {"No Bay", wizard.bayCountAlongWidth}});
               !typo.empty()) {
        application.refusal = typo;
    } else if (!wholeCounts || !bayCountX || !bayCountY || *bayCountX < 1 || *bayCountY < 1) {
        application.refusal = "\"No. Bay\" and \"No Bay\" must both be whole numbers above 0";
    } else if (typo = firstTypo({{"Apply to Floor Level", wizard.firstLevel},
                                 {"To", wizard.lastLevel},
                                 {"Level Height", wizard.levelHeight}});
               !typo.empty()) {
        application.refusal = typo;
    } else if (typo = spanTypo(document.floorLengthTable, *bayCountX, "Length"); !typo.empty()) {
        application.refusal = typo;
    } else if (typo = spanTypo(document.floorWidthTable, *bayCountY, "Width"); !typo.empty()) {
        application.refusal = typo;
    } else if (const long long nodes = (*bayCountX + 1LL) * (*bayCountY + 1LL);
               nodes > mostNodes ||
               2LL * *bayCountX * *bayCountY + *bayCountX + *bayCountY > mostMembers) {
        application.refusal = "a floor of " + std::to_string(nodes) +
                              " nodes is more than the analysis deck can hold";
    } else {
        const Framing floor = framing(gridLines(document.floorLengthTable, *bayCountX),
                                      gridLines(document.floorWidthTable, *bayCountY));
        writeFraming(document, floor);
        application.generated = true;
        application.nodes = static_cast<int>(floor.nodeNumbers.size());
        application.members = static_cast<int>(floor.memberNumbers.size());
        document.changed(DocumentPart::Geometry);
    }
    application.caption = floorLevelCaption(wizard);
    document.designLoadCaption = application.caption;
    document.designLoadCaptionVisible = true;
    document.shown(DocumentPart::View);
    return application;
}

} // namespace kav
