#pragma once
// Texts damaged at random, as files edited by hand or cut short arrive: for tests that the
// readers never fail, crash or hang on them.

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace kav::testing {

/// A few bytes changed, inserted or dropped, or a stretch repeated.
inline std::string damagedBytes(const std::string& original, std::mt19937& random) {
    std::string text = original;
    const std::string alphabet = " -0123456789.E[]\r\nXNODEabc\xA0\xFF";
    auto pick = [&random](std::size_t last) {
        return std::uniform_int_distribution<std::size_t>(0, last)(random);
    };
    for (int edit = std::uniform_int_distribution<int>(1, 6)(random); edit > 0 && !text.empty();
         --edit) {
        std::size_t position = pick(text.size() - 1);
        char replacement = alphabet[pick(alphabet.size() - 1)];
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:
            text[position] = replacement;
            break;
        case 1:
            text.insert(position, 1, replacement);
            break;
        case 2:
            text.erase(position, std::min<std::size_t>(text.size() - position, 5));
            break;
        default:
            text.insert(position, text.substr(position, 40));
            break;
        }
    }
    return text;
}

/// A few digits, signs and blanks changed, lines dropped, repeated or cut in half; the
/// lines are joined with LF.
inline std::string damagedLines(const std::string& original, std::mt19937& random) {
    std::vector<std::string> lines;
    std::istringstream in(original);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    const std::string alphabet = " 0123456789-.E";
    auto pick = [&random](std::size_t last) {
        return std::uniform_int_distribution<std::size_t>(0, last)(random);
    };
    for (int edit = std::uniform_int_distribution<int>(1, 4)(random); edit > 0 && !lines.empty();
         --edit) {
        std::size_t row = pick(lines.size() - 1);
        std::string& line = lines[row];
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:
            if (!line.empty()) {
                line[pick(line.size() - 1)] = alphabet[pick(alphabet.size() - 1)];
            }
            break;
        case 1:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(row));
            break;
        case 2:
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(row), line);
            break;
        default:
            line = line.substr(0, line.size() / 2);
            break;
        }
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

} // namespace kav::testing
