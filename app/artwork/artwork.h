#pragma once
// The program's pictures, drawn in code: toolbar and workflow glyphs, the generator pictures,
// the two padlocks, the logo and the start-up picture.

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace kav::app {

enum class Glyph {
    NewProject,
    Open,
    Recent,
    Save,
    ExportDxf,
    Description,
    Advisor,
    About,
    Help,
    Exit,
    Geometry,
    Loading,
    Sections,
    Run,
    Report,
    GroupDesign,
    View3D,
    View2D,
    LatticeTruss,
    HoweRoof,
    ArchTruss,
    Portal,
    Bracing,
    Floor,
    PadlockClosed,
    PadlockOpen,
    Logo,
    Go,
};

QPixmap glyphPixmap(Glyph glyph, QSize size);
QIcon glyphIcon(Glyph glyph);

/// The start-up window's picture: a roof truss over the program's name.
QPixmap startupPicture(QSize size);

} // namespace kav::app
