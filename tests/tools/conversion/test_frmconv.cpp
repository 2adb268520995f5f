/*
 * Drives the conversion window as a user would, with clicks and keys, over a small Conv.txt
 * written for the tests. FrmConvTest opens the window and finds its controls; a test then chooses
 * a measurement, which enables the boxes, types into one of them and presses a key. The effects
 * are read back from the other box, the focus, the arrow frames, the message line, the summary and
 * the copy command. The tables cover usable and unusable values, and the rest follows a conversion
 * through later typing, new choices and timer steps.
 */
#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "forms/messageline.h"
#include "forms/twips.h"
#include "tests/common/listedtexts.h"
#include "tests/common/windowinput.h"
#include "tests/datafiles/datawindowfixture.h"
#include "tools/conversion/conversiontexts.h"
#include "tools/conversion/convlayout.h"
#include "tools/conversion/engine/conversion.h"
#include "tools/conversion/frmconv.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QTest>
#include <QTimer>

using reference_test::DataWindowFixture;
using reference_test::Saved;
using testing_support::waitForFocus;

using testing_support::ListedText;
using testing_support::ListedTexts;

namespace {

// Compared with the window's own instructions letter for letter; the empty strings are the blank
// lines between the steps.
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

// Four records of four lines, with comments between them. "facteur" cannot be read as a number and
// stands for a measurement without a usable factor; the factor 1 of the last record leaves a value
// as typed, apart from the cut.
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

// Positions in the list, in the order of the records of Fixture; its comment lines take no row.
enum Row { Unite, Creatinine, Casse, Identite };

// The texts the window writes, each as it is listed.
INSTANTIATE_TEST_SUITE_P(Conversion, ListedTexts,
                         ::testing::Values(ListedText{"ModeEmploi", &ConvModeEmploi,
                                                      "     CONVERSIONS : MODE D'EMPLOI",
                                                      ModeEmploi}),
                         testing_support::listedName);

// Holds the controls that the tests act on and the gestures they share. The pointers are set when
// the window opens, so a test opens it before touching them.
class FrmConvTest : public DataWindowFixture<FrmConv>
{
protected:
    // The menu command that opens the window, the window's name and the data file it reads.
    FrmConvTest()
        : DataWindowFixture("mnuConversions", "frmConv", "Conv.txt")
    {}

    using DataWindowFixture::open;
    // Without the using declaration above, this overload would hide those of the base and the call
    // inside it would not compile.
    void open() { open(Fixture); }
    // Looks the controls up by object name, so those names are part of what the tests rely on. The
    // copy command belongs to the main window and is searched for there.
    void findControls() override
    {
        mass = window->findChild<QLineEdit *>("Text1");
        molar = window->findChild<QLineEdit *>("Text2");
        massUnit = window->findChild<QLabel *>("Label1");
        molarUnit = window->findChild<QLabel *>("Label2");
        timer = window->findChild<QTimer *>("Timer1");
        message = window->findChild<MessageLine *>("lblMessage");
        copy = main->findChild<QAction *>("mnuCopier");
        ASSERT_TRUE(mass && molar && massUnit && molarUnit && timer && message && copy);
    }

    void choose(int row)
    {
        // visualRect is in the viewport's coordinates and the viewport receives the mouse, so the
        // click goes there and not to the list itself. The row has to be in view.
        const QRect item = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    }
    // Types into a box and presses a key there.
    void typeAndPress(QLineEdit *box, const QString &text, Qt::Key key)
    {
        // The focus may arrive later than the call, and the keys must not be sent before it. Text
        // is added to what the box holds, so a test calls erase first when it needs an empty box;
        // an empty text just presses the key on the present value.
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
            // isHidden tells whether the frame itself was hidden, whatever the state of the
            // windows around it.
            if (!window->findChild<QLabel *>(QStringLiteral("Image1(%1)").arg(i))->isHidden())
                shown.append(i);
        }
        return shown;
    }
    // Emits the timer's signal directly, so the animation advances one step without waiting for
    // the interval.
    void tick() { QMetaObject::invokeMethod(timer, "timeout"); }

