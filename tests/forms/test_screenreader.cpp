// What a screen reader finds in the program, read through Qt's accessibility interfaces the way
// Orca reads them: the value of a focused field, the notifications that show, the questions of
// the options, the texts read line by line, and the keys of the main window.
#include "forms/accessibility.h"
#include "forms/changeannouncer.h"
#include "forms/childwindow.h"
#include "forms/messageline.h"
#include "tests/common/spokenlog.h"
#include "tests/common/toolwindowfixture.h"
#include "tests/common/windowinput.h"
#include "tools/filtration/engine/filtration.h"
#include "tools/mmse/mmsetexts.h"
#include "tools/ruffier/engine/ruffierindices.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <array>

namespace {

using testing_support::SpokenLog;
using testing_support::strikeKey;
using testing_support::typeText;
using testing_support::waitForFocus;

const QString Colon = QStringLiteral("\u00a0: ");

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The line Orca speaks for a focused text: it asks for the caret and the length, then for the
// line at the caret (at the last character when the caret is at the end), and speaks the part
// of it covered by the runs of text attributes it gets, offset after offset.
QString lineAsOrcaSpeaksIt(QObject *object)
{
    QAccessibleTextInterface *text = accessible(object)->textInterface();
    if (!text)
        return QStringLiteral("<no text interface>");
    const int count = text->characterCount();
    if (count == 0)
        return QString();
    const int caret = std::max(0, text->cursorPosition());
    const int at = caret == count ? count - 1 : caret;
    int lineStart = -1;
    int lineEnd = -1;
    const QString line = text->textAtOffset(at, QAccessible::LineBoundary, &lineStart, &lineEnd);
    if (line.isEmpty())
        return line;
    int spokenEnd = lineStart;
    for (int offset = lineStart; offset < lineEnd;) {
        int runStart = -1;
        int runEnd = -1;
        text->attributes(offset, &runStart, &runEnd);
        spokenEnd = std::max(spokenEnd, std::min(runEnd, lineEnd));
        offset = std::max(runEnd, offset + 1);
    }
    return text->text(lineStart, spokenEnd).remove(QLatin1Char('\n'));
}

// A notification as a screen reader meets it: its role and the text it speaks.
void expectNotification(QWidget *line, const QString &said)
{
    QAccessibleInterface *iface = accessible(line);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    EXPECT_EQ(iface->text(QAccessible::Name), said);
    EXPECT_TRUE(line->isVisible());
}

class ScreenReaderTool : public testing_support::ToolWindowFixture
{
protected:
    ScreenReaderTool(const char *action, const char *window)
        : ToolWindowFixture(QString::fromUtf8(action), QString::fromUtf8(window))
    {}

    QLineEdit *field(const char *name) const { return lineEdit(QString::fromUtf8(name)); }
    QWidget *control(const char *name) const
    {
        return window->findChild<QWidget *>(QString::fromUtf8(name));
    }
    MessageLine *messageLine() const
    {
        return window->findChild<MessageLine *>(QStringLiteral("lblMessage"));
    }
    MessageLine *announcer() const
    {
        return window->findChild<MessageLine *>(QStringLiteral("lblAnnonce"));
    }
    // Tab from a control until the given one has the focus, as a person presses it.
    void tabTo(QWidget *target, int most = 80) const
    {
        for (int i = 0; i < most && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), target);
    }
};

// -- A value that gets the focus is spoken whole -----------------------------------------------

struct WholeValueCase
{
    const char *test;
    const char *action;
    const char *window;
    std::vector<std::pair<const char *, const char *>> typed; // field, text
    const char *box;                                          // the box then focused by Tab
    const char *value;                                        // its whole value
};

std::string wholeValueName(const ::testing::TestParamInfo<WholeValueCase> &info)
{
    return info.param.test;
}

class WholeValue : public ::testing::WithParamInterface<WholeValueCase>, public ScreenReaderTool
{
protected:
    WholeValue()
        : ScreenReaderTool(GetParam().action, GetParam().window)
    {}
};

TEST_P(WholeValue, AFieldReachedByTabIsSpokenWithItsLastCharacter)
{
    const WholeValueCase &c = GetParam();
    for (const auto &[name, text] : c.typed) {
        QLineEdit *f = field(name);
        f->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(waitForFocus(f));
        typeText(f, QString::fromUtf8(text));
    }
    QLineEdit *box = field(c.box);
    ASSERT_NO_FATAL_FAILURE(tabTo(box));
    if (accessibility::isResult(box)) {
        // A result is read, not typed over: nothing selected, so that nothing is said of a
        // selection as Tab comes and goes.
        QTest::qWait(50);
        EXPECT_FALSE(box->hasSelectedText());
    } else {
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->selectedText() == box->text(); }));
    }
    EXPECT_EQ(box->text().trimmed(), QString::fromUtf8(c.value));
    EXPECT_EQ(lineAsOrcaSpeaksIt(box), box->text());
    EXPECT_EQ(accessible(box)->text(QAccessible::Value), box->text());
}

