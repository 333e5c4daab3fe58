#pragma once
// The core speaks UTF-8 in std::string and std::string_view; Qt in QString.

#include <QString>

#include <string_view>

namespace kav::app {

inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace kav::app
