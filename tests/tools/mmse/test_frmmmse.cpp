/*
 * Drives the memory test's window as a user does and checks its look, its score, its identity step
 * and its effect on the explanation windows. The listed values below are held against the layout
 * and text tables, and the window is then held against those tables. Most window tests answer the
 * 30 items with mark(), which makes the score appear and enables Command1, the way into the
 * identity step. The last tests follow the standard and second explanation windows, which take
 * each other's place as the test is opened and closed.
 */
#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "forms/twips.h"
#include "tests/common/coreprinters.h"
#include "tests/common/keytable.h"
#include "tests/common/listedlayout.h"
#include "tests/common/listedtexts.h"
#include "tests/common/toolwindowfixture.h"
#include "tests/tools/mmse/mmse_test_support.h"
#include "tools/mmse/engine/mmsereadings.h"
#include "tools/mmse/mmselayout.h"
#include "tools/mmse/mmsetexts.h"
#include "tools/mmse/mmsetool.h"
#include "tools/nicotine/dependtexts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <string>

using namespace mmse_test;
using testing_support::waitForFocus;

using testing_support::ListedText;
using testing_support::ListedTexts;

namespace {

// What the standard explanation window says when it comes back with no tool to fill it; the
// CloseBox case of ExplanationSwap compares it whole.
const QString InitialInfo = QStringLiteral(
    "(Cliquez sur les boutons '?' pour obtenir des informations sur chaque indice ...)");

// One entry for each line on the screen, with an empty string for a blank line, so the line breaks
// are part of what is expected.
const QStringList StartupLines = {
    "",
    "Le 'Mini Mental Status Evaluation'",
    "(MMSE) permet d'évoquer une",
    "possibilité de démence.",
    "",
    "Les questions 1 à 10 explorent",
    "l'orientation temporo-spatiale,",
    "11 à 13, l'enregistrement des",
    "données et l'apprentissage,",
    "14 à 18, l'attention et le calcul,",
    "19 à 21, la mémoire différée,",
    "22 à 29, la compréhension et le",
    "langage, la 30°, l'activité motrice.",
    "",
    "Les résultats se notent par des",
    "clics à l'aide du bouton gauche",
    "de la souris. Le score final ne",
    "s'inscrit que si toutes les réponses",
    "sont notées.",
    // What the lines before say of the mouse, by the keys.
    "Au clavier\u00a0: Tab va d'un item",
    "à l'autre, les flèches de Vrai à",
    "Faux, et Espace coche la réponse.",
    "",
    "On peut alors, si on le désire,",
    "imprimer le test.",
};
const QStringList InterpretationLines = {
    "",
    "Un score supérieur à 25 est",
    "normal, inférieur à 20 évocateur",
    "d'une démence, de 20 à 25 à",
    "réévaluer 2 mois plus tard.",
    "Une diminution de 5 points est",
    "alors péjorative.",
    "",
    "Ce délai de 2 mois permet de faire",
    "un test aux antidépresseurs qui",
    "est inefficace, voire aggravant,",
    "en cas de démence.",
    "",
    "Les scores limites doivent être",
    "interprétés avec prudence, en",
    "fonction des possibilités socio-",
    "culturelles et des performances",
    "intellectuelles du sujet...",
};

// An item's place in the array is its printed number less one: Items[0] is question 1 and
// Items[29] is question 30. The same index appears in the names Label1(i) and Picture1(i).
struct ItemLook
{
    const char *caption;
    QRect geometry;
    // Only a corner is needed, since the 30 boxes share one size, 1455 by 255 twips, which the
    // captions' test checks.
    QPoint box;
};

// Unlike an item, an instruction carries its own index, because the numbers have a gap: the row
// after 7 is 9. From there on the row's position no longer gives the label's number.
struct InstructionLook
{
    // The number in the label's object name, so 9 stands for Label2(9), although that row is at
    // position 8.
    int index;
    const char *caption;
    QRect geometry;
};

// As listed: caption, caption geometry, box position (twips). The window's tests take the places
// from the window's layout table, which MMSELayoutTable holds to these.
const ItemLook Items[30] = {
    {"1. En quelle année sommes-nous ?", {-120, 0, 2655, 255}, {2640, 0}},
    {"2. Quelle saison ?", {-120, 240, 2655, 255}, {2640, 240}},
    {"3. Quel mois ?", {-120, 480, 2655, 255}, {2640, 480}},
    {"4. Quel jour du mois ?", {-120, 720, 2655, 255}, {2640, 720}},
    {"5. Quel jour de la semaine ?", {-120, 960, 2655, 255}, {2640, 960}},
    {"6. Où sommes-nous ?", {-120, 1200, 2655, 255}, {2640, 1200}},
    {"7. Dans quelle ville ?", {-120, 1440, 2655, 255}, {2640, 1440}},
    {"8. Quel département ?", {-120, 1680, 2655, 255}, {2640, 1680}},
    {"9. Quelle province ou région ?", {-120, 1920, 2655, 255}, {2640, 1920}},
    {"10. A quel étage ?", {-120, 2160, 2655, 255}, {2640, 2160}},
    {"11. CIGARE ou citron", {720, 3120, 1695, 255}, {2640, 3120}},
    {"12. FLEUR ou clé", {600, 3360, 1815, 255}, {2640, 3360}},
    {"13. PORTE ou ballon", {600, 3600, 1815, 255}, {2640, 3600}},
    {"14. = 93", {1680, 4080, 735, 255}, {2640, 4080}},
    {"15. = 86", {1680, 4320, 735, 255}, {2640, 4320}},
    {"16. = 79", {1680, 4560, 735, 255}, {2640, 4560}},
    {"17. = 72", {1680, 4800, 735, 255}, {2640, 4800}},
    {"18. = 65", {1680, 5040, 735, 255}, {2640, 5040}},
    {"19. CIGARE ou citron", {480, 6000, 1995, 255}, {2640, 6000}},
    {"20. FLEUR ou clé", {480, 6240, 1995, 255}, {2640, 6240}},
    {"21. PORTE ou ballon", {480, 6480, 1995, 255}, {2640, 6480}},
    {"22. Quel est le nom de cet objet ?", {4440, 240, 2535, 255}, {7080, 240}},
    {"23. Quel est le nom de cet objet ?", {4440, 720, 2535, 255}, {7080, 720}},
    {"24. \"Pas de mais ni de si ni de et\"", {4560, 1200, 2415, 255}, {7080, 1200}},
    {"25. Prenez cette feuille de la main droite", {4800, 1920, 2175, 375}, {7080, 2040}},
    {"26. Pliez-la en deux.", {4920, 2400, 2055, 255}, {7080, 2400}},
    {"27. Jetez-la par terre.", {4320, 2640, 2655, 255}, {7080, 2640}},
    {"28. Faites ce qui est écrit.", {4440, 3360, 2535, 255}, {7080, 3360}},
    {"29. Ecrivez une phrase, ce que vous voulez, mais une phrase entière.",
     {4200, 3840, 2775, 495},
     {7080, 3960}},
    {"30. Voulez-vous recopier ce dessin ?", {4200, 4560, 2775, 255}, {7080, 4560}},
};
// The rows must keep the order of mmselayout::InstructionPlaces, because the tests walk both
// tables with one position.
const InstructionLook Instructions[] = {
    {0,
     "Je vais vous dire 3 mots, essayez de les retenir car je vais vous demander de me les répéter "
     "juste après, et une autre fois plus tard.",
     {120, 2520, 3975, 615}},
    {1,
     "Voulez-vous compter à partir de 100 en retirant 7 "
     "à chaque fois ?",
     {120, 3840, 3975, 495}},
    {2, "Voulez-vous épeler le mot monde à l'envers ? (EDNOM)", {120, 5280, 4095, 255}},
    {3,
     "Quels étaient les 3 mots que je vous ai demander de retenir tout à l'heure ?",
     {120, 5520, 4095, 375}},
    {4, "Montrer un crayon.", {4320, 0, 3255, 255}},
    {5, "Montrer votre montre.", {4320, 480, 3255, 255}},
    {6, "Ecoutez et répétez après moi :", {4320, 960, 3255, 255}},
    {7,
     "Poser une feuille de papier sur le bureau et la montrer en disant : \"Ecoutez bien et faites "
     "ce que je vais vous dire.\"",
     {4320, 1440, 4095, 495}},
    {9, "Tendre une feuille sur laquelle est écrit en gros caractères :", {4320, 2880, 4215, 255}},
    {10, "\"FERMEZ LES YEUX\"", {4320, 3120, 3255, 255}},
    {11, "Lui tendre une autre feuille et un stylo.", {4320, 3600, 3255, 255}},
    {12, "Lui tendre une autre feuille et demander :", {4320, 4320, 3255, 255}},
};

// This test needs no window. It ties the layout table to the listed twips, and the window's tests
// can then measure against the layout table alone.
TEST(MMSELayoutTable, HoldsTheListedPlaces)
{
    for (int i = 0; i < mmse::ItemCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mmselayout::ItemPlaces[i].caption, Items[i].geometry);
        EXPECT_EQ(mmselayout::ItemPlaces[i].box, Items[i].box);
    }
    // The sizes must agree before the loop starts, as it uses one position for both tables and
    // would otherwise read past the end of a shorter layout table.
    ASSERT_EQ(std::size(mmselayout::InstructionPlaces), std::size(Instructions));
    for (std::size_t j = 0; j < std::size(Instructions); ++j) {
        SCOPED_TRACE(Instructions[j].index);
        EXPECT_EQ(mmselayout::InstructionPlaces[j].index, Instructions[j].index);
        EXPECT_EQ(mmselayout::InstructionPlaces[j].geometry, Instructions[j].geometry);
    }
}