INSTANTIATE_TEST_SUITE_P(
    ScreenReader, WholeValue,
    ::testing::Values(WholeValueCase{"BmiBox",
                                     "mnuPoids",
                                     "frmPoids",
                                     {{"txtValeur(0)", "175"}, {"txtValeur(1)", "70"}},
                                     "txtBMI",
                                     "22.85"},
                      WholeValueCase{"HeightTypedAndTabbedBackTo",
                                     "mnuPoids",
                                     "frmPoids",
                                     {{"txtValeur(0)", "175"}, {"txtValeur(1)", "70"}},
                                     "txtValeur(0)",
                                     "175"},
                      WholeValueCase{"FiltrationRate",
                                     "mnuDFG",
                                     "frmDFG",
                                     {{"txtValeur(0)", "50"}, {"txtValeur(1)", "80"}},
                                     "txtCKD2009",
                                     "74 ml/min/1,73 m²"}),
    wholeValueName);

// -- Tab reports the field before its text is selected -------------------------------------------

class TabIntoAField : public ScreenReaderTool
{
protected:
    TabIntoAField()
        : ScreenReaderTool("mnuPoids", "frmPoids")
    {}
};

TEST_F(TabIntoAField, HasTheFocusBeforeItsTextIsSelectedThenSelectsItAll)
{
    QLineEdit *height = field("txtValeur(0)");
    QLineEdit *weight = field("txtValeur(1)");
    ASSERT_TRUE(waitForFocus(height));
    typeText(height, QStringLiteral("175"));
    QTest::keyClick(height, Qt::Key_Tab);
    typeText(weight, QStringLiteral("70"));
    // Back by Shift+Tab: the focus is reported at once, the selection only after it.
    QTest::keyClick(weight, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), height);
    EXPECT_FALSE(height->hasSelectedText());
    EXPECT_TRUE(QTest::qWaitFor([&] { return height->selectedText() == QStringLiteral("175"); }));
    // Typing replaces the whole value, as after any Tab.
    typeText(height, QStringLiteral("180"));
    EXPECT_EQ(height->text(), QStringLiteral("180"));
}

// -- Messages are shown as they come and said once the typing pauses --------------------------

class DfgMessage : public ScreenReaderTool
{
protected:
    DfgMessage()
        : ScreenReaderTool("mnuDFG", "frmDFG")
    {}

    static QString ageMessage()
    {
        return gfr::noEstimateText(gfr::NoEstimate::AgeOutOfRange,
                                   gfr::CreatinineUnit::MicromolesPerLitre);
    }
};

TEST_F(DfgMessage, IsAPlainTextShownWhileTheAgeIsOutOfRangeAndSaidOnlyAtThePause)
{
    MessageLine *line = messageLine();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->isVisible()) << "an empty line shows nothing";
    QLineEdit *age = field("txtValeur(0)");
    ASSERT_TRUE(waitForFocus(age));
    QTest::keyClick(age, Qt::Key_Return);
    typeText(field("txtValeur(1)"), QStringLiteral("80"));
    age->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(line->isVisible());
    SpokenLog log;

    typeText(age, QStringLiteral("1"));
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), ageMessage());
    // A text, which a screen reader says when asked, not a notification spoken as it shows:
    // cut by the next key, it would never be heard whole.
    EXPECT_EQ(accessible(line)->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible(line)->text(QAccessible::Name), ageMessage());
    typeText(age, QStringLiteral("0"));
    EXPECT_TRUE(line->isVisible());
    // Gone with a readable age; back with the next key.
    typeText(age, QStringLiteral("0"));
    EXPECT_FALSE(line->isVisible());
    typeText(age, QStringLiteral("0"));
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(log.announcements().isEmpty());
    ASSERT_TRUE(log.waitForAnnouncements(1));
    EXPECT_EQ(log.announcements(), QStringList{ageMessage()});
}

class RuffierMessage : public ScreenReaderTool
{
protected:
    RuffierMessage()
        : ScreenReaderTool("mnuRuffier", "frmRuffier")
    {}
};

