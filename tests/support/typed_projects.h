#pragma once
// Small projects typed as a user types them, for tests that need a model of a given shape.

#include "model/document.h"
#include "model/project_file.h"

#include <string>
#include <vector>

namespace kav::testing {

using Lines = std::vector<std::string>;

/// A typed project: the kind, the node, member and support rows, then the load section's
/// lines ("[NO UNIFORM]", ... or "[NO POINT]", ...).
inline Document typedProject(const std::string& kind, const Lines& nodes, const Lines& members,
                             const Lines& supports, const Lines& loads) {
    Lines lines = {"KAV STEEL DESIGNER",
                   "Kav Design Kit",
                   "Held",
                   "J",
                   "R",
                   "E",
                   "C",
                   "",
                   "[MODEL]",
                   kind,
                   std::to_string(nodes.size()),
                   std::to_string(members.size()),
                   std::to_string(supports.size()),
                   "",
                   "[COOR]"};
    const auto section = [&lines](const Lines& rows) {
        lines.insert(lines.end(), rows.begin(), rows.end());
        lines.emplace_back("");
    };
    section(nodes);
    lines.emplace_back("[MEMBER]");
    section(members);
    lines.emplace_back("[SUPPORT]");
    section(supports);
    section(loads);
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    Document document;
    readProjectFileText(document, text);
    return document;
}

/// Equal spans of length L along the direction (c, s) from the origin, each under w kg/m
/// (downward), every node on a support: a continuous floor beam. 'more': sections after the
/// loads ("", "[SECTION]", ...).
inline Document continuousFloorBeam(int spans, double length, double w, double c = 1.0,
                                    double s = 0.0, const Lines& more = {}) {
    Lines nodes;
    Lines members;
    Lines supports;
    Lines loads = {"[NO UNIFORM]", std::to_string(spans), "", "[UNIFORM]"};
    for (int n = 1; n <= spans + 1; ++n) {
        const double along = length * (n - 1);
        nodes.push_back(std::to_string(n) + " " + std::to_string(along * c) + " " +
                        std::to_string(along * s));
        supports.push_back(std::to_string(n) + " 1 1 0");
    }
    for (int m = 1; m <= spans; ++m) {
        members.push_back(std::to_string(m) + " " + std::to_string(m) + " " +
                          std::to_string(m + 1) + " - - -");
        loads.push_back(std::to_string(m) + " " + std::to_string(-w));
    }
    loads.insert(loads.end(), more.begin(), more.end());
    return typedProject("Floor", nodes, members, supports, loads);
}

} // namespace kav::testing
