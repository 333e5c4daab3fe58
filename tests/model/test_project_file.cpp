/*
 * Tests that the project text format is read and written byte for byte. The first tests build the
 * example truss in code and compare it with the example file. The rest check that reading copes
 * with empty and dash cells, repeated and out-of-order sections, header texts that look like
 * section names, missing sections, malformed bytes and Thai text. read parses into a copy of a
 * chosen starting document, so a test can see which state the file replaces and which it keeps.
 * The disk tests go through OpenProject and SaveProject in a scratch folder and check
 * ProjectFileError and the modified flag.
 */
#include "model/project_file.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"

#include "support/files.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::crlf;
using testing::readBytes;
using testing::sourcePath;

// This file holds the same truss that exampleTruss builds, so the first test can compare the two
// byte for byte.
const std::string exampleFile = "examples/three-node-truss.SDS";

// The document is taken by value and filled from the bytes. A test can pass in one with other
// state and see what the file overwrites; the default starts from a new Document.
Document read(const std::string& bytes, Document document = Document()) {
    readProjectFileText(document, bytes);
    return document;
}

/// The lines of a table's data rows, cells joined by "|".
std::vector<std::string> rowsOf(const GridTable& table, int firstColumn = 1) {
    // Row 0 is the header row and is always skipped. firstColumn 1 also skips column 0, while 0
    // keeps it for tables whose name sits in column 0, such as the section tables.
    std::vector<std::string> rows;
    for (int row = 1; row < table.rows(); ++row) {
        std::string line;
        for (int col = firstColumn; col < table.cols(); ++col) {
            // The bar goes only between cells, so empty cells show as bars side by side: member
            // row 2 reads "2|1|3|||2".
            line += (col > firstColumn ? "|" : "") + table.textMatrix(row, col);
        }
        rows.push_back(line);
    }
    return rows;
}

/// Three nodes, three members, two supports, one point load, one section.
Document exampleTruss() {
    Document document;
    document.structureKind = StructureKind::Truss;
    document.nodeCount = "3";
    document.memberCount = "3";
    document.supportCount = "2";
    // Each table is laid out from the same count text the document holds, so rows and counts agree
    // as they would after reading a file.
    applyCountLayout(document.nodeTable, layouts::node, "3");
    applyCountLayout(document.memberTable, layouts::member, "3");
    applyCountLayout(document.supportTable, layouts::support, "2");
    const char* nodes[3][3] = {{"1", "0.00", "0.00"}, {"2", "4.00", "0.00"}, {"3", "2.00", "1.50"}};
    // Columns 4 and 5 of every member row stay empty, which the writer must keep as placeholders
    // in the file.
    const char* members[3][6] = {
        {"1", "1", "2", "", "", "1"}, {"2", "1", "3", "", "", "2"}, {"3", "3", "2", "", "", "2"}};
    const char* supports[2][4] = {{"1", "1", "1", "0"}, {"2", "0", "1", "0"}};
    for (int row = 1; row <= 3; ++row) {
        for (int col = 1; col <= 3; ++col) {
            document.nodeTable.setTextMatrix(row, col, nodes[row - 1][col - 1]);
        }
        for (int col = 1; col <= 6; ++col) {
            document.memberTable.setTextMatrix(row, col, members[row - 1][col - 1]);
        }
    }
    for (int row = 1; row <= 2; ++row) {
        for (int col = 1; col <= 4; ++col) {
            document.supportTable.setTextMatrix(row, col, supports[row - 1][col - 1]);
        }
    }
    document.pointLoadCount = "1";
    applyCountLayout(document.pointLoadTable, layouts::pointLoad, "1");
    // The single point load is written as "3 0 -1000", the line the load case tests also expect
    // under "[POINT]".
    document.pointLoadTable.setTextMatrix(1, 1, "3");
    document.pointLoadTable.setTextMatrix(1, 2, "0");
    document.pointLoadTable.setTextMatrix(1, 3, "-1000");
    // Two rows give the header row plus one data row. The section's name goes in column 0 and its
    // four numbers in columns 1 to 4.
    document.chosenSectionTable.setRows(2);
    const char* section[5] = {"L-50X50X3.06(kg/m)", "3.89", "3.06", "1.53", "2.49"};
    for (int col = 0; col < 5; ++col) {
        document.chosenSectionTable.setTextMatrix(1, col, section[col]);
    }
    return document;
}