TEST_F(RuffierMessage, IsSaidWhenTheIndicesCannotBeComputedAndAnotherInItsPlaceToo)
{
    MessageLine *line = messageLine();
    ASSERT_NE(line, nullptr);
    typeText(field("Text1(0)"), QStringLiteral("15"));
    typeText(field("Text1(1)"), QStringLiteral("25"));
    QLineEdit *last = field("Text1(2)");
    last->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitForFocus(last));
    typeText(last, QStringLiteral("-3"));
    SpokenLog log;
    QTest::keyClick(last, Qt::Key_Return);
    const QString negative = ruffier::problemText({ruffier::CountProblem::Kind::Negative, 2});
    EXPECT_EQ(line->text(), negative);
    ASSERT_TRUE(log.waitForAnnouncements(1));
    EXPECT_EQ(log.announcements(), QStringList{negative});
    // Another message in its place is said in turn.
    erase(last);
    typeText(last, QStringLiteral("9000"));
    QTest::keyClick(last, Qt::Key_Return);
    ASSERT_TRUE(log.waitForAnnouncements(2));
    EXPECT_EQ(log.announcements().last(),
              ruffier::problemText({ruffier::CountProblem::Kind::TooHigh, 2}));
}

// -- The Ruffier button is named for what pressing it does now -----------------------------------

TEST_F(RuffierMessage, TheButtonIsNamedForWhatPressingItDoesNow)
{
    auto *button = qobject_cast<QPushButton *>(control("Command1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(accessible(button)->text(QAccessible::Name), QStringLiteral("Démarrer le métronome"));
    button->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitForFocus(button));
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(button->text(), QStringLiteral("Stop"));
    EXPECT_EQ(accessible(button)->text(QAccessible::Name), QStringLiteral("Arrêter le métronome"));
    // Qt tells the new name with no text a screen reader can speak: the button says it.
    expectNotification(announcer(), QStringLiteral("Arrêter le métronome"));
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(accessible(button)->text(QAccessible::Name), QStringLiteral("Démarrer le métronome"));
}

// -- The scores are said when they appear --------------------------------------------------------

class FagerstromScore : public ScreenReaderTool
{
protected:
    FagerstromScore()
        : ScreenReaderTool("mnuDépendance", "frmDepend")
    {}
};

TEST_F(FagerstromScore, IsSaidWhenTheLastAnswerIsGivenByTheKeyboard)
{
    SpokenLog log;
    ASSERT_TRUE(waitForFocus(control("cmdHelp(0)")));
    // Each question: Tab to its first option, Space chooses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (int question = 1; question <= 8; ++question) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // No score yet: nothing changed that a screen reader would be told.
        if (question < 8)
            EXPECT_FALSE(window->changeAnnouncer()->isWaiting()) << "at question " << question;
    }
    ASSERT_TRUE(log.waitForAnnouncements(1));
    EXPECT_EQ(log.announcements(), QStringList{"Résultat du test" + Colon + "1"});
    EXPECT_EQ(field("txtResultat")->text().trimmed(), QStringLiteral("1"));
    EXPECT_TRUE(log.staysQuietFor(ChangeAnnouncer::PauseMs + 300)) << "said once";
}

class MmseOptions : public ScreenReaderTool
{
protected:
    MmseOptions()
        : ScreenReaderTool("mnuMMS", "frmMMSE")
    {}
};

TEST_F(MmseOptions, EachIsNamedWithItsQuestion)
{
    for (int i = 0; i < 30; ++i) {
        const QString question = mmsetexts::Items[i];
        for (const auto &[name, answer] :
             {std::pair{"Option1(%1)", "Vrai"}, {"Option2(%1)", "Faux"}}) {
            QWidget *option = window->findChild<QRadioButton *>(QString::fromUtf8(name).arg(i));
            ASSERT_NE(option, nullptr) << name << i;
            EXPECT_EQ(accessible(option)->text(QAccessible::Name),
                      question + QLatin1Char(' ') + QString::fromUtf8(answer));
        }
    }
    EXPECT_EQ(accessible(window->findChild<QRadioButton *>("Option1(0)"))->text(QAccessible::Name),
              QStringLiteral("1. En quelle année sommes-nous ? Vrai"));
}

