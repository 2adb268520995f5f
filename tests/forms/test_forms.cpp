#include "forms/childwindow.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/shapes.h"
#include "forms/twips.h"
#include "tests/common/guihelpers.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

TEST(Twips, FifteenToThePixelRoundedToNearest)
{
    EXPECT_EQ(twips(15), 1);
    EXPECT_EQ(twips(7140), 476);
    EXPECT_EQ(twips(7), 0);
    EXPECT_EQ(twips(8), 1);
    EXPECT_EQ(twips(-40), -3);
    EXPECT_EQ(twipsRect(180, 1815, 6735, 3480), QRect(12, 121, 449, 232));
}

TEST(Forms, ResultBoxIsReadOnlyDarkBlueAndNamed)
{
    QWidget parent;
    QLineEdit *box = forms::resultBox(&parent, "txtLorentz", 4200, 480, 975, 360, "Lorentz :");
    EXPECT_EQ(box->objectName(), "txtLorentz");
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(box->geometry(), twipsRect(4200, 480, 975, 360));
    EXPECT_EQ(box->accessibleName(), "Lorentz :");
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 9.75);
    QTest::keyClicks(box, "12");
    EXPECT_EQ(box->text(), "");
}

// A screen of 100, 125, 150 or 200 %, and where a control stands on it: at a fractional scale, a
// control at an odd place begins in the middle of a device pixel, and the window paints it from
// the nearest whole pixel on.
struct ScreenScale
{
    const char *name;
    qreal scale;
    int offset; // in logical pixels
};

using testing_support::PrintTo;

const ScreenScale Scales[] = {
    {"At100", 1.0, 0},         {"At125", 1.25, 0},        {"At125Offset1", 1.25, 1},
    {"At125Offset2", 1.25, 2}, {"At125Offset3", 1.25, 3}, {"At150", 1.5, 0},
    {"At150Offset1", 1.5, 1},  {"At200", 2.0, 0},         {"At200Offset1", 2.0, 1},
};

// The device pixels a control covers on a screen of that scale, as the window's painting clips
// them: from the nearest whole pixel at each of its edges.
QRect devicePlace(const QSize &size, const ScreenScale &at)
{
    const auto edge = [&](int logical) { return qRound(logical * at.scale); };
    return QRect(QPoint(edge(at.offset), edge(at.offset)),
                 QPoint(edge(at.offset + size.width()), edge(at.offset + size.height())))
        .adjusted(0, 0, -1, -1);
}

