#pragma once
// The progress of `kav optimise` on standard error: on a terminal a bar of the variants done and
// the best total so far, drawn again on one line; elsewhere (a log, a pipe) a line at each tenth
// of the variants, so that a long search is never silent.

#include "optimise/truss_search.h"

#include <iosfwd>

namespace kav::cli {

/// True when err is the standard error stream and that is a terminal.
bool drawsProgressOn(const std::ostream& err);

/// "\r[#####...............]  250/1000  best 512.34 kg"; a new line once every variant is done.
void drawSearchProgress(std::ostream& err, const SearchProgress& progress);

/// "kav: 30 % of the variants designed (300 of 1000), best 512.34 kg" when the variants done
/// reach the next tenth after tenthsWritten, which it moves on; nothing otherwise.
void writeSearchProgressLine(std::ostream& err, const SearchProgress& progress, int& tenthsWritten);

} // namespace kav::cli
