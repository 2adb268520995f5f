#pragma once

#include <QAbstractTableModel>

#include <functional>

class QListView;

// The records of a data file as a read-only table, one column per field, each text fetched only
// when a view asks for it: opening a list of a million entries creates no million items. Every
// text is data, shown as it is (plain text, never markup).
class RecordModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using Fetch = std::function<QString(int row, int column)>;

    RecordModel(int rows, int columns, Fetch fetch, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    int m_rows;
    int m_columns;
    Fetch m_fetch;
};

// A text as a window shows it: a line of a damaged file can be megabytes long, which the
// widgets would take seconds to lay out, so anything beyond the limit is cut and ends in "…".
constexpr qsizetype MaxShownLength = 2000;
QString shownText(const QString &text);

// A list box over one column of the model, geometry in twips: single selection, no editing,
// every row the size of the first (a long list is not measured row by row), and no current
// row until the user picks one, so that the first key press or click selects.
QListView *recordList(QWidget *parent, const QString &name, RecordModel *model, int column,
                      int left, int top, int width, int height, const QString &accessibleName);