// Said after the question: what the examiner shows or says for the item, as the window shows it
// over the item. Items 22 and 23 ask the same question of two objects, 14 to 18 show only the
// count's results.
TEST_F(MmseOptions, EachIsToldTheExaminersInstructionThatStandsOverIt)
{
    const QString words = QStringLiteral("Je vais vous dire 3 mots, essayez de les retenir car je "
                                         "vais vous demander de me les répéter juste après, et une "
                                         "autre fois plus tard.");
    const QString count = QStringLiteral("Voulez-vous compter à partir de 100 en retirant 7 à "
                                         "chaque fois ? Voulez-vous épeler le mot monde à "
                                         "l'envers ? (EDNOM)");
    const QString recall = QStringLiteral("Quels étaient les 3 mots que je vous ai demander de "
                                          "retenir tout à l'heure ?");
    const QString sheet = QStringLiteral("Poser une feuille de papier sur le bureau et la montrer "
                                         "en disant : \"Ecoutez bien et faites ce que je vais "
                                         "vous dire.\"");
    std::array<QString, 30> expected;
    for (int item = 11; item <= 13; ++item)
        expected[item - 1] = words;
    for (int item = 14; item <= 18; ++item)
        expected[item - 1] = count;
    for (int item = 19; item <= 21; ++item)
        expected[item - 1] = recall;
    expected[21] = QStringLiteral("Montrer un crayon.");
    expected[22] = QStringLiteral("Montrer votre montre.");
    expected[23] = QStringLiteral("Ecoutez et répétez après moi :");
    for (int item = 25; item <= 27; ++item)
        expected[item - 1] = sheet;
    expected[27] = QStringLiteral("Tendre une feuille sur laquelle est écrit en gros "
                                  "caractères : \"FERMEZ LES YEUX\"");
    expected[28] = QStringLiteral("Lui tendre une autre feuille et un stylo.");
    expected[29] = QStringLiteral("Lui tendre une autre feuille et demander :");
    for (int i = 0; i < 30; ++i) {
        for (const char *name : {"Option1(%1)", "Option2(%1)"}) {
            QWidget *option = window->findChild<QRadioButton *>(QString::fromUtf8(name).arg(i));
            ASSERT_NE(option, nullptr) << name << i;
            EXPECT_EQ(accessible(option)->text(QAccessible::Description), expected[i])
                << "item " << i + 1;
        }
    }
}

TEST_F(MmseOptions, TheScoreIsSaidWhenTheLastAnswerIsGiven)
{
    SpokenLog log;
    for (int i = 0; i < 30; ++i) {
        auto *vrai = window->findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(i));
        vrai->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(vrai, Qt::Key_Space);
        ASSERT_TRUE(vrai->isChecked()) << i;
    }
    ASSERT_TRUE(log.waitForAnnouncements(1));
    EXPECT_EQ(log.announcements(), QStringList{"Résultat du test" + Colon + "30"});
}

// -- Texts of several lines are read line by line ------------------------------------------------

class DopingSubstances : public ScreenReaderTool
{
protected:
    DopingSubstances()
        : ScreenReaderTool("mnuDopage", "frmDopage")
    {}
};

TEST_F(DopingSubstances, DownMovesTheCaretToTheNextSubstance)
{
    auto *substances = window->findChild<QPlainTextEdit *>("txtSubst");
    ASSERT_NE(substances, nullptr);
    QWidget *medicines = control("List1(0)");
    ASSERT_TRUE(waitForFocus(medicines));
    // The medicines in the sample file: the fourth holds two substances.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(medicines, Qt::Key_Down);
    QTest::keyClick(medicines, Qt::Key_Tab);
    ASSERT_TRUE(waitForFocus(substances));
    QTest::keyClick(substances, Qt::Key_Home);
    EXPECT_TRUE(lineAsOrcaSpeaksIt(substances).startsWith(QStringLiteral("bisoprolol")))
        << lineAsOrcaSpeaksIt(substances).toStdString();
    for (int i = 0; i < 4 && !lineAsOrcaSpeaksIt(substances).contains("hydro"); ++i)
        QTest::keyClick(substances, Qt::Key_Down);
    EXPECT_TRUE(lineAsOrcaSpeaksIt(substances).contains(QStringLiteral("hydrochlorothiazide")))
        << lineAsOrcaSpeaksIt(substances).toStdString();
}

