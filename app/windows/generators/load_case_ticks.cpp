#include "windows/generators/load_case_ticks.h"

#include "windows/window_support.h"

#include <QCheckBox>

namespace kav::app {

LoadCaseTicks::LoadCaseTicks(QWidget* parent, Place separate, Place roofLive) {
    m_separate = new QCheckBox(QStringLiteral("Separate load cases"), parent);
    m_separate->setObjectName(QStringLiteral("CheckSeparateCases"));
    m_separate->setToolTip(
        QStringLiteral("Dead Load and Live Load as the load cases D and L, not their sum"));
    placeInTwips(m_separate, separate.left, separate.top, separate.width, 300);
    m_roofLive = new QCheckBox(QStringLiteral("Live load on the roof (Lr)"), parent);
    m_roofLive->setObjectName(QStringLiteral("CheckRoofLive"));
    m_roofLive->setToolTip(
        QStringLiteral("The live load's case named Lr, roof live load, which the combinations "
                       "take apart from a floor's live load L"));
    placeInTwips(m_roofLive, roofLive.left, roofLive.top, roofLive.width, 300);
    m_roofLive->setEnabled(false);
    QObject::connect(m_separate, &QCheckBox::toggled, m_roofLive, &QCheckBox::setEnabled);
}

GeneratedLoads LoadCaseTicks::loads() const {
    if (!m_separate->isChecked()) {
        return GeneratedLoads::Combined;
    }
    return m_roofLive->isChecked() ? GeneratedLoads::DeadAndRoofLive : GeneratedLoads::DeadAndLive;
}

} // namespace kav::app
