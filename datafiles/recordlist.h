#pragma once

#include <QListView>

// A single-choice list box that, once an entry is chosen, always keeps one: a click in the
// blank part below the last entry, or Ctrl+click (Ctrl+Space) on the chosen entry, leaves the
// choice as it is, as list boxes always did. Another entry is chosen as usual. The chosen entry
// is drawn in the same colours whether the list has the focus or not.
//
// The chosen entry is the list's accessible description. When the focus comes back to the list
// (Tab, Shift+Tab, its window brought back), a screen reader says what the list holds, « Liste à
// 24 éléments », then its description; the entries themselves it says only as the choice moves.
class RecordList : public QListView
{
    Q_OBJECT
public:
    explicit RecordList(QWidget *parent = nullptr);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void changeEvent(QEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    void keepChoiceInFocusColours();
};