// A substance wider than its box wraps there, and is still one line, read whole: « bisoprolol
// (bêta-bloquant) », never « bisoprolol (bêta- » then « bloquant) ». Up and Down go from one
// substance to the next, and the box says how many there are.
TEST_F(DopingSubstances, EachIsOneLineReadWholeAndTheirCountIsSaid)
{
    auto *substances = window->findChild<QPlainTextEdit *>("txtSubst");
    ASSERT_NE(substances, nullptr);
    QWidget *medicines = control("List1(0)");
    ASSERT_TRUE(waitForFocus(medicines));
    EXPECT_EQ(accessible(substances)->text(QAccessible::Description), QString());
    QTest::keyClick(medicines, Qt::Key_Down);
    EXPECT_EQ(accessible(substances)->text(QAccessible::Description), "1 substance");
    // The fourth medicine of the sample file holds two.
    for (int i = 1; i < 4; ++i)
        QTest::keyClick(medicines, Qt::Key_Down);
    EXPECT_EQ(accessible(substances)->text(QAccessible::Description), "2 substances");
    QTest::keyClick(medicines, Qt::Key_Tab);
    ASSERT_TRUE(waitForFocus(substances));
    ASSERT_GT(substances->document()->firstBlock().layout()->lineCount(), 1)
        << "the first substance no longer wraps: this test reads no wrapped line";
    EXPECT_EQ(lineAsOrcaSpeaksIt(substances), "bisoprolol (bêta-bloquant)");
    QTest::keyClick(substances, Qt::Key_Down);
    EXPECT_EQ(lineAsOrcaSpeaksIt(substances), "hydrochlorothiazide (diurétique)");
    QTest::keyClick(substances, Qt::Key_Down);
    EXPECT_EQ(lineAsOrcaSpeaksIt(substances), "hydrochlorothiazide (diurétique)")
        << "the last stays";
    QTest::keyClick(substances, Qt::Key_Up);
    EXPECT_EQ(lineAsOrcaSpeaksIt(substances), "bisoprolol (bêta-bloquant)");
    EXPECT_EQ(accessible(substances)->textInterface()->cursorPosition(), 0);
}

// -- The justification is said once ---------------------------------------------------------------

// « J » opens the justification's window, which takes the focus: its text is read there, as the
// focus, and not announced besides, which would say its fifty seconds twice. Asked for again
// while the window is open, where the focus stays on « J », it is announced, once.
TEST_F(DopingSubstances, TheJustificationIsSaidOnceAsItsWindowOpensAndOnceWhenAskedAgain)
{
    auto *j = qobject_cast<QPushButton *>(control("CmdHlpJ"));
    ASSERT_NE(j, nullptr);
    j->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitForFocus(j));
    SpokenLog log;
    QTest::keyClick(j, Qt::Key_Space);
    ChildWindow *infoJ = explanationWindow(Window::InfoJ);
    ASSERT_NE(infoJ, nullptr);
    auto *text = infoJ->findChild<QLabel *>(QStringLiteral("lblInfoJ"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(waitForFocus(text)) << "the window's text has the focus";
    // Read from its first line, on to the next by the arrows, as every explanation.
    EXPECT_TRUE(lineAsOrcaSpeaksIt(text).startsWith("Les médicaments portant"))
        << lineAsOrcaSpeaksIt(text).toStdString();
    EXPECT_TRUE(log.staysQuietFor(700))
        << "and is not announced besides: " << log.announcements().join(" / ").toStdString();

    main->mdiArea()->setActiveSubWindow(window);
    j->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitForFocus(j));
    log.clear();
    QTest::keyClick(j, Qt::Key_Space);
    EXPECT_EQ(explanationWindow(Window::InfoJ), infoJ);
    EXPECT_EQ(QApplication::focusWidget(), j);
    ASSERT_TRUE(log.waitForAnnouncements(1));
    EXPECT_TRUE(log.staysQuietFor(700)) << "said once";
    ASSERT_EQ(log.announcements().size(), 1);
    EXPECT_TRUE(log.announcements().first().contains("Plus de justification"));
}

// -- Lists say their chosen entry ---------------------------------------------------------------

struct ListCase
{
    const char *test;
    const char *action;
    const char *window;
    int downs;          // Down presses from the list's opening
    const char *chosen; // the entry they choose in the sample file
};

class ListFocus : public ::testing::WithParamInterface<ListCase>, public ScreenReaderTool
{
protected:
    ListFocus()
        : ScreenReaderTool(GetParam().action, GetParam().window)
    {}
};

