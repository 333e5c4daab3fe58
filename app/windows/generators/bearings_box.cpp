/*
 * Builds and refreshes the shared bearings drop-down. addBearingsBox lists the captions of
 * bearingsChoices(kind) in order and maps a chosen index back through a fresh call to that list to
 * the Bearings value passed to chosen. showBearings maps a value back to an index. Both depend on
 * bearingsChoices(kind) giving the same order on each call.
 */
#include "windows/generators/bearings_box.h"

#include "shell/qt_text.h"
#include "windows/window_support.h"

#include <QComboBox>
#include <QLabel>

#include <utility>

namespace kav::app {

QComboBox* addBearingsBox(QWidget* window, GeneratorWindow kind, int leftTwips, int topTwips,
                          std::function<void(Bearings)> chosen) {
    auto* caption = new QLabel(QStringLiteral("Bearings"), window);
    caption->setObjectName(QStringLiteral("LabelBearings"));
    placeInTwips(caption, leftTwips, topTwips + 15, 1080, 300);
    auto* box = new QComboBox(window);
    box->setObjectName(QStringLiteral("ComboBearings"));
    box->setToolTip(QStringLiteral("Fixed holds X, Y and rotation at both supports; pins hold X "
                                   "and Y; a roller holds Y only"));
    for (const BearingsChoice& choice : bearingsChoices(kind)) {
        box->addItem(qtText(choice.text));
    }
    caption->setBuddy(box);
    placeInTwips(box, leftTwips + 1140, topTwips, 1620, 315);
    // activated fires only on a user's choice, not on setCurrentIndex, so showBearings never calls
    // chosen back.
    QObject::connect(box, &QComboBox::activated, window,
                     [kind, chosen = std::move(chosen)](int index) {
                         const auto choices = bearingsChoices(kind);
                         // The index is checked against the list before it is used, so an index of
                         // -1 or one past the end passes nothing to chosen.
                         if (index >= 0 && static_cast<std::size_t>(index) < choices.size()) {
                             chosen(choices[static_cast<std::size_t>(index)].bearings);
                         }
                     });
    return box;
}

void showBearings(QComboBox* box, GeneratorWindow kind, Bearings bearings) {
    const auto choices = bearingsChoices(kind);
    int shown = 0;
    // There is no break, so when a value appears twice the last match is shown; with no match the
    // index stays at 0.
    for (std::size_t index = 0; index < choices.size(); ++index) {
        if (choices[index].bearings == bearings) {
            shown = static_cast<int>(index);
        }
    }
    box->setCurrentIndex(shown);
}

} // namespace kav::app
