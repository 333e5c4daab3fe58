#pragma once
// Small helpers of the generator tests: filling a window's fields and reading the tables back.

#include "model/document.h"

#include <array>
#include <string>
#include <vector>

namespace kav::test {

/// Text1 to Text12 of a truss window, in the order "L1" ... "Live Load".
inline GeneratorFields trussFields(const std::array<std::string, 12>& texts,
                                   CheckState tick = CheckState::Clear) {
    GeneratorFields fields;
    fields.texts = texts;
    fields.includingColumn = tick;
    return fields;
}

/// The portal's eight fields "L1", "L2", "L3", "Slope", "Height", "Bay Spancing",
/// "Dead Load", "Live Load".
inline GeneratorFields portalFields(const std::array<std::string, 8>& texts,
                                    CheckState tick = CheckState::Clear) {
    GeneratorFields fields;
    const std::array<int, 8> controls{1, 2, 3, 7, 9, 10, 11, 12};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        fields.text(controls[i]) = texts[i];
    }
    fields.includingColumn = tick;
    return fields;
}

/// "X|Y" of a node table row.
inline std::string nodeAt(const Document& document, int row) {
    return document.nodeTable.textMatrix(row, 2) + "|" + document.nodeTable.textMatrix(row, 3);
}

/// "Node1-Node2/Group" of a member table row.
inline std::string memberAt(const Document& document, int row) {
    const GridTable& table = document.memberTable;
    return table.textMatrix(row, 2) + "-" + table.textMatrix(row, 3) + "/" +
           table.textMatrix(row, 6);
}

/// The texts of columns 1 to last of a row joined by blanks.
inline std::string rowText(const GridTable& table, int row, int last) {
    std::string text;
    for (int col = 1; col <= last; ++col) {
        text += (col > 1 ? " " : "") + table.textMatrix(row, col);
    }
    return text;
}

/// Every cell of every table the generators write, to see that a refusal changed nothing.
inline std::vector<std::string> modelSnapshot(const Document& document) {
    std::vector<std::string> cells{document.nodeCount, document.memberCount, document.supportCount,
                                   document.pointLoadCount, document.uniformLoadCount};
    for (const GridTable* table :
         {&document.nodeTable, &document.memberTable, &document.supportTable,
          &document.pointLoadTable, &document.uniformLoadTable, &document.chosenSectionTable}) {
        cells.push_back(std::to_string(table->rows()));
        for (int row = 0; row < table->rows(); ++row) {
            for (int col = 0; col < table->cols(); ++col) {
                cells.push_back(table->textMatrix(row, col));
            }
        }
    }
    return cells;
}

} // namespace kav::test