TEST(ProjectFile, TheExampleTrussIsWrittenByteForByte) {
    // Any change to the writer's spacing, number text or CRLF line ends breaks this comparison.
    EXPECT_EQ(projectFileText(exampleTruss()), readBytes(sourcePath(exampleFile)));
}

TEST(ProjectFile, TheExampleReadsBackAndSavesUnchanged) {
    std::string bytes = readBytes(sourcePath(exampleFile));
    Document document = read(bytes);
    EXPECT_EQ(document.structureKind, StructureKind::Truss);
    EXPECT_EQ(document.description.checkBy, "Unknown Checker");
    EXPECT_EQ(rowsOf(document.nodeTable),
              (std::vector<std::string>{"1|0.00|0.00", "2|4.00|0.00", "3|2.00|1.50"}));
    EXPECT_EQ(rowsOf(document.memberTable)[1], "2|1|3|||2");
    EXPECT_EQ(document.pointLoadCount, "1");
    EXPECT_EQ(rowsOf(document.pointLoadTable), (std::vector<std::string>{"3|0|-1000"}));
    EXPECT_EQ(rowsOf(document.chosenSectionTable, 0),
              (std::vector<std::string>{"L-50X50X3.06(kg/m)|3.89|3.06|1.53|2.49"}));
    // The member/section table is filled on reading: its Member column counts 1 to 3 from the
    // member table, and its section column stays empty.
    EXPECT_EQ(rowsOf(document.memberSectionTable, 0), (std::vector<std::string>{"1|", "2|", "3|"}))
        << "the Member column follows the member table, with no section";
    EXPECT_EQ(projectFileText(document), bytes);
}

TEST(ProjectFile, EmptyAndDashCellsComeBackEmptyWithoutMovingFields) {
    Document document = exampleTruss();
    // A cell holding just "-" cannot be told apart from an empty one, because the writer puts "-"
    // for empty cells; both read back as "".
    document.nodeTable.setTextMatrix(2, 2, "");
    document.nodeTable.setTextMatrix(3, 1, "-");
    // A cell with a blank inside must not split into two fields. Column 5 stays empty, as "1|1|2|1
    // 0||1" shows.
    document.memberTable.setTextMatrix(1, 4, "1 0");
    document.lattice.text(1) = "";
    document.lattice.text(2) = "12";
    document.lattice.text(3) = "two words";
    Document reread = read(projectFileText(document));
    EXPECT_EQ(rowsOf(reread.nodeTable),
              (std::vector<std::string>{"1|0.00|0.00", "2||0.00", "|2.00|1.50"}));
    EXPECT_EQ(rowsOf(reread.memberTable)[0], "1|1|2|1 0||1");
    EXPECT_EQ(reread.lattice.text(1), "");
    EXPECT_EQ(reread.lattice.text(2), "12");
    EXPECT_EQ(reread.lattice.text(3), "two words");
    // Lattice field 4 was never set and still reads back empty, so the fields after "two words"
    // did not shift.
    EXPECT_EQ(reread.lattice.text(4), "");
}

TEST(ProjectFile, AnEmptyNodeCountGivesFortyNineEmptyRows) {
    Document document = exampleTruss();
    // An empty count, its layout and cleared cells give a table of 49 rows. Each row is written as
    // "- - -" with three dashes, one per empty cell.
    document.nodeCount = "";
    applyCountLayout(document.nodeTable, layouts::node, "");
    ClearDataCells(document.nodeTable);
    std::string text = projectFileText(document);
    std::string expected = "[COOR]\r\n";
    for (int line = 0; line < 49; ++line) {
        expected += "- - -\r\n";
    }
    expected += "\r\n[MEMBER]\r\n";
    EXPECT_NE(text.find(expected), std::string::npos);
    Document reread = read(text);
    // Reading the 49 dash rows back restores all 49 rows, down to the empty last cell.
    EXPECT_EQ(reread.nodeTable.dataRows(), 49);
    EXPECT_TRUE(reread.nodeTable.textMatrix(49, 3).empty());
}