// The texts the window writes, each as it is listed.
INSTANTIATE_TEST_SUITE_P(Memory, ListedTexts,
                         ::testing::Values(ListedText{"Startup", &mmsetexts::Startup,
                                                      "     TEST DE FOLSTEIN", StartupLines},
                                           ListedText{"Interpretation", &mmsetexts::Interpretation,
                                                      "     TEST DE FOLSTEIN", InterpretationLines}),
                         testing_support::listedName);

// The base class is given the menu command and the window's object name, and the tests find the
// window open when they start. After a call to open(), controls have to be looked up again through
// window, because pointers taken earlier belong to the previous one.
class FrmMMSETest : public testing_support::ToolWindowFixture
{
protected:
    FrmMMSETest()
        : ToolWindowFixture("mnuMMS", "frmMMSE")
    {}

    // The text is returned untrimmed, so a score of 20 is compared as " 20", with its leading
    // blank.
    QString score() { return field(window, "txtResultat")->text(); }
    QGroupBox *frame() { return window->findChild<QGroupBox *>("Frame1"); }
};

// Neither button of a pair may start checked: an item with a default would count as answered, and
// the score could then appear before the person had been asked everything.
TEST_F(FrmMMSETest, OpensInPlaceWithEveryItemUnmarked)
{
    EXPECT_EQ(window->windowTitle(), "Mini Mental Status Evaluation");
    EXPECT_EQ(window->pos(), twipsPoint(75, 90));
    EXPECT_EQ(window->client()->size(), twipsSize(8655, 6915));
    for (int i = 0; i < 30; ++i) {
        // The pointers are asserted first, since the next checks dereference them.
        ASSERT_NE(vrai(window, i), nullptr) << i;
        ASSERT_NE(faux(window, i), nullptr) << i;
        EXPECT_FALSE(vrai(window, i)->isChecked()) << i;
        EXPECT_FALSE(faux(window, i)->isChecked()) << i;
    }
    EXPECT_TRUE(score().isEmpty());
    EXPECT_FALSE(button(window, "Command1")->isEnabled());
    EXPECT_FALSE(frame()->isVisible());
    // Focus can arrive after the window is shown, so the test waits for it rather than reading it
    // once.
    EXPECT_TRUE(waitForFocus(vrai(window, 0))) << "the first in the tab order";
    // Faux comes straight after Vrai in the focus chain, which keeps the two buttons of an item
    // together for the keyboard.
    EXPECT_EQ(vrai(window, 0)->nextInFocusChain(), faux(window, 0));
}

