/*
 * Checks the seven table counts in a fixed order against mostCountedRows and reports the first
 * that exceeds it. The message quotes the count's text as written; the number compared is the one
 * textValue reads from it.
 */
#include "model/count_limits.h"

#include "model/numbers.h"

#include <utility>

namespace kav {

std::optional<std::string> countBeyondTables(const Document& document) {
    const std::pair<const char*, const std::string*> counts[] = {
        {"node", &document.nodeCount},
        {"member", &document.memberCount},
        {"support", &document.supportCount},
        {"point load", &document.pointLoadCount},
        {"uniform load", &document.uniformLoadCount},
        {"floor load", &document.floorLoadCount},
        {"wall load", &document.wallLoadCount},
    };
    // The order of this array decides which count is named when several exceed.
    for (const auto& [name, count] : counts) {
        if (textValue(*count) > mostCountedRows) {
            return std::string("The ") + name + " count, " + *count + ", is beyond the " +
                   std::to_string(mostCountedRows) + " rows a table holds.";
        }
    }
    return std::nullopt;
}

} // namespace kav