TEST(ProjectFile, SectionsAreFoundByNameAndTheFirstWins) {
    // A hand-written file: "[NO POINT]" and "[POINT]" come before "[COOR]", and "[COOR]" appears
    // twice. The nodes must be 1 and 2 from the first "[COOR]", not 9 from the second.
    std::string text = crlf({"KAV STEEL DESIGNER",
                             "P",
                             "T",
                             "J",
                             "R",
                             "E",
                             "C",
                             "",
                             "[MODEL]",
                             "Frame",
                             "2",
                             "0",
                             "0",
                             "",
                             "[NO POINT]",
                             "1",
                             "",
                             "[POINT]",
                             "2 5 -7",
                             "",
                             "[COOR]",
                             "1 0 0",
                             "2 3 0",
                             "",
                             "[COOR]",
                             "9 9 9",
                             ""});
    Document document = read(text);
    EXPECT_EQ(document.structureKind, StructureKind::Frame);
    EXPECT_EQ(rowsOf(document.nodeTable), (std::vector<std::string>{"1|0|0", "2|3|0"}));
    EXPECT_EQ(rowsOf(document.pointLoadTable), (std::vector<std::string>{"2|5|-7"}));
}

TEST(ProjectFile, HeaderTextsThatReadLikeSectionNamesStillReadBack) {
    Document document = exampleTruss();
    // These texts sit on header lines. If the reader took them for section starts, it would read
    // the wrong node rows or a second section list; the assertions below rule out both.
    document.description.title = "[COOR]";
    document.description.checkBy = "[SECTION]";
    Document reread = read(projectFileText(document));
    EXPECT_EQ(reread.description.title, "[COOR]");
    EXPECT_EQ(reread.description.checkBy, "[SECTION]");
    EXPECT_EQ(reread.chosenSectionTable.dataRows(), 1);
    EXPECT_EQ(rowsOf(reread.nodeTable),
              (std::vector<std::string>{"1|0.00|0.00", "2|4.00|0.00", "3|2.00|1.50"}));
    EXPECT_EQ(projectFileText(reread), projectFileText(document));
}

// A section starts only after an empty line (or on the first line); rows and header values
// that read like section names start nothing.
TEST(ProjectFile, CellsThatJoinToASectionNameStillReadBack) {
    // Written with blanks between cells, the cells of node row 2 join into a line that reads like
    // a section name: "[NO WALL LOAD]", "[COOR]", "[NO POINT]" or "[SECTION]".
    const std::vector<std::vector<std::string>> rows = {
        {"[NO", "WALL", "LOAD]"}, {"[COOR]", "", ""}, {"[NO", "POINT]", ""}, {"[SECTION]"}};
    for (const std::vector<std::string>& cells : rows) {
        Document document = exampleTruss();
        for (std::size_t col = 0; col < 3; ++col) {
            document.nodeTable.setTextMatrix(2, static_cast<int>(col) + 1,
                                             col < cells.size() ? cells[col] : "");
        }
        // A real wall load section gives the file the section the first fake name imitates. The
        // checks below then show that the real sections after the node rows are still found.
        document.wallLoadCount = "1";
        applyCountLayout(document.wallLoadTable, layouts::wallLoad, "1");
        document.wallLoadTable.setTextMatrix(1, 1, "7");
        Document reread = read(projectFileText(document));
        EXPECT_EQ(reread.wallLoadCount, "1") << cells[0];
        EXPECT_EQ(reread.pointLoadCount, "1") << cells[0];
        EXPECT_EQ(reread.nodeTable.textMatrix(3, 1), "3") << cells[0];
        EXPECT_EQ(reread.chosenSectionTable.dataRows(), 1) << cells[0];
        EXPECT_EQ(projectFileText(reread), projectFileText(document)) << cells[0];
    }
}

