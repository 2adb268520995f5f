/*
 * Drives the conversion window with clicks, typed text and key presses, then reads back its boxes,
 * labels and arrow frames. The fixture supplies Conv.txt, opens the window and finds its controls
 * by object name, so a test has to open the window before it touches them. Choosing a measurement
 * sets the units and enables both boxes; pressing Enter or an up or down arrow in one box then
 * fills the other, moves the focus there and starts an animated arrow. Going from mass to molar
 * multiplies by the factor of the measurement, and going back divides by it.
 */
#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "forms/twips.h"
#include "tests/common/listedtexts.h"
#include "tests/tools/reference/datawindowfixture.h"
#include "tools/reference/frmconv.h"
#include "tools/reference/texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>

using reference_test::DataWindowFixture;
using reference_test::Saved;
using testing_support::waitForFocus;

using testing_support::ListedText;
using testing_support::ListedTexts;

namespace {

// A second copy of the instructions, compared with ConvModeEmploi. A change to the window's text
// has to be made here too, letter for letter.
const QStringList ModeEmploi = {
    "1. Cliquez dans la liste de gauche sur l'élément désiré. Vous pouvez faire défiler la liste "
    "avec les flèhes (haut ou bas). Vous pouvez également accélerer la recherche en tapant la 1° "
    "lettre du dosage à rechercher.",
    "",
    "2. Cliquez sur la case (g ou Mol) choisie.",
    "",
    "3. Entrez la valeur à convertir.",
    "",
    "4. Appuyez sur Enter ou sur une flèche (haut ou bas).",
};

// Four lines make a measurement: name, mass unit, molar unit, then the factor. Comment lines may
// stand between measurements and take no row in the list. Cassé has a factor that is not a number,
// and with the factor 1 of Identité only the cutting of decimals can change a value.
const QStringList Fixture = {
    "# Dosages de test",
    "Unité",
    "g/l",
    "mmol/l",
    "5.55",
    "Créatinine",
    "mg/l",
    "µmol/l",
    "8.84",
    "# facteur illisible",
    "Cassé",
    "g/l",
    "mmol/l",
    "facteur",
    "Identité",
    "u",
    "u",
    "1",
};

// Rows of the list for choose(). They must keep the order of the measurements in Fixture.
enum Row { Unite, Creatinine, Casse, Identite };

// The texts the window writes, each as it is listed.
INSTANTIATE_TEST_SUITE_P(Conversion, ListedTexts,
                         ::testing::Values(ListedText{"ModeEmploi", &ConvModeEmploi,
                                                      "     CONVERSIONS : MODE D'EMPLOI",
                                                      ModeEmploi}),
                         testing_support::listedName);

class FrmConvTest : public DataWindowFixture<FrmConv>
{
protected:
    FrmConvTest()
        : DataWindowFixture("mnuConversions", "frmConv", "Conv.txt")
    {}

    using DataWindowFixture::open;
    // Declaring this overload hides the inherited open(), which takes the lines; without the
    // using-declaration above, the call in its body would not compile.
    void open() { open(Fixture); }
    void findControls() override
    {
        mass = window->findChild<QLineEdit *>("Text1");
        molar = window->findChild<QLineEdit *>("Text2");
        massUnit = window->findChild<QLabel *>("Label1");
        molarUnit = window->findChild<QLabel *>("Label2");
        timer = window->findChild<QTimer *>("Timer1");
        // A failed ASSERT_TRUE leaves only this method, not the test that led here.
        ASSERT_TRUE(mass && molar && massUnit && molarUnit && timer);
    }

    void choose(int row)
    {
        // visualRect() gives viewport coordinates, so the click goes to the viewport and not to
        // the list itself. The row has to be scrolled into view for its centre to be hit.
        const QRect item = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    }
    // Types into a box and presses a key there.
    void typeAndPress(QLineEdit *box, const QString &text, Qt::Key key)
    {
        // Key events are only meaningful once the box really has the focus, so the wait comes
        // before typing. The box is not cleared: the text is added to what it holds, and an empty
        // text just presses the key.
        box->setFocus();
        ASSERT_TRUE(waitForFocus(box));
        QTest::keyClicks(box, text);
        QTest::keyClick(box, key);
    }
    // The numbers of the arrow frames now visible.
    QList<int> shownFrames() const
    {
        QList<int> shown;
        for (int i = 0; i < FrmConv::FrameCount; ++i) {
            // isHidden() tells whether the frame itself was hidden, whatever the state of its
            // parents, where isVisible() would also be false in a window not yet shown.
            if (!window->findChild<QLabel *>(QStringLiteral("Image1(%1)").arg(i))->isHidden())
                shown.append(i);
        }
        return shown;
    }
    // Fires the timer's signal by name, so that the arrow advances one step at once instead of
    // after the 250 ms interval.
    void tick() { QMetaObject::invokeMethod(timer, "timeout"); }