// Positions and widths are held exactly, while heights only have a lower bound, which leaves a
// caption room to wrap. The texts come from the listing and the places from the layout table.
TEST_F(FrmMMSETest, ItemsHaveTheirCaptionsAndTheirOwnPairOfButtons)
{
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const mmseitem::Place &place = mmselayout::ItemPlaces[i];
        auto *caption = window->findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(i));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), Items[i].caption);
        EXPECT_EQ(caption->textFormat(), Qt::PlainText);
        // The alignment is a set of flags, so only the right-hand bit is tested and the vertical
        // one is left free.
        EXPECT_TRUE(caption->alignment() & Qt::AlignRight);
        EXPECT_EQ(caption->pos(), twipsPoint(place.caption.x(), place.caption.y()));
        EXPECT_EQ(caption->width(), twips(place.caption.width()));
        EXPECT_GE(caption->height(), twips(place.caption.height()));
        // Every word shows: the caption needs no more room than its label has.
        const int shown = caption->geometry().intersected(window->client()->rect()).width();
        // Captions 1 to 10 start at -120 twips, left of the client area. Their hidden strip is cut
        // off before the height is asked for, so the text has to fit in the part of the label that
        // can be seen.
        EXPECT_LE(caption->heightForWidth(shown), caption->height());

        auto *box = window->findChild<QWidget *>(QStringLiteral("Picture1(%1)").arg(i));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->geometry(), twipsRect(place.box.x(), place.box.y(), 1455, 255));
        // The same grey as the client area, which matters once the identity is shown, because the
        // boxes then stay visible without their buttons.
        EXPECT_EQ(box->palette().color(QPalette::Window), QColor(192, 192, 192));
        QRadioButton *v = vrai(window, i);
        QRadioButton *f = faux(window, i);
        // Qt makes radio buttons with the same parent exclude each other. A box for each item
        // therefore gives 30 separate pairs; with one common parent, answering an item would clear
        // the answer to another.
        EXPECT_EQ(v->parentWidget(), box);
        EXPECT_EQ(f->parentWidget(), box);
        EXPECT_EQ(v->text(), "Vrai");
        EXPECT_EQ(f->text(), "Faux");
        EXPECT_EQ(v->geometry(), twipsRect(0, 0, 615, 255));
        EXPECT_EQ(f->geometry(), twipsRect(720, 0, 735, 255));
        // The Vrai of the first item has a colour of its own, and the other 59 buttons share the
        // dark red.
        EXPECT_EQ(v->palette().color(QPalette::WindowText),
                  i == 0 ? QColor(128, 64, 0) : QColor(128, 0, 0));
        EXPECT_EQ(f->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    }
}

// The listed height is not compared here. A label has to keep its place and width, and be at least
// as tall as its text needs when wrapped to that width.
TEST_F(FrmMMSETest, InstructionsAreDarkBlueAndShowEveryWord)
{
    // Guards the loop below in the same way as in the layout table's test.
    ASSERT_EQ(std::size(mmselayout::InstructionPlaces), std::size(Instructions));
    for (std::size_t j = 0; j < std::size(Instructions); ++j) {
        const InstructionLook &look = Instructions[j];
        const QRect &place = mmselayout::InstructionPlaces[j].geometry;
        SCOPED_TRACE(look.index);
        auto *label = window->findChild<QLabel *>(QStringLiteral("Label2(%1)").arg(look.index));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), look.caption);
        EXPECT_EQ(label->pos(), twipsPoint(place.x(), place.y()));
        EXPECT_EQ(label->width(), twips(place.width()));
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }
    // The number follows on from the items' 0 to 29, but this label is the caption of the score,
    // so loops over the items have to stop at 29.
    EXPECT_EQ(window->findChild<QLabel *>("Label1(30)")->text(), "Résultat du test :");
}

