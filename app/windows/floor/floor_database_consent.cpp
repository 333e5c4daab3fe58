#include "windows/floor/floor_database_consent.h"

#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "workflow/run_folder_files.h"

namespace kav::app {

std::optional<std::filesystem::path> floorDatabaseToUse(KavApplication& application,
                                                        QWidget* parent) {
    Document& document = application.document();
    const PlacedFile placed = placeFloorDatabaseOfProject(document);
    switch (placed.status) {
    case PlacedFile::Status::Usable:
        return placed.file;
    case PlacedFile::Status::Refused:
        application.prompts().message(parent, QStringLiteral("KAV"), qtText(placed.message));
        return std::nullopt;
    case PlacedFile::Status::Outside:
        break;
    }
    if (!application.prompts().confirm(parent, QStringLiteral("KAV"),
                                       qtText(placed.message) + QStringLiteral(" Use it?"))) {
        return std::nullopt;
    }
    acceptOutsideFile(document, placed.file);
    return placed.file;
}

} // namespace kav::app
