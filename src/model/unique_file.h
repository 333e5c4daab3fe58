#pragma once
// A file of a name no other process holds, made without a race: the name carries the id of
// the process that made it and a random part, and the file is created only when no file of
// that name exists (O_EXCL), else another is tried. The process id lets a later run tell a
// file whose maker has ended (killed, or the machine stopped) from one still in use.

#include "model/beneath_path.h"
#include "model/interrupt_cleanup.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace kav {

/// A file this process made: its path, its descriptor, open for writing (the caller closes
/// it), and its registration for removal should the program be interrupted (the caller
/// releases it once the file is removed or renamed).
struct UniqueFile {
    std::filesystem::path path;
    int descriptor = -1;
    InterruptRemoval removal;
};

/// Creates the file of that name in the held folder, registered for removal on an interrupt,
/// when no file of that name exists; none otherwise, errno telling why (EINTR: the program is
/// being interrupted).
std::optional<UniqueFile> createNewFile(const HeldFolder& folder, const std::string& name);
/// The same for the file at path, in its folder held first.
std::optional<UniqueFile> createNewFile(const std::filesystem::path& path);

/// Creates an empty file "<stem><process id>-<six random characters><extension>" in the
/// folder, with the permissions new files get (0666 less the umask). Throws
/// std::filesystem::filesystem_error when no such file can be created.
UniqueFile createUniqueFile(const HeldFolder& folder, std::string_view stem,
                            std::string_view extension);
UniqueFile createUniqueFile(const std::filesystem::path& folder, std::string_view stem,
                            std::string_view extension);

/// The process id in a name createUniqueFile made with this stem and extension; none when the
/// name is not exactly such a name.
std::optional<long> creatorProcess(std::string_view fileName, std::string_view stem,
                                   std::string_view extension);

/// True when no process of that id exists any more (one of another user still counts).
bool processHasEnded(long processId);

} // namespace kav
