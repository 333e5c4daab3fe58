#include "model/table_operations.h"

#include "model/numbers.h"
#include "model/typed_readers.h"

#include <cmath>

namespace kav {

namespace {

template <typename Number, typename Format>
void fillColumnWith(GridTable& table, int column, std::span<const Number> values, Format format) {
    for (int row = 1; row < table.rows(); ++row) {
        table.setTextMatrix(row, column, {});
    }
    for (std::size_t index = 0; index < values.size(); ++index) {
        table.setTextMatrix(static_cast<int>(index) + 1, column, format(values[index]));
    }
}

/// Column 2 or 3 of the first row whose "Node" is the node number.
float nodeCoordinate(const GridTable& nodeTable, int node, int column) {
    std::optional<int> row = firstRowOf(nodeTable, 1, node);
    return row ? singleValue(nodeTable.textMatrix(*row, column)) : 0.0f;
}

} // namespace

void ClearDataCells(GridTable& table) {
    for (int row = 1; row < table.rows(); ++row) {
        for (int col = 1; col < table.cols(); ++col) {
            table.setTextMatrix(row, col, {});
        }
    }
}

bool IsComplete(const GridTable& table) {
    for (int row = 1; row < table.rows(); ++row) {
        for (int col = 1; col < table.cols(); ++col) {
            if (table.textMatrix(row, col).empty()) {
                return false;
            }
        }
    }
    return true;
}

bool IsColumnComplete(const GridTable& table, int column) {
    for (int row = 1; row < table.rows(); ++row) {
        if (table.textMatrix(row, column).empty()) {
            return false;
        }
    }
    return true;
}

void FillColumn(GridTable& table, int column, std::span<const float> values,
                std::string_view mask) {
    fillColumnWith(table, column, values,
                   [mask](float value) { return formatSingleMask(value, mask); });
}

void FillColumn(GridTable& table, int column, std::span<const std::int16_t> values,
                std::string_view mask) {
    fillColumnWith(table, column, values, [mask](std::int16_t value) {
        return mask.empty() ? std::to_string(value) : formatMask(value, mask);
    });
}

void WriteRow(GridTable& table, int row, int a, int b, int c) {
    table.setTextMatrix(row, 1, std::to_string(a));
    table.setTextMatrix(row, 2, std::to_string(b));
    table.setTextMatrix(row, 3, std::to_string(c));
}

void WriteRow(GridTable& table, int row, int a, int b, int c, int d) {
    WriteRow(table, row, a, b, c);
    table.setTextMatrix(row, 4, std::to_string(d));
}

void CopyElementColumn(const GridTable& memberTable, GridTable& target) {
    target.setRows(memberTable.rows());
    for (int row = 1; row < memberTable.rows(); ++row) {
        target.setTextMatrix(row, 0, memberTable.textMatrix(row, 1));
    }
}

float NodeX(const GridTable& nodeTable, int node) {
    return nodeCoordinate(nodeTable, node, 2);
}

float NodeY(const GridTable& nodeTable, int node) {
    return nodeCoordinate(nodeTable, node, 3);
}

void ClearIfNotNumber(std::string& text) {
    if (textValue(text) == 0.0 && text != "0") {
        text.clear();
    }
}

int RoundUpToEven(int n) {
    return n > 0 && n % 2 == 1 ? n + 1 : n;
}

} // namespace kav
