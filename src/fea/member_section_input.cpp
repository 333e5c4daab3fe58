#include "fea/member_section_input.h"

#include "fea/deck_writer.h"
#include "model/typed_readers.h"

#include <cmath>
#include <cstddef>
#include <map>

namespace kav {

namespace {

// Indices of a beam material's properties and of the freedoms of a node.
constexpr std::size_t areaProperty = 0;
constexpr std::size_t inertia2Property = 2;
constexpr std::size_t inertia3Property = 3;
constexpr std::size_t modulusProperty = 4;
constexpr std::size_t uniformLoadProperty = 7;
constexpr double alongLocalThird = 3.0;
constexpr std::size_t verticalFreedom = 1; // Y of a truss or frame

/// Adds a downward force at a node's vertical freedom unless the node's support holds it. The
/// engine takes a node's last force record whole, so the force joins that record.
void addNodeWeight(fea::AnalysisInput& input, const std::map<int, bool>& heldVertically, int node,
                   double weight) {
    const auto held = heldVertically.find(node);
    if (held != heldVertically.end() && held->second) {
        return;
    }
    for (auto record = input.forces.rbegin(); record != input.forces.rend(); ++record) {
        if (record->node == node) {
            record->values[verticalFreedom] -= weight;
            return;
        }
    }
    fea::AnalysisInput::Force force;
    force.node = node;
    force.values[verticalFreedom] = -weight;
    input.forces.push_back(force);
}

} // namespace

void applyMemberStiffness(const Document& document,
                          const std::unordered_map<int, MemberStiffness>& members,
                          fea::AnalysisInput& input) {
    const bool floor = analysedKind(document.structureKind) == StructureKind::Floor;
    std::map<int, std::array<double, fea::AnalysisInput::dimensions>> coordinates;
    for (const fea::AnalysisInput::Node& node : input.nodes) {
        coordinates[node.number] = node.coordinates;
    }
    std::map<int, bool> heldVertically; // a later record of a node replaces an earlier one
    for (const fea::AnalysisInput::Codes& support : input.supports) {
        heldVertically[support.node] = support.codes[verticalFreedom] != 0;
    }
    const std::unordered_map<int, int> sides =
        floor ? memberThirdAxisSides(document) : std::unordered_map<int, int>{};
    for (const fea::AnalysisInput::Element& element : input.elements) {
        const auto member = members.find(element.number);
        if (member == members.end() || element.materialSet < 1 ||
            static_cast<std::size_t>(element.materialSet) > input.materials.size()) {
            continue;
        }
        const MemberStiffness& section = member->second;
        fea::AnalysisInput::Material& material =
            input.materials[static_cast<std::size_t>(element.materialSet - 1)];
        material.properties[areaProperty] = section.area;
        material.properties[modulusProperty] = steelModulusPerSquareMetre;
        material.properties[floor ? inertia2Property : inertia3Property] =
            section.strongAxisInertia;
        material.properties[floor ? inertia3Property : inertia2Property] = section.weakAxisInertia;
        if (section.weight == 0.0) {
            continue;
        }
        if (floor) {
            const auto side = sides.find(element.number);
            const int sign = side == sides.end() ? 1 : side->second;
            material.properties[uniformLoadProperty] -= section.weight * sign;
            material.loadDirection = alongLocalThird;
            continue;
        }
        const auto first = coordinates.find(element.nodes[0]);
        const auto second = coordinates.find(element.nodes[1]);
        if (first == coordinates.end() || second == coordinates.end()) {
            continue;
        }
        const double length =
            std::hypot(second->second[0] - first->second[0], second->second[1] - first->second[1],
                       second->second[2] - first->second[2]);
        const double half = section.weight * length / 2.0;
        addNodeWeight(input, heldVertically, element.nodes[0], half);
        addNodeWeight(input, heldVertically, element.nodes[1], half);
    }
}

} // namespace kav
