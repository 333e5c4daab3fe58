#include "windows/design_members_model.h"

#include "design/design_member_edits.h"
#include "model/numbers.h"
#include "shell/qt_text.h"

#include <QColor>

#include <array>
#include <string_view>

namespace kav::app {

namespace {

struct ColumnText {
    const char* caption;
    std::string_view field; ///< the field an edit sets; empty for a column only shown
};

constexpr std::array<ColumnText, DesignMembersModel::ColumnCount> columnTexts{{
    {"Design member", {}},
    {"Members", "members"},
    {"Role", {}},
    {"L (m)", {}},
    {"Kx", "kx"},
    {"Lx (m)", "lx"},
    {"Ky", "ky"},
    {"Ly (m)", "ly"},
    {"Lb (m)", "lb"},
    {"Cb", "cb"},
    {"Bending", {}},
    {"Set", {}},
    {"Holes", "holes"},
    {"Hole (mm)", "hole"},
    {"U", "u"},
}};

std::string_view fieldOf(int column) {
    return columnTexts[static_cast<std::size_t>(column)].field;
}

} // namespace

DesignMembersModel::DesignMembersModel(Document& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document),
      m_designMembers(designMembersOf(document)) {}

void DesignMembersModel::reread() {
    DesignMembers designMembers = designMembersOf(m_document);
    if (designMembers.members.size() != m_designMembers.members.size()) {
        beginResetModel();
        m_designMembers = std::move(designMembers);
        endResetModel();
        return;
    }
    // The same rows: an editor open on one of them stays open.
    m_designMembers = std::move(designMembers);
    if (!m_designMembers.members.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    }
}

int DesignMembersModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_designMembers.members.size());
}

int DesignMembersModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString DesignMembersModel::text(const DesignMember& designMember, int column) const {
    switch (column) {
    case Number:
        return QString::number(designMember.number);
    case Role:
        return qtText(memberRoleName(designMember.role));
    case Length:
        return QString::fromStdString(formatSingleMask(designMember.length, "0.00"));
    case Bending:
        return designMember.lengths.bends ? QStringLiteral("yes") : QStringLiteral("no");
    case Set:
        return designMember.setting ? QStringLiteral("yes") : QString();
    default:
        return QString::fromStdString(designMemberFieldText(designMember, fieldOf(column)));
    }
}

QVariant DesignMembersModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const DesignMember& designMember =
        m_designMembers.members[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(designMember, index.column());
    case Qt::TextAlignmentRole:
        return index.column() == Members || index.column() == Role
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // The engineer's own rows stand out, tinted (their text keeps its width, so the
        // columns fit them as they fit the rest).
        return designMember.setting ? QVariant(QColor(255, 244, 200)) : QVariant();
    case Qt::ForegroundRole:
        return designMember.setting ? QVariant(QColor(Qt::black)) : QVariant();
    default:
        return {};
    }
}

bool DesignMembersModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        fieldOf(index.column()).empty()) {
        return false;
    }
    const DesignMember& designMember =
        m_designMembers.members[static_cast<std::size_t>(index.row())];
    const QString typed = value.toString().trimmed();
    if (typed == text(designMember, index.column())) {
        // An editor left as it opened sets nothing: the default stays a default.
        return false;
    }
    // The document's change notice brings the new rows (reread).
    const DesignMemberEdit edit = setDesignMemberField(
        m_document, designMember.members.front(), fieldOf(index.column()), typed.toStdString());
    if (!edit.made()) {
        emit refused(qtText(edit.refusal));
        return false;
    }
    return true;
}

QVariant DesignMembersModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return QString::number(section + 1);
    }
    if (section < 0 || section >= ColumnCount) {
        return {};
    }
    return QString::fromLatin1(columnTexts[static_cast<std::size_t>(section)].caption);
}

Qt::ItemFlags DesignMembersModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && !fieldOf(index.column()).empty()) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

} // namespace kav::app