// A list reached again by Shift+Tab is said with what it holds, then its description: its
// chosen entry, which a screen reader otherwise says only as the choice moves.
TEST_P(ListFocus, SaysTheChosenEntryWhenItComesBack)
{
    QWidget *list = control("List1(0)");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitForFocus(list));
    EXPECT_EQ(accessible(list)->text(QAccessible::Description), QString()) << "none chosen";
    for (int i = 0; i < GetParam().downs; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), list);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_TRUE(waitForFocus(list));
    EXPECT_EQ(accessible(list)->text(QAccessible::Description), GetParam().chosen);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_NE(accessible(list)->text(QAccessible::Description), GetParam().chosen)
        << "it follows the choice";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListFocus,
    ::testing::Values(ListCase{"Medicines", "mnuDopage", "frmDopage", 4, "Bisoprolol + HCTZ (J)"},
                      ListCase{"Dosages", "mnuConversions", "frmConv", 1, "Acide urique"}),
    [](const auto &info) { return std::string(info.param.test); });

class ExplanationText : public ScreenReaderTool
{
protected:
    ExplanationText()
        : ScreenReaderTool("mnuPoids", "frmPoids")
    {}
};

TEST_F(ExplanationText, IsSaidWhenAskedForAndReadLineByLineInItsWindow)
{
    auto *help = qobject_cast<QPushButton *>(control("cmdHelp(2)"));
    ASSERT_NE(help, nullptr);
    help->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitForFocus(help));
    QTest::keyClick(help, Qt::Key_Space);
    ChildWindow *info = explanationWindow();
    ASSERT_NE(info, nullptr);
    auto *spoken = info->findChild<MessageLine *>(QStringLiteral("lblAnnonce"));
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(accessible(spoken)->role(), QAccessible::Notification);
    EXPECT_TRUE(accessible(spoken)
                    ->text(QAccessible::Name)
                    .startsWith(QStringLiteral("INDICE DE MASSE CORPORELLE. (Body Mass Index")));
    EXPECT_EQ(QApplication::focusWidget(), help) << "the focus stays on the button";

    auto *text = info->findChild<QLabel *>(QStringLiteral("lblInfo"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->focusPolicy() & Qt::TabFocus);
    // A paragraph, read from the line at its caret, with no role said after it: read whole as
    // a label's name, it was followed by « étiquette », and its first line said twice.
    EXPECT_EQ(accessible(text)->role(), QAccessible::Paragraph);
    EXPECT_EQ(accessible(text)->text(QAccessible::Name), QString());
    main->mdiArea()->setActiveSubWindow(info);
    text->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitForFocus(text));
    EXPECT_EQ(lineAsOrcaSpeaksIt(text).trimmed(),
              QStringLiteral("(Body Mass Index ou Indice de Quetelet)"));
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_EQ(lineAsOrcaSpeaksIt(text), QString());
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_EQ(lineAsOrcaSpeaksIt(text).trimmed(),
              QStringLiteral("BMI = Poids(kg) / [Taille(m)] ²"));
    QTest::keyClick(text, Qt::Key_Up);
    QTest::keyClick(text, Qt::Key_Up);
    QTest::keyClick(text, Qt::Key_Up);
    EXPECT_EQ(lineAsOrcaSpeaksIt(text).trimmed(),
              QStringLiteral("(Body Mass Index ou Indice de Quetelet)"));
    // Its window is named by the explanation's title.
    EXPECT_EQ(accessible(info)->text(QAccessible::Name).trimmed(),
              QStringLiteral("INDICE DE MASSE CORPORELLE"));
}

TEST_F(ExplanationText, EscapeClosesItsWindowAndTheFocusGoesBackToTheTool)
{
    // Closed, the window is deleted: it is watched, not kept.
    const QPointer<ChildWindow> info = explanationWindow();
    ASSERT_NE(info, nullptr);
    auto *text = info->findChild<QLabel *>(QStringLiteral("lblInfo"));
    main->mdiArea()->setActiveSubWindow(info);
    text->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitForFocus(text));
    strikeKey(text, Qt::Key_Escape);
    EXPECT_TRUE(info.isNull() || info->isClosing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->mdiArea()->activeSubWindow() == window; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isAncestorOf(QApplication::focusWidget()); }));
}

// -- The main window's keys ----------------------------------------------------------------------

class MainWindowKeys : public testing_support::MainWindowFixture
{};

TEST_F(MainWindowKeys, F10OpensTheFirstMenu)
{
    QTest::keyClick(main.get(), Qt::Key_F10);
    auto *choose = main->findChild<QMenu *>(QStringLiteral("mnuChoisir"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return choose->isVisible(); }));
    QTest::keyClick(choose, Qt::Key_Escape);
}

