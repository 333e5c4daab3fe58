#include "search_progress_bar.h"

#include "model/numbers.h"

#include <iostream>
#include <string>
#include <unistd.h>

namespace kav::cli {

namespace {

constexpr int barWidth = 30;

std::string bestText(const SearchProgress& progress) {
    return progress.bestKg ? formatMask(*progress.bestKg, "0.00") + " kg" : std::string("-");
}

} // namespace

bool drawsProgressOn(const std::ostream& err) {
    return &err == &std::cerr && isatty(STDERR_FILENO) == 1;
}

void drawSearchProgress(std::ostream& err, const SearchProgress& progress) {
    const int total = progress.total > 0 ? progress.total : 1;
    const int filled = static_cast<int>(static_cast<long long>(barWidth) * progress.done / total);
    err << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
        << std::string(static_cast<std::size_t>(barWidth - filled), '.') << "] " << progress.done
        << '/' << progress.total << "  best " << bestText(progress) << "   " << std::flush;
    if (progress.done == progress.total) {
        err << '\n';
    }
}

void writeSearchProgressLine(std::ostream& err, const SearchProgress& progress,
                             int& tenthsWritten) {
    const int total = progress.total > 0 ? progress.total : 1;
    const int tenths = static_cast<int>(10LL * progress.done / total);
    if (tenths <= tenthsWritten) {
        return;
    }
    tenthsWritten = tenths;
    err << "kav: " << 10 * tenths << " % of the variants designed (" << progress.done << " of "
        << progress.total << "), best " << bestText(progress) << '\n'
        << std::flush;
}

} // namespace kav::cli