    // Null until findControls() has run. The controls belong to the window, so these pointers are
    // valid only as long as it lives.
    QLineEdit *mass = nullptr;
    QLineEdit *molar = nullptr;
    QLabel *massUnit = nullptr;
    QLabel *molarUnit = nullptr;
    QTimer *timer = nullptr;
};

TEST_F(FrmConvTest, OpensWithItsLayoutAndInstructions)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Conversion moles <-> grammes");
    EXPECT_EQ(window->pos(), twipsPoint(1155, 1710));
    EXPECT_EQ(window->size().width(), twips(5415));
    EXPECT_GE(window->size().height(), twips(3840));
    // The list starts at 120 and is 2985 high, so the client area has to reach at least their sum.
    // Heights are lower bounds here, while the width is exact.
    EXPECT_GE(window->client()->height(), twips(120 + 2985)) << "the whole list is visible";
    EXPECT_EQ(list->geometry(), twipsRect(120, 120, 2655, 2985));
    EXPECT_EQ(mass->geometry(), twipsRect(3000, 840, 975, 375));
    EXPECT_EQ(molar->geometry(), twipsRect(3000, 1920, 975, 375));
    EXPECT_EQ(massUnit->geometry(), twipsRect(4080, 840, 1695, 375));
    EXPECT_EQ(molarUnit->geometry(), twipsRect(4080, 1920, 1695, 375));
    for (QLineEdit *box : {mass, molar}) {
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->text(), "");
        EXPECT_TRUE(box->font().bold());
        EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 128));
    }
    // These units stand until a measurement is chosen.
    EXPECT_EQ(massUnit->text(), "mg");
    EXPECT_EQ(molarUnit->text(), "mM");
    EXPECT_EQ(massUnit->textFormat(), Qt::PlainText);
    EXPECT_EQ(shownFrames(), QList<int>());
    for (int i = 0; i < FrmConv::FrameCount; ++i) {
        auto *frame = window->findChild<QLabel *>(QStringLiteral("Image1(%1)").arg(i));
        // All frames share one place, so showing them in turn looks like a single turning arrow. A
        // twip is 1/1440 inch: at 96 dots per inch 15 twips make a pixel, and 480 twips match the
        // 32 pixels of the image.
        EXPECT_EQ(frame->geometry(), twipsRect(3360, 1320, 480, 480));
        EXPECT_EQ(frame->pixmap().size(), QSize(32, 32));
    }
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->interval(), 250);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(window->findChild<QListView *>(QStringLiteral("List1(%1)").arg(i))->isHidden());

    expectExplanation(ConvModeEmploi);
    EXPECT_TRUE(waitForFocus(list));
}

TEST_F(FrmConvTest, NotepadUnicodeFileGivesTheUnits)
{
    // Both byte orders have to give the same text. The µ in the molar unit would show a wrong
    // decoding, and the conversion shows that the factor was read too: 2.5 / 8.84 = 0.282..., cut
    // to 0.28.
    for (const Saved saved : {Saved::Utf16LittleEndian, Saved::Utf16BigEndian}) {
        open(Fixture, saved);
        EXPECT_EQ(list->model()->rowCount(), 4);
        choose(Creatinine);
        EXPECT_EQ(massUnit->text(), "mg/l");
        EXPECT_EQ(molarUnit->text(), "µmol/l");
        typeAndPress(molar, "2,5", Qt::Key_Up);
        EXPECT_EQ(mass->text(), "0.28");
    }
}

TEST_F(FrmConvTest, MeasurementsBeyondTheLimitAreLeftOutAndTheInstructionsSaySo)
{
    // Four empty lines make a measurement without name, so 4 * MaxEntries + 4 lines hold one more
    // than the limit.
    dir.write("Conv.txt", QByteArray("\n").repeated(4 * DataFile::MaxEntries + 4));
    openOn(dir.path());
    EXPECT_EQ(list->model()->rowCount(), DataFile::MaxEntries);
    const QStringList shown = explanationText().split('\n');
    EXPECT_EQ(shown.mid(0, 2),
              QStringList(
                  {"Conv.txt est trop long\u00A0: la liste s'arrête à 100\u00A0000 dosages ou à "
                   "1\u00A0000\u00A0000 de lignes, la suite du fichier n'est pas lue.",
                   ""}));
    // The notice and an empty line come before the usual instructions, which stay complete.
    EXPECT_EQ(shown.mid(2), ConvModeEmploi.lines);
}

