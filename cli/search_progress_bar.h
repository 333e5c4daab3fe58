#pragma once
// The progress bar of `kav optimise` on a terminal: variants done and the best total so far,
// drawn again on one line.

#include "optimise/truss_search.h"

#include <iosfwd>

namespace kav::cli {

/// True when err is the standard error stream and that is a terminal.
bool drawsProgressOn(const std::ostream& err);

/// "\r[#####...............]  250/1000  best 512.34 kg"; a new line once every variant is done.
void drawSearchProgress(std::ostream& err, const SearchProgress& progress);

} // namespace kav::cli
