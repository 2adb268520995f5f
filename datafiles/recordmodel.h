#pragma once

#include "datafiles/engine/datafile.h"
#include "forms/forms.h"

#include <QAbstractListModel>

#include <functional>

class QListView;

// One field of the records of a data file as a read-only list, each text fetched only when a
// view asks for it: opening a list of a million entries creates no million items. A view shows
// the whole model, so a screen reader reads exactly the entries on the screen. Every text is
// data, shown as it is (plain text, never markup).
class RecordModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using Fetch = std::function<QString(int row)>;

    RecordModel(int rows, Fetch fetch, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    int m_rows;
    Fetch m_fetch;
};

// A text as a window shows it: a long line would take the widgets seconds to lay out, so
// anything beyond the limit is cut and ends in "…". A line of a data file is cut as long already
// when it is read.
constexpr qsizetype MaxShownLength = DataFile::MaxLineLength;
QString shownText(const QString &text);

// A list box over the model, named and placed as the layout table gives it: single choice that
// stays chosen, no editing, every row the size of the first (a long list is not measured row by
// row), and no current row until the user picks one, so that the first key press or click
// selects.
QListView *recordList(QWidget *parent, const DesignedControl &design, RecordModel *model,
                      const QString &accessibleName);
