/*
 * Serves a fixed number of rows whose texts come from a callback, and builds the list box that
 * shows them. Each request for a row's text calls the callback again and shortens the result
 * through shownText(), so whatever the callback reads must last as long as the model is in use.
 */
#include "datafiles/recordmodel.h"

#include "datafiles/recordlist.h"
#include "forms/forms.h"

RecordModel::RecordModel(int rows, Fetch fetch, QObject *parent)
    : QAbstractListModel(parent)
    , m_rows(rows)
    , m_fetch(std::move(fetch))
{}

int RecordModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : m_rows;
}

QVariant RecordModel::data(const QModelIndex &index, int role) const
{
    // Stops an invalid index, or a row outside 0 to m_rows - 1, before it reaches m_fetch.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return shownText(m_fetch(index.row()));
    default:
        return {};
    }
}

Qt::ItemFlags RecordModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QString shownText(const QString &text)
{
    if (text.size() <= MaxShownLength)
        return text;
    // The ellipsis comes on top of the limit: with a limit of 100, a text of 101 keeps 100 and
    // ends up 101 long.
    return text.left(MaxShownLength) + QChar(0x2026);
}

QListView *recordList(QWidget *parent, const DesignedControl &design, RecordModel *model,
                      const QString &accessibleName)
{
    auto *list = new RecordList(parent);
    forms::place(list, design);
    list->setAccessibleName(accessibleName);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setUniformItemSizes(true);
    // Rows take the list's width and a longer name ends in "…": a horizontal scroll bar would
    // come and go with the length of the first name only.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
    // The view does not take ownership of the model, which must be kept alive elsewhere while the
    // list uses it.
    list->setModel(model);
    list->setCurrentIndex(QModelIndex());
    return list;
}