TEST_F(FrmMMSETest, WritingHandButtonShowsItsGlyph)
{
    QPushButton *command1 = button(window, "Command1");
    EXPECT_EQ(command1->text(), QString(QChar(0x270D)));
    // Checking the text is not enough, because a font without this character would leave the
    // button with a substitute or an empty frame.
    EXPECT_TRUE(QFontMetrics(command1->font()).inFontUcs4(0x270D))
        << command1->font().family().toStdString() << " lacks the writing hand";
    EXPECT_EQ(command1->font().pointSizeF(), 18);
    EXPECT_EQ(command1->geometry(), twipsRect(8160, 6480, 375, 390));
    // The button's whole text is a pictogram, so a screen reader needs a name in words.
    EXPECT_FALSE(command1->accessibleName().isEmpty());
}

// Starts from all Vrai and turns the items to Faux one at a time, looking at the whole sheet after
// each click. After the click for i = 2, items 0 to 2 must be Faux and items 3 to 29 still Vrai.
TEST_F(FrmMMSETest, AnItemsButtonsExcludeEachOtherAndNoOtherItem)
{
    mark(window, QString(30, 'V'));
    for (int i = 0; i < 30; ++i) {
        click(faux(window, i));
        EXPECT_FALSE(vrai(window, i)->isChecked()) << i;
        for (int j = 0; j < 30; ++j) {
            if (j > i)
                EXPECT_TRUE(vrai(window, j)->isChecked()) << i << " cleared " << j;
            else
                EXPECT_TRUE(faux(window, j)->isChecked()) << i << " cleared " << j;
        }
    }
}

// The unanswered item is taken at the start, in the middle and at the end, so the score can't
// depend on the last item being the one clicked last.
TEST_F(FrmMMSETest, TwentyNineItemsGiveNoScoreAndTheLastGivesItAtOnce)
{
    for (int missing : {0, 14, 29}) {
        SCOPED_TRACE(missing);
        // Clicking cannot take an answer back from a pair of radio buttons, so each round needs a
        // newly opened window.
        ASSERT_NO_FATAL_FAILURE(open());
        QString marks = marksWithScore(20);
        const QChar last = marks[missing];
        // A dot leaves the item unanswered. The letter it replaces is kept in last, so the final
        // total is 20 whether the missing answer was Vrai or Faux.
        marks[missing] = '.';
        mark(window, marks);
        EXPECT_TRUE(score().isEmpty());
        EXPECT_FALSE(button(window, "Command1")->isEnabled());
        // For missing = 14 this is fourteen dots and one letter: the first fourteen items are left
        // as they are, the fifteenth is answered, and the string ends there.
        mark(window, QString(missing, '.') + last);
        EXPECT_EQ(score(), " 20");
        EXPECT_TRUE(button(window, "Command1")->isEnabled());
    }
}

// One score to display: trueCount is the number of items answered Vrai, and the others are
// answered Faux.
struct ScoreCase
{
    const char *name;
    int trueCount;
    // Includes the blank that stands in the sign's place, so 17 is written " 17" and 0 is written
    // " 0".
    const char *shown;
};

// Takes over the fixture, so each case starts from a window with no answers.
class MmseScores : public FrmMMSETest, public ::testing::WithParamInterface<ScoreCase>
{};

TEST_P(MmseScores, ShownWithTheSignPlaceReserved)
{
    mark(window, marksWithScore(GetParam().trueCount));
    EXPECT_EQ(score(), GetParam().shown);
}

