#include "search_progress_bar.h"

#include "model/numbers.h"

#include <iostream>
#include <string>
#include <unistd.h>

namespace kav::cli {

namespace {

constexpr int barWidth = 30;

} // namespace

bool drawsProgressOn(const std::ostream& err) {
    return &err == &std::cerr && isatty(STDERR_FILENO) == 1;
}

void drawSearchProgress(std::ostream& err, const SearchProgress& progress) {
    const int total = progress.total > 0 ? progress.total : 1;
    const int filled = static_cast<int>(static_cast<long long>(barWidth) * progress.done / total);
    err << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
        << std::string(static_cast<std::size_t>(barWidth - filled), '.') << "] " << progress.done
        << '/' << progress.total << "  best "
        << (progress.bestKg ? formatMask(*progress.bestKg, "0.00") + " kg" : std::string("-"))
        << "   " << std::flush;
    if (progress.done == progress.total) {
        err << '\n';
    }
}

} // namespace kav::cli
