#pragma once
// The one way an analysis run fails: the deck cannot be analysed as it stands (it ends early,
// a member has no length, a table overflows, ...). The run stops where it is; the listing keeps
// what was printed, and the caller tells the user with the two texts below.

#include <stdexcept>
#include <string>
#include <string_view>

namespace kav::fea {

/// The message box text shown for any failed run.
inline constexpr std::string_view inputFileFailureMessage = "โปรดตรวจสอบข้อมูล Input ด้วยครับ";
/// The message box title shown for any failed run.
inline constexpr std::string_view inputFileFailureTitle = "แฟ้มข้อมูลป้อนเข้า (Input File) ผิดพลาด";

/// Raised by the engine where the run cannot go on; what() says why, for logs and the CLI.
class InputFileFailure : public std::runtime_error {
public:
    explicit InputFileFailure(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace kav::fea