    // The controls belong to their windows; these pointers own nothing.
    QLineEdit *mass = nullptr;
    QLineEdit *molar = nullptr;
    QLabel *massUnit = nullptr;
    QLabel *molarUnit = nullptr;
    QTimer *timer = nullptr;
    MessageLine *message = nullptr;
    QAction *copy = nullptr;
};

TEST_F(FrmConvTest, OpensWithItsLayoutAndInstructions)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Conversion moles <-> grammes");
    EXPECT_EQ(window->pos(), twipsPoint(1155, 1710));
    EXPECT_EQ(window->size().width(), twips(5415));
    // The width is exact, but the height is a minimum: the window may be taller than its design.
    EXPECT_GE(window->size().height(), twips(3840));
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
        // The box is disabled at this point, so the colour is asked of the Active group, the one
        // used once it is enabled and focused.
        EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 128));
    }
    EXPECT_EQ(massUnit->text(), "mg");
    EXPECT_EQ(molarUnit->text(), "mM");
    EXPECT_EQ(massUnit->textFormat(), Qt::PlainText);
    EXPECT_EQ(shownFrames(), QList<int>());
    for (int i = 0; i < FrmConv::FrameCount; ++i) {
        auto *frame = window->findChild<QLabel *>(QStringLiteral("Image1(%1)").arg(i));
        EXPECT_EQ(frame->geometry(), twipsRect(3360, 1320, 480, 480));
        // A pixel is 15 twips at 96 dots per inch, so 480 twips are the 32 pixels of the picture.
        EXPECT_EQ(frame->pixmap().size(), QSize(32, 32));
    }
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->interval(), 250);
    // List1(0) is the list on view; the others exist but must stay out of sight.
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(window->findChild<QListView *>(QStringLiteral("List1(%1)").arg(i))->isHidden());

    expectExplanation(ConvModeEmploi);
    EXPECT_TRUE(waitForFocus(list));
}

TEST_F(FrmConvTest, NotepadUnicodeFileGivesTheUnits)
{
    // The window is opened anew for each byte order. The accents and the µ would come out wrong if
    // the encoding were misread.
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
    // One record of four empty lines more than the list accepts.
    dir.write("Conv.txt", QByteArray("\n").repeated(4 * DataFile::MaxEntries + 4));
    openOn(dir.path());
    EXPECT_EQ(list->model()->rowCount(), DataFile::MaxEntries);
    const QStringList shown = explanationText().split('\n');
    // The warning and a blank line come before the instructions, which must follow unchanged.
    EXPECT_EQ(shown.mid(0, 2),
              QStringList(
                  {"Conv.txt est trop long\u00A0: la liste s'arrête à 100\u00A0000 dosages ou à "
                   "1\u00A0000\u00A0000 de lignes, la suite du fichier n'est pas lue.",
                   ""}));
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
    // The unit is part of the name a screen reader gives the box, so it has to follow the choice.
    EXPECT_EQ(mass->accessibleName(), "Valeur en mg/l");
    EXPECT_EQ(list, QApplication::focusWidget()) << "the focus stays in the list";

    typeAndPress(molar, "2.5", Qt::Key_Up);
    EXPECT_EQ(mass->text(), "0.28");
    // The letter finds "Unité" by the list's keyboard search, which checks that a choice made
    // without the mouse has the same effects. Both boxes are emptied, as their values belonged to
    // the measurement left.
    QTest::keyClick(list, Qt::Key_U);
    EXPECT_EQ(massUnit->text(), "g/l");
    EXPECT_EQ(mass->text(), "");
    EXPECT_EQ(molar->text(), "");
}

// Same name as the struct of the engine's tests; both are in unnamed namespaces, so the two can be
// linked into one program.
struct ConversionCase
{
    const char *name;
    int measurement;
    // True when the value is typed into the mass box; the result is then expected in the molar
    // box, and the reverse.
    bool fromMass;
    const char *typed;
    Qt::Key key;
    const char *result;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one FrmConvTest already has.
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
    // The arrow starts at opposite ends: frame 0 for mass to molar, frame 4 for molar to mass.
    EXPECT_EQ(shownFrames(), QList<int>({row.fromMass ? 0 : 4}));
    EXPECT_TRUE(timer->isActive());
}

