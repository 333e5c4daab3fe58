// kav save and kav show: a project file's round trip, and its model as tab-separated lines.

#include "command.h"
#include "table_printer.h"

#include "model/project_design_choices.h"
#include "model/project_file.h"

#include <ostream>

namespace kav::cli {

namespace {

void printTable(std::ostream& out, std::string_view name, const GridTable& table) {
    out << '[' << name << "]\n";
    printTableRows(out, table);
    out << '\n';
}

int runSave(const Command& command, const std::vector<std::string>& arguments, std::ostream&,
            std::ostream& err) {
    if (arguments.size() != 2) {
        return usageError(command, err);
    }
    Document document;
    if (!openProjectOrReport(document, arguments[0], err)) {
        return ExitFileError;
    }
    try {
        SaveProject(document, arguments[1]);
    } catch (const ProjectFileError& error) {
        err << "kav: " << error.what() << '\n';
        return ExitFileError;
    }
    return ExitSuccess;
}

int runShow(const Command& command, const std::vector<std::string>& arguments, std::ostream& out,
            std::ostream& err) {
    if (arguments.size() != 1) {
        return usageError(command, err);
    }
    Document document;
    if (!openProjectOrReport(document, arguments[0], err)) {
        return ExitFileError;
    }
    const ProjectDescription& description = document.description;
    const std::pair<const char*, const std::string*> texts[] = {
        {"Project", &description.project},
        {"Title", &description.title},
        {"Job No.", &description.jobNumber},
        {"Revise", &description.revise},
        {"Engineer", &description.engineer},
        {"Check by", &description.checkBy},
        {"No. Node", &document.nodeCount},
        {"No. Member", &document.memberCount},
        {"No. Support", &document.supportCount},
        {"No. Point Load", &document.pointLoadCount},
        {"No. Uniform Load", &document.uniformLoadCount},
        {"No. Floor Load", &document.floorLoadCount},
        {"No.Wall Load", &document.wallLoadCount},
    };
    printRow(out, {"Kind", structureKindCaption(document.structureKind)});
    for (const auto& [caption, text] : texts) {
        printRow(out, {caption, *text});
    }
    // The design choices only where the file keeps them, so other projects show as before.
    const bool designChoices = !project_file::designChoiceLines(document).empty();
    if (designChoices) {
        printRow(out, {"Steel grade", document.steelGrade});
        printRow(out, {"Grouping", document.view.grouping ? "ticked" : "clear"});
    }
    out << '\n';
    printTable(out, "NodeTable", document.nodeTable);
    printTable(out, "MemberTable", document.memberTable);
    printTable(out, "SupportTable", document.supportTable);
    printTable(out, "PointLoadTable", document.pointLoadTable);
    printTable(out, "UniformLoadTable", document.uniformLoadTable);
    printTable(out, "FloorLoadTable", document.floorLoadTable);
    printTable(out, "WallLoadTable", document.wallLoadTable);
    printTable(out, "FloorLengthTable", document.floorLengthTable);
    printTable(out, "FloorWidthTable", document.floorWidthTable);
    printTable(out, "ChosenSectionTable", document.chosenSectionTable);
    if (designChoices) {
        printTable(out, "MemberSectionTable", document.memberSectionTable);
    }
    return ExitSuccess;
}

const CommandRegistration registerSave(
    {"save", "IN.SDS OUT.SDS",
     "Opens a project file and saves it again (the round trip of Open and Save).", runSave});
const CommandRegistration registerShow(
    {"show", "IN.SDS",
     "Prints the kind, the counts and every table of a project, tab-separated, with the grade, "
     "\"Grouping\" and the member/section table when the project keeps them.",
     runShow});

} // namespace

} // namespace kav::cli
