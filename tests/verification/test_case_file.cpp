// The case file of a verification case: what its lines mean, which lines are refused (the
// message names the file and the line), and the tolerance rule a check is judged by.

#include "verification/verification_case.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kav::verification {
namespace {

constexpr const char* header = "title: A case\n";

VerificationCase parsed(const std::string& lines) {
    return parseVerificationCase(std::string(header) + lines, "cases/07.case");
}

TEST(CaseFile, ReadsEveryKeyWithCrLfCommentsAndRepeatedParagraphs) {
    const VerificationCase read =
        parseVerificationCase("# a comment\r\n"
                              "title: Simply supported Pratt truss\r\n"
                              "source: R. C. Hibbeler, Structural Analysis,\r\n"
                              "source: 8th ed.\r\n"
                              "model: Determinate.\r\n"
                              "run: --grade SS400 --complete-checks --deflection-limit 360\r\n"
                              "\r\n"
                              "check: axial 2 = -833.33 kg ; 2 F sin(a) = 1000 kg\r\n"
                              "check: displacement 3 y = -2.5729e-06 m tolerance 1%\r\n"
                              "tolerance: 0.5%\r\n",
                              "07.case");
    EXPECT_EQ(read.title, "Simply supported Pratt truss");
    EXPECT_EQ(read.source, "R. C. Hibbeler, Structural Analysis, 8th ed.");
    EXPECT_EQ(read.model, "Determinate.");
    const std::vector<std::string> options = {"--grade", "SS400 / SM400", "--complete-checks",
                                              "--deflection-limit", "360"};
    EXPECT_EQ(read.runOptions, options);
    ASSERT_EQ(read.checks.size(), 2u);
    const CaseCheck& axial = read.checks[0];
    EXPECT_EQ(axial.quantity.kind, Quantity::Kind::Axial);
    EXPECT_EQ(axial.quantity.subject, 2);
    EXPECT_DOUBLE_EQ(axial.reference, -833.33);
    EXPECT_EQ(axial.workings, "2 F sin(a) = 1000 kg");
    EXPECT_EQ(axial.line, 8);
    // The case's tolerance reaches a check above it; a check's own wins.
    EXPECT_EQ(axial.tolerance.text(), "0.5%");
    EXPECT_EQ(read.checks[1].tolerance.text(), "1%");
    EXPECT_EQ(read.checks[1].quantity.axis, Quantity::Axis::Y);
}

TEST(CaseFile, AByteOrderMarkAndUtf8TextAreTakenAsWritten) {
    const VerificationCase read = parseVerificationCase(
        "\xEF\xBB\xBFtitle: Truss at 36.87\xC2\xB0\ncheck: weight = 1 kg\n", "07.case");
    EXPECT_EQ(read.title, "Truss at 36.87\xC2\xB0");
}

TEST(CaseFile, NamesEveryQuantityOfTheFormat) {
    using Kind = Quantity::Kind;
    const struct {
        const char* text;
        Kind kind;
        int subject;
        int endNode;
    } rows[] = {
        {"axial 12", Kind::Axial, 12, 0},
        {"shear 3 at 4", Kind::Shear, 3, 4},
        {"moment 3 at 2", Kind::Moment, 3, 2},
        {"moment 5 mid", Kind::MidspanMoment, 5, 0},
        {"displacement 7 z", Kind::Displacement, 7, 0},
        {"rotation 1 x", Kind::Rotation, 1, 0},
        {"reaction 2 y", Kind::Reaction, 2, 0},
        {"beam load 9", Kind::BeamLoad, 9, 0},
        {"column load 4", Kind::ColumnLoad, 4, 0},
        {"section 6", Kind::Section, 6, 0},
        {"ratio 6", Kind::Ratio, 6, 0},
        {"allowable 6 compression", Kind::Allowable, 6, 0},
        {"weight", Kind::Weight, 0, 0},
        {"deflection", Kind::Deflection, 0, 0},
        {"interaction 8", Kind::Interaction, 8, 0},
    };
    for (const auto& row : rows) {
        const std::optional<Quantity> quantity = parseQuantity(row.text);
        ASSERT_TRUE(quantity) << row.text;
        EXPECT_EQ(quantity->kind, row.kind) << row.text;
        EXPECT_EQ(quantity->subject, row.subject) << row.text;
        EXPECT_EQ(quantity->endNode, row.endNode) << row.text;
        EXPECT_EQ(quantity->text, row.text);
    }
    const std::optional<Quantity> combined = parseQuantity("combination  D+L :  moment 3 at 2");
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->scope, Quantity::Scope::Combination);
    EXPECT_EQ(combined->scopeName, "D+L");
    EXPECT_EQ(combined->text, "combination D+L: moment 3 at 2");
    const std::optional<Quantity> loadCase = parseQuantity("case W left: axial 1");
    ASSERT_TRUE(loadCase);
    EXPECT_EQ(loadCase->scope, Quantity::Scope::LoadCase);
    EXPECT_EQ(loadCase->scopeName, "W left");
}