// Cutting differs from rounding in decimal_comma_in_molar: 6.1 ÷ 5.55 = 1.0990 shows 1.09, where
// rounding would give 1.1. Likewise 1.10 × 5.55 = 6.105 shows 6.1. Trailing zeros are dropped, so
// 2 × 5.55 is 11.1.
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
                      ConversionCase{"zero", Unite, true, "0", Qt::Key_Return, "0"}),
    [](const ::testing::TestParamInfo<ConversionCase> &info) {
        return std::string(info.param.name);
    });

// The application's palette for as long as it lives, then the one before.
class PaletteForTheTest
{
public:
    // The present palette is saved in the initialiser, before the body replaces it.
    explicit PaletteForTheTest(const QPalette &palette)
        : m_saved(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    // Runs also when an ASSERT leaves the test early, so later tests do not inherit the colours.
    ~PaletteForTheTest() { QApplication::setPalette(m_saved); }
    // A copy would put the old palette back a first time while the test still needs the new one.
    PaletteForTheTest(const PaletteForTheTest &) = delete;
    PaletteForTheTest &operator=(const PaletteForTheTest &) = delete;

private:
    QPalette m_saved;
};

// Windows' palette, as Qt makes it: a selection without the focus is drawn in the window's own
// colour, with the text's. The chosen dosage stays drawn as the focused list draws it once the
// user has gone on to the box where its value is typed.
TEST_F(FrmConvTest, ChosenMeasurementStaysMarkedOnceTheFocusLeavesTheList)
{
    const QColor highlight(0, 0, 128);
    const QColor highlightedText(Qt::white);
    QPalette windows = QApplication::palette();
    windows.setColor(QPalette::Window, QColor(0xf5, 0xf5, 0xf5));
    windows.setColor(QPalette::Base, Qt::white);
    windows.setColor(QPalette::Active, QPalette::Highlight, highlight);
    windows.setColor(QPalette::Active, QPalette::HighlightedText, highlightedText);
    // The inactive selection takes the window's colour, so a list drawn with the inactive colours
    // would show no dark blue in the row.
    windows.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xf5, 0xf5, 0xf5));
    windows.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    // Named, so that it lives until the end of the test; a temporary would restore the old palette
    // at once.
    const PaletteForTheTest palette(windows);
    open();
    choose(Creatinine);
    testing_support::clickThroughWindow(mass);
    ASSERT_TRUE(waitForFocus(mass));
    // With the focus still in the list, the row would be drawn as selected anyway and the test
    // would prove nothing.
    ASSERT_FALSE(list->hasFocus());

    const QImage shown = list->viewport()->grab().toImage();
    // Cut to the picture, so that no pixel is asked for outside it when the row reaches beyond the
    // viewport.
    const QRect row = list->visualRect(list->model()->index(Creatinine, 0))
                      & QRect(QPoint(0, 0), shown.size() / shown.devicePixelRatio());
    int marked = 0;
    int text = 0;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = row.left(); x <= row.right(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            // A true comparison adds 1, which makes this a count of pixels in exactly the
            // selection's colour.
            marked += pixel.rgb() == highlight.rgb();
            // Smoothed letters: as light as the selection's text, nearly.
            text += pixel.red() > 200 && pixel.green() > 200 && pixel.blue() > 200;
        }
    }
    const int pixels = row.width() * row.height();
    EXPECT_GT(marked, pixels / 2) << "the chosen dosage's row in the selection's colour";
    EXPECT_GT(text, 10) << "its name in the selection's text colour";
    // The upper bound matters: the inactive selection colour, 0xf5 or 245 in each channel, is
    // above 200 too, so a row drawn in it would count nearly whole as text.
    EXPECT_LT(text, pixels / 2);
}

TEST_F(FrmConvTest, TabGoesThroughBothBoxesThenTheList)
{
    open();
    // Disabled boxes are skipped by Tab, so a measurement has to be chosen first.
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
    // Nothing is retyped: the 5.55 written by the first conversion is the input of the second, and
    // 5.55 ÷ 5.55 gives back 1.
    QTest::keyClick(molar, Qt::Key_Return);
    EXPECT_EQ(mass->text(), "1");
    EXPECT_TRUE(waitForFocus(mass));
    EXPECT_EQ(shownFrames(), QList<int>({4}));
}

