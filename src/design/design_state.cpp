#include "design/design_state.h"

#include "model/numbers.h"

#include <stdexcept>

namespace kav {

float MemberLengths::length(int member) const {
    if (member < 0 || static_cast<std::size_t>(member) >= m_metres.size()) {
        return 0.0f;
    }
    return m_metres[static_cast<std::size_t>(member)];
}

void MemberLengths::setLength(int member, float metres) {
    if (!DesignMatrix::holdsMember(member)) {
        throw std::out_of_range("member number outside 0 to 10000");
    }
    if (m_metres.empty()) {
        m_metres.assign(DesignMatrix::maximumMemberNumber + 1, 0.0f);
    }
    m_metres[static_cast<std::size_t>(member)] = metres;
}

void DesignState::clear() {
    memberLengths.clear();
    candidates.clear();
    designMatrix.reset({});
    displacements.clear();
}

} // namespace kav