// The control drawn as the window draws it on that screen, over nothing: a pixel it does not
// paint stays transparent.
QImage drawnAt(QWidget *control, const ScreenScale &at)
{
    const QSize logical = control->size() + QSize(2 * at.offset + 4, 2 * at.offset + 4);
    QImage image(qCeil(logical.width() * at.scale), qCeil(logical.height() * at.scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(at.scale);
    image.fill(Qt::transparent);
    control->render(&image, QPoint(at.offset, at.offset), {}, QWidget::DrawChildren);
    image.setDevicePixelRatio(1);
    return image;
}

class FieldsOnScreens : public ::testing::TestWithParam<ScreenScale>
{};

// Fields and result boxes tell Qt that they paint every pixel of their place, so that nothing
// beneath them is painted again at each keystroke. Any pixel they left out would keep whatever
// was drawn there before (a window that stood there, a digit since erased): with the program's
// style, every one of them must be painted, at every scale, wherever the field stands; and the
// sunken frame lies on the field's edges, or the window's clip cuts part of it off.
TEST_P(FieldsOnScreens, PaintEveryPixelOfTheirPlaceFramedToItsEdges)
{
    const ScreenScale &at = GetParam();
    QWidget parent;
    QLineEdit *field = forms::entryField(&parent, "txtValeur(0)", 2040, 240, 495, 285, "Taille");
    QLineEdit *box = forms::resultBox(&parent, "txtBMI", 4200, 1680, 975, 360, "BMI");
    field->setText("175");
    box->setText(" 22.85");
    box->selectAll();
    for (QLineEdit *edit : {field, box}) {
        const std::string name = edit->objectName().toStdString();
        EXPECT_TRUE(edit->testAttribute(Qt::WA_OpaquePaintEvent)) << name;
        const QImage image = drawnAt(edit, at);
        const QRect place = devicePlace(edit->size(), at);
        int unpainted = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x)
                unpainted += qAlpha(image.pixel(x, y)) != 255;
        }
        EXPECT_EQ(unpainted, 0) << name;
        const QColor dark(edit->palette().color(QPalette::Dark).rgb());
        const QColor light(edit->palette().color(QPalette::Light).rgb());
        const QPoint middle = place.center();
        EXPECT_EQ(QColor(image.pixel(middle.x(), place.top())), dark) << name << " top";
        EXPECT_EQ(QColor(image.pixel(place.left(), middle.y())), dark) << name << " left";
        EXPECT_EQ(QColor(image.pixel(middle.x(), place.bottom())), light) << name << " bottom";
        EXPECT_EQ(QColor(image.pixel(place.right(), middle.y())), light) << name << " right";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FieldsOnScreens, ::testing::ValuesIn(Scales),
                         testing_support::rowName<ScreenScale>);

class OptionsOnScreens : public ::testing::TestWithParam<ScreenScale>
{};

// The round button of an option is a whole disc at every scale, filling its square: no pixel
// inside it is left out where its two halves meet, and on a whole scale its outer ring (dark
// above and to the left, light below and to the right) and its inner ring (black above, light
// below) are each a logical pixel wide, on whole device pixels.
TEST_P(OptionsOnScreens, DrawTheirRoundButtonWhole)
{
    const ScreenScale &at = GetParam();
    QWidget parent;
    QRadioButton *man = forms::option(&parent, "Option1(0)", "&Homme", 240, 360, 855, 255);
    QRadioButton *woman = forms::option(&parent, "Option1(1)", "&Femme", 1320, 360, 855, 255);
    man->setChecked(true);
    for (QRadioButton *option : {man, woman}) {
        const std::string name = option->objectName().toStdString();
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        const QRectF square = option->style()
                                  ->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption,
                                                   option)
                                  .translated(at.offset, at.offset);
        const QImage image = drawnAt(option, at);
        const QPointF centre = square.center() * at.scale;
        const qreal radius = square.width() / 2 * at.scale;
        int missing = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() < radius - 1)
                    missing += qAlpha(image.pixel(x, y)) != 255;
            }
        }
        EXPECT_EQ(missing, 0) << name;
        const int s = int(at.scale);
        if (s != at.scale)
            continue;
        // The ring's pixels on the line through the centre, as near its colour as the edge of a
        // circle allows.
        const auto near = [&](int x, int y, QPalette::ColorRole role) {
            const QColor shown(image.pixel(x, y));
            const QColor wanted = option->palette().color(role);
            return qAbs(shown.red() - wanted.red()) <= 12
                   && qAbs(shown.green() - wanted.green()) <= 12
                   && qAbs(shown.blue() - wanted.blue()) <= 12;
        };
        const int left = int(square.left()) * s;
        const int bottom = int(square.top() + square.height()) * s - 1;
        const int row = int(centre.y());
        const int column = int(centre.x());
        EXPECT_TRUE(near(left, row, QPalette::Dark)) << name;
        EXPECT_TRUE(near(left + s, row, QPalette::Shadow)) << name;
        EXPECT_TRUE(near(column, bottom, QPalette::Light)) << name;
        EXPECT_TRUE(near(column, bottom - s, QPalette::Midlight)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, OptionsOnScreens, ::testing::ValuesIn(Scales),
                         testing_support::rowName<ScreenScale>);