TEST_F(FrmConvTest, OtherKeysDoNotConvert)
{
    open();
    choose(Unite);
    // Tab leaves the box with a valid number in it, and that alone must not start a conversion.
    typeAndPress(mass, "12", Qt::Key_Tab);
    EXPECT_EQ(molar->text(), "");
    EXPECT_EQ(shownFrames(), QList<int>());
    EXPECT_FALSE(timer->isActive());
}

// --- A value that cannot be converted ---------------------------------------------------------

struct UnusableCase
{
    const char *name;
    int measurement;
    bool fromMass;
    const char *typed;
    conversion::Problem problem;
};

// Takes the window from FrmConvTest and one unusable value from the table.
class FrmConvUnusable : public FrmConvTest, public ::testing::WithParamInterface<UnusableCase>
{};

// No concentration is shown that the value typed does not give, and the window says why, in
// French; the focus stays where the value can be corrected.
TEST_P(FrmConvUnusable, SaysWhyAndConvertsNothing)
{
    const UnusableCase &row = GetParam();
    open();
    choose(row.measurement);
    QLineEdit *from = row.fromMass ? mass : molar;
    QLineEdit *to = row.fromMass ? molar : mass;
    typeAndPress(from, row.typed, Qt::Key_Return);
    EXPECT_EQ(to->text(), "");
    EXPECT_EQ(message->text(), conversion::problemText(row.problem));
    EXPECT_TRUE(message->isVisible());
    // Unlike a successful conversion, which moves the focus to the result.
    EXPECT_EQ(QApplication::focusWidget(), from);
    EXPECT_EQ(shownFrames(), QList<int>());
    EXPECT_FALSE(timer->isActive());
    // Without a conversion there is no summary, and so nothing for the copy command to copy.
    EXPECT_EQ(window->summary(), std::nullopt);
    EXPECT_FALSE(copy->isEnabled());
}

// The empty row presses Enter in a box left untouched. The last rows type a good number, 5, but
// choose the measurement whose factor reads as 0, so the refusal comes from the file and not from
// the typing.
INSTANTIATE_TEST_SUITE_P(
    Values, FrmConvUnusable,
    ::testing::Values(
        // Converted as 0 before, and reported as « Valeur saisie : 0 g/l ».
        UnusableCase{"letters", Unite, true, "abc", conversion::Problem::Unreadable},
        UnusableCase{"letters_in_molar", Unite, false, "abc", conversion::Problem::Unreadable},
        // Read as 12 before.
        UnusableCase{"value_and_unit", Creatinine, true, "12 mg", conversion::Problem::Unreadable},
        UnusableCase{"negative", Unite, true, "-1", conversion::Problem::Negative},
        UnusableCase{"empty", Unite, false, "", conversion::Problem::Empty},
        UnusableCase{"too_large", Unite, true, "1E300", conversion::Problem::TooLarge},
        UnusableCase{"factor_not_a_number", Casse, true, "5", conversion::Problem::NoFactor},
        UnusableCase{"factor_not_a_number_in_molar", Casse, false, "5",
                     conversion::Problem::NoFactor}),
    [](const ::testing::TestParamInfo<UnusableCase> &info) { return std::string(info.param.name); });

// The converted value belonged to the value typed before: it goes. A value the user typed into
// the other box is theirs, and stays.
TEST_F(FrmConvTest, AnUnusableValueTakesAwayTheConversionButNotWhatWasTyped)
{
    open();
    choose(Unite);
    typeAndPress(mass, "1", Qt::Key_Return);
    ASSERT_EQ(molar->text(), "5.55");
    erase(mass);
    typeAndPress(mass, "abc", Qt::Key_Return);
    // 5.55 was computed from the 1 that is gone; left beside "abc" it would pass for its
    // conversion.
    EXPECT_EQ(molar->text(), "");

    // Tab does not convert, so the 7 stands in the box as typed text and not as a result.
    typeAndPress(molar, "7", Qt::Key_Tab);
    erase(mass);
    typeAndPress(mass, "-2", Qt::Key_Return);
    EXPECT_EQ(molar->text(), "7");
    EXPECT_EQ(message->text(), conversion::problemText(conversion::Problem::Negative));
}

