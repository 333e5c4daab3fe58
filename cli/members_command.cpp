// kav members: a project's design members listed, tab-separated, and their fields set.

#include "command.h"
#include "generator_support.h"

#include "design/design_member_edits.h"
#include "design/design_members.h"
#include "model/numbers.h"

#include <ostream>

namespace kav::cli {

namespace {

constexpr std::string_view listedFields[] = {"kx", "lx", "ky", "ly", "lb", "cb"};
constexpr std::string_view connectionFields[] = {"holes", "hole", "u"};

void printDesignMembers(std::ostream& out, const DesignMembers& designMembers) {
    out << "design member\tmembers\trole\tL (m)\tKx\tLx (m)\tKy\tLy (m)\tLb (m)\tCb\tbending\t"
           "set\tholes\thole (mm)\tU\n";
    for (const DesignMember& member : designMembers.members) {
        out << member.number << '\t' << designMemberFieldText(member, "members") << '\t'
            << memberRoleName(member.role) << '\t' << formatSingleMask(member.length, "0.00");
        for (std::string_view field : listedFields) {
            out << '\t' << designMemberFieldText(member, field);
        }
        out << '\t' << (member.lengths.bends ? "yes" : "no") << '\t'
            << (member.setting ? "yes" : "");
        for (std::string_view field : connectionFields) {
            out << '\t' << designMemberFieldText(member, field);
        }
        out << '\n';
    }
}

struct MembersArguments {
    std::string project;
    std::string output;
    struct Change {
        int member = 0;
        std::string field;
        std::string value;
    };
    std::vector<Change> changes;
};

/// PROJECT [--set MEMBER FIELD=VALUE...]... [--output OUT]
std::optional<MembersArguments> parseArguments(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments[0].starts_with("--")) {
        return std::nullopt;
    }
    MembersArguments parsed;
    parsed.project = arguments[0];
    std::optional<int> member;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--output" && index + 1 < arguments.size()) {
            parsed.output = arguments[++index];
        } else if (argument == "--set" && index + 1 < arguments.size()) {
            const std::string& number = arguments[++index];
            if (number.empty() || number.size() > 5 ||
                number.find_first_not_of("0123456789") != std::string::npos) {
                return std::nullopt;
            }
            member = std::stoi(number);
        } else if (const std::size_t equals = argument.find('=');
                   member && equals != std::string::npos && !argument.starts_with("--")) {
            parsed.changes.push_back(
                {*member, argument.substr(0, equals), argument.substr(equals + 1)});
        } else {
            return std::nullopt;
        }
    }
    if (member && parsed.changes.empty()) {
        return std::nullopt;
    }
    if (parsed.output.empty()) {
        parsed.output = parsed.project;
    }
    return parsed;
}

int runMembers(const Command& command, const std::vector<std::string>& arguments, std::ostream& out,
               std::ostream& err) {
    const std::optional<MembersArguments> parsed = parseArguments(arguments);
    if (!parsed) {
        return usageError(command, err);
    }
    Document document;
    if (!openProjectOrReport(document, parsed->project, err)) {
        return ExitFileError;
    }
    for (const MembersArguments::Change& change : parsed->changes) {
        const DesignMemberEdit edit =
            setDesignMemberField(document, change.member, change.field, change.value);
        if (!edit.made()) {
            err << "kav: " << edit.refusal << '\n';
            return ExitModelError;
        }
    }
    if (!parsed->changes.empty()) {
        if (const int saved = saveProjectOrReport(document, parsed->output, err);
            saved != ExitSuccess) {
            return saved;
        }
    }
    printDesignMembers(out, designMembersOf(document));
    return ExitSuccess;
}

const CommandRegistration registerMembers(
    {"members", "PROJECT.SDS [--set MEMBER FIELD=VALUE...]... [--output OUT.SDS]",
     "Lists a project's design members, tab-separated; --set changes the fields of the design "
     "member holding analysis member MEMBER (members, kx, ky, lx, ly, lb, cb, holes, hole, u; "
     "\"auto\" for the default) and saves the project (or OUT).",
     runMembers});

} // namespace

} // namespace kav::cli
