#pragma once
// Operations on tables that several windows, the generators and the design share.

#include "model/grid_table.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kav {

/// Empties the cells of rows 1.. and columns 1..; captions, row numbers and size stay.
void ClearDataCells(GridTable& table);

/// True when every cell of rows 1.. and columns 1.. is non-empty (a blank counts as filled).
bool IsComplete(const GridTable& table);

/// True when the given column is non-empty in every data row.
bool IsColumnComplete(const GridTable& table, int column);

/// Empties the column in every data row, then writes value r into row r for r = 1 to
/// values.size() (values[0] is value 1), with the mask, or as shortest text when it is empty.
void FillColumn(GridTable& table, int column, std::span<const float> values, std::string_view mask);
void FillColumn(GridTable& table, int column, std::span<const std::int16_t> values,
                std::string_view mask);

/// Writes the decimal texts of the numbers into columns 1 to 3 (or 4) of the row.
void WriteRow(GridTable& table, int row, int a, int b, int c);
void WriteRow(GridTable& table, int row, int a, int b, int c, int d);

/// Gives the target as many rows as the member table and copies the "Element" column of every
/// data row into column 0 of the target.
void CopyElementColumn(const GridTable& memberTable, GridTable& target);

/// The X (Y) of the first row whose "Node" is the given whole number; 0 when none is.
float NodeX(const GridTable& nodeTable, int node);
float NodeY(const GridTable& nodeTable, int node);

/// When the value of the text is 0 but the text is not exactly "0", the text becomes empty.
void ClearIfNotNumber(std::string& text);

/// n + 1 when n is positive and odd, n otherwise.
int RoundUpToEven(int n);

} // namespace kav