TEST_F(FrmConvTest, TheReasonGoesWithTheValueItWasGivenFor)
{
    open();
    choose(Unite);
    typeAndPress(mass, "abc", Qt::Key_Return);
    ASSERT_TRUE(message->isVisible());
    // Leaves "ab", still not a number: any edit takes the message away, not only one that makes
    // the value usable.
    QTest::keyClick(mass, Qt::Key_Backspace);
    EXPECT_FALSE(message->isVisible()) << "the value is being corrected";

    typeAndPress(mass, "x", Qt::Key_Return);
    ASSERT_TRUE(message->isVisible());
    erase(mass);
    typeAndPress(mass, "1", Qt::Key_Return);
    EXPECT_EQ(molar->text(), "5.55");
    EXPECT_FALSE(message->isVisible()) << "converted";

    // The letter goes into the molar box this time, so the message is shown to follow either box.
    typeAndPress(molar, "z", Qt::Key_Return);
    ASSERT_TRUE(message->isVisible());
    choose(Creatinine);
    EXPECT_FALSE(message->isVisible()) << "another measurement";
}

// The reason sits under the boxes, inside the window, over no other control.
TEST_F(FrmConvTest, TheReasonHasItsOwnPlaceInTheWindow)
{
    open();
    // The expected place comes from the layout table rather than from numbers repeated here.
    EXPECT_EQ(message->geometry(), twipsRect(convlayout::Message.twips));
    EXPECT_TRUE(window->client()->rect().contains(message->geometry()));
    for (QWidget *control : std::initializer_list<QWidget *>{list, mass, molar, massUnit, molarUnit})
        EXPECT_FALSE(message->geometry().intersects(control->geometry()))
            << control->objectName().toStdString();
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    EXPECT_FALSE(message->isVisible()) << "nothing to say yet";
    // Each reason shows whole there.
    ASSERT_TRUE(message->wordWrap());
    for (const conversion::Problem problem :
         {conversion::Problem::Empty, conversion::Problem::Unreadable, conversion::Problem::Negative,
          conversion::Problem::TooLarge, conversion::Problem::NoFactor}) {
        // Set directly, without a conversion: the wrapped height can be measured while the line is
        // hidden. A longer reason that no longer fits fails here.
        message->setText(conversion::problemText(problem));
        EXPECT_LE(message->heightForWidth(message->width()), message->height())
            << message->text().toStdString();
    }
}

// --- What the converted value is made of ------------------------------------------------------

QString description(QWidget *box)
{
    // Asks the accessibility interface, as a screen reader does, rather than a property of the
    // widget.
    return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
}

// Said by a screen reader after the value when Tab reaches the box, and shown as its tooltip,
// while both boxes hold the conversion.
TEST_F(FrmConvTest, TheConvertedBoxSaysWhatItsValueIsMadeOf)
{
    open();
    choose(Unite);
    typeAndPress(mass, "1,8", Qt::Key_Return);
    // 1.8 × 5.55 = 9.99 exactly, so the way back below returns to 1.8 with nothing lost in the
    // cut.
    ASSERT_EQ(molar->text(), "9.99");
    EXPECT_EQ(description(molar), "1,8 g/l × 5,55 (facteur de Conv.txt)");
    EXPECT_EQ(molar->toolTip(), description(molar));
    // The box typed into holds no result, so it has nothing to explain.
    EXPECT_EQ(description(mass), "");

    // The parts change over: mass becomes the result and takes a description, molar becomes the
    // input and loses its own.
    QTest::keyClick(molar, Qt::Key_Return);
    ASSERT_EQ(mass->text(), "1.8");
    EXPECT_EQ(description(mass), "9,99 mmol/l ÷ 5,55 (facteur de Conv.txt)");
    EXPECT_EQ(description(molar), "");

    // Typed since: the value is no longer the conversion's.
    typeAndPress(molar, "1", Qt::Key_Tab);
    // The edit was made in the other box, yet the description goes from this one: it holds only
    // while both values belong together.
    EXPECT_EQ(description(mass), "");
    EXPECT_EQ(mass->toolTip(), "");
}

// --- The summary follows each conversion ------------------------------------------------------

