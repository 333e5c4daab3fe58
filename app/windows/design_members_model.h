#pragma once
// The design members of the document as a Qt table: one row per design member, the columns of
// `kav members`. The fields the engineer may set are edited through setDesignMemberField; the
// rows are read again from the document each time it changes.

#include "design/design_members.h"
#include "model/document.h"

#include <QAbstractTableModel>

namespace kav::app {

class DesignMembersModel : public QAbstractTableModel {
    Q_OBJECT
public:
    /// The columns, in the order `kav members` prints them.
    enum Column {
        Number,
        Members,
        Role,
        Length,
        Kx,
        Lx,
        Ky,
        Ly,
        Lb,
        Cb,
        Bending,
        Set,
        Holes,
        HoleDiameter,
        ShearLag,
        ColumnCount
    };

    explicit DesignMembersModel(Document& document, QObject* parent = nullptr);

    /// Reads the design members of the document again.
    void reread();

    const DesignMembers& designMembers() const { return m_designMembers; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    /// Sets the field of the row's design member; a text the field refuses changes nothing and
    /// is told by refused().
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    /// An edit was refused, for the reason given.
    void refused(const QString& reason);

private:
    QString text(const DesignMember& designMember, int column) const;

    Document& m_document;
    DesignMembers m_designMembers;
};

} // namespace kav::app
