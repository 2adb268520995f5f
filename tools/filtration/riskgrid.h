#pragma once

#include "tools/filtration/engine/kdigo.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

// KDIGO's grid of risk as physicians know it: the filtration rate categories G1 to G5 in rows,
// the albuminuria categories A1 to A3 in columns, each cell in the colour of its risk, and the
// cell of each estimate marked with the estimate's short name. Without an albuminuria, the row
// of the stage is marked whole. What it marks is also its accessible description, for whoever
// does not see the colours.
//
// It is redrawn at every keystroke of its window: the grid without its marks is drawn once
// into a picture, and a change of the marks repaints only the cells they leave and take.
class RiskGrid : public QWidget
{
    Q_OBJECT
public:
    struct Mark
    {
        gfr::Stage stage;
        std::optional<gfr::Albuminuria> category; // none: the albuminuria is not given

        friend bool operator==(const Mark &, const Mark &) = default;
    };

    // Each estimate's short name in its cell, and its full name for the description.
    RiskGrid(const QStringList &tags, const QStringList &equations, QWidget *parent);

    // One mark per estimate, in the order of the names; none for an estimate not made.
    void setMarks(const std::vector<std::optional<Mark>> &marks);
    const std::vector<std::optional<Mark>> &marks() const { return m_marks; }
    // The limits of the columns are written in the unit of the ratio typed.
    void setUnit(gfr::AlbuminUnit unit);

    // Where a cell, or a whole row of cells, lies in the widget.
    QRect cellRect(gfr::Stage stage, gfr::Albuminuria category) const;
    QRect rowRect(gfr::Stage stage) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect markedRect(const Mark &mark) const;
    void drawGrid();
    void describe();

    QStringList m_tags;
    QStringList m_equations;
    gfr::AlbuminUnit m_unit = gfr::AlbuminUnit::MilligramsPerMillimole;
    std::vector<std::optional<Mark>> m_marks;
    QPixmap m_grid; // the grid without its marks
};
