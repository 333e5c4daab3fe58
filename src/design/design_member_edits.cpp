/*
 * Applies one edit by the engineer to the document's design-member settings, and turns a design
 * member's values back into text. setDesignMemberField finds the design member that holds the
 * analysis member through designMembersOf, checks the value, and writes it into that design
 * member's setting, which settingOf creates when there is none. If the edit is refused, the saved
 * settings are put back. After a change, dropEmptySettings removes settings that add nothing to
 * the default chains, and the document is marked changed only when the settings differ from
 * before. A new members chain cuts its members out of every other setting, so those members stay
 * only in the replacement setting.
 */
#include "design/design_member_edits.h"

#include "model/field_readers.h"
#include "model/numbers.h"
#include "model/project_design_members.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <utility>
#include <variant>

namespace kav {

namespace {

using project_file::mostBoltHoles;

/// The number field a lower-case name names ("kx" is the file's "KX").
const project_file::DesignMemberNumberField* numberField(std::string_view name) {
    // The file's upper-case word is compared letter by letter with the name raised to upper case.
    // The four-iterator std::equal also requires equal lengths, so "k" does not match "KX", while
    // an upper-case "KX" matches as well.
    for (const project_file::DesignMemberNumberField& entry :
         project_file::designMemberNumberFields()) {
        const bool same =
            std::equal(entry.word.begin(), entry.word.end(), name.begin(), name.end(),
                       [](char upper, char lower) {
                           return upper == std::toupper(static_cast<unsigned char>(lower));
                       });
        if (same) {
            return &entry;
        }
    }
    return nullptr;
}

bool isDefault(std::string_view value) {
    // Blank text, including the empty string, and "auto" both mean the default.
    return value.find_first_not_of(' ') == std::string_view::npos || value == "auto";
}

bool setsNothing(const DesignMemberSetting& setting) {
    return !setting.kx && !setting.ky && !setting.lx && !setting.ly && !setting.lb && !setting.cb &&
           !setting.holes && !setting.holeDiameter && !setting.shearLag;
}

/// The end nodes of every member of the model, by member number.
std::map<int, std::pair<int, int>> memberEnds(const Document& document) {
    // Rows missing any of the three numbers are skipped, and try_emplace keeps the first row of a
    // member number that appears twice.
    std::map<int, std::pair<int, int>> ends;
    const GridTable& members = document.memberTable;
    for (int row = 1; row <= members.dataRows(); ++row) {
        const std::optional<int> member = numberInCell(members, row, columns::member::element);
        const std::optional<int> first = numberInCell(members, row, columns::member::node1);
        const std::optional<int> second = numberInCell(members, row, columns::member::node2);
        if (member && first && second) {
            ends.try_emplace(*member, *first, *second);
        }
    }
    return ends;
}

/// The members of a "members" value, each of the model, each once, each sharing a node with
/// the one before; or why not.
std::variant<std::vector<int>, std::string> chainOf(const Document& document,
                                                    std::string_view value) {
    std::string text(value);
    // Commas become blanks so "3,4 5" and "3 4 5" split into the same fields.
    std::replace(text.begin(), text.end(), ',', ' ');
    const std::map<int, std::pair<int, int>> ends = memberEnds(document);
    std::vector<int> chain;
    for (const std::string& field : splitFields(text)) {
        // Only all-digit fields are read, so "-3" or "3a" is refused as no member instead of being
        // read in part.
        const std::optional<int> member = field.find_first_not_of("0123456789") == std::string::npos
                                              ? readWholeNumber(field)
                                              : std::nullopt;
        if (!member || !ends.contains(*member)) {
            return "members: \"" + field + "\" is no member of the model";
        }
        if (std::find(chain.begin(), chain.end(), *member) != chain.end()) {
            return "members: member " + field + " is named twice";
        }
        // Each member must share an end node with the member named just before it, not with any
        // earlier one. With 1 (10-11), 2 (11-12) and 3 (12-13), "1 2 3" passes but "1 3" is
        // refused.
        if (!chain.empty()) {
            const auto [a, b] = ends.at(chain.back());
            const auto [c, d] = ends.at(*member);
            if (a != c && a != d && b != c && b != d) {
                return "members: members " + std::to_string(chain.back()) + " and " + field +
                       " share no node";
            }
        }
        chain.push_back(*member);
    }
    if (chain.empty()) {
        return std::string("members: name one member or more");
    }
    return chain;
}

/// The setting of the design member, made when it has none.
DesignMemberSetting& settingOf(Document& document, const DesignMember& designMember) {
    std::vector<DesignMemberSetting>& settings = document.checks.designMembers;
    for (DesignMemberSetting& setting : settings) {
        // A setting belongs to a design member when its member list equals the design member's,
        // order included. The returned reference lives in document.checks.designMembers, so any
        // later growth of that vector invalidates it.
        if (setting.members == designMember.members) {
            return setting;
        }
    }
    DesignMemberSetting fresh;
    fresh.members = designMember.members;
    settings.push_back(std::move(fresh));
    return settings.back();
}

/// Settings that set nothing and chain what the default would chain are not kept.
void dropEmptySettings(Document& document) {
    std::vector<DesignMemberSetting>& settings = document.checks.designMembers;
    std::vector<DesignMemberSetting> kept;
    for (const DesignMemberSetting& setting : settings) {
        // A setting whose chain has lost all its members is dropped first.
        if (!setting.members.empty()) {
            kept.push_back(setting);
        }
    }
    settings = std::move(kept);
    if (settings.empty()) {
        return;
    }
    // A setting of no field whose chain the defaults would make anyway says nothing.
    Document withoutEmpty = document;
    std::erase_if(withoutEmpty.checks.designMembers, setsNothing);
    const DesignMembers defaults = designMembersOf(withoutEmpty);
    std::erase_if(settings, [&](const DesignMemberSetting& setting) {
        // The lookup goes through the setting's first member. An empty setting [4,5] is erased
        // when the defaults also chain exactly [4,5]. Against a default [4,5,6] it stays, because
        // it is what keeps that split.
        const DesignMember* made = defaults.holding(setting.members.front());
        return setsNothing(setting) && made != nullptr && made->members == setting.members;
    });
}

DesignMemberEdit setMembers(Document& document, const DesignMember& designMember,
                            std::string_view value) {
    std::vector<DesignMemberSetting>& settings = document.checks.designMembers;
    // "auto" removes only the setting whose chain equals this design member's. Its other fields go
    // with it, and the default chains take its members back.
    if (isDefault(value)) {
        std::erase_if(settings, [&](const DesignMemberSetting& setting) {
            return setting.members == designMember.members;
        });
        return {};
    }
    auto chain = chainOf(document, value);
    if (auto* refusal = std::get_if<std::string>(&chain)) {
        return {*refusal};
    }
    const std::vector<int>& members = std::get<std::vector<int>>(chain);
    // The new chain takes the fields set on the design member it starts from, and what is
    // left of that design member keeps them too.
    DesignMemberSetting replacement = settingOf(document, designMember);
    replacement.members = members;
    // The members change design member: no other setting keeps them, and a setting they
    // leave in pieces becomes a setting for each piece, so no chain skips a member.
    std::vector<DesignMemberSetting> pieces;
    // Each setting, including one settingOf just made, is cut at the new chain's members, and each
    // run between cuts keeps that setting's fields. For example, a setting [1,2,3,4] and a new
    // chain [2,5] give [1] and [3,4], then the replacement [2,5] is appended last. A setting with
    // nothing left disappears.
    for (const DesignMemberSetting& setting : settings) {
        DesignMemberSetting piece = setting;
        piece.members.clear();
        for (int member : setting.members) {
            if (std::find(members.begin(), members.end(), member) == members.end()) {
                piece.members.push_back(member);
            } else if (!piece.members.empty()) {
                pieces.push_back(piece);
                piece.members.clear();
            }
        }
        if (!piece.members.empty()) {
            pieces.push_back(std::move(piece));
        }
    }
    pieces.push_back(std::move(replacement));
    settings = std::move(pieces);
    return {};
}

} // namespace

DesignMemberEdit setDesignMemberField(Document& document, int analysisMember,
                                      std::string_view field, std::string_view value) {
    const DesignMembers designMembers = designMembersOf(document);
    const DesignMember* designMember = designMembers.holding(analysisMember);
    if (designMember == nullptr) {
        return {"member " + std::to_string(analysisMember) + " is no member of the model"};
    }
    // The copy lets a refused edit be undone, and lets a real change be told from no change at the
    // end.
    const std::vector<DesignMemberSetting> before = document.checks.designMembers;
    DesignMemberEdit edit;
    if (field == "members") {
        edit = setMembers(document, *designMember, value);
    } else if (field == "holes") {
        // Allowing at most two digits keeps std::stoi in range; counts above mostBoltHoles are
        // then refused.
        const bool digits = value.size() <= 2 && !value.empty() &&
                            value.find_first_not_of("0123456789") == std::string_view::npos;
        if (!isDefault(value) && (!digits || std::stoi(std::string(value)) > mostBoltHoles)) {
            return {"holes: \"" + std::string(value) + "\" is not a whole number from 0 to " +
                    std::to_string(mostBoltHoles) + " or auto"};
        }
        settingOf(document, *designMember).holes =
            isDefault(value) ? std::nullopt : std::optional(std::stoi(std::string(value)));
    } else if (field == "cb") {
        if (!isDefault(value) && value != "1" && value != "moments") {
            return {"cb: \"" + std::string(value) + "\" is not 1, moments or auto"};
        }
        settingOf(document, *designMember).cb =
            isDefault(value)
                ? std::nullopt
                : std::optional(value == "1" ? MomentGradient::Unity : MomentGradient::EndMoments);
    } else {
        const project_file::DesignMemberNumberField* found = numberField(field);
        if (found == nullptr) {
            return {"\"" + std::string(field) + "\" is no field of a design member (" +
                    std::string(designMemberFieldNames) + ")"};
        }
        // positiveSetting gives nothing for text that is not a number above 0. For u, a value
        // above 1 is also turned into nothing, so the same refusal covers it.
        std::optional<float> number = positiveSetting(value);
        if (field == "u" && number && *number > 1.0f) {
            number.reset(); // U is at most 1
        }
        if (!isDefault(value) && !number) {
            return {std::string(field) + ": \"" + std::string(value) +
                    "\" is not a number above 0" + (field == "u" ? " and at most 1" : "") +
                    " or auto"};
        }
        // found->field is a pointer to the optional member of DesignMemberSetting that this name
        // sets, so one assignment serves every number field.
        settingOf(document, *designMember).*(found->field) =
            isDefault(value) ? std::nullopt : number;
    }
    // Only the members branch can reach this point with a refusal; the other branches return
    // before touching the settings.
    if (!edit.made()) {
        document.checks.designMembers = before;
        return edit;
    }
    // Pruning runs before the comparison. So setting a field to its default where nothing was set
    // creates a fresh empty setting, prunes it again, and leaves the document unmarked.
    dropEmptySettings(document);
    if (document.checks.designMembers != before) {
        document.changed(DocumentPart::Sections);
    }
    return {};
}

// The design member's resolved lengths are read, so defaults show as their values.
std::string designMemberFieldText(const DesignMember& designMember, std::string_view field) {
    const DesignLengths& lengths = designMember.lengths;
    if (field == "members") {
        std::string text;
        for (int member : designMember.members) {
            text += (text.empty() ? "" : " ") + std::to_string(member);
        }
        return text;
    }
    if (field == "cb") {
        return lengths.cb == MomentGradient::Unity ? "1" : "moments";
    }
    if (field == "holes") {
        return std::to_string(lengths.holes);
    }
    // With no holes, the hole diameter and U apply to nothing and show blank.
    if (lengths.holes == 0 && (field == "hole" || field == "u")) {
        return {}; // welded
    }
    const std::pair<std::string_view, float> values[] = {
        {"kx", lengths.kx}, {"ky", lengths.ky}, {"lx", lengths.lx},
        {"ly", lengths.ly}, {"lb", lengths.lb}, {"u", lengths.shearLag}};
    // The hole diameter in mm shows one decimal; the other numbers show two.
    if (field == "hole") {
        return formatSingleMask(lengths.holeDiameter, "0.0");
    }
    for (const auto& [name, value] : values) {
        if (name == field) {
            return formatSingleMask(value, "0.00");
        }
    }
    // An unknown field shows nothing.
    return {};
}

} // namespace kav
