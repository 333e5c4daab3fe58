#pragma once
// The two ticks of a generator window that ask for load cases in place of one set of loads:
// "Separate load cases" (D and L) and, under it, "Live load on the roof (Lr)" (D and Lr).
// A wish for the next "Apply" or "OK", not a field of the project: the project file has no
// place for it.

#include "generators/generated_model.h"

class QCheckBox;
class QWidget;

namespace kav::app {

class LoadCaseTicks {
public:
    /// Where a tick goes, in twips; both are 300 high.
    struct Place {
        int left = 0;
        int top = 0;
        int width = 0;
    };

    /// The second tick is enabled only while the first is ticked.
    LoadCaseTicks(QWidget* parent, Place separate, Place roofLive);

    GeneratedLoads loads() const;

private:
    QCheckBox* m_separate = nullptr;
    QCheckBox* m_roofLive = nullptr;
};

} // namespace kav::app
