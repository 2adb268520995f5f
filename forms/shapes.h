#pragma once

#include <QColor>
#include <QLine>
#include <QRect>
#include <QVector>
#include <QWidget>

// The rectangles and lines that decorate a window, given in twips and painted by one widget
// that lies behind the controls and lets every mouse click through.
class Shapes : public QWidget
{
    Q_OBJECT
public:
    explicit Shapes(QWidget *parent);

    void addRectangle(const QRect &twipsGeometry, const QColor &colour, const QString &name = {});
    void addLine(const QLine &twipsLine, const QColor &colour, const QString &name = {});
    // The result panel: two outlines of the same size, the second 15 twips right of and below
    // the first.
    void addResultPanel(const QRect &twipsGeometry, const QColor &first, const QColor &second);

    struct Item
    {
        QString name;
        bool isLine = false;
        QRect rect; // pixels
        QLine line; // pixels
        QColor colour;
    };
    const QVector<Item> &items() const { return m_items; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVector<Item> m_items;
};
