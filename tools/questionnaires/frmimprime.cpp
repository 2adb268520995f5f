#include "tools/questionnaires/frmimprime.h"

#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/shapes.h"
#include "forms/twips.h"
#include "tools/questionnaires/mmsetexts.h"
#include "tools/questionnaires/outline.h"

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

constexpr int Width = 10710;
constexpr int Height = 8535;

const mmseitem::Place ItemPlaces[mmse::ItemCount] = {
    {{1200, 1680, 2655, 255}, {3960, 1680}}, {{1200, 1920, 2655, 255}, {3960, 1920}},
    {{1200, 2160, 2655, 255}, {3960, 2160}}, {{1200, 2400, 2655, 255}, {3960, 2400}},
    {{1200, 2640, 2655, 255}, {3960, 2640}}, {{1200, 2880, 2655, 255}, {3960, 2880}},
    {{1200, 3120, 2655, 255}, {3960, 3120}}, {{1200, 3360, 2655, 255}, {3960, 3360}},
    {{1200, 3600, 2655, 255}, {3960, 3600}}, {{1200, 3840, 2655, 255}, {3960, 3840}},
    {{2040, 4800, 1695, 255}, {3960, 4800}}, {{1920, 5040, 1815, 255}, {3960, 5040}},
    {{1920, 5280, 1815, 255}, {3960, 5280}}, {{3000, 5760, 735, 255}, {3960, 5760}},
    {{3000, 6000, 735, 255}, {3960, 6000}},  {{3000, 6240, 735, 255}, {3960, 6240}},
    {{3000, 6480, 735, 255}, {3960, 6480}},  {{3000, 6720, 735, 255}, {3960, 6720}},
    {{1800, 7680, 1995, 255}, {3960, 7680}}, {{1800, 7920, 1995, 255}, {3960, 7920}},
    {{1800, 8160, 1995, 255}, {3960, 8160}}, {{6120, 1920, 2535, 255}, {8760, 1920}},
    {{6120, 2400, 2535, 255}, {8760, 2400}}, {{6240, 2880, 2415, 255}, {8760, 2880}},
    {{6480, 3600, 2175, 375}, {8760, 3720}}, {{6600, 4080, 2055, 255}, {8760, 4080}},
    {{6000, 4320, 2655, 255}, {8760, 4320}}, {{6120, 5040, 2535, 255}, {8760, 5040}},
    {{5880, 5520, 2775, 495}, {8760, 5640}}, {{5880, 6240, 2775, 255}, {8760, 6240}},
};

struct InstructionPlace
{
    int index;
    QRect geometry; // twips
};

// The box before items 11 to 13 carries the instruction about the three words, as on the
// screen: the sheet is the record of the test as it was given.
const InstructionPlace InstructionPlaces[] = {
    {0, {1440, 4200, 3975, 615}},  {1, {1440, 5520, 3975, 495}},  {2, {1440, 6960, 4095, 255}},
    {3, {1440, 7200, 4095, 375}},  {4, {6000, 1680, 3255, 255}},  {5, {6000, 2160, 3255, 255}},
    {6, {6000, 2640, 3255, 255}},  {7, {6000, 3120, 4095, 495}},  {9, {6000, 4560, 4215, 255}},
    {10, {6000, 4800, 3255, 255}}, {11, {6000, 5280, 3255, 255}}, {12, {6000, 6000, 3255, 255}},
};

constexpr DesignedControl SheetScore{"Label1(30)", "Résultat du test :", {7920, 7560, 735, 495}};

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

QLabel *centred(QWidget *parent, const char *name, const QString &text, const QRect &g)
{
    QLabel *label = forms::label(parent, QString::fromUtf8(name), text, g.x(), g.y(), g.width(),
                                 g.height(), Qt::AlignHCenter | Qt::AlignTop);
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
    setObjectName(QStringLiteral("frmImprime"));
    setAttribute(Qt::WA_DontShowOnScreen);
    setFixedSize(twipsSize(Width, Height));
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
    shapes->addLine({1320, 1440, 10200, 1440}, Qt::black, QStringLiteral("Line12"));
    shapes->addLine({5640, 1680, 5640, 8400}, Qt::black, QStringLiteral("Line11"));
    mmseitem::addFigure(shapes, {1680, 1680});

    centred(this, "Label3", QStringLiteral("Test de Foltein (MMSE) de :"), {1320, 240, 9015, 255});
    m_nameLabel = centred(this, "lblNom", {}, {1320, 600, 8895, 375});
    m_dateLabel = centred(this, "lblDate", {}, {1200, 960, 9135, 255});

    for (int i = 0; i < mmse::ItemCount; ++i) {
        m_items[i] = mmseitem::build(this, i, ItemPlaces[i]);
        // The sheet copies each button's state as it is, so the buttons do not exclude
        // each other here.
        for (QRadioButton *option : {m_items[i].vrai, m_items[i].faux})
            option->setAutoExclusive(false);
    }
    for (const InstructionPlace &p : InstructionPlaces) {
        const QRect g = p.geometry;
        mmseitem::fitText(forms::label(this, QStringLiteral("Label2(%1)").arg(p.index),
                                       mmsetexts::Instructions[p.index], g.x(), g.y(), g.width(),
                                       g.height()));
    }

    m_scoreBox = outline::addScoreBox(this, SheetScore, printed(12, true)).box;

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
    return twipsSize(Width, Height);
}
