#pragma once
// A picture for paper: the screen's pictures are light on black; on a white page they become
// dark on white, every colour taken to one that prints, and the view closed in on the
// structure so that it fills the page's width rather than a square around it. The title and
// legend the screen writes above the structure become a key in words, printed beside it.

#include "graphics/drawing.h"

#include <string>

namespace kav {

/// The printed colour of a screen colour: white becomes black, each light colour its dark
/// twin (light green green, yellow olive, light cyan teal, light grey grey, light magenta
/// magenta); dark colours and the bright red and blue, which print well, stay.
int paperColour(int screenColour);

/// The name of a paper colour in a key ("green", "olive", ...).
std::string_view paperColourName(int paperColour);

struct PaperPicture {
    Drawing drawing;
    /// The legend in words: "green below 0.70; olive 0.70 to 1.00"; "" without a legend.
    std::string key;
};

/// The drawing on a white background in paper colours without its title and legend, its
/// region the extent of the structure (texts at their anchor) with 6 % of the larger span
/// around it, and at least a quarter as high as wide so that a flat structure keeps room for
/// its labels.
PaperPicture paperPicture(const Drawing& screen);

} // namespace kav