TEST_F(FrmConvTest, ChoosingAMeasurementShowsItsUnitsAndEmptiesTheBoxes)
{
    open();
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names.append(list->model()->index(row, 0).data().toString());
    EXPECT_EQ(names, QStringList({"Unité", "Créatinine", "Cassé", "Identité"}));

    choose(Creatinine);
    EXPECT_EQ(massUnit->text(), "mg/l");
    EXPECT_EQ(molarUnit->text(), "µmol/l");
    EXPECT_TRUE(mass->isEnabled());
    EXPECT_TRUE(molar->isEnabled());
    EXPECT_EQ(mass->accessibleName(), "Valeur en mg/l");
    EXPECT_EQ(list, QApplication::focusWidget()) << "the focus stays in the list";

    typeAndPress(molar, "2.5", Qt::Key_Up);
    EXPECT_EQ(mass->text(), "0.28");
    // Typing an initial selects Unité from the keyboard, and this must act like a click: new
    // units, and both boxes emptied, since the old numbers belonged to another factor.
    QTest::keyClick(list, Qt::Key_U);
    EXPECT_EQ(massUnit->text(), "g/l");
    EXPECT_EQ(mass->text(), "");
    EXPECT_EQ(molar->text(), "");
}

struct ConversionCase
{
    const char *name;
    int measurement;
    bool fromMass;
    const char *typed;
    Qt::Key key;
    const char *result;
};

// FrmConvTest already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class FrmConvConversions : public FrmConvTest, public ::testing::WithParamInterface<ConversionCase>
{};

TEST_P(FrmConvConversions, WriteTheOtherBoxAndMoveThere)
{
    const ConversionCase &row = GetParam();
    open();
    choose(row.measurement);
    QLineEdit *from = row.fromMass ? mass : molar;
    QLineEdit *to = row.fromMass ? molar : mass;
    typeAndPress(from, row.typed, row.key);
    EXPECT_EQ(to->text(), row.result);
    EXPECT_TRUE(waitForFocus(to));
    // The starting frame depends on the direction: 0 from mass to molar, 4 from molar to mass.
    EXPECT_EQ(shownFrames(), QList<int>({row.fromMass ? 0 : 4}));
    EXPECT_TRUE(timer->isActive());
}

// Results are cut to two decimals, not rounded, and final zeros are dropped. 6,1 / 5.55 = 1.099...
// gives 1.09, where rounding would give 1.1; 1,10 * 5.55 = 6.105 gives 6.1; 2 * 5.55 gives 11.1.
// Comma and point are both accepted, and text without a number counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, FrmConvConversions,
    ::testing::Values(ConversionCase{"enter_in_mass", Unite, true, "1", Qt::Key_Return, "5.55"},
                      ConversionCase{"keypad_enter", Unite, true, "1", Qt::Key_Enter, "5.55"},
                      ConversionCase{"down_in_mass", Unite, true, "2", Qt::Key_Down, "11.1"},
                      ConversionCase{"up_in_mass", Unite, true, "3", Qt::Key_Up, "16.65"},
                      ConversionCase{"enter_in_molar", Unite, false, "5.55", Qt::Key_Return, "1"},
                      ConversionCase{"up_in_molar", Creatinine, false, "2.5", Qt::Key_Up, "0.28"},
                      ConversionCase{"cut_to_zero", Identite, true, "0.004", Qt::Key_Down, "0"},
                      ConversionCase{"decimal_comma", Unite, true, "1,10", Qt::Key_Return, "6.1"},
                      ConversionCase{"decimal_comma_in_molar", Unite, false, "6,1", Qt::Key_Down,
                                     "1.09"},
                      ConversionCase{"no_number_is_zero", Unite, false, "abc", Qt::Key_Return, "0"}),
    [](const ::testing::TestParamInfo<ConversionCase> &info) {
        return std::string(info.param.name);
    });

TEST_F(FrmConvTest, TabGoesThroughBothBoxesThenTheList)
{
    open();
    choose(Unite);
    mass->setFocus();
    ASSERT_TRUE(waitForFocus(mass));
    QTest::keyClick(mass, Qt::Key_Tab);
    EXPECT_TRUE(waitForFocus(molar));
    QTest::keyClick(molar, Qt::Key_Tab);
    EXPECT_TRUE(waitForFocus(list));
}

TEST_F(FrmConvTest, EnterAgainConvertsBack)
{
    open();
    choose(Unite);
    typeAndPress(mass, "1", Qt::Key_Return);
    ASSERT_TRUE(waitForFocus(molar));
    // The first conversion left 5.55 in this box along with the focus, so Enter alone divides it
    // by 5.55 and gives 1 again.
    QTest::keyClick(molar, Qt::Key_Return);
    EXPECT_EQ(mass->text(), "1");
    EXPECT_TRUE(waitForFocus(mass));
    EXPECT_EQ(shownFrames(), QList<int>({4}));
}