TEST(ProjectFile, WhatTheFileDoesNotGiveKeepsItsState) {
    Document before = exampleTruss();
    // The starting document has state the file below says nothing about (floor kind, floor load,
    // roof fields, results). The test shows which of it survives the read.
    before.structureKind = StructureKind::Floor;
    before.floorLoadCount = "1";
    applyCountLayout(before.floorLoadTable, layouts::floorLoad, "1");
    before.floorLoadTable.setTextMatrix(1, 1, "5");
    before.howeRoof.text(5) = "8";
    before.howeRoof.includingColumn = CheckState::Ticked;
    before.chosenSectionTable.setTextMatrix(1, 0, "old");
    before.memberForceTable.setTextMatrix(1, 2, "12.5");

    std::string text = crlf(
        {"KAV STEEL DESIGNER", "", "", "", "", "", "", "", "[MODEL]", "Beam", "1", "1", "1", ""});
    Document after = read(text, before);
    // An unknown kind leaves the kind unchanged, while the empty header lines still replace the
    // description.
    EXPECT_EQ(after.structureKind, StructureKind::Floor) << "\"Beam\" names no kind";
    EXPECT_EQ(after.floorLoadCount, "1");
    EXPECT_EQ(after.floorLoadTable.textMatrix(1, 1), "5");
    EXPECT_EQ(after.description.project, "");
    // Always restored: loads, chosen sections and results start empty, and so do the fields of
    // a generator window the file has no section of (they were another project's).
    EXPECT_EQ(after.howeRoof, GeneratorFields{});
    EXPECT_EQ(after.pointLoadCount, "");
    EXPECT_EQ(after.pointLoadTable.textMatrix(1, 1), "");
    EXPECT_EQ(after.chosenSectionTable.rows(), 1);
    EXPECT_EQ(after.memberForceTable.textMatrix(1, 2), "");
}

TEST(ProjectFile, GeneratorSectionsCarryTheirFieldsAndColumnTick) {
    // Each case pairs a tick state with the line written after the portal numbers: Ticked gives
    // "WITH COLUMN", Clear gives "NO COLUMN", and Greyed writes no line.
    struct Case {
        CheckState tick;
        const char* columnLine; // nullptr: no column line
    };
    for (const Case& row :
         {Case{CheckState::Ticked, "WITH COLUMN"}, Case{CheckState::Clear, "NO COLUMN"},
          Case{CheckState::Greyed, nullptr}}) {
        Document document;
        // Only fields 1, 2, 3, 7, 9, 10, 11 and 12 are portal fields. The "x" in fields 4, 5, 6
        // and 8 is left out, giving the line "1 20 1 2 4 6 30 50".
        document.portal.texts = {"1", "20", "1", "x", "x", "x", "2", "x", "4", "6", "30", "50"};
        document.portal.includingColumn = row.tick;
        std::string text = projectFileText(document);
        std::string expected = "[PORTAL]\r\n1 20 1 2 4 6 30 50\r\n";
        expected += row.columnLine ? std::string(row.columnLine) + "\r\n\r\n" : "\r\n";
        EXPECT_NE(text.find(expected), std::string::npos) << text;
        EXPECT_EQ(text.find("[LATTICE]"), std::string::npos) << "L2 not above 0";

        Document reread;
        // The reader starts Greyed, so for the ticked and clear cases the tick can only have come
        // from the column line in the file.
        reread.portal.includingColumn = CheckState::Greyed;
        readProjectFileText(reread, text);
        EXPECT_EQ(reread.portal.text(7), "2");
        EXPECT_EQ(reread.portal.text(4), "") << "not a portal field";
        EXPECT_EQ(reread.portal.includingColumn, row.tick);
    }
}

TEST(ProjectFile, FloorWizardSpansReplaceTheEqualSpans) {
    Document document;
    // With these fields FillEqualSpans gives three lengths of 4.00 and two widths of 4.00,
    // matching 12 over 3 and 8 over 2. One span is then changed to 5.00, and the file must keep
    // that change.
    document.floorWizard = {"12", "3", "8", "2", "1", "5", "C:\\Floor01.FLO", "3"};
    FillEqualSpans(document);
    document.floorLengthTable.setTextMatrix(2, 1, "5.00");
    std::string text = projectFileText(document);
    EXPECT_NE(text.find("[FLOOR]\r\n12 3 8 2 1 5 C:\\Floor01.FLO 3\r\n\r\n[FLOOR LENGTH]\r\n"
                        "4.00\r\n5.00\r\n4.00\r\n\r\n[FLOOR WIDTH]\r\n4.00\r\n4.00\r\n\r\n"),
              std::string::npos)
        << text;
    Document reread = read(text);
    EXPECT_EQ(reread.floorWizard.floorDatabase, "C:\\Floor01.FLO");
    EXPECT_EQ(rowsOf(reread.floorLengthTable), (std::vector<std::string>{"4.00", "5.00", "4.00"}));
}

