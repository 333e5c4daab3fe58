#pragma once
// The verification manual: what is verified and how, the contents, one page or more per case
// (its source, its assumptions, the model picture and the table of checks with their
// verdicts) and a closing summary, laid out on A4 pages as the design report is.

#include "verification/case_runner.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kav {

/// The manual of the results as the bytes of a PDF document.
std::string verificationPdfBytes(const std::vector<verification::CaseResult>& results);

/// Writes the manual as a PDF file (beside it, then renamed); an empty text on success, else
/// what went wrong, the old file left as it was.
std::string writeVerificationPdf(const std::vector<verification::CaseResult>& results,
                                 const std::filesystem::path& path);

} // namespace kav
