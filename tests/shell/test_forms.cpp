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
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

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

// Fields and result boxes tell Qt that they paint every pixel of their place, so that nothing
// beneath them is painted again at each keystroke. Any pixel they left out would keep whatever
// was drawn there before: with the program's style, every one of them must be painted.
TEST(Forms, FieldsAndResultBoxesPaintEveryPixelOfTheirPlace)
{
    QWidget parent;
    QLineEdit *field = forms::entryField(&parent, "txtValeur(0)", 2040, 240, 495, 285, "Taille");
    QLineEdit *box = forms::resultBox(&parent, "txtBMI", 4200, 1680, 975, 360, "BMI");
    field->setText("175");
    box->setText(" 22.85");
    box->selectAll();
    for (QLineEdit *edit : {field, box}) {
        EXPECT_TRUE(edit->testAttribute(Qt::WA_OpaquePaintEvent))
            << edit->objectName().toStdString();
        QImage image(edit->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        edit->render(&image, {}, {}, QWidget::DrawChildren);
        int unpainted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                unpainted += qAlpha(image.pixel(x, y)) != 255;
        }
        EXPECT_EQ(unpainted, 0) << edit->objectName().toStdString();
    }
}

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
