#include "tools/filtration/riskgrid.h"

#include "forms/fonts.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>

#include <array>

namespace {

using gfr::Albuminuria;
using gfr::Stage;

constexpr std::array Stages{Stage::G1, Stage::G2, Stage::G3a, Stage::G3b, Stage::G4, Stage::G5};
constexpr std::array Categories{Albuminuria::A1, Albuminuria::A2, Albuminuria::A3};

// The column of the stages' names and the row of the categories' names, in pixels.
constexpr int HeaderWidth = 36;
constexpr int HeaderHeight = 26;

int rowOf(Stage stage)
{
    return int(std::find(Stages.begin(), Stages.end(), stage) - Stages.begin());
}

int columnOf(Albuminuria category)
{
    return int(std::find(Categories.begin(), Categories.end(), category) - Categories.begin());
}

// KDIGO's limits of each stage, in ml/min/1.73 m².
QString stageLimits(Stage stage)
{
    switch (stage) {
    case Stage::G1:
        return QStringLiteral("≥ 90");
    case Stage::G2:
        return QStringLiteral("60-89");
    case Stage::G3a:
        return QStringLiteral("45-59");
    case Stage::G3b:
        return QStringLiteral("30-44");
    case Stage::G4:
        return QStringLiteral("15-29");
    case Stage::G5:
        break;
    }
    return QStringLiteral("< 15");
}

// KDIGO's limits of each category, in the unit of the ratio: its own round numbers in each.
QString categoryLimits(Albuminuria category, gfr::AlbuminUnit unit)
{
    const bool perMillimole = unit == gfr::AlbuminUnit::MilligramsPerMillimole;
    switch (category) {
    case Albuminuria::A1:
        return perMillimole ? QStringLiteral("< 3") : QStringLiteral("< 30");
    case Albuminuria::A2:
        return perMillimole ? QStringLiteral("3-30") : QStringLiteral("30-300");
    case Albuminuria::A3:
        break;
    }
    return perMillimole ? QStringLiteral("> 30") : QStringLiteral("> 300");
}

// A name over its limits, centred in its place.
void drawHeader(QPainter &p, const QRect &place, const QString &name, const QString &limits)
{
    const QRect top(place.left(), place.top(), place.width(), place.height() / 2 + 1);
    const QRect bottom(place.left(), top.bottom() + 1, place.width(), place.height() - top.height());
    p.setFont(fonts::msSansSerif(8.25, true));
    p.drawText(top, Qt::AlignHCenter | Qt::AlignBottom, name);
    p.setFont(fonts::msSansSerif(7));
    p.drawText(bottom, Qt::AlignHCenter | Qt::AlignTop, limits);
}

} // namespace

RiskGrid::RiskGrid(const QStringList &tags, const QStringList &equations, QWidget *parent)
    : QWidget(parent)
    , m_tags(tags)
    , m_equations(equations)
    , m_marks(std::size_t(tags.size()))
{
    // Every pixel is drawn from the picture of the grid: nothing beneath is painted again.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Grille de risque KDIGO 2024"));
}

void RiskGrid::setMarks(const std::vector<std::optional<Mark>> &marks)
{
    if (marks == m_marks)
        return;
    QRegion changed;
    const std::size_t count = std::max(marks.size(), m_marks.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<Mark> was = i < m_marks.size() ? m_marks[i] : std::nullopt;
        const std::optional<Mark> now = i < marks.size() ? marks[i] : std::nullopt;
        if (was == now)
            continue;
        // A mark's frame lies on the lines around its cell.
        if (was)
            changed += markedRect(*was).adjusted(-1, -1, 1, 1);
        if (now)
            changed += markedRect(*now).adjusted(-1, -1, 1, 1);
    }
    m_marks = marks;
    describe();
    update(changed);
}

void RiskGrid::setUnit(gfr::AlbuminUnit unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    m_grid = QPixmap();
    update();
}

QRect RiskGrid::cellRect(Stage stage, Albuminuria category) const
{
    const int cellsWidth = width() - HeaderWidth;
    const int cellsHeight = height() - HeaderHeight;
    const int column = columnOf(category);
    const int row = rowOf(stage);
    const int left = HeaderWidth + column * cellsWidth / 3;
    const int right = HeaderWidth + (column + 1) * cellsWidth / 3;
    const int top = HeaderHeight + row * cellsHeight / 6;
    const int bottom = HeaderHeight + (row + 1) * cellsHeight / 6;
    return QRect(left, top, right - left, bottom - top);
}

QRect RiskGrid::rowRect(Stage stage) const
{
    return cellRect(stage, Albuminuria::A1).united(cellRect(stage, Albuminuria::A3));
}

QRect RiskGrid::markedRect(const Mark &mark) const
{
    return mark.category ? cellRect(mark.stage, *mark.category) : rowRect(mark.stage);
}