TEST(ProjectFile, AFloorWithoutADatabaseNameKeepsItsBays) {
    // Left out for its empty name, the section took the floor's bays with it.
    Document document;
    document.floorWizard = {"12", "3", "8", "2", "1", "5", "", "3"};
    FillEqualSpans(document);
    document.floorLengthTable.setTextMatrix(2, 1, "5.00");
    const std::string text = projectFileText(document);
    // The empty database name is written as "-", which holds its place. The last field, "3", and
    // the length and width sections still follow.
    EXPECT_NE(text.find("[FLOOR]\r\n12 3 8 2 1 5 - 3\r\n\r\n[FLOOR LENGTH]\r\n"
                        "4.00\r\n5.00\r\n4.00\r\n\r\n[FLOOR WIDTH]\r\n"),
              std::string::npos)
        << text;
    const Document reread = read(text);
    EXPECT_EQ(reread.floorWizard.floorDatabase, "");
    EXPECT_EQ(reread.floorWizard.lastLevel, "5");
    EXPECT_EQ(rowsOf(reread.floorLengthTable), (std::vector<std::string>{"4.00", "5.00", "4.00"}));
    EXPECT_EQ(projectFileText(reread), text) << "saved again, byte for byte";

    // A box of blanks is a name of its own and comes back as it was.
    document.floorWizard.floorDatabase = " ";
    EXPECT_EQ(read(projectFileText(document)).floorWizard.floorDatabase, " ");
}

TEST(ProjectFile, SectionListEndsAtTheFirstEmptyName) {
    // The section list stops at the "-" name, so A and B are read and D after it is not.
    std::string text = crlf({"KAV STEEL DESIGNER",
                             "",
                             "",
                             "",
                             "",
                             "",
                             "",
                             "",
                             "[MODEL]",
                             "",
                             "",
                             "",
                             "",
                             "",
                             "[SECTION]",
                             "A 1 2 3 4",
                             "B 1 2 3 4",
                             "- 1 2 3 4",
                             "D 1 2 3 4",
                             ""});
    EXPECT_EQ(read(text).chosenSectionTable.dataRows(), 2);

    // "[SECTION]" on the very first line starts a section. Of the 250 rows only 199 are read, so
    // that is the most the chosen section table takes.
    std::string many = crlf({"[SECTION]"});
    for (int line = 0; line < 250; ++line) {
        many += "S" + std::to_string(line) + " 1 2 3 4\r\n";
    }
    EXPECT_EQ(read(many).chosenSectionTable.dataRows(), 199);
}

TEST(ProjectFile, MalformedInputIsReadWithoutFailing) {
    // Cases: an empty text, a header alone, an LF file with a count "abc", extra fields and extra
    // rows, bytes that include NUL and lone CRs, and one 10000-character line.
    const std::string cases[] = {
        "",
        "KAV STEEL DESIGNER\n[MODEL]\n",
        // LF line ends, a count that is no number, more lines and fields than the table has.
        "X\nP\nT\nJ\nR\nE\nC\n\n[MODEL]\nTruss\nabc\n1\n1\n\n[COOR]\n1 2 3 4 5 6\n2 2 2\n\n"
        "[MEMBER]\n1 1 2 - - 1\n2 2 3\n3 3 4\n\n[NO POINT]\n1E9\n\n[POINT]\n\n",
        std::string("\0\xff\xfe[COOR]\r\n\r\r\n\x01", 11),
        "[SECTION]\n" + std::string(10000, 'x') + "\n",
    };
    for (const std::string& text : cases) {
        Document document;
        EXPECT_NO_THROW(readProjectFileText(document, text)) << text;
    }
    // In the third case the count "abc" gives the 49 rows of an empty count, and the six-field
    // node row keeps its first three fields. Member count 1 drops the extra member rows, and point
    // count 1E9 is capped at 32767 rows rather than refused.
    Document document = read(cases[2]);
    EXPECT_EQ(document.nodeTable.dataRows(), 49);
    EXPECT_EQ(rowsOf(document.nodeTable)[0], "1|2|3");
    EXPECT_EQ(document.memberTable.dataRows(), 1);
    EXPECT_EQ(document.pointLoadTable.dataRows(), 32767);
}