// Enter in a converted box retyped as the same number gives back the value already shown in
// the other box: the conversion holds again, and the copy command with it.
TEST_F(FrmConvTest, ConvertingBackToTheValueShownGivesTheCopyCommandBack)
{
    open();
    choose(Unite);
    typeAndPress(mass, "2", Qt::Key_Return);
    ASSERT_EQ(molar->text(), "11.1");
    ASSERT_TRUE(copy->isEnabled());
    erase(molar);
    // 11.1 ÷ 5.55 = 2, which mass already shows. Writing it again changes no text, so the
    // conversion has to be recorded even though the box does not signal a change.
    typeAndPress(molar, "11,1", Qt::Key_Return);
    ASSERT_EQ(mass->text(), "2");
    EXPECT_TRUE(copy->isEnabled());
    ASSERT_TRUE(window->summary().has_value());
    // The second and third lines of the summary: the value as typed, with its unit, then the
    // result with its operation. The typed side is now the molar one.
    EXPECT_EQ(window->summary()->lines.mid(1, 2),
              QStringList({"Valeur saisie\u00a0: 11,1 mmol/l",
                           "Valeur convertie\u00a0: 2 g/l, 11,1 mmol/l ÷ 5,55 (facteur de "
                           "Conv.txt)"}));
}

TEST_F(FrmConvTest, ArrowTurnsDownThroughItsFiveFramesThenDisappears)
{
    open();
    choose(Unite);
    typeAndPress(mass, "1", Qt::Key_Return);
    EXPECT_EQ(shownFrames(), QList<int>({0}));
    // Each step shows one frame alone. The timer has to keep running on the last frame, since one
    // more step is needed to hide it.
    for (int frame = 1; frame <= 4; ++frame) {
        tick();
        EXPECT_EQ(shownFrames(), QList<int>({frame}));
        EXPECT_TRUE(timer->isActive());
    }
    // The fifth step ends the animation, so at 250 ms a step the arrow is gone after 1.25 seconds.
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
    // The same frames in the reverse order, with the end reached after frame 0 instead of frame 4.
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
    // The empty text leaves the 5.55 in place and Enter converts it back. The arrow must restart
    // at frame 4 and not go on from frame 2.
    typeAndPress(molar, "", Qt::Key_Return);
    EXPECT_EQ(shownFrames(), QList<int>({4}));
    tick();
    // One step further shows that the direction was changed as well as the frame.
    EXPECT_EQ(shownFrames(), QList<int>({3}));
}

TEST_F(FrmConvTest, WithoutAFileTheListIsEmptyAndTheBoxesStayDisabled)
{
    // The directory is left without Conv.txt. The window opens all the same, with its first units
    // and no choice possible.
    openOn(dir.path());
    EXPECT_EQ(list->model()->rowCount(), 0);
    // With no row to move to, the key must not choose anything or enable the boxes.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_FALSE(mass->isEnabled());
    EXPECT_EQ(massUnit->text(), "mg");
    // A missing file adds no warning above the instructions, unlike a file that is too long.
    EXPECT_EQ(explanationText(), ConvModeEmploi.text());
}

TEST_F(FrmConvTest, FileTextIsShownAsPlainText)
{
    // A label left to detect the format itself would take these tags for markup and show "g/l" in
    // italics, so the tags have to come through as characters.
    open({"<b>Dosage</b>", "<i>g</i>/l", "<u>mmol</u>", "1"});
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "<b>Dosage</b>");
    choose(0);
    EXPECT_EQ(massUnit->text(), "<i>g</i>/l");
    EXPECT_EQ(massUnit->textFormat(), Qt::PlainText);
    EXPECT_EQ(molarUnit->textFormat(), Qt::PlainText);
}

TEST_F(FrmConvTest, OpensOnTheSampleFileBesideTheProgram)
{
    // Opened from the menu without a test directory, so the window reads the program's own data.
    // The window and the list are assigned here by hand.
    window = openFromMenu("mnuConversions", "frmConv");
    ASSERT_NE(window, nullptr);
    list = window->findChild<QListView *>("List1(0)");
    // A lower bound and not an exact count, so dosages can be added to the sample without breaking
    // the test.
    EXPECT_GT(list->model()->rowCount(), 5);
}

} // namespace
