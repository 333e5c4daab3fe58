#pragma once
// What the engineer changes of a design member, from the design members' table or `kav
// members`: one field at a time, each checked, the document marked modified. A field set back
// to its default is left out of the project, and a design member with nothing of its own set
// is written no more.

#include "design/design_members.h"
#include "model/document.h"

#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// The fields of a design member the engineer may set, as the table and `kav members` name
/// them: "members", "kx", "ky", "lx", "ly", "lb", "cb".
inline constexpr std::string_view designMemberFieldNames =
    "members, kx, ky, lx, ly, lb, cb, holes, hole, u";

/// Why an edit was refused; empty when it was made.
struct DesignMemberEdit {
    std::string refusal;
    bool made() const { return refusal.empty(); }
};

/// Sets a field of the design member holding the analysis member:
///   kx, ky        a factor above 0; "auto" (or nothing) for the default
///   lx, ly, lb    a length above 0 in m; "auto" for the default
///   cb            "1" or "moments" (Cb of the end moments); "auto" for the default
///   holes         the holes of a bolted connection in a cross-section, 0 to 20 (0: welded)
///   hole          their diameter in mm, above 0
///   u             the shear-lag factor U, above 0 and at most 1
///   members       the analysis members it chains, in order, separated by blanks or commas:
///                 consecutive members that share a node; "auto" for the default chains
DesignMemberEdit setDesignMemberField(Document& document, int analysisMember,
                                      std::string_view field, std::string_view value);

/// The text a field of a design member shows: its value, the default's included.
std::string designMemberFieldText(const DesignMember& designMember, std::string_view field);

} // namespace kav