void RiskGrid::drawGrid()
{
    const qreal ratio = devicePixelRatioF();
    m_grid = QPixmap(size() * ratio);
    m_grid.setDevicePixelRatio(ratio);
    m_grid.fill(palette().color(QPalette::Window));
    QPainter p(&m_grid);
    p.setPen(palette().color(QPalette::WindowText));
    for (const Albuminuria category : Categories) {
        const QRect column = cellRect(Stage::G1, category);
        drawHeader(p, QRect(column.left(), 0, column.width(), HeaderHeight),
                   gfr::albuminuriaName(category), categoryLimits(category, m_unit));
    }
    drawHeader(p, QRect(0, 0, HeaderWidth, HeaderHeight), QString(),
               m_unit == gfr::AlbuminUnit::MilligramsPerMillimole ? QStringLiteral("mg/mmol")
                                                                  : QStringLiteral("mg/g"));
    for (const Stage stage : Stages) {
        const QRect row = rowRect(stage);
        drawHeader(p, QRect(0, row.top(), HeaderWidth, row.height()), gfr::stageName(stage),
                   stageLimits(stage));
        for (const Albuminuria category : Categories) {
            // A line of the window's colour between the cells, as on the printed grid.
            const QRect cell = cellRect(stage, category).adjusted(0, 0, -1, -1);
            p.fillRect(cell, QColor::fromRgb(gfr::riskColour(gfr::riskOf(stage, category))));
        }
    }
}

void RiskGrid::paintEvent(QPaintEvent *)
{
    if (m_grid.isNull() || m_grid.devicePixelRatio() != devicePixelRatioF()
        || m_grid.deviceIndependentSize().toSize() != size())
        drawGrid();
    QPainter p(this);
    p.drawPixmap(QPoint(0, 0), m_grid);
    // The marks of each cell (or row) together, in the order of the estimates.
    std::vector<std::pair<QRect, QStringList>> marked;
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        if (!m_marks[i])
            continue;
        // Every mark is drawn whatever the region: at a fractional scale the region painted
        // reaches into its neighbours' pixels.
        const QRect place = markedRect(*m_marks[i]);
        auto found = std::find_if(marked.begin(), marked.end(),
                                  [&](const auto &m) { return m.first == place; });
        if (found == marked.end())
            marked.push_back({place, {m_tags[qsizetype(i)]}});
        else
            found->second.append(m_tags[qsizetype(i)]);
    }
    // Three names in one cell go on two lines, which this size leaves room for.
    const QFont names = fonts::msSansSerif(6.5, true);
    p.setFont(names);
    for (const auto &[place, tags] : marked) {
        const QRect inside = place.adjusted(0, 0, -1, -1);
        const bool wholeRow = place.width() > cellRect(Stage::G1, Albuminuria::A1).width() + 1;
        // A cell framed in black; a row, whose category is not known, in dashes.
        QPen frame(Qt::black, 2);
        frame.setJoinStyle(Qt::MiterJoin);
        frame.setCapStyle(Qt::FlatCap);
        if (wholeRow)
            frame.setDashPattern({3, 2});
        p.setPen(frame);
        p.setBrush(Qt::NoBrush);
        // On the lines between the cells, so that two lines of names fit inside.
        p.drawRect(QRectF(inside));
        p.setPen(Qt::black);
        const QRect text = inside.adjusted(2, 1, -2, -1);
        if (!wholeRow) {
            p.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, tags.join(QLatin1Char(' ')));
            continue;
        }
        // Written across the row, the names would seem to mark its middle cell: the row says
        // why none of its cells is marked.
        const QRect top(text.left(), text.top(), text.width(), text.height() / 2);
        const QRect bottom(text.left(), top.bottom() + 1, text.width(),
                           text.height() - top.height());
        p.drawText(top, Qt::AlignHCenter | Qt::AlignBottom, tags.join(QLatin1Char(' ')));
        p.setFont(fonts::msSansSerif(7));
        p.drawText(bottom, Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("albuminurie non saisie"));
        p.setFont(names);
    }
}

void RiskGrid::resizeEvent(QResizeEvent *event)
{
    m_grid = QPixmap();
    QWidget::resizeEvent(event);
}

void RiskGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        m_grid = QPixmap();
    QWidget::changeEvent(event);
}

void RiskGrid::describe()
{
    QStringList each;
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        if (!m_marks[i])
            continue;
        const Mark &mark = *m_marks[i];
        const QString where = mark.category ? gfr::riskReading(mark.stage, *mark.category).text
                                            : gfr::stageName(mark.stage)
                                                  + QStringLiteral(", albuminurie non saisie");
        each.append(m_equations[qsizetype(i)] + QStringLiteral(" en ") + where);
    }
    setAccessibleDescription(each.join(QStringLiteral("\u00a0; ")));
}
