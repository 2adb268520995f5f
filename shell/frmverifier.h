#pragma once

#include "engine/workedexample.h"
#include "forms/childwindow.h"

#include <vector>

class QLabel;
class QStandardItemModel;
class QTableView;

// « Vérifier les calculs »: every tool's formulas computed again, as the window opens, on the
// published examples and cut-offs and on the values the tools have always given, each row with
// what it expects, what the program gives and where the expected value comes from. A line
// above says how many rows give their expected value.
class FrmVerifier : public ChildWindow
{
    Q_OBJECT
public:
    // The source's column says too whether the expected value is printed in it or computed
    // again apart (workedexample.h).
    enum Column { Tool, Formula, Inputs, Expected, Computed, Verdict, Source, ColumnCount };

    explicit FrmVerifier(const std::vector<WorkedExample> &rows, QWidget *parent = nullptr);

    // What the line above the table says: « 96 exemples sur 96 donnent la valeur attendue. »
    static QString verdictLine(const std::vector<WorkedExample> &rows);
    // A row's verdict as the screen reader says it.
    static QString verdictWords(const WorkedExample &row);

    // Never taller nor wider than the area it opens in.
    void fitTo(const QSize &area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The columns share the table's width: each at its natural width, the source taking the
    // rest; in a narrower table every column but the check gives up the same share, and its
    // texts wrap on more lines.
    void fitColumns();
    // The row that has the cursor, told to a screen reader as the focus.
    void reportCurrentRow();

    QLabel *m_verdict = nullptr;
    QTableView *m_table = nullptr;
    QStandardItemModel *m_model = nullptr;
    // Each column's width for its texts, the widest texts wrapped; the source's narrowest.
    std::vector<int> m_natural;
};
