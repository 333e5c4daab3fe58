#include "fea/combined_results.h"

#include <stdexcept>
#include <string>

namespace kav {

namespace {

void addScaled(EndForces& sum, const EndForces& forces, double factor) {
    sum.axial += factor * forces.axial;
    sum.shearY += factor * forces.shearY;
    sum.shearZ += factor * forces.shearZ;
    sum.torsion += factor * forces.torsion;
    sum.momentY += factor * forces.momentY;
    sum.momentZ += factor * forces.momentZ;
}

void addScaled(MemberEndForces& sum, const MemberEndForces& forces, double factor) {
    addScaled(sum.first, forces.first, factor);
    sum.midspanMomentY += factor * forces.midspanMomentY;
    sum.midspanMomentZ += factor * forces.midspanMomentZ;
    addScaled(sum.second, forces.second, factor);
}

void checkResults(const std::vector<const AnalysisResults*>& results, std::size_t count,
                  const char* what) {
    if (results.empty()) {
        throw std::invalid_argument(std::string("no ") + what + " to combine");
    }
    if (results.size() != count) {
        throw std::invalid_argument(std::to_string(results.size()) + " " + what + " but " +
                                    std::to_string(count) + " factors or names");
    }
    for (const AnalysisResults* result : results) {
        if (result == nullptr) {
            throw std::invalid_argument(std::string("a missing result among the ") + what);
        }
    }
}

const MemberEndForces& memberOf(const AnalysisResults& results, int member, std::size_t index) {
    const MemberEndForces* forces = results.find(member);
    if (forces == nullptr) {
        throw std::invalid_argument("member " + std::to_string(member) + " has no forces in " +
                                    "result " + std::to_string(index + 1));
    }
    return *forces;
}

} // namespace

AnalysisResults combineResults(const std::vector<const AnalysisResults*>& caseResults,
                               const std::vector<double>& factors) {
    checkResults(caseResults, factors.size(), "case results");
    const AnalysisResults& firstCase = *caseResults.front();
    AnalysisResults combined;
    combined.revision = firstCase.revision;
    for (const MemberEndForces& model : firstCase.members) {
        MemberEndForces sum;
        sum.member = model.member;
        sum.firstNode = model.firstNode;
        sum.secondNode = model.secondNode;
        for (std::size_t index = 0; index < caseResults.size(); ++index) {
            addScaled(sum, memberOf(*caseResults[index], model.member, index), factors[index]);
        }
        combined.members.push_back(sum);
    }
    for (const auto& [node, unused] : firstCase.displacements) {
        NodeDisplacement sum;
        for (std::size_t index = 0; index < caseResults.size(); ++index) {
            const NodeDisplacements& displacements = caseResults[index]->displacements;
            const auto found = displacements.find(node);
            if (found == displacements.end()) {
                throw std::invalid_argument("node " + std::to_string(node) +
                                            " has no displacement in result " +
                                            std::to_string(index + 1));
            }
            sum.x += factors[index] * found->second.x;
            sum.y += factors[index] * found->second.y;
            sum.z += factors[index] * found->second.z;
            sum.rotationX += factors[index] * found->second.rotationX;
            sum.rotationY += factors[index] * found->second.rotationY;
            sum.rotationZ += factors[index] * found->second.rotationZ;
        }
        combined.displacements[node] = sum;
    }
    return combined;
}

std::vector<AxialEnvelope>
axialEnvelopes(const std::vector<const AnalysisResults*>& combinationResults,
               const std::vector<std::string>& combinationNames) {
    checkResults(combinationResults, combinationNames.size(), "combination results");
    std::vector<AxialEnvelope> envelopes;
    for (const MemberEndForces& model : combinationResults.front()->members) {
        AxialEnvelope envelope;
        envelope.member = model.member;
        for (std::size_t index = 0; index < combinationResults.size(); ++index) {
            const double force =
                memberOf(*combinationResults[index], model.member, index).first.axial;
            if (force < envelope.tension.force) {
                envelope.tension = {force, combinationNames[index]};
            } else if (force > envelope.compression.force) {
                envelope.compression = {force, combinationNames[index]};
            }
        }
        envelopes.push_back(envelope);
    }
    return envelopes;
}

} // namespace kav
