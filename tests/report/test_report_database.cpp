#include "report/report_database.h"

#include "report/report_layouts.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace kav {
namespace {

using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

const std::string exampleLines = "T1 H-100X100X17.2(kg/m) 17.20 3.00 51.60 2 6 103.2\r\n"
                                 "T2 H-100X100X17.2(kg/m) 17.20 4.00 68.80 1 4 68.8\r\n";

/// A report's summary of one section, 3 m of H-100 (17.20 kg/m), then the empty and total rows.
GridTable oneSectionSummary() {
    GridTable summary;
    ApplyLayout(summary, layouts::summary, 4, 5, 1, 1);
    const char* row[] = {"1", "H-100X100X17.2(kg/m)", "17.20", "3.00", "51.60"};
    for (int col = 0; col < 5; ++col) {
        summary.setTextMatrix(1, col, row[col]);
    }
    summary.setTextMatrix(3, 3, "Total");
    summary.setTextMatrix(3, 4, "51.60");
    return summary;
}

std::string summaryRow(const ReportDatabase& database, int row) {
    const GridTable& table = database.projectSummaryTable;
    return table.textMatrix(row, 1) + " " + table.textMatrix(row, 2) + " " +
           table.textMatrix(row, 3);
}

TEST(ReportDatabase, ThePathIsLocationNameAndRep) {
    struct Case {
        const char* location;
        const char* name;
        const char* path;
    } cases[] = {{"C:\\", "MyProject", "C:\\MyProject.Rep"},
                 {"D:\\Jobs", "Tower", "D:\\Jobs\\Tower.Rep"},
                 {"D:\\", "Tower", "D:\\Tower.Rep"},
                 {"/home/me/jobs", "Tower", "/home/me/jobs/Tower.Rep"},
                 {"/home/me/", "Tower", "/home/me/Tower.Rep"}};
    for (const Case& c : cases) {
        EXPECT_EQ(reportDatabasePath({c.name, c.location, "T1", "2"}), c.path);
    }
}

TEST(ReportDatabase, TheExampleLinesTotalTenMetresAnd172Kilograms) {
    ScratchFolder folder("report-database");
    writeBytes(folder / "job.Rep", exampleLines);
    ReportDatabase database;
    ASSERT_EQ(readReportDatabase(folder / "job.Rep", database), "");
    EXPECT_EQ(database.reportDatabaseTable.dataRows(), 2);
    EXPECT_EQ(database.reportDatabaseTable.textMatrix(2, 1), "T2");
    EXPECT_EQ(database.reportDatabaseTable.textMatrix(2, 8), "68.8");
    EXPECT_EQ(summaryRow(database, 1), "H-100X100X17.2(kg/m) 10.00 172.00");
    EXPECT_EQ(summaryRow(database, 2), "  ") << "the empty row";
    EXPECT_EQ(summaryRow(database, 3), " Total 172.00");
}

TEST(ReportDatabase, AddStoresEachSummaryRowTimesTheWholeSets) {
    ScratchFolder folder("report-database");
    ReportDatabaseSettings settings;
    settings.sets = "2.7";
    ASSERT_EQ(
        addToReportDatabase(folder / "job.Rep", oneSectionSummary(), settings, HeldSet::Refuse)
            .problem,
        "");
    EXPECT_EQ(readBytes(folder / "job.Rep"),
              "T1 H-100X100X17.2(kg/m) 17.20 3.00 51.60 2 6 103.2\r\n");
    ASSERT_EQ(
        addToReportDatabase(folder / "job.Rep", oneSectionSummary(), settings, HeldSet::AddAgain)
            .problem,
        "");
    ReportDatabase database;
    readReportDatabase(folder / "job.Rep", database);
    EXPECT_EQ(summaryRow(database, 1), "H-100X100X17.2(kg/m) 12.00 206.40") << "stored twice";
}

TEST(ReportDatabase, ASetTheFileHoldsIsAddedAgainOnlyWhenAskedFor) {
    ScratchFolder folder("report-database");
    const std::filesystem::path file = folder / "job.Rep";
    writeBytes(file, exampleLines);
    ReportDatabaseSettings settings; // set "T1", which the first example line holds
    const AddOutcome refused =
        addToReportDatabase(file, oneSectionSummary(), settings, HeldSet::Refuse);
    EXPECT_TRUE(refused.alreadyHeld);
    EXPECT_NE(refused.problem.find("\"T1\""), std::string::npos) << refused.problem;
    EXPECT_EQ(readBytes(file), exampleLines) << "nothing written";

    settings.setName = "T3";
    const AddOutcome added =
        addToReportDatabase(file, oneSectionSummary(), settings, HeldSet::Refuse);
    EXPECT_EQ(added.problem, "");
    EXPECT_FALSE(added.alreadyHeld);

    settings.setName = "T1";
    EXPECT_EQ(addToReportDatabase(file, oneSectionSummary(), settings, HeldSet::AddAgain).problem,
              "");
    ReportDatabase database;
    readReportDatabase(file, database);
    EXPECT_EQ(database.reportDatabaseTable.dataRows(), 4);
}

TEST(ReportDatabase, OnlyALineOfTheSameSetNameHoldsTheSet) {
    ScratchFolder folder("report-database");
    const std::filesystem::path file = folder / "job.Rep";
    EXPECT_EQ(setAlreadyHeld(file, "T1"), "") << "no file yet";
    writeBytes(file, exampleLines + " T10 H-100X100X17.2(kg/m) 17.20 3.00 51.60 2 6 103.2 \r\n");
    struct Case {
        const char* setName;
        bool held;
    } cases[] = {{"T1", true}, {"T2", true}, {"T10", true}, {"t1", false}, {"T", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(setAlreadyHeld(file, c.setName).empty(), !c.held) << c.setName;
    }
}

TEST(ReportDatabase, ASetNameThatWouldSplitIsRefusedAndNothingWritten) {
    ScratchFolder folder("report-database");
    for (const char* name : {"T 1", "", "  ", "-"}) {
        ReportDatabaseSettings settings;
        settings.setName = name;
        const AddOutcome outcome = addToReportDatabase(folder / "job.Rep", oneSectionSummary(),
                                                       settings, HeldSet::AddAgain);
        EXPECT_NE(outcome.problem, "") << '"' << name << '"';
        EXPECT_FALSE(outcome.alreadyHeld);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "job.Rep"));
}

TEST(ReportDatabase, ASetNameIsStoredExactlyOrRefusedNamingItsCharacter) {
    // Stored as "?", "Té" and "Tè" were both "T?": the second passed the guard against a set
    // stored twice and its steel was counted again.
    struct Case {
        std::string name;
        std::string refusal; // "" when stored
    };
    const Case cases[] = {
        {"T1", ""},
        {"\xE0\xB8\x81\xE0\xB8\x82", ""}, // Thai, which the code page holds
        {"T\u20141", ""},                 // an em dash, held too
        {"T\xC3\xA9", "cannot hold \"\xC3\xA9\" (U+00E9): the database's code page (Windows-874, "
                      "Thai) has no such character, and the name would be stored with \"?\""},
        {"T\xE2\x82\xAC\xE2\x84\xA2", "cannot hold \"\xE2\x84\xA2\" (U+2122)"}, // € held, ™ not
        {"T\xF0\x9F\x94\xA9", "cannot hold \"\xF0\x9F\x94\xA9\" (U+1F529)"},
        {"T\xEF\x9E\x80", "cannot hold \"\xEF\x9E\x80\" (U+F780)"}, // reads back as the euro
        {"T\xC3", "cannot hold the byte 0xC3, which is no character"},
        {"A\tB", "cannot hold a tab: it would break the set's lines"},
        {"A\nB", "cannot hold a line break: it would break"},
        {"A\rB", "cannot hold a carriage return: it would break"},
        {std::string("A\0B", 3), "cannot hold control character U+0000"},
        {"A\aB", "cannot hold control character U+0007"},
        {"A\x7F", "cannot hold control character U+007F"},
        {"A\xC2\x85", "cannot hold control character U+0085"},
    };
    ScratchFolder folder("report-database");
    for (const Case& c : cases) {
        std::filesystem::remove(folder / "job.Rep");
        ReportDatabaseSettings settings;
        settings.setName = c.name;
        const std::string problem = setNameProblem(c.name);
        const AddOutcome outcome =
            addToReportDatabase(folder / "job.Rep", oneSectionSummary(), settings, HeldSet::Refuse);
        EXPECT_EQ(outcome.problem, problem) << c.name;
        if (c.refusal.empty()) {
            EXPECT_EQ(problem, "") << c.name;
            ReportDatabase database;
            readReportDatabase(folder / "job.Rep", database);
            EXPECT_EQ(database.reportDatabaseTable.textMatrix(1, 1), c.name) << "stored exactly";
            EXPECT_NE(setAlreadyHeld(folder / "job.Rep", c.name), "");
            continue;
        }
        EXPECT_EQ(problem.find("\"Save Report As\" " + c.refusal), 0u) << problem;
        EXPECT_FALSE(std::filesystem::exists(folder / "job.Rep")) << c.name;
    }
}

TEST(ReportDatabase, NoSetsIsAWholeCountOfZeroOrMore) {
    struct Case {
        const char* sets;
        const char* refusal; // "" when added, with the whole part
        const char* stored;
    };
    const Case cases[] = {
        {"2", "", " 2 6 103.2"},
        {"2.7", "", " 2 6 103.2"},
        {"0", "", " 0 0 0"},
        {"32767", "", " 32767 98301 1690777"},
        {"-2", "\"No. Sets\": \"-2\" gives -2 sets; the database takes 0 to 32767", ""},
        {"32768", "\"No. Sets\": \"32768\" gives 32768 sets; the database takes 0 to 32767", ""},
        {"3,1", "\"No. Sets\": \"3,1\" is not a number (use a point for decimals)", ""},
        {"2x", "\"No. Sets\": \"2x\" is not a number", ""},
        {"", "\"No. Sets\" needs the number of times the set is built", ""},
    };
    ScratchFolder folder("report-database");
    for (const Case& c : cases) {
        std::filesystem::remove(folder / "job.Rep");
        ReportDatabaseSettings settings;
        settings.sets = c.sets;
        EXPECT_EQ(setCountProblem(c.sets), c.refusal);
        const AddOutcome outcome =
            addToReportDatabase(folder / "job.Rep", oneSectionSummary(), settings, HeldSet::Refuse);
        EXPECT_EQ(outcome.problem, c.refusal) << c.sets;
        if (*c.refusal == '\0') {
            EXPECT_EQ(readBytes(folder / "job.Rep"),
                      "T1 H-100X100X17.2(kg/m) 17.20 3.00 51.60" + std::string(c.stored) + "\r\n");
        } else {
            EXPECT_FALSE(std::filesystem::exists(folder / "job.Rep")) << c.sets;
        }
    }
}

TEST(ReportDatabase, ANegativeWeightOrCountIsLeftOutOfTheTotalsNamingItsLineAndField) {
    // A negative line would take steel off the job: -2 sets of T1 cancel the first line.
    struct Case {
        std::string line;
        std::string reason; // "" when read
    };
    const Case cases[] = {
        {"T5 H-100X100X17.2(kg/m) 17.20 3.00 51.60 -2 -6 -103.2",
         "line 4, field 6 (No.Set): \"-2\" is not a whole number from 0 to 32767"},
        {"T5 H-100X100X17.2(kg/m) 17.20 3.00 51.60 2.5 6 103.2",
         "line 4, field 6 (No.Set): \"2.5\" is not a whole number from 0 to 32767"},
        {"T5 H-100X100X17.2(kg/m) 17.20 3.00 51.60 32768 6 103.2",
         "line 4, field 6 (No.Set): \"32768\" is not a whole number from 0 to 32767"},
        {"T5 H-100X100X17.2(kg/m) -17.20 3.00 51.60 2 6 103.2",
         "line 4, field 3 (Weight, kg/m): \"-17.20\" is negative: it must be 0 or more"},
        {"T5 H-100X100X17.2(kg/m) 17.20 3.00 -51.60 2 6 103.2",
         "line 4, field 5 (W/Set, kg): \"-51.60\" is negative: it must be 0 or more"},
        {"T5 H-100X100X17.2(kg/m) 17.20 3.00 51.60 2 -6 103.2",
         "line 4, field 7 (Length, m): \"-6\" is negative: it must be 0 or more"},
        {"T5 H-100X100X17.2(kg/m) 17.20 3.00 51.60 2 6 -103.2",
         "line 4, field 8 (Weight, kg): \"-103.2\" is negative: it must be 0 or more"},
        {"T5 H-100X100X17.2(kg/m) 17.20 3,00 51.60 2 6 103.2",
         "line 4, field 4 (L/Set, m): \"3,00\" is not a number (use a point for decimals)"},
        {"T5 H-100X100X17.2(kg/m) 17.20 3.00 51.60 2 6 1e308",
         "line 4, field 8 (Weight, kg): \"1e308\" is beyond the range of a single-precision "
         "number"},
        {"a line of notes", "line 4 holds 4 fields; a line of the database holds eight"},
        {"T5 H-100X100X17.2(kg/m) 17.20 3.00 51.60 0 0 -0", ""},
        {"T5 H-100X100X17.2(kg/m) - - - - - -", ""},
    };
    for (const Case& c : cases) {
        ScratchFolder folder("report-database");
        // The blank line counts: the reason names the line of the file.
        writeBytes(folder / "job.Rep", exampleLines + "\r\n" + c.line + "\r\n");
        ReportDatabase database;
        ASSERT_EQ(readReportDatabase(folder / "job.Rep", database), "");
        EXPECT_EQ(database.reportDatabaseTable.dataRows(), 3) << "shown all the same";
        EXPECT_EQ(summaryRow(database, 1), "H-100X100X17.2(kg/m) 10.00 172.00") << c.line;
        if (c.reason.empty()) {
            EXPECT_TRUE(database.unreadableLines.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(database.unreadableLines.size(), 1u) << c.line;
        const ReportDatabase::UnreadableLine& line = database.unreadableLines.at(3);
        EXPECT_EQ(line.text, c.line);
        EXPECT_EQ(line.reason.find(c.reason), 0u) << line.reason;
    }
}

TEST(ReportDatabase, DeleteActsInMemoryUntilUpdateRewritesTheFile) {
    ScratchFolder folder("report-database");
    writeBytes(folder / "job.Rep", exampleLines);
    ReportDatabase database;
    readReportDatabase(folder / "job.Rep", database);
    ASSERT_TRUE(deleteReportDatabaseRow(database, 1));
    EXPECT_FALSE(deleteReportDatabaseRow(database, 5));
    EXPECT_EQ(database.unwrittenDeletions(), 1);
    EXPECT_EQ(database.reportDatabaseTable.textMatrix(1, 0), "2") << "numbers move with rows";
    SummarizeProject(database);
    EXPECT_EQ(summaryRow(database, 1), "H-100X100X17.2(kg/m) 4.00 68.80");
    EXPECT_EQ(readBytes(folder / "job.Rep"), exampleLines) << "the file keeps the line";

    ASSERT_EQ(updateReportDatabase(folder / "job.Rep", database), "");
    EXPECT_EQ(readBytes(folder / "job.Rep"),
              "T2 H-100X100X17.2(kg/m) 17.20 4.00 68.80 1 4 68.8\r\n");
    EXPECT_EQ(database.unwrittenDeletions(), 0) << "written";
    ReportDatabase again;
    readReportDatabase(folder / "job.Rep", again);
    for (int col = 1; col <= 8; ++col) {
        EXPECT_EQ(again.reportDatabaseTable.textMatrix(1, col),
                  database.reportDatabaseTable.textMatrix(1, col));
    }
}

TEST(ReportDatabase, UnreadableLinesAreShownLeftOutOfTheTotalsAndKeptAsTheyStood) {
    ScratchFolder folder("report-database");
    const std::string damaged = "T3 H-100X100X17.2(kg/m) 17.20 x 51.60 2 6 103.2";
    // A number no single-precision total could be: it would show "inf" and sum to nothing.
    const std::string beyondRange = "T4 H-100X100X17.2(kg/m) 17.20 3.00 51.60 2 6 1e308";
    writeBytes(folder / "job.Rep",
               exampleLines + "a line of notes\r\n" + damaged + "\r\n" + beyondRange + "\r\n");
    ReportDatabase database;
    readReportDatabase(folder / "job.Rep", database);
    EXPECT_EQ(database.reportDatabaseTable.dataRows(), 5);
    EXPECT_EQ(database.unreadableLines.size(), 3u);
    EXPECT_EQ(summaryRow(database, 1), "H-100X100X17.2(kg/m) 10.00 172.00");

    ASSERT_EQ(updateReportDatabase(folder / "job.Rep", database), "");
    const std::string rewritten = readBytes(folder / "job.Rep");
    EXPECT_NE(rewritten.find("\r\na line of notes\r\n" + damaged + "\r\n"), std::string::npos);
}

TEST(ReportDatabase, UpdateKeepsTheLinesAddedSinceTheFileWasRead) {
    ScratchFolder folder("report-database");
    writeBytes(folder / "job.Rep", exampleLines);
    ReportDatabase database;
    readReportDatabase(folder / "job.Rep", database);
    ASSERT_TRUE(deleteReportDatabaseRow(database, 1));
    ReportDatabaseSettings settings{.setName = "T9", .sets = "1"};
    ASSERT_EQ(
        addToReportDatabase(folder / "job.Rep", oneSectionSummary(), settings, HeldSet::Refuse)
            .problem,
        "");

    ASSERT_EQ(updateReportDatabase(folder / "job.Rep", database), "");
    EXPECT_EQ(readBytes(folder / "job.Rep"),
              "T2 H-100X100X17.2(kg/m) 17.20 4.00 68.80 1 4 68.8\r\n"
              "T9 H-100X100X17.2(kg/m) 17.20 3.00 51.60 1 3 51.6\r\n");
    EXPECT_EQ(database.reportDatabaseTable.dataRows(), 2) << "the window shows the file written";
}

TEST(ReportDatabase, UpdateTakesOutTheDeletedLinesAndKeepsEveryOtherByteForByte) {
    // Lines as hand and other programs leave them: blanks around, LF ends, blank lines, a
    // line of notes, and a last line without its end.
    const std::string first = "  T1 H-100X100X17.2(kg/m) 17.20 3.00 51.60 2 6 103.2 \r\n";
    const std::string blank = "\r\n   \n";
    const std::string second = "T2  H-100X100X17.2(kg/m) 17.20 4.00 68.80 1 4 68.8\n";
    const std::string notes = "notes of the job\r\n";
    const std::string third = "T3 H-100X100X17.2(kg/m) 17.20 1.00 17.20 1 1 17.2";
    struct Case {
        const char* deleted;
        std::vector<int> rows; ///< running numbers deleted
        std::string left;
    } cases[] = {
        {"the first", {1}, blank + second + notes + third},
        {"one between blank lines", {2}, first + blank + notes + third},
        {"the last, without its line end", {4}, first + blank + second + notes},
        {"the line of notes", {3}, first + blank + second + third},
        {"all", {1, 2, 3, 4}, blank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        ScratchFolder folder("report-database-bytes");
        writeBytes(folder / "job.Rep", first + blank + second + notes + third);
        ReportDatabase database;
        ASSERT_EQ(readReportDatabase(folder / "job.Rep", database), "");
        ASSERT_EQ(database.reportDatabaseTable.dataRows(), 4);
        for (auto number = c.rows.rbegin(); number != c.rows.rend(); ++number) {
            ASSERT_TRUE(deleteReportDatabaseRow(database, *number));
        }
        ASSERT_EQ(updateReportDatabase(folder / "job.Rep", database), "");
        EXPECT_EQ(readBytes(folder / "job.Rep"), c.left);
        EXPECT_EQ(database.reportDatabaseTable.dataRows(), 4 - static_cast<int>(c.rows.size()));
    }
}

void interruptBeforeTheChange(bool made) {
    if (!made) {
        std::raise(SIGTERM);
    }
}

void interruptAfterTheChange(bool made) {
    if (made) {
        std::raise(SIGTERM);
    }
}

/// Runs `kav report-db delete`'s last step on row 1 in a child set up as `kav` is, which the
/// watcher sends SIGTERM; the child's exit status.
int interruptedDelete(const std::filesystem::path& file, void (*watcher)(bool made)) {
    const pid_t child = ::fork();
    if (child == 0) {
        installInterruptCleanup(InterruptEnding::ExitInterrupted);
        watchLastChange(watcher);
        ReportDatabase database;
        readReportDatabase(file, database);
        deleteReportDatabaseRow(database, 1);
        updateReportDatabase(file, database, Change::Last);
        ::_exit(42); // not reached: the signal ends the program
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReportDatabase, ADeleteInterruptedAfterItsChangeSucceedsAndBeforeItChangesNothing) {
    ScratchFolder folder("report-database-interrupted");
    const std::filesystem::path file = folder / "job.Rep";
    writeBytes(file, exampleLines);
    EXPECT_EQ(interruptedDelete(file, interruptBeforeTheChange), 130);
    EXPECT_EQ(readBytes(file), exampleLines) << "nothing deleted";
    EXPECT_EQ(interruptedDelete(file, interruptAfterTheChange), 0)
        << "deleted: a script must not delete again";
    EXPECT_EQ(readBytes(file), "T2 H-100X100X17.2(kg/m) 17.20 4.00 68.80 1 4 68.8\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no file left beside it";
}

TEST(ReportDatabase, AFolderIsAFileError) {
    ScratchFolder folder("report-database");
    std::filesystem::create_directory(folder / "job.Rep");
    ReportDatabase database;
    const std::string folderMessage =
        "the report database \"" + (folder / "job.Rep").string() + "\" is a folder, not a file";
    EXPECT_EQ(readReportDatabase(folder / "job.Rep", database), folderMessage);
    ReportDatabaseSettings settings{.setName = "T1", .sets = "2"};
    EXPECT_EQ(
        addToReportDatabase(folder / "job.Rep", oneSectionSummary(), settings, HeldSet::AddAgain)
            .problem,
        folderMessage);
}

TEST(ReportDatabase, AMissingFileIsAnEmptyDatabase) {
    ScratchFolder folder("report-database");
    ReportDatabase database;
    EXPECT_EQ(readReportDatabase(folder / "none.Rep", database), "");
    EXPECT_FALSE(database.fileFound);
    EXPECT_EQ(database.reportDatabaseTable.dataRows(), 0);
    EXPECT_EQ(summaryRow(database, 2), " Total 0.00");
}

} // namespace
} // namespace kav
