#pragma once
// The --grade CAPTION option of the commands that design.

#include <iosfwd>
#include <string_view>

namespace kav::cli {

/// True when a steel grade has the caption; otherwise false after telling err so, with the
/// list of grades (the command then exits with ExitUsage).
bool knownGradeOrReport(std::string_view caption, std::ostream& err);

} // namespace kav::cli