TEST(CaseFile, RefusesABadLineNamingTheFileAndTheLine) {
    const struct {
        const char* lines; ///< after the title line
        int line;
        const char* said;
    } rows[] = {
        {"check: axial 2 = -833.33 kg\nnot a key\n", 3, "key: value"},
        {"colour: red\n", 2, "unknown key \"colour\""},
        {"check: axial 2 -833.33\n", 2, "no \"=\""},
        {"check: axial two = 1 kg\n", 2, "unknown quantity \"axial two\""},
        {"check: moment 3 at = 1 kg-m\n", 2, "unknown quantity"},
        {"check: displacement 3 w = 1 m\n", 2, "unknown quantity"},
        {"check: axial 2 = many kg\n", 2, "\"many\" is no number"},
        {"check: axial 2 = 1 kg-m\n", 2, "axial 2 is in kg, not \"kg-m\""},
        {"check: axial 2 = 1 kg tolerance\n", 2, "\"tolerance\" without"},
        {"check: axial 2 = 1 kg tolerance lots\n", 2, "unknown tolerance \"lots\""},
        {"check: axial 2 = 1 kg tolerance 0.01 m\n", 2, "does not fit axial 2"},
        {"check: axial 2 = 1 kg\ncheck: ratio 2 = 0.5\ntolerance: 0.01 kg\n", 3,
         "does not fit ratio 2"},
        {"check: axial 2 =\n", 2, "no reference value"},
        {"check: section 2 = H-100 X\n", 2, "names one section"},
        {"tolerance: -1%\ncheck: axial 2 = 1\n", 2, "unknown tolerance"},
        {"run: --grade SS999\ncheck: axial 2 = 1\n", 2, "no steel grade is named \"SS999\""},
        {"run: --fast\ncheck: axial 2 = 1\n", 2, "unknown design option \"--fast\""},
        {"title: again\ncheck: axial 2 = 1\n", 2, "a second \"title:\""},
        {"source: only\n", 2, "no \"check:\""},
    };
    for (const auto& row : rows) {
        try {
            parsed(row.lines);
            ADD_FAILURE() << "accepted: " << row.lines;
        } catch (const CaseFileError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("cases/07.case:" + std::to_string(row.line) + ": "))
                << message;
            EXPECT_NE(message.find(row.said), std::string::npos) << message;
        }
    }
    EXPECT_THROW(parseVerificationCase("check: axial 1 = 1\n", "x.case"), CaseFileError);
}

TEST(CaseFile, AnUnreadableFileIsNamed) {
    try {
        readVerificationCase("/nonexistent/01-none.case");
        FAIL();
    } catch (const CaseFileError& error) {
        EXPECT_EQ(std::string(error.what()), "/nonexistent/01-none.case: cannot be read");
    }
}

TEST(Tolerance, AdmitsThePrintedDigitsAPercentOrAnAmount) {
    const struct {
        const char* tolerance;
        double reference;
        double program;
        double allowed;
        bool agrees;
    } rows[] = {
        // Half a unit in the fifth significant figure of the program's value.
        {"printed", -666.45, -666.45, 0.005, true},
        {"printed", -666.455, -666.45, 0.005, true},
        {"printed", -666.456, -666.45, 0.005, false},
        {"printed", 0.0044118, 0.0044118, 5e-8, true},
        {"printed", 99999.4, 100000, 5.0, true},
        {"printed", 1000.02, 999.99, 0.005, false}, // 999.99 prints to 0.01
        {"printed", 0.0, 0.0, 0.0, true},
        {"printed", 0.0, 1e-9, 5e-14, false},
        // Per cent of the reference.
        {"0.1%", -833.33, -833.16, 0.83333, true},
        {"0.01%", -833.33, -833.16, 0.083333, false},
        {"0.5%", 200.0, 201.0, 1.0, true},
        // An amount in the quantity's unit.
        {"0.5 kg/m", -666.67, -667, 0.5, true},
        {"0.01 kg", 500, 500.0101, 0.01, false},
    };
    for (const auto& row : rows) {
        const std::optional<Tolerance> tolerance = parseTolerance(row.tolerance);
        ASSERT_TRUE(tolerance) << row.tolerance;
        EXPECT_NEAR(allowedDifference(*tolerance, row.reference, row.program), row.allowed,
                    row.allowed * 1e-9)
            << row.tolerance << ' ' << row.reference;
        EXPECT_EQ(withinTolerance(*tolerance, row.reference, row.program), row.agrees)
            << row.tolerance << ' ' << row.reference << ' ' << row.program;
    }
    for (const char* refused : {"", "printed digits", "%", "-1%", "1", "0.01 kg m", "inf%"}) {
        EXPECT_FALSE(parseTolerance(refused)) << refused;
    }
}

} // namespace
} // namespace kav::verification
