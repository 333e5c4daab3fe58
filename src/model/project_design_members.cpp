/*
 * Turns each design-member setting into one MEMBERS line and back: a run of member numbers, then
 * word/value pairs. numberFields ties each number word to the DesignMemberSetting field it fills,
 * so the writer and the reader walk the same table, while HOLES and CB are handled separately. A
 * line is accepted only when every field is understood, so one bad value drops the whole setting.
 */
#include "model/project_design_members.h"

#include "model/field_readers.h"
#include "model/numbers.h"
#include "model/typed_readers.h"

#include <array>
#include <utility>

namespace kav::project_file {

namespace {

constexpr std::string_view membersWord = "MEMBERS";
constexpr std::string_view cbWord = "CB";
constexpr std::string_view endMomentsWord = "MOMENTS";

// This is the order in which a line writes the words; the reader takes them in any order.
constexpr std::array<DesignMemberNumberField, 7> numberFields{{
    {"KX", &DesignMemberSetting::kx},
    {"KY", &DesignMemberSetting::ky},
    {"LX", &DesignMemberSetting::lx},
    {"LY", &DesignMemberSetting::ly},
    {"LB", &DesignMemberSetting::lb},
    {"HOLE", &DesignMemberSetting::holeDiameter},
    {"U", &DesignMemberSetting::shearLag},
}};
constexpr std::string_view holesWord = "HOLES";

/// A member number: digits alone, within the model's numbers.
std::optional<int> memberNumber(std::string_view text) {
    // Signs, blanks and points end the member list, and the check below refuses 0.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> number = readWholeNumber(text);
    return number && *number > 0 ? number : std::nullopt;
}

} // namespace

const std::array<DesignMemberNumberField, 7>& designMemberNumberFields() {
    return numberFields;
}

std::string designMemberLine(const DesignMemberSetting& setting) {
    std::string line(membersWord);
    for (int member : setting.members) {
        line += ' ' + std::to_string(member);
    }
    for (const auto& [word, field] : numberFields) {
        // HOLES is written just before HOLE, whether or not a hole diameter is set.
        if (word == "HOLE" && setting.holes) {
            line += ' ' + std::string(holesWord) + ' ' + std::to_string(*setting.holes);
        }
        if (const std::optional<float>& value = setting.*field) {
            line += ' ' + std::string(word) + ' ' + shortestSingle(*value);
        }
    }
    if (setting.cb) {
        line += ' ' + std::string(cbWord) + ' ' +
                (*setting.cb == MomentGradient::EndMoments ? std::string(endMomentsWord) : "1");
    }
    return line;
}

std::optional<DesignMemberSetting> designMemberOfLine(std::string_view line) {
    const std::vector<std::string> fields = splitFields(line);
    if (fields.empty() || fields[0] != membersWord) {
        return std::nullopt;
    }
    DesignMemberSetting setting;
    std::size_t index = 1;
    // The member run stops at the first field that is not a member number. For "MEMBERS 21 22 KX
    // 1.2", index is left at 3, on "KX".
    for (; index < fields.size(); ++index) {
        const std::optional<int> member = memberNumber(fields[index]);
        if (!member) {
            break;
        }
        setting.members.push_back(*member);
    }
    if (setting.members.empty()) {
        return std::nullopt;
    }
    // A repeated word overwrites the earlier value. An odd field left over, as in "MEMBERS 7 KX",
    // stops the loop at index 2 of 3 and then fails the size check below.
    for (; index + 1 < fields.size(); index += 2) {
        const std::string& word = fields[index];
        const std::string& value = fields[index + 1];
        bool known = false;
        for (const auto& [name, field] : numberFields) {
            if (word == name) {
                const std::optional<float> number = positiveSetting(value);
                // U must also be at most 1, so "U 1.5" rejects the whole line.
                if (!number || (word == "U" && *number > 1.0f)) {
                    return std::nullopt;
                }
                setting.*field = number;
                known = true;
            }
        }
        if (word == holesWord) {
            // Allowing at most two digits keeps std::stoi in range. "HOLES 0" is accepted here,
            // while "HOLE 0" fails positiveSetting.
            const bool digits = !value.empty() && value.size() <= 2 &&
                                value.find_first_not_of("0123456789") == std::string::npos;
            if (!digits || std::stoi(value) > mostBoltHoles) {
                return std::nullopt;
            }
            setting.holes = std::stoi(value);
            known = true;
        }
        if (word == cbWord) {
            if (value != "1" && value != endMomentsWord) {
                return std::nullopt;
            }
            setting.cb = value == "1" ? MomentGradient::Unity : MomentGradient::EndMoments;
            known = true;
        }
        if (!known) {
            return std::nullopt;
        }
    }
    if (index != fields.size()) {
        return std::nullopt;
    }
    return setting;
}

std::vector<std::string> designMemberLines(const Document& document) {
    std::vector<std::string> lines;
    for (const DesignMemberSetting& setting : document.checks.designMembers) {
        lines.push_back(designMemberLine(setting));
    }
    return lines;
}

// Settings are appended without clearing the list, so reading the same lines twice doubles them.
void readDesignMembers(Document& document, const std::vector<std::string>& dataLines) {
    for (const std::string& line : dataLines) {
        if (std::optional<DesignMemberSetting> setting = designMemberOfLine(line)) {
            document.checks.designMembers.push_back(std::move(*setting));
        }
    }
}

} // namespace kav::project_file
