#include "design/member_working.h"

namespace kav {

std::string_view memberCheckName(MemberCheckKind kind) {
    switch (kind) {
    case MemberCheckKind::Tension:
        return "tension";
    case MemberCheckKind::Compression:
        return "compression";
    case MemberCheckKind::AxialBending:
        return "axial force with bending";
    case MemberCheckKind::SlendernessLimit:
        return "slenderness limit";
    case MemberCheckKind::Shear:
        return "shear";
    }
    return {};
}

} // namespace kav
