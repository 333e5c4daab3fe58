#include "painting/verification_pdf.h"

#include "model/file_replacement.h"
#include "painting/offscreen_gui.h"
#include "painting/page_layout.h"
#include "painting/report_pdf.h"
#include "verification/check_table.h"

#include <QBuffer>
#include <QDate>
#include <QPainter>
#include <QPdfWriter>

namespace kav {

namespace {

using verification::CaseResult;
using verification::CheckResult;

const char* const introduction[] = {
    "Each case of this manual is a project of KAV Design Kit whose answers are published in a "
    "textbook or follow from a closed-form solution. The program runs every case the whole way "
    "a user does: the project file is read; a floor's floor and wall loads are distributed onto "
    "its beams as \"Create Load\" does; \"4. Run\" makes its checks of the model and writes the "
    "analysis deck; the engine analyses it and prints its listing; \"Design\" reads the member "
    "forces and displacements back from the listing and checks every member against every "
    "candidate section; \"Back\" chooses the sections and \"5. Report\" sums the steel weight. "
    "Each check then sets one number of these results beside its reference.",

    "Quantities: axial force (kg, tension positive); shear (kg) and moment (kg-m) at a member's "
    "end node, with the sign the listing prints there, or the moment at midspan; node "
    "displacements (m) and rotations (rad); support reactions (kg, positive along the global "
    "axis), worked out from the member end forces and the loads at the node; the uniform load "
    "the floor loading puts on a beam (kg/m, downward negative); the chosen section, its ratio "
    "of demand to capacity, the allowable stresses (kg/cm^2) and the total steel weight (kg).",

    "Tolerances: \"printed\" admits half a unit in the fifth significant figure of the program's "
    "value, the last digit the listing prints (-6.6645E+02 is good to 0.005 kg); \"N%\" admits "
    "N per cent of the reference; \"N kg\" (or another unit) admits that much. A case states its "
    "tolerance and, "
    "where the program's model differs from the textbook's, why the difference is expected.",

    "Model assumptions: every member of a truss or frame is analysed with the same nominal "
    "section, axial area A = 0.1 m^2 and moments of inertia I = 8E-06 m^4 (E = 2.04E10 kg/m^2, "
    "EI = 163 200 kg-m^2, no torsional stiffness); a floor is analysed as a grid with unit "
    "properties and E = 2.04E6 kg/m^2 (EI = 2.04E6 kg-m^2); the complete checks analyse again "
    "with the chosen sections. Members are joined rigidly at every node, so a pin-jointed "
    "truss's axial forces differ from the textbook's by the bending of its joints. Units are "
    "kg, m and, for stresses, kg/cm^2.",
};

std::string checksSentence(const CaseResult& result) {
    const int checks = static_cast<int>(result.checks.size());
    const int disagreeing = result.disagreeing();
    std::string text = std::to_string(checks) + (checks == 1 ? " check: " : " checks: ");
    if (disagreeing == 0) {
        return text + (checks == 1 ? "agrees" : "all agree");
    }
    return text + std::to_string(disagreeing) + (disagreeing == 1 ? " disagrees" : " disagree");
}

PrintedTable checkTable(const CaseResult& result) {
    PrintedTable table;
    table.title = "Checks";
    table.header = verification::checkTableHeadingRow();
    for (const auto& row : verification::checkTableRows(result)) {
        table.rows.emplace_back(row.begin(), row.end());
    }
    return table;
}

/// A case's picture leaves room for its checks on the same page.
constexpr double casePictureShare = 0.2;

void layOutCase(PageLayout& layout, const CaseResult& result) {
    const verification::VerificationCase& verificationCase = *result.verificationCase;
    layout.heading(verificationCase.stem);
    layout.continuing(verificationCase.stem);
    layout.paragraph(verificationCase.title, true);
    std::vector<LabelledText> lines = {
        {"Source", verificationCase.source.empty() ? "-" : verificationCase.source},
        {"Model", verificationCase.model.empty() ? "-" : verificationCase.model},
    };
    std::string options;
    for (const std::string& word : verificationCase.runOptions) {
        options += (options.empty() ? "" : " ") + word;
    }
    lines.emplace_back("Design options", options.empty() ? "none" : options);
    lines.emplace_back("Tolerance",
                       verificationCase.tolerance.text() + " unless a check says otherwise");
    if (!result.roadStop.empty()) {
        lines.emplace_back("Road stopped", result.roadStop);
    }
    lines.emplace_back("Result", checksSentence(result));
    layout.labelled(lines);
    if (!result.model.drawing.primitives.empty()) {
        layout.picture(result.model, casePictureShare);
    }
    layout.table(checkTable(result), true);
    std::vector<LabelledText> workings;
    for (const CheckResult& check : result.checks) {
        if (!check.check->workings.empty()) {
            workings.emplace_back(check.check->quantity.text, check.check->workings);
        }
    }
    if (!workings.empty()) {
        layout.paragraph("How the references are worked out", true);
        layout.labelled(workings, true);
    }
}

PrintedTable summaryTable(const std::vector<CaseResult>& results) {
    PrintedTable table{"Summary", {"Case", "Checks", "Disagree", "Verdict"}, {}};
    for (const CaseResult& result : results) {
        table.rows.push_back({result.verificationCase->stem, std::to_string(result.checks.size()),
                              std::to_string(result.disagreeing()),
                              verification::verdictText(result.disagreeing() == 0)});
    }
    return table;
}

/// Lays out the whole manual; with a painter it paints it too. casePages: where each case
/// starts (and, last, the summary), learnt in the first run, printed in the contents by the
/// second.
int layOut(QPagedPaintDevice& writer, QPainter* painter, const std::vector<CaseResult>& results,
           int pages, std::vector<int>& casePages) {
    const std::string summary = verification::verificationSummary(results);
    // The page header has room for the counts; the summary page names the checks.
    // A checker files the manual with the program and the day it was run on.
    const std::string run = std::string("KAV Design Kit ") + KAV_VERSION + ", run on " +
                            QDate::currentDate().toString(Qt::ISODate).toStdString();
    PageLayout layout(writer, painter,
                      {"Verification Manual",
                       {{"Program", run}, {"Result", verification::verificationCounts(results)}}},
                      pages);
    const bool learning = painter == nullptr;
    layout.heading("Verification Manual");
    for (const char* text : introduction) {
        layout.paragraph(text);
    }
    layout.heading("Contents");
    for (std::size_t index = 0; index <= results.size(); ++index) {
        const std::string page =
            index < casePages.size() ? "page " + std::to_string(casePages[index]) : "";
        layout.leaderLine(index < results.size() ? results[index].verificationCase->stem + "   " +
                                                       results[index].verificationCase->title
                                                 : std::string("Summary"),
                          page);
    }
    if (learning) {
        casePages.clear();
    }
    for (const CaseResult& result : results) {
        layout.pageBreak();
        if (learning) {
            casePages.push_back(layout.pageCount());
        }
        layOutCase(layout, result);
    }
    layout.pageBreak();
    layout.continuing("Summary");
    if (learning) {
        casePages.push_back(layout.pageCount());
    }
    layout.table(summaryTable(results));
    layout.paragraph(summary, true);
    return layout.pageCount();
}

} // namespace

std::string verificationPdfBytes(const std::vector<CaseResult>& results) {
    ensureGuiApplication();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("KAV Design Kit"));
    writer.setTitle(QStringLiteral("KAV Design Kit - Verification Manual"));
    writer.setResolution(reportPointsPerInch);
    setReportPage(writer);
    // Page numbers of the contents are placeholders in the first run: "page 12" and "" take
    // one line alike, so the second run breaks the pages where the first did.
    std::vector<int> casePages;
    const int pages = layOut(writer, nullptr, results, 0, casePages);
    QPainter painter;
    if (painter.begin(&writer)) {
        layOut(writer, &painter, results, pages, casePages);
        painter.end();
    }
    return buffer.data().toStdString();
}

std::string writeVerificationPdf(const std::vector<CaseResult>& results,
                                 const std::filesystem::path& path) {
    return replaceFileContents(path, verificationPdfBytes(results), "the verification manual",
                               SpecialFiles::WriteInto);
}

} // namespace kav