TEST(ProjectFile, ThaiTextsSurviveOpenAndSave) {
    // The project line is single-byte Thai text, which the reader turns into the UTF-8 text
    // expected below.
    std::string header =
        crlf({"KAV STEEL DESIGNER", "\xA1\xD2\xC3\xCD\xCD\xA1\xE1\xBA\xBA", "\xDB\xFC\xFF\x80\xA0x",
              "J", "R", "E", "C", "", "[MODEL]", "", "", "", "", ""});
    Document document = read(header);
    EXPECT_EQ(document.description.project, "\u0E01\u0E32\u0E23\u0E2D\u0E2D\u0E01\u0E41\u0E1A"
                                            "\u0E1A");
    std::string saved = projectFileText(document);
    // Everything but the final line end must match, so both header lines are written back in the
    // bytes they were read from.
    EXPECT_EQ(saved.substr(0, header.size() - 2), header.substr(0, header.size() - 2));
}

TEST(ProjectFile, OpenAndSaveOnDisk) {
    testing::ScratchFolder folder("project");
    Document document = exampleTruss();
    // The document starts modified, so the test can check that a failed save leaves it modified
    // and a good save clears it.
    document.changed(DocumentPart::TypedText);

    // Both a missing file and a folder path throw ProjectFileError, and neither changes the
    // document.
    EXPECT_THROW(OpenProject(document, folder / "missing.SDS"), ProjectFileError);
    EXPECT_THROW(OpenProject(document, folder.path()), ProjectFileError);
    EXPECT_EQ(document.nodeCount, "3") << "a failed open changes nothing";

    EXPECT_THROW(SaveProject(document, folder / "no-such-folder" / "a.SDS"), ProjectFileError);
    EXPECT_TRUE(document.modified());

    // An existing file with other contents is replaced completely, and no a.SDS.writing file is
    // left beside it.
    testing::writeBytes(folder / "a.SDS", "previous contents");
    SaveProject(document, folder / "a.SDS");
    EXPECT_FALSE(document.modified());
    EXPECT_EQ(readBytes(folder / "a.SDS"), readBytes(sourcePath(exampleFile)));
    EXPECT_FALSE(std::filesystem::exists(folder / "a.SDS.writing"));

    Document opened;
    // The opened document also starts modified; a successful open clears the flag.
    opened.changed(DocumentPart::TypedText);
    OpenProject(opened, folder / "a.SDS");
    EXPECT_FALSE(opened.modified());
    EXPECT_EQ(projectFileText(opened), projectFileText(document));
}

// A count beyond the rows of a table: the rows past them would be lost on opening and the
// count saved with fewer rows than it counts. The file is refused and nothing changes.
TEST(ProjectFile, ACountBeyondTheRowsATableHoldsIsRefused) {
    testing::ScratchFolder folder("project-count");
    std::string text = readBytes(sourcePath(exampleFile));
    // These three lines are the node, member and support counts in the file; the member count is
    // raised to 100001.
    const std::string counts = "3\r\n3\r\n2\r\n";
    ASSERT_NE(text.find(counts), std::string::npos);
    text.replace(text.find(counts), counts.size(), "3\r\n100001\r\n2\r\n");
    testing::writeBytes(folder / "big.SDS", text);
    Document document = exampleTruss();
    try {
        OpenProject(document, folder / "big.SDS");
        ADD_FAILURE() << "opened";
    } catch (const ProjectFileError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("The member count, 100001, is beyond the 32767 rows a table holds."),
                  std::string::npos)
            << error.what();
    }
    // The refused open leaves the member count as it was.
    EXPECT_EQ(document.memberCount, "3");
}

} // namespace
} // namespace kav
