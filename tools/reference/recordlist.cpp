#include "tools/reference/recordlist.h"

RecordList::RecordList(QWidget *parent)
    : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QItemSelectionModel::SelectionFlags RecordList::selectionCommand(const QModelIndex &index,
                                                                 const QEvent *event) const
{
    // No entry under the pointer clears the selection in the view's own rules, and Ctrl
    // deselects the chosen entry: neither may leave the list without its choice.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}
