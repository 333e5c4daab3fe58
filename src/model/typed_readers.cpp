#include "model/typed_readers.h"

#include "model/numbers.h"

namespace kav {

std::optional<int> readWholeNumber(std::string_view text) {
    try {
        return wholeValue(text);
    } catch (const NumberOverflow&) {
        return std::nullopt;
    }
}

bool cellIsBlank(const GridTable& table, int row, int col) {
    return table.textMatrix(row, col).find_first_not_of(' ') == std::string::npos;
}

std::optional<int> numberInCell(const GridTable& table, int row, int col) {
    if (cellIsBlank(table, row, col)) {
        return std::nullopt;
    }
    return readWholeNumber(table.textMatrix(row, col));
}

std::optional<int> firstRowOf(const GridTable& table, int column, int number) {
    for (int row = 1; row < table.rows(); ++row) {
        if (numberInCell(table, row, column) == number) {
            return row;
        }
    }
    return std::nullopt;
}

FirstRowIndex::FirstRowIndex(const GridTable& table, int column) {
    for (int row = 1; row < table.rows(); ++row) {
        if (std::optional<int> number = numberInCell(table, row, column)) {
            m_rows.try_emplace(*number, row);
        }
    }
}

std::optional<int> FirstRowIndex::find(int number) const {
    auto found = m_rows.find(number);
    return found == m_rows.end() ? std::nullopt : std::optional<int>(found->second);
}

StructureKind analysedKind(StructureKind kind) {
    return kind == StructureKind::None ? StructureKind::Truss : kind;
}

} // namespace kav
