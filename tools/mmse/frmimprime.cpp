#include "tools/mmse/frmimprime.h"

#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/outline.h"
#include "forms/shapes.h"
#include "forms/twips.h"
#include "tools/mmse/imprimelayout.h"
#include "tools/mmse/mmsetexts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Printed fonts are sized in pixels of the layout, so that they keep their size relative to
// the sheet whatever the printer's resolution, and are never shaped, so that "fi" stays two
// letters in the printed text.
QFont printed(qreal points, bool bold = false)
{
    QFont font = fonts::msSansSerif(points, bold);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QLabel *centred(QWidget *parent, const DesignedControl &design)
{
    QLabel *label = forms::label(parent, design, Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(printed(9.75));
    return label;
}

// One style of drawing that paints with lines and text only, whatever the desktop's. A widget
// does not own its style, so this one lives as long as the application.
QStyle *paperStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

FrmImprime::FrmImprime(QWidget *owner)
    : QWidget(owner, Qt::Window)
{
    namespace layout = imprimelayout;
    setObjectName(QStringLiteral("frmImprime"));
    setAttribute(Qt::WA_DontShowOnScreen);
    setFixedSize(twipsSize(layout::PageSize));
    setFont(printed(8.25));
    QPalette paper;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        paper.setColor(role, Qt::white);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        paper.setColor(role, Qt::black);
    setPalette(paper);
    setAutoFillBackground(true);

    auto *shapes = new Shapes(this);
    shapes->addLine(layout::HeadingRule, Qt::black, QStringLiteral("Line12"));
    shapes->addLine(layout::ColumnRule, Qt::black, QStringLiteral("Line11"));
    mmseitem::addFigure(shapes, layout::FigureOffset);

    centred(this, layout::Title);
    m_nameLabel = centred(this, layout::Patient);
    m_dateLabel = centred(this, layout::Day);

    for (int i = 0; i < mmse::ItemCount; ++i) {
        m_items[i] = mmseitem::build(this, i, layout::ItemPlaces[i]);
        // The sheet copies each button's state as it is, so the buttons do not exclude
        // each other here.
        for (QRadioButton *option : {m_items[i].vrai, m_items[i].faux})
            option->setAutoExclusive(false);
    }
    for (const mmselayout::InstructionPlace &p : layout::InstructionPlaces) {
        const QRect g = p.geometry;
        mmseitem::fitText(forms::label(this, QStringLiteral("Label2(%1)").arg(p.index),
                                       mmsetexts::Instructions[p.index], g.x(), g.y(), g.width(),
                                       g.height()));
    }

    m_scoreBox = outline::addScoreBox(this, layout::ScoreCaption, printed(12, true)).box;

    QStyle *style = paperStyle();
    setStyle(style);
    for (QWidget *child : findChildren<QWidget *>()) {
        child->setStyle(style);
        child->setFocusPolicy(Qt::NoFocus);
    }
}

FrmImprime::~FrmImprime() = default;

void FrmImprime::fill(const mmse::Report &report)
{
    for (int i = 0; i < mmse::ItemCount; ++i) {
        m_items[i].vrai->setChecked(report.reponses[i] == mmse::Reponse::Vrai);
        m_items[i].faux->setChecked(report.reponses[i] == mmse::Reponse::Faux);
    }
    m_scoreBox->setText(report.score);
    m_nameLabel->setText(report.nameLine());
    m_dateLabel->setText(report.dateLine());
}

QPicture FrmImprime::page()
{
    QPicture picture;
    QPainter painter(&picture);
    render(&painter, QPoint(), QRegion(), DrawWindowBackground | DrawChildren);
    painter.end();
    return picture;
}

QSize FrmImprime::pageSize() const
{
    return twipsSize(imprimelayout::PageSize);
}