TEST_F(MainWindowKeys, EscapeClosesTheHelpAndTheFocusGoesToTheToolBelow)
{
    ChildWindow *tool = openFromMenu(QStringLiteral("mnuPoids"), QStringLiteral("frmPoids"));
    main->showHelp();
    auto *help = main->findChild<ChildWindow *>(QStringLiteral("frmAide"));
    ASSERT_NE(help, nullptr);
    auto *text = help->findChild<QTextEdit *>(QStringLiteral("txtAide"));
    ASSERT_TRUE(waitForFocus(text));
    EXPECT_TRUE(
        accessible(text)->textInterface()->text(0, 30).startsWith(QStringLiteral("Norvane")));
    // A read-only text, not a label: read line by line as the caret moves.
    EXPECT_EQ(accessible(text)->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible(text)->state().readOnly);
    const QString first = lineAsOrcaSpeaksIt(text);
    EXPECT_TRUE(first.startsWith(QStringLiteral("Norvane"))) << first.toStdString();
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_TRUE(lineAsOrcaSpeaksIt(text).startsWith(QStringLiteral("Chaque outil")))
        << lineAsOrcaSpeaksIt(text).toStdString();
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_TRUE(help->isClosing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->mdiArea()->activeSubWindow() == tool; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tool->isAncestorOf(QApplication::focusWidget()); }));
}

TEST_F(MainWindowKeys, EscapeClosesTheAboutBoxWhoseTextsAreSaidWithItsButton)
{
    ChildWindow *tool = openFromMenu(QStringLiteral("mnuDFG"), QStringLiteral("frmDFG"));
    main->showAbout();
    auto *about = main->findChild<ChildWindow *>(QStringLiteral("frmAbout"));
    ASSERT_NE(about, nullptr);
    auto *ok = about->findChild<QPushButton *>(QStringLiteral("Command1"));
    ASSERT_TRUE(waitForFocus(ok));
    EXPECT_EQ(accessible(ok)->text(QAccessible::Description),
              QStringLiteral("Kelmora (Norvane pour Windows 95)"));
    QTest::keyClick(ok, Qt::Key_Escape);
    EXPECT_TRUE(about->isClosing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->mdiArea()->activeSubWindow() == tool; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tool->isAncestorOf(QApplication::focusWidget()); }));
}

TEST_F(MainWindowKeys, CtrlF4ClosesTheActiveChildWindowAndTheFocusMovesOn)
{
    ChildWindow *tool = openFromMenu(QStringLiteral("mnuPoids"), QStringLiteral("frmPoids"));
    main->showAbout();
    auto *about = main->findChild<ChildWindow *>(QStringLiteral("frmAbout"));
    ASSERT_TRUE(waitForFocus(about->findChild<QPushButton *>(QStringLiteral("Command1"))));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(about->isClosing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return tool->isAncestorOf(QApplication::focusWidget()); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(tool->isClosing());
    // An explanation window is left: it gets the focus, never nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->mdiArea()->activeSubWindow() != nullptr; }));
}

TEST_F(MainWindowKeys, TabStaysInTheAboutBoxAndTheHelpOverTheToolBehind)
{
    ChildWindow *tool = openFromMenu(QStringLiteral("mnuPoids"), QStringLiteral("frmPoids"));
    ASSERT_NE(tool, nullptr);
    for (const auto &[show, name] :
         {std::pair{&MDIForm1::showAbout, "frmAbout"}, {&MDIForm1::showHelp, "frmAide"}}) {
        (main.get()->*show)();
        QPointer<ChildWindow> box = main->findChild<ChildWindow *>(QString::fromUtf8(name));
        ASSERT_NE(box, nullptr) << name;
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->isAncestorOf(QApplication::focusWidget()); }))
            << name;
        for (int i = 0; i < 4; ++i) {
            strikeKey(box, i % 2 ? Qt::Key_Backtab : Qt::Key_Tab,
                      i % 2 ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_TRUE(box->isAncestorOf(QApplication::focusWidget()))
                << name << ": left for " << QApplication::focusWidget()->objectName().toStdString();
        }
        // Escape then closes it, and the tool has the focus again.
        strikeKey(box, Qt::Key_Escape);
        EXPECT_TRUE(!box || box->isClosing()) << name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return tool->isAncestorOf(QApplication::focusWidget()); }))
            << name;
    }
}

