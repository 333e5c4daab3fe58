#pragma once
// The analysis a bracing is designed from: the main truss run up to "Design".

#include "model/document.h"

#include <iosfwd>

namespace kav::cli {

/// "4. Run" and "Design" on the document (prepareRun, analyseModel, designMembers), with the
/// run files in the run file folder, so that the member force table holds the main truss's
/// forces. Returns ExitSuccess, or the exit code after telling err why the run stopped.
int analyseMainTruss(Document& document, std::ostream& err);

} // namespace kav::cli