// The two ends of the range, 0 and 30, and one value between them. At 0 the box must show a
// figure, not stay empty as it does for an unfinished test.
INSTANTIATE_TEST_SUITE_P(Scores, MmseScores,
                         ::testing::Values(ScoreCase{"AllFaux", 0, " 0"},
                                           ScoreCase{"AllVrai", 30, " 30"},
                                           ScoreCase{"Some", 17, " 17"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Once the 30 answers are there, the score follows each change: from 0 it goes to 1 and 2 as two
// items turn to Vrai, then back to 1 when the first of them returns to Faux.
TEST_F(FrmMMSETest, EveryClickAfterScoringRewritesTheScore)
{
    mark(window, QString(30, 'F'));
    ASSERT_EQ(score(), " 0");
    click(vrai(window, 12));
    EXPECT_EQ(score(), " 1");
    click(vrai(window, 29));
    EXPECT_EQ(score(), " 2");
    click(faux(window, 12));
    EXPECT_EQ(score(), " 1");
}

// What the score alone supports, for whoever cannot read the interpretation's window: spoken
// after the score when Tab reaches the box, and shown as its tooltip, once the score is there.
TEST_F(FrmMMSETest, TheScoreBoxSaysHowTheScoreIsRead)
{
    // The box is the same throughout the test, so its description and tooltip must change in place
    // when the score arrives.
    QLineEdit *box = field(window, "txtResultat");
    const auto description = [box] {
        // Asks through the accessibility interface, the way a screen reader does, and anew on each
        // call so that the latest text is read.
        return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
    };
    // That makes 29 answers, 24 Vrai and 5 Faux, so one is still missing and there must be nothing
    // to say yet.
    mark(window, QString(24, 'V') + QString(5, 'F'));
    EXPECT_EQ(description(), "") << "no score yet";
    EXPECT_EQ(box->toolTip(), "");
    // Twenty-nine dots leave the earlier answers alone, and the last item, answered Faux,
    // completes the test at 24.
    mark(window, QString(29, '.') + 'F');
    ASSERT_EQ(score(), " 24");
    const QString reading = "à interpréter selon l'âge et le niveau d'études (GRECO)";
    EXPECT_EQ(description(), reading);
    EXPECT_EQ(box->toolTip(), reading);
    // Turning the last item to Vrai raises the score from 24 to 25.
    click(vrai(window, 29));
    ASSERT_EQ(score(), " 25");
    EXPECT_EQ(description(), reading) << "the same reading on both sides of the old threshold";
}

// The test's papers, the form it asks and its limits, as the summary ends with them, and the
// reading the help says the score is given.
TEST(MMSEHelpSection, GivesTheReadingTheSourcesAndTheLimits)
{
    // The markup is removed and each run of blanks becomes one space, so line breaks in the HTML
    // can't hide a match. The sources' texts are simplified in the same way before the search.
    const QString help = QTextDocumentFragment::fromHtml(mmseTool().help).toPlainText().simplified();
    for (const Source &source : mmseSources()) {
        for (const QString &text : {source.formula, source.citation, source.variant, source.limits})
            EXPECT_TRUE(help.contains(text.simplified())) << text.toStdString();
    }
    const std::optional<Reading> reading = mmseReading(24);
    // The reading is optional, so it is asserted before being dereferenced below.
    ASSERT_TRUE(reading);
    // The help read as plain text, its blanks made single spaces.
    EXPECT_TRUE(help.contains("« " + reading->withReference() + " »")) << help.toStdString();
}

// Help replaces the text of the second window and must not bring back the standard one, which the
// opening of the test had closed.
TEST_F(FrmMMSETest, HelpWritesTheInterpretationIntoTheSecondWindow)
{
    QTest::mouseClick(button(window, "cmdHelp"), Qt::LeftButton);
    expectExplanation(mmsetexts::Interpretation, Window::Info2);
    EXPECT_FALSE(main->explanations().isOpen(Window::Info));
}

// The parameter is the desktop's locale, because the date must be written the same way under each
// of them.
class IdentityStep : public FrmMMSETest, public ::testing::WithParamInterface<QLocale>
{};

TEST_P(IdentityStep, ShowsTheFrameWithTodaysDateAndTheFocusOnTheSurname)
{
    // The locale has to be in place before Command1 is clicked, since it is this click that writes
    // the date.
    testing_support::LocaleGuard locale(GetParam());
    // Any complete set of answers would do here; without one Command1 stays disabled and the frame
    // can't be opened.
    mark(window, marksWithScore(25));
    QTest::mouseClick(button(window, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(frame()->title(), "Etat Civil du Patient");
    // Written the French way on every desktop.
    EXPECT_EQ(field(window, "txtDate")->text(),
              QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(waitForFocus(field(window, "txtNom")));
    // The identity takes the place of the test in the same window, so the buttons and captions
    // must be hidden, not just covered by the frame.
    for (int i = 0; i < 30; ++i) {
        EXPECT_FALSE(vrai(window, i)->isVisible()) << i;
        EXPECT_FALSE(window->findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(i))->isVisible());
    }
    EXPECT_FALSE(window->findChild<QLabel *>("Label2(0)")->isVisible());
    EXPECT_FALSE(field(window, "txtResultat")->isVisible());
    EXPECT_FALSE(button(window, "cmdHelp")->isVisible());
    EXPECT_FALSE(button(window, "Command1")->isVisible());
    EXPECT_FALSE(window->findChild<QWidget *>("shapes")->isVisible()) << "figure and panel";
    EXPECT_TRUE(window->findChild<QWidget *>("Picture1(0)")->isVisible())
        << "the empty boxes stay, in the window's own grey";
    EXPECT_EQ(window->client()->palette().color(QPalette::Window), QColor(192, 192, 192));
}

INSTANTIATE_TEST_SUITE_P(Locales, IdentityStep,
                         ::testing::Values(testing_support::frenchLocale(),
                                           testing_support::englishLocale()),
                         [](const auto &info) {
                             return info.param.language() == QLocale::French ? "French" : "English";
                         });

// Looks at the frame as it first appears, before anything has been typed or chosen.
TEST_F(FrmMMSETest, IdentityFrameHasItsFieldsAndMonsieurSelected)
{
    mark(window, marksWithScore(25));
    QTest::mouseClick(button(window, "Command1"), Qt::LeftButton);
    const struct
    {
        const char *name;
        const char *caption;
    } options[] = {{"Option3", "&Monsieur"}, {"Option4", "M&adame"}, {"Option5", "Mad&emoiselle"}};
    // The three titles start with the same letter, so their shortcuts are M, A and E. Exactly one
    // of them, Option3, may be checked at first.
    for (const auto &o : options) {
        auto *option = window->findChild<QRadioButton *>(o.name);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->text(), o.caption);
        EXPECT_EQ(option->isChecked(), QString(o.name) == "Option3");
    }
    EXPECT_EQ(button(window, "Command2")->text(), "Cancel");
    EXPECT_EQ(button(window, "cmdPrint")->text(), "&Imprime");
    EXPECT_EQ(field(window, "txtNom")->accessibleName(), "Nom");
    EXPECT_EQ(field(window, "txtPrénom")->accessibleName(), "Prénom");
    EXPECT_EQ(field(window, "txtDate")->accessibleName(), "Date du Jour");
    EXPECT_EQ(window->findChild<QLabel *>("Label5")->text(), "Date du Jour :");
    EXPECT_EQ(field(window, "txtNom")->geometry(), twipsRect(960, 360, 3375, 285));
    EXPECT_EQ(field(window, "txtDate")->geometry(), twipsRect(2160, 2280, 975, 285));
}

// The controls around the items, and the identity frame's, where the window puts them: the
// layout table, held to the listing.
std::vector<DesignedControl> identityAndScoreControls()
{
    namespace layout = mmselayout;
    // The rows come in the order the listing test below expects. Twelve single controls are
    // wrapped as spans of one, and TitleOptions brings the three titles, which makes 15 rows.
    return testing_support::joined(
        {std::span(&layout::ScoreCaption, 1), std::span(&layout::HelpButton, 1),
         std::span(&layout::IdentityButton, 1), std::span(&layout::IdentityFrame, 1),
         std::span(&layout::SurnameCaption, 1), std::span(&layout::SurnameField, 1),
         std::span(&layout::FirstNameCaption, 1), std::span(&layout::FirstNameField, 1),
         layout::TitleOptions, std::span(&layout::BackButton, 1), std::span(&layout::PrintButton, 1),
         std::span(&layout::DateCaption, 1), std::span(&layout::DateField, 1)});
}

TEST(MMSELayoutTable, HoldsTheListedScoreAndIdentityControls)
{
    using testing_support::ControlRow;
    // Needs no window: these are the table's rows in twips, with the ampersands of the captions
    // kept.
    testing_support::expectListedLayout(
        identityAndScoreControls(),
        {ControlRow{"Label1(30)", "Résultat du test :", {6240, 5400, 735, 495}},
         ControlRow{"cmdHelp", "?", {8160, 5880, 375, 375}},
         ControlRow{"Command1", "\u270d", {8160, 6480, 375, 390}},
         ControlRow{"Frame1", "Etat Civil du Patient", {1920, 2160, 4575, 2775}},
         ControlRow{"Label3", "Nom :", {360, 360, 495, 255}},
         ControlRow{"txtNom", "", {960, 360, 3375, 285}},
         ControlRow{"Label4", "Prénom :", {120, 720, 735, 255}},
         ControlRow{"txtPrénom", "", {960, 720, 3375, 285}},
         ControlRow{"Option3", "&Monsieur", {960, 1200, 975, 255}},
         ControlRow{"Option4", "M&adame", {960, 1440, 1215, 255}},
         ControlRow{"Option5", "Mad&emoiselle", {960, 1680, 1335, 255}},
         ControlRow{"Command2", "Cancel", {3480, 1440, 735, 255}},
         ControlRow{"cmdPrint", "&Imprime", {3480, 1800, 735, 255}},
         ControlRow{"Label5", "Date du Jour :", {720, 2280, 1335, 255}},
         ControlRow{"txtDate", "", {2160, 2280, 975, 285}}});
    // The panel and the two lines are plain shapes without a control's name or caption, so they
    // are compared one by one.
    EXPECT_EQ(mmselayout::ScorePanel, QRect(5760, 5160, 1695, 1575)) << "Shape1(0)";
    EXPECT_EQ(mmselayout::SeparatorLight, QLine(480, 2160, 3960, 2160)) << "Line11(0)";
    // Lies 15 twips below the light line, which is one pixel at 96 dots per inch, so the two lines
    // read as a single groove.
    EXPECT_EQ(mmselayout::SeparatorShade, QLine(480, 2175, 3960, 2175)) << "Line11(1)";
}

// The second half of the check: the table is held to the listing above, and here the window is
// held to the table, so a control that strays from either is noticed.
TEST_F(FrmMMSETest, ScoreAndIdentityControlsStandWhereTheLayoutTablePutsThem)
{
    for (const DesignedControl &row : identityAndScoreControls())
        testing_support::expectDesignedControl(window, row);
}

// The keys the help tells of, and those it does not.
class IdentityNavigation : public FrmMMSETest,
                           public ::testing::WithParamInterface<keytable::KeyRow>
{};

// Each row gives the field to start from, the key to press and the field expected to have the
// focus afterwards.
TEST_P(IdentityNavigation, ThreeFieldsFormACycle)
{
    keytable::drive(window, GetParam());
}

// Every item answered « Vrai » with the mouse, then the identity step opened.
void identityShown(QWidget *window, const char *)
{
    // All 30 items have to be answered, as Command1 is disabled until then.
    mark(window, QString(30, QLatin1Char('V')));
    QPushButton *identity = button(window, "Command1");
    // A failed assertion leaves this function, so the click is never sent to a missing or disabled
    // button.
    ASSERT_NE(identity, nullptr);
    ASSERT_TRUE(identity->isEnabled());
    QTest::mouseClick(identity, Qt::LeftButton);
}

// Fills in what these rows share: the identity step is opened first, because its fields are hidden
// while the test is shown. A row whose from and to are the same says that the key must not move
// the focus.
keytable::KeyRow identityKey(const char *name, const char *from, Qt::Key key,
                             Qt::KeyboardModifiers modifiers, const char *to)
{
    return {.name = name,
            .before = identityShown,
            .from = from,
            .key = key,
            .modifiers = modifiers,
            .to = to};
}

// Shift with Return still goes forward from the surname, and Up goes back from the date. Right
// stays in the field, where a line edit uses it for the caret.
INSTANTIATE_TEST_SUITE_P(Keys, IdentityNavigation,
                         ::testing::ValuesIn(keytable::rowsOf(
                             "frmMMSE",
                             {identityKey("ShiftEnterNomPrenom", "txtNom", Qt::Key_Return,
                                          Qt::ShiftModifier, "txtPrénom"),
                              identityKey("UpDatePrenom", "txtDate", Qt::Key_Up, {}, "txtPrénom"),
                              identityKey("OtherKeyStays", "txtNom", Qt::Key_Right, {}, "txtNom")})),
                         [](const auto &info) { return std::string(info.param.name); });

// Leaves the identity by the button and then by the key, in the same window. The second round
// starts from what the first one left, so a loss in either return would show.
TEST_F(FrmMMSETest, CancelAndEscapeBringBackTheTestAsItWasLeft)
{
    const QString marks = marksWithScore(23);
    mark(window, marks);
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        QTest::mouseClick(button(window, "Command1"), Qt::LeftButton);
        ASSERT_TRUE(frame()->isVisible());
        QLineEdit *nom = field(window, "txtNom");
        // Escape is sent to the surname, so the test first makes sure that this field has the
        // focus, as it would for a person typing.
        ASSERT_TRUE(waitForFocus(nom));
        if (escape)
            QTest::keyClick(nom, Qt::Key_Escape);
        else
            QTest::mouseClick(button(window, "Command2"), Qt::LeftButton);
        EXPECT_FALSE(frame()->isVisible());
        for (int i = 0; i < 30; ++i) {
            EXPECT_TRUE(vrai(window, i)->isVisible());
            // Compared letter by letter with the marks given at the start, since the same total
            // could also come from other answers.
            EXPECT_EQ(vrai(window, i)->isChecked(), marks[i] == 'V') << i;
            EXPECT_EQ(faux(window, i)->isChecked(), marks[i] == 'F') << i;
        }
        EXPECT_EQ(score(), " 23");
        EXPECT_TRUE(button(window, "Command1")->isEnabled());
        EXPECT_TRUE(button(window, "Command1")->isVisible());
        EXPECT_TRUE(window->findChild<QWidget *>("shapes")->isVisible());
    }
}

// The same key that leaves the identity step must have no effect on the test itself. The focus is
// put on an item so that the key comes from where a person answering would press it.
TEST_F(FrmMMSETest, EscapeDoesNothingWhileTheTestIsShown)
{
    mark(window, marksWithScore(23));
    QRadioButton *item = vrai(window, 0);
    item->setFocus();
    QTest::keyClick(item, Qt::Key_Escape);
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_EQ(score(), " 23");
}

TEST_F(FrmMMSETest, SecondIdentityStepResetsTheDateAndKeepsNamesAndTitle)
{
    mark(window, marksWithScore(23));
    // "12 mai" can't be mistaken for a date written as dd/MM/yyyy, and Option5 is not the title
    // chosen at first. The checks below can therefore tell what was kept from what was written
    // again.
    enterIdentity(window, {"Durand", "Marie", "Option5", "12 mai"});
    QTest::mouseClick(button(window, "Command2"), Qt::LeftButton);
    QTest::mouseClick(button(window, "Command1"), Qt::LeftButton);
    EXPECT_EQ(field(window, "txtNom")->text(), "Durand");
    EXPECT_EQ(field(window, "txtPrénom")->text(), "Marie");
    EXPECT_TRUE(window->findChild<QRadioButton *>("Option5")->isChecked());
    EXPECT_EQ(field(window, "txtDate")->text(),
              QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

// Unlike a return from the identity step, a new opening forgets the answers, the score, the names
// and the title.
TEST_F(FrmMMSETest, OpeningItAgainStartsAfresh)
{
    mark(window, marksWithScore(23));
    // Option4 is chosen because Option3 is the starting title; finding Option3 checked at the end
    // then proves that the choice was reset.
    enterIdentity(window, {"Durand", "Marie", "Option4", {}});
    ASSERT_NO_FATAL_FAILURE(open());
    // The new window must replace the previous one, not stand beside it.
    EXPECT_EQ(main->findChildren<ChildWindow *>("frmMMSE").size(), 1);
    for (int i = 0; i < 30; ++i)
        EXPECT_FALSE(vrai(window, i)->isChecked() || faux(window, i)->isChecked()) << i;
    EXPECT_TRUE(score().isEmpty());
    EXPECT_FALSE(button(window, "Command1")->isEnabled());
    EXPECT_TRUE(field(window, "txtNom")->text().isEmpty());
    EXPECT_TRUE(window->findChild<QRadioButton *>("Option3")->isChecked());
}

// The fixture has already opened the test, so only what that opening did to the two explanation
// windows is examined.
TEST_F(FrmMMSETest, OpeningClosesTheStandardWindowAndWritesTheSecond)
{
    EXPECT_FALSE(main->explanations().isOpen(Window::Info));
    ChildWindow *info2 = main->explanations().window(Window::Info2);
    ASSERT_NE(info2, nullptr);
    EXPECT_TRUE(info2->isVisible());
    expectExplanation(mmsetexts::Startup, Window::Info2);
}

TEST_F(FrmMMSETest, OpeningCloseAStandardWindowThatAnotherToolFilled)
{
    openFromMenu("mnuDépendance", "frmDepend");
    // The standard window has to be open at this point, or finding it closed at the end would
    // prove nothing.
    ASSERT_TRUE(main->explanations().isOpen(Window::Info));
    openFromMenu("mnuMMS", "frmMMSE");
    EXPECT_FALSE(main->explanations().isOpen(Window::Info));
    EXPECT_TRUE(main->explanations().isOpen(Window::Info2));
}

// The ways the window can go: by its own close box, by opening another tool, or by opening the
// same one again. Each leaves the explanation windows in a different state.
enum class WayOut { CloseBox, AnotherTool, SameToolAgain };

class ExplanationSwap : public FrmMMSETest, public ::testing::WithParamInterface<WayOut>
{};

TEST_P(ExplanationSwap, ClosingBringsBackAFreshStandardWindow)
{
    // Puts the interpretation into the second window, so that the SameToolAgain case can tell a
    // rewritten startup text from one that was simply left there.
    QTest::mouseClick(button(window, "cmdHelp"), Qt::LeftButton);
    switch (GetParam()) {
    case WayOut::CloseBox:
        window->close();
        break;
    case WayOut::AnotherTool:
        openFromMenu("mnuDépendance", "frmDepend");
        break;
    case WayOut::SameToolAgain:
        ASSERT_NO_FATAL_FAILURE(open());
        break;
    }
    // Lets events still queued by the closing be handled before the windows are examined.
    QApplication::processEvents();
    ExplanationWindows &e = main->explanations();
    switch (GetParam()) {
    case WayOut::CloseBox:
        EXPECT_FALSE(e.isOpen(Window::Info2));
        ASSERT_TRUE(e.isOpen(Window::Info));
        EXPECT_EQ(e.window(Window::Info)->windowTitle(), "?");
        // No other tool has been opened, so the standard window comes back with its general text.
        EXPECT_EQ(explanationText(), InitialInfo);
        EXPECT_EQ(e.window(Window::Info)->pos(), twipsPoint(7140, 1125));
        break;
    case WayOut::AnotherTool:
        EXPECT_FALSE(e.isOpen(Window::Info2));
        ASSERT_TRUE(e.isOpen(Window::Info));
        // The title belongs to the tool just opened, which shows that the standard window came
        // back and was then filled by it.
        EXPECT_EQ(e.window(Window::Info)->windowTitle(), dependtexts::Instructions.title);
        break;
    case WayOut::SameToolAgain:
        EXPECT_FALSE(e.isOpen(Window::Info)) << "the new test closes it again";
        ASSERT_TRUE(e.isOpen(Window::Info2));
        EXPECT_EQ(explanationText(Window::Info2), mmsetexts::Startup.text());
        // Exactly one second window may remain: the one from the earlier opening must not stay in
        // the area next to the new one.
        EXPECT_EQ(main->mdiArea()->findChildren<ChildWindow *>("frmInfo2").size(), 1);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ExplanationSwap,
                         ::testing::Values(WayOut::CloseBox, WayOut::AnotherTool,
                                           WayOut::SameToolAgain),
                         [](const auto &info) {
                             switch (info.param) {
                             case WayOut::CloseBox:
                                 return "CloseBox";
                             case WayOut::AnotherTool:
                                 return "AnotherTool";
                             case WayOut::SameToolAgain:
                                 return "SameToolAgain";
                             }
                             // The three values return above; this line gives the lambda a result
                             // on the path after the switch.
                             return "";
                         });

// Records every explanation window that the main window's area receives and whether it was
// closed afterwards.
class WindowWatch : public QObject
{
public:
    // A QMdiArea keeps its windows as children of its viewport, so that is where ChildAdded
    // arrives. Qt drops the filter by itself when this object is destroyed.
    explicit WindowWatch(QWidget *viewport) { viewport->installEventFilter(this); }
    // Public because a window that was already in the area when the watch began sends no
    // ChildAdded and has to be handed over by the test.
    void track(ChildWindow *window)
    {
        // The name is read now and captured by value, so the slot does not need the window when it
        // closes.
        const QString name = window->objectName();
        connect(window, &ChildWindow::closed, this, [this, name] { closed.append(name); });
    }
    QStringList opened;
    QStringList closed;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            // The cast succeeds only for a window whose ChildWindow part is already constructed; a
            // child that is added earlier than that is passed over.
            auto *child = qobject_cast<ChildWindow *>(static_cast<QChildEvent *>(event)->child());
            // The prefix takes in both frmInfo and frmInfo2.
            if (child && child->objectName().startsWith("frmInfo")) {
                // The area may take the same window in twice.
                if (!m_seen.contains(child)) {
                    // Without this a window taken in twice would be listed twice in opened, and
                    // its connection would be doubled, so its closing would be listed twice too.
                    m_seen.insert(child);
                    opened.append(child->objectName());
                    track(child);
                }
            }
        }
        // The event is only observed: returning false lets the viewport handle it as usual.
        return false;
    }

private:
    // The pointers serve as keys and are not dereferenced, so an entry may outlive its window.
    QSet<QObject *> m_seen;
};

// Closing the test brings the standard window back, and here that happens while the main window is
// itself closing. The window that comes back has to be closed as well, which takes more than one
// pass over the open windows.
TEST_F(FrmMMSETest, ClosingTheMainWindowClosesTheStandardWindowItBroughtBack)
{
    // Created after the test was opened, so opened lists only what comes into the area from here
    // on.
    WindowWatch watch(main->mdiArea()->viewport());
    // The second window is already there and must be tracked by hand for its closing to be
    // recorded.
    watch.track(main->explanations().window(Window::Info2));
    main->close();
    // The whole list is compared, so a second return of the standard window or a new second window
    // would fail as well.
    EXPECT_EQ(watch.opened, QStringList{"frmInfo"}) << "the test's closing brought it back";
    EXPECT_TRUE(watch.closed.contains("frmInfo2"));
    EXPECT_TRUE(watch.closed.contains("frmInfo")) << "and a later round closed it";
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

} // namespace
