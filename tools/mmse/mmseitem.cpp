/*
 * Builds the parts that the test window and the printed sheet have in common: an item with its
 * caption and two options, text fitted to its label, and the red figure. Both callers pass their
 * own places or offset, so a change here alters screen and paper alike. build() fits its own
 * captions, while callers fit the instruction labels themselves.
 */
#include "tools/mmse/mmseitem.h"

#include "forms/forms.h"
#include "forms/shapes.h"
#include "forms/twips.h"
#include "tools/mmse/mmsetexts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>

#include <algorithm>

namespace mmseitem {

Item build(QWidget *parent, int index, const Place &place)
{
    const QString i = QString::number(index);
    Item item;
    const QRect c = place.caption;
    item.caption = forms::label(parent, QStringLiteral("Label1(%1)").arg(i),
                                mmsetexts::Items[index], c.x(), c.y(), c.width(), c.height(),
                                Qt::AlignRight | Qt::AlignVCenter);

    fitText(item.caption);

    // Radio buttons exclude each other within one parent, so each pair needs a box of its own;
    // directly on the form, all sixty would form a single group.
    item.box = new QWidget(parent);
    item.box->setObjectName(QStringLiteral("Picture1(%1)").arg(i));
    item.box->setGeometry(twipsRect(QRect(place.box, BoxSize)));
    const auto button = [&item, &i](const DesignedControl &design) {
        QRadioButton *option = forms::option(item.box, design);
        option->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(design.name), i));
        return option;
    };
    item.vrai = button(Vrai);
    item.faux = button(Faux);
    // Each option is read with the question it answers, as the eye reads it on its line.
    const QString &question = mmsetexts::Items[index];
    item.vrai->setAccessibleName(question + QStringLiteral(" Vrai"));
    item.faux->setAccessibleName(question + QStringLiteral(" Faux"));
    return item;
}

// Narrows the letters until the text fits the lines its label has room for. The label needs its
// parent, geometry, font and text beforehand, as all of them are measured here.
void fitText(QLabel *label)
{
    // Only the part of the label inside its window can show its text.
    const int width = label->geometry().intersected(label->parentWidget()->rect()).width();
    const QFontMetrics metrics(label->font());
    const auto heightOfLines = [&](int count) {
        const QString lines = QStringList(count, QStringLiteral("x")).join(QLatin1Char('\n'));
        return metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, lines).height();
    };
    int lines = 1;
    // The 2 spare pixels let a nearly sufficient label count as one line more. If two lines
    // measure 26 pixels and three 39, a label of 25 gets two lines and room becomes 26.
    while (heightOfLines(lines + 1) <= label->height() + 2)
        ++lines;
    const int room = std::max(label->height(), heightOfLines(lines));

    QFont font = label->font();
    // Tries full width first and stops at the first stretch that fits. If even 85 is too wide, the
    // text stays at 85.
    for (int stretch = 100; stretch >= 85; --stretch) {
        font.setStretch(stretch);
        label->setFont(font);
        if (label->heightForWidth(width) <= room)
            break;
    }
    // room is at least the present height, so the label can grow but not shrink.
    label->resize(label->width(), room);
}

void addFigure(Shapes *shapes, const QPoint &offset)
{
    for (int i = 0; i < int(Figure.size()); ++i)
        shapes->addLine(Figure[i].translated(offset), QColor(Qt::red),
                        QStringLiteral("Line%1").arg(i + 1));
}

} // namespace mmseitem
