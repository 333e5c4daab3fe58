#pragma once
// "Design Members": the design members of the model, as `kav members` lists them, with the
// lengths and factors of their complete checks. The engineer sets a field by typing into its
// cell; blank or "auto" gives the default back. Opened by the section window's
// "Design Members...".

#include <QWidget>

class QTableView;

namespace kav::app {

class DesignMembersModel;
class KavApplication;

class FrmDesignMembers : public QWidget {
    Q_OBJECT
public:
    explicit FrmDesignMembers(KavApplication& application);

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Reads the design members again and fits the columns to them.
    void showDocument();

    KavApplication& m_application;
    DesignMembersModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    bool m_rereadDue = false; ///< a change was told and the rows are not read again yet
};

} // namespace kav::app
