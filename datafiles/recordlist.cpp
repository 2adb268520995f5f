#include "datafiles/recordlist.h"

#include <QEvent>

RecordList::RecordList(QWidget *parent)
    : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    keepChoiceInFocusColours();
}

void RecordList::changeEvent(QEvent *event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        keepChoiceInFocusColours();
}

void RecordList::keepChoiceInFocusColours()
{
    // A list without the focus draws its chosen entry in the palette's inactive colours, which
    // Qt on Windows takes from the window itself: the chosen dosage turned white on white as
    // soon as the user went on to type its value. It keeps the colours it has with the focus,
    // as on Debian, whatever the palette the desktop gives.
    QPalette colours = palette();
    bool changed = false;
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        const QBrush focused = colours.brush(QPalette::Active, role);
        if (colours.brush(QPalette::Inactive, role) != focused) {
            colours.setBrush(QPalette::Inactive, role, focused);
            changed = true;
        }
    }
    // Set only when it changes: setting it is itself a change of palette.
    if (changed)
        setPalette(colours);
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

void RecordList::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListView::selectionChanged(selected, deselected);
    const QModelIndexList chosen = selectedIndexes();
    const QString entry = chosen.isEmpty() ? QString() : chosen.first().data().toString();
    if (accessibleDescription() != entry)
        setAccessibleDescription(entry);
}
