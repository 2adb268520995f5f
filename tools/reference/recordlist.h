#pragma once

#include <QListView>

// A single-choice list box that, once an entry is chosen, always keeps one: a click in the
// blank part below the last entry, or Ctrl+click (Ctrl+Space) on the chosen entry, leaves the
// choice as it is, as list boxes always did. Another entry is chosen as usual. The chosen entry
// is drawn in the same colours whether the list has the focus or not.
class RecordList : public QListView
{
    Q_OBJECT
public:
    explicit RecordList(QWidget *parent = nullptr);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void changeEvent(QEvent *event) override;

private:
    void keepChoiceInFocusColours();
};
