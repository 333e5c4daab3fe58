/*
 * Writes a FrameDeck as fixed-column deck text, with every line ending in CR LF. The text is a
 * header whose control record counts the nodes plus one reference node, then the COOR, ELEM, MATE,
 * BOUN and FORC blocks each closed by a blank line, then the macro cards between LINE and END.
 * Numbers go through shortestDouble, so coordinates and loads are written without trailing digits.
 */
#include "engine_test_support.h"

#include "model/numbers.h"

#include <algorithm>

namespace kav::fea::testing {

std::string number(double value) {
    return shortestDouble(value);
}

std::string FrameDeck::text() const {
    const int nodeCount = static_cast<int>(nodes.size());
    const int memberCount = static_cast<int>(members.size());
    // The reference node takes the number after the last real node, and every ELEM record names it
    // after the two end nodes; with nodes 1 and 2 it is 3.
    const std::string reference = std::to_string(nodeCount + 1);
    // nodes.front() needs at least one node in the deck.
    double maxX = nodes.front().x, maxY = nodes.front().y;
    for (const Node& node : nodes) {
        maxX = std::max(maxX, node.x);
        maxY = std::max(maxY, node.y);
    }
    std::string deck = lines({"IMAG", "JOB", "3DBEAM", "MESH", "KAV STEEL DESIGNER",
                              record(5, {reference, std::to_string(memberCount),
                                         std::to_string(memberCount), "3", "6", "3"}),
                              "", "COOR"});
    for (int n = 1; n <= nodeCount; ++n) {
        const Node& node = nodes[n - 1];
        deck += record(5, {std::to_string(n), "0"}) +
                record(10, {number(node.x), number(node.y), "0"}) + "\r\n";
    }
    // The reference node is placed at (maxX + 1, maxY + 1), beyond every node in both X and Y; for
    // nodes (0,0) and (4,0) it lands at (5,1).
    deck += record(5, {reference, "0"}) + record(10, {number(maxX + 1), number(maxY + 1), "0"}) +
            "\r\n\r\nELEM\r\n";
    for (int e = 1; e <= memberCount; ++e) {
        const Member& member = members[e - 1];
        deck += record(5, {std::to_string(e), std::to_string(e), std::to_string(member.first),
                           std::to_string(member.second), reference, "0", "0", "0", "0", "0", "0",
                           "0"}) +
                "\r\n";
    }
    deck += "\r\nMATE\r\n";
    for (int e = 1; e <= memberCount; ++e) {
        const Member& member = members[e - 1];
        deck += record(5, {std::to_string(e), "1"}) + "\r\n";
        // The property record is left without CR LF. A nonzero uniform load adds w as an eighth
        // field on the same line and its direction on the next line, and the CR LF after the if
        // ends whichever line is still open.
        deck += record(10, {area, inertia, inertia, inertia, modulus, shearModulus, "7800"});
        if (member.uniformLoad != 0) {
            // The leading blank keeps a space before w even when its digits fill all ten columns.
            deck += record(10, {" " + number(member.uniformLoad)}) + "\r\n";
            deck += record(10, {member.loadDirection});
        }
        deck += "\r\n";
    }
    deck += "\r\nBOUN\r\n";
    for (const Support& support : supports) {
        // Each support record is its node and a zero, followed by its six codes in five-column
        // fields.
        deck += record(5, {std::to_string(support.node), "0"});
        for (int code : support.codes) {
            deck += record(5, {std::to_string(code)});
        }
        deck += "\r\n";
    }
    deck += "\r\nFORC\r\n";
    for (const Load& load : loads) {
        deck += record(5, {std::to_string(load.node), "0"}) +
                record(10, {number(load.fx), number(load.fy), "0", "0", "0", "0"}) + "\r\n";
    }
    deck += "\r\nEND\r\nLINE\r\n";
    for (const std::string& macro : macros) {
        deck += macro + "\r\n";
    }
    deck += "END\r\nSTOP\r\n";
    return deck;
}

} // namespace kav::fea::testing