TEST_F(MainWindowKeys, F10ThenRightGoesToTheNextMenuWithTheFocusKeptInTheMenus)
{
    ChildWindow *tool = openFromMenu(QStringLiteral("mnuPoids"), QStringLiteral("frmPoids"));
    ASSERT_NE(tool, nullptr);
    QWidget *field = QApplication::focusWidget();
    ASSERT_TRUE(tool->isAncestorOf(field));
    SpokenLog log;
    strikeKey(main.get(), Qt::Key_F10);
    auto *choose = main->findChild<QMenu *>(QStringLiteral("mnuChoisir"));
    auto *edit = main->findChild<QMenu *>(QStringLiteral("mnuEdition"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return choose->isVisible(); }));
    // Opened as Alt+C opens it: on its first command, the menu bar holding the focus.
    EXPECT_EQ(choose->activeAction(), choose->actions().first());
    QTest::keyClick(choose, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }));
    EXPECT_FALSE(choose->isVisible());
    EXPECT_EQ(edit->activeAction(), edit->actions().first());
    // Going from one menu to the next never hands the focus back to the tool: a screen reader
    // would name the field there instead of the menu.
    for (const SpokenLog::Entry &e : log.entries)
        EXPECT_NE(e.widget, field) << "the field got the focus back between the menus";
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(main->menuBar(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }));
}

TEST_F(MainWindowKeys, CtrlTabGoesRoundEveryWindowInTurn)
{
    ChildWindow *tool = openFromMenu(QStringLiteral("mnuPoids"), QStringLiteral("frmPoids"));
    main->showHelp();
    auto *help = main->findChild<ChildWindow *>(QStringLiteral("frmAide"));
    ChildWindow *info = main->explanations().window(ExplanationWindows::Window::Info);
    ASSERT_TRUE(tool && help && info);
    QMdiArea *area = main->mdiArea();
    ASSERT_EQ(area->activeSubWindow(), help);
    QList<QMdiSubWindow *> visited;
    for (int i = 0; i < 3; ++i) {
        testing_support::strikeCtrlTab(main.get());
        visited.append(area->activeSubWindow());
    }
    // Each of the three in turn, then the first again: never back and forth between two.
    EXPECT_EQ(QSet<QMdiSubWindow *>(visited.begin(), visited.end()).size(), 3);
    EXPECT_EQ(visited.last(), help);
    testing_support::strikeCtrlTab(main.get());
    EXPECT_EQ(area->activeSubWindow(), visited.first());
}

// -- No noise around the controls -----------------------------------------------------------

class QuietControls : public ScreenReaderTool
{
protected:
    QuietControls()
        : ScreenReaderTool("mnuPoids", "frmPoids")
    {}
};

TEST_F(QuietControls, AResultReachedByTabSelectsNothingAndCtrlCCopiesItWhole)
{
    typeText(field("txtValeur(0)"), QStringLiteral("175"));
    typeText(field("txtValeur(1)"), QStringLiteral("70"));
    QLineEdit *bmi = field("txtBMI");
    ASSERT_NO_FATAL_FAILURE(tabTo(bmi));
    QTest::qWait(50);
    EXPECT_FALSE(bmi->hasSelectedText());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(bmi, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("22.85"));
    // Leaving it takes no selection away, so that nothing is said of one.
    QTest::keyClick(bmi, Qt::Key_Tab);
    EXPECT_FALSE(bmi->hasSelectedText());
}

TEST_F(QuietControls, APointOfTheWindowFindsTheControlThereNotThePaintedLinesBehindIt)
{
    // A screen reader's pointer review, or a click it makes, asks for the control at a point.
    for (const char *name : {"cmdHelp(2)", "txtBMI", "txtValeur(1)"}) {
        auto *control = window->findChild<QWidget *>(QString::fromUtf8(name));
        ASSERT_NE(control, nullptr) << name;
        const QPoint centre = control->mapToGlobal(control->rect().center());
        QAccessibleInterface *found = accessible(window->client())->childAt(centre.x(), centre.y());
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->object(), control)
            << name << ": found " << found->object()->metaObject()->className();
    }
}

TEST_F(QuietControls, AnOptionGroupNamesItsOptionsWithoutStandingAsAPanelOfItsOwn)
{
    auto *sex = window->findChild<QGroupBox *>(QStringLiteral("Frame1"));
    ASSERT_NE(sex, nullptr);
    EXPECT_EQ(accessible(sex)->role(), QAccessible::Client);
    EXPECT_EQ(accessible(sex)->text(QAccessible::Name), QStringLiteral("Sexe"));
    // The options still say the group they are in, once, as the focus enters it.
    auto *woman = window->findChild<QRadioButton *>(QStringLiteral("Option1(1)"));
    bool labelled = false;
    for (const auto &[other, relation] : accessible(woman)->relations(QAccessible::Label))
        labelled = labelled || (other->object() == sex);
    EXPECT_TRUE(labelled);
}

} // namespace