TEST_F(FrmConvTest, OtherKeysDoNotConvert)
{
    open();
    choose(Unite);
    // Tab leaves the box without converting, although the box holds a valid number.
    typeAndPress(mass, "12", Qt::Key_Tab);
    EXPECT_EQ(molar->text(), "");
    EXPECT_EQ(shownFrames(), QList<int>());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(FrmConvTest, OverflowEmptiesTheOtherBoxAndKeepsTheFocus)
{
    open();
    choose(Unite);
    typeAndPress(mass, "1", Qt::Key_Return);
    ASSERT_EQ(molar->text(), "5.55");
    // A value too large for the arithmetic: the old result must not stay beside it.
    molar->clear();
    typeAndPress(molar, "1E300", Qt::Key_Return);
    // The mass box still held the 1 typed earlier, so it has to be emptied, not merely left alone.
    EXPECT_EQ(mass->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), molar);
}

TEST_F(FrmConvTest, FactorThatIsNotANumberWritesNothing)
{
    open();
    choose(Casse);
    for (QLineEdit *box : {mass, molar}) {
        typeAndPress(box, "5", Qt::Key_Return);
        // In the second pass the mass box still holds the 5 typed in the first, so a failed
        // conversion must also empty the other box.
        EXPECT_EQ((box == mass ? molar : mass)->text(), "");
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
    EXPECT_EQ(shownFrames(), QList<int>());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(FrmConvTest, ArrowTurnsDownThroughItsFiveFramesThenDisappears)
{
    open();
    choose(Unite);
    typeAndPress(mass, "1", Qt::Key_Return);
    EXPECT_EQ(shownFrames(), QList<int>({0}));
    for (int frame = 1; frame <= 4; ++frame) {
        tick();
        EXPECT_EQ(shownFrames(), QList<int>({frame}));
        EXPECT_TRUE(timer->isActive());
    }
    // The fifth tick finds no frame after 4: it hides the arrow and stops the timer.
    tick();
    EXPECT_EQ(shownFrames(), QList<int>());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(FrmConvTest, ArrowTurnsUpAfterAMolarToMassConversion)
{
    open();
    choose(Unite);
    typeAndPress(molar, "1", Qt::Key_Return);
    EXPECT_EQ(shownFrames(), QList<int>({4}));
    // From molar to mass the same frames run backwards, and the tick after frame 0 ends the
    // animation.
    for (int frame = 3; frame >= 0; --frame) {
        tick();
        EXPECT_EQ(shownFrames(), QList<int>({frame}));
    }
    tick();
    EXPECT_EQ(shownFrames(), QList<int>());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(FrmConvTest, NewConversionRestartsTheArrow)
{
    open();
    choose(Unite);
    typeAndPress(mass, "1", Qt::Key_Return);
    tick();
    tick();
    ASSERT_EQ(shownFrames(), QList<int>({2}));
    // No text is typed: the molar box already holds 5.55, and Enter converts it back. The arrow
    // leaves frame 2 for frame 4, and the next tick gives 3, so the direction has changed as well.
    typeAndPress(molar, "", Qt::Key_Return);
    EXPECT_EQ(shownFrames(), QList<int>({4}));
    tick();
    EXPECT_EQ(shownFrames(), QList<int>({3}));
}

TEST_F(FrmConvTest, WithoutAFileTheListIsEmptyAndTheBoxesStayDisabled)
{
    openOn(dir.path());
    EXPECT_EQ(list->model()->rowCount(), 0);
    // With no rows, the Down key has nothing to select, so the boxes stay disabled and the first
    // units remain.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_FALSE(mass->isEnabled());
    EXPECT_EQ(massUnit->text(), "mg");
    EXPECT_EQ(explanationText(), ConvModeEmploi.text());
}

TEST_F(FrmConvTest, FileTextIsShownAsPlainText)
{
    open({"<b>Dosage</b>", "<i>g</i>/l", "<u>mmol</u>", "1"});
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "<b>Dosage</b>");
    choose(0);
    EXPECT_EQ(massUnit->text(), "<i>g</i>/l");
    // With its default format, a QLabel would take such tags as rich text and show an italic g.
    EXPECT_EQ(massUnit->textFormat(), Qt::PlainText);
    EXPECT_EQ(molarUnit->textFormat(), Qt::PlainText);
}

TEST_F(FrmConvTest, OpensOnTheSampleFileBesideTheProgram)
{
    // The window is opened from the menu without a test directory, so the program finds its own
    // Conv.txt. This path does not go through open(), hence the window and list are set by hand.
    window = openFromMenu("mnuConversions", "frmConv");
    ASSERT_NE(window, nullptr);
    list = window->findChild<QListView *>("List1(0)");
    // A loose lower bound, so measurements can be added to the sample without changing this test.
    EXPECT_GT(list->model()->rowCount(), 5);
}

} // namespace
