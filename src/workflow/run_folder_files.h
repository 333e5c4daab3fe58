#pragma once
// Files that a project names in the run file folder, such as its floor database.
//
// A project file may come from anyone, so a name it holds is used only where it leads into
// the run file folder of the user who opens it. A file elsewhere is used when the user names
// it himself (on the command line) or accepts it when a window asks. A drive path
// ("C:\Floor01.FLO") names a file of the run file folder; its ".." may climb within the folder
// but never out of it. Such a name is refused rather than cut back to the folder: the file it
// would then name is not the one its writer meant, and appending to it would mix two floors.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

struct Document;

/// Where a file name leads, and whether it may be used.
struct PlacedFile {
    enum class Status {
        Usable,  ///< in the run file folder, or named or accepted by the user
        Outside, ///< outside the run file folder and named by the project only: ask first
        Refused, ///< a drive path that leaves the run file folder, or names no file
    };
    Status status = Status::Refused;
    std::filesystem::path file; ///< where the name leads; empty when Refused
    /// Why it cannot be used as it is ("The project names the floor database "…", outside the
    /// run folder "…"."); empty when Usable.
    std::string message;

    bool usable() const { return status == Status::Usable; }
};

/// A name the user gives himself: a drive path leads into the run file folder, any other path
/// stands as given. `what` names the file for messages ("the floor database").
PlacedFile placeNamedFile(std::string_view name, std::string_view what);

/// A name a project holds: Usable when it leads into the run file folder (its real place,
/// symbolic links followed) or is one of the accepted files; Outside otherwise.
PlacedFile placeProjectFile(std::string_view name, std::string_view what,
                            const std::vector<std::string>& accepted);

/// The floor database of the wizard's "Floor DataBase" box, or of a name the user gives: the
/// name with ".FLO" added first, as "Back" adds it to the box, then placed.
PlacedFile placeFloorDatabaseOfProject(const Document& document);
PlacedFile placeNamedFloorDatabase(std::string_view name);

/// "Use it?" answered Yes: the file is Usable until another project is opened or begun.
void acceptOutsideFile(Document& document, const std::filesystem::path& file);

} // namespace kav