TEST(Forms, HelpButtonSizeFontAndMeaning)
{
    QWidget parent;
    QPushButton *help = forms::helpButton(&parent, "cmdHelp(0)", 5640, 480, "Lorentz");
    EXPECT_EQ(help->text(), "?");
    EXPECT_EQ(help->size(), twipsSize(375, 375));
    EXPECT_TRUE(help->font().bold());
    EXPECT_EQ(help->accessibleName(), "Explication : Lorentz");
    QPushButton *small = forms::helpButton(&parent, "cmdHelp(1)", 0, 0, "IR", 255);
    EXPECT_EQ(small->size(), twipsSize(255, 255));
}

TEST(Forms, LabelsNeverRenderMarkup)
{
    QWidget parent;
    QLabel *label = forms::label(&parent, "lblMAJ", "<i>Mise à Jour</i>", 0, 0, 3000, 255);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST(Forms, OptionChangeRunsOnceAfterTheOptionIsSelectedHoweverChosen)
{
    QWidget parent;
    QRadioButton *man = forms::option(&parent, "Option1(0)", "&Homme", 240, 360, 855, 255);
    QRadioButton *woman = forms::option(&parent, "Option1(1)", "&Femme", 1320, 360, 855, 255);
    woman->setChecked(true);
    QList<bool> seen;
    forms::optionGroup(&parent, {man, woman}, [&] { seen.append(man->isChecked()); });
    QTest::mouseClick(man, Qt::LeftButton);
    QTest::mouseClick(man, Qt::LeftButton); // already chosen: nothing changes
    woman->toggle();                        // what a screen reader's "Toggle" does
    man->setChecked(true);
    EXPECT_EQ(seen, QList<bool>({true, false, true}));
}

TEST(Forms, SexGroupSelectsItsOptionAndShowsWholeCaptionsSideBySide)
{
    QWidget parent;
    int clicks = 0;
    const DesignedControl frame{"Frame1", "Sexe", {240, 2040, 2295, 855}};
    const forms::SexOptions sex = forms::sexGroup(&parent, frame, false, [&clicks] { ++clicks; });
    EXPECT_EQ(sex.frame->objectName(), "Frame1");
    EXPECT_EQ(sex.frame->title(), "Sexe");
    EXPECT_EQ(sex.frame->geometry(), twipsRect(240, 2040, 2295, 855));
    EXPECT_EQ(sex.man->objectName(), "Option1(0)");
    EXPECT_EQ(sex.woman->objectName(), "Option1(1)");
    EXPECT_TRUE(sex.woman->isChecked());
    for (QRadioButton *o : {sex.man, sex.woman}) {
        EXPECT_GE(o->width(), o->sizeHint().width());
        EXPECT_EQ(o->height(), twips(255));
    }
    EXPECT_LT(sex.man->geometry().right(), sex.woman->geometry().left());
    EXPECT_TRUE(sex.frame->rect().contains(sex.woman->geometry()));
    QTest::mouseClick(sex.man, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

struct ColonCase
{
    const char *name;
    const char *caption;
    const char *spoken;
};

void PrintTo(const ColonCase &c, std::ostream *os)
{
    *os << c.name;
}

class CaptionWithoutColon : public ::testing::TestWithParam<ColonCase>
{};

// A field's accessible name is its caption without the colon, in either spacing the windows
// use; a caption that ends otherwise is said whole.
TEST_P(CaptionWithoutColon, NamesTheControlItStandsBefore)
{
    EXPECT_EQ(forms::withoutColon(GetParam().caption), QString::fromUtf8(GetParam().spoken));
}

INSTANTIATE_TEST_SUITE_P(Captions, CaptionWithoutColon,
                         ::testing::Values(ColonCase{"Space", "Poids en kg :", "Poids en kg"},
                                           ColonCase{"NoBreakSpace",
                                                     "CKD-EPI 2009\u00a0:", "CKD-EPI 2009"},
                                           ColonCase{"ColonWithoutSpace", "Age:", "Age:"},
                                           ColonCase{"NoColon", "Clearance", "Clearance"},
                                           ColonCase{"ColonInside", "Note : deux", "Note : deux"}),
                         [](const auto &info) { return std::string(info.param.name); });

// A result written again as it is leaves the box alone: what the user selected in it to copy
// stays selected; nothing to write leaves the last result.
TEST(Forms, ResultWrittenAgainKeepsTheSelectionAndNothingKeepsTheResult)
{
    QWidget parent;
    QLineEdit *box = forms::resultBox(&parent, "txtBMI", 0, 0, 975, 360, "BMI");
    forms::writeIfChanged(box, QStringLiteral("22,86"));
    box->selectAll();
    forms::writeIfChanged(box, QStringLiteral("22,86"));
    EXPECT_EQ(box->selectedText(), "22,86");
    forms::writeIfChanged(box, std::optional<QString>());
    EXPECT_EQ(box->text(), "22,86");
    forms::writeIfChanged(box, std::optional<QString>(QStringLiteral("23,1")));
    EXPECT_EQ(box->text(), "23,1");
    EXPECT_FALSE(box->hasSelectedText());
}

TEST(Fonts, OldFamiliesResolveToInstalledOnes)
{
    for (const QFont &font :
         {fonts::msSansSerif(8.25), fonts::timesNewRoman(12), fonts::garamond(12)}) {
        const QString family = QFontInfo(font).family();
        EXPECT_TRUE(family.startsWith("Liberation") || family.startsWith("DejaVu"))
            << family.toStdString();
    }
    EXPECT_TRUE(QFontMetrics(fonts::symbols(12)).inFont(QChar(0x270D)));
}

TEST(Shapes, ResultPanelIsTwoOutlinesFifteenTwipsApart)
{
    QWidget parent;
    parent.resize(500, 300);
    auto *shapes = new Shapes(&parent);
    shapes->addResultPanel(QRect(2880, 240, 3495, 2655), QColor(0, 0, 128), QColor(192, 255, 255));
    ASSERT_EQ(shapes->items().size(), 2);
    EXPECT_EQ(shapes->items()[0].name, "Shape1(0)");
    EXPECT_EQ(shapes->items()[0].rect, twipsRect(2880, 240, 3495, 2655));
    EXPECT_EQ(shapes->items()[1].rect, twipsRect(2895, 255, 3495, 2655));
    EXPECT_EQ(shapes->items()[1].colour, QColor(192, 255, 255));
    EXPECT_TRUE(shapes->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(shapes->geometry(), parent.rect());
}

class Probe : public ChildWindow
{
public:
    explicit Probe(int &closings)
        : ChildWindow("frmProbe", "Probe")
        , m_closings(closings)
    {}

protected:
    void closing() override { ++m_closings; }

private:
    int &m_closings;
};

TEST(ChildWindow, FixedSizePlacedInTwipsAndClosingRunsOnce)
{
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    int closings = 0;
    QPointer<Probe> probe = new Probe(closings);
    probe->setClientSizeTwips(5190, 3015);
    area.addSubWindow(probe);
    probe->moveTwips(795, 1980);
    probe->show();
    EXPECT_EQ(probe->client()->size(), twipsSize(5190, 3015));
    EXPECT_EQ(probe->pos(), twipsPoint(795, 1980));
    EXPECT_EQ(probe->minimumSize(), probe->maximumSize());
    EXPECT_FALSE(probe->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(probe->testAttribute(Qt::WA_DeleteOnClose));
    probe->close();
    probe->close();
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(!probe || probe->isClosing());
    EXPECT_EQ(area.findChild<ChildWindow *>("frmProbe"), nullptr);
}

TEST(ChildWindow, OuterSizeKeepsTheClientAtLeastItsMinimum)
{
    ChildWindow w("frmPoids", "Poids et Obésité");
    w.setOuterSizeTwips(6735, 3480, 6555, 3060);
    EXPECT_GE(w.client()->width(), twips(6555));
    EXPECT_GE(w.client()->height(), twips(3060));
    EXPECT_GE(w.width(), twips(6735));
}

TEST(ChildWindow, DestroyingWithoutClosingRunsNoClosingBehaviour)
{
    int closings = 0;
    delete new Probe(closings);
    EXPECT_EQ(closings, 0);
}

} // namespace
