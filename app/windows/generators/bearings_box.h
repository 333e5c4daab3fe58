#pragma once
// The "Bearings" box the truss, portal and advisor windows share: a caption and a drop-down
// list of the window's bearings.

#include "generators/generator_fields.h"

#include <functional>

class QComboBox;
class QWidget;

namespace kav::app {

/// The caption "Bearings" and the box (ComboBearings) at the given place, 2760 twips wide in
/// all, listing bearingsChoices(window); choosing one calls chosen with it.
QComboBox* addBearingsBox(QWidget* window, GeneratorWindow kind, int leftTwips, int topTwips,
                          std::function<void(Bearings)> chosen);

/// Shows the bearings held in the box (the first choice for one the window does not offer).
void showBearings(QComboBox* box, GeneratorWindow kind, Bearings bearings);

} // namespace kav::app
