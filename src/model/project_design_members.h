#pragma once
// The "[DESIGN MEMBERS]" section of the project file: the engineer's settings of design
// members, one line each, written only when there are any, so a project without them is
// written as it always was. A line names the analysis members, then each field set:
//
//     [DESIGN MEMBERS]
//     MEMBERS 21 22 23 KX 1.2 LY 2.5 LB 5 CB MOMENTS
//     MEMBERS 7 HOLES 2 HOLE 22 U 0.75
//
// KX, KY (factors), LX, LY, LB (metres, above 0), CB ("1" or "MOMENTS"), HOLES (a whole
// number, 0 for welded), HOLE (mm) and U (0 to 1) may come in any order. A line the reader
// cannot read whole is passed over.

#include "model/document.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kav::project_file {

inline constexpr std::string_view designMembersSectionName = "[DESIGN MEMBERS]";

/// A number a setting holds and the word a line writes it with; the design members' table and
/// `kav members` name it the same in lower case ("KX" is "kx").
struct DesignMemberNumberField {
    std::string_view word;
    std::optional<float> DesignMemberSetting::*field;
};

/// The most bolt holes a cross-section of a connection may have.
inline constexpr int mostBoltHoles = 20;

/// KX, KY, LX, LY, LB, HOLE and U, in the order a line writes them.
const std::array<DesignMemberNumberField, 7>& designMemberNumberFields();

/// The line of one setting.
std::string designMemberLine(const DesignMemberSetting& setting);

/// The setting a line gives; nothing for a line that is not one.
std::optional<DesignMemberSetting> designMemberOfLine(std::string_view line);

/// The section's data lines; none without settings.
std::vector<std::string> designMemberLines(const Document& document);

/// The settings of the section's data lines.
void readDesignMembers(Document& document, const std::vector<std::string>& dataLines);

} // namespace kav::project_file
