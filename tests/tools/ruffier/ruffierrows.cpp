#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"
#include "tools/ruffier/engine/ruffierreadings.h"

#include <QPushButton>
#include <QTest>

// The rows of the Ruffier test in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using namespace summaryrows;
using namespace testing_support;
using toolrows::DoesNotApply;
using toolrows::Rows;

const toolrows::Tool Ruffier{.window = "frmRuffier", .command = "mnuRuffier"};

constexpr const char *Section = "Epreuve de Ruffier";

QPushButton *metronomeButton(QWidget *window)
{
    return window->findChild<QPushButton *>(QStringLiteral("Command1"));
}

// The three counts typed: 18, 30, 22.
void countsTyped(QWidget *window, const char *)
{
    const char *const counts[] = {"18", "30", "22"};
    for (int i = 0; i < 3; ++i)
        QTest::keyClicks(window->findChild<QWidget *>(QStringLiteral("Text1(%1)").arg(i)),
                         QString::fromLatin1(counts[i]));
}

// The metronome started with its button.
void metronomeStarted(QWidget *window, const char *)
{
    QPushButton *button = metronomeButton(window);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(button->text(), QStringLiteral("Stop"));
}

// Whether the metronome runs, as its button says: « Démarrer » reads « Stop » while it does.
void metronomeRuns(QWidget *window)
{
    if (QPushButton *button = metronomeButton(window))
        EXPECT_EQ(button->text(), QStringLiteral("Stop"));
}

void metronomeStill(QWidget *window)
{
    if (QPushButton *button = metronomeButton(window))
        EXPECT_EQ(button->text(), QStringLiteral("Démarrer"));
}

const Said StartsTheMetronome{Section,
                              "Entrée ou flèche bas dans ce champ lance le métronome et "
                              "met le curseur sur le bouton « Démarrer », devenu « Stop »"};
const Said GoesOnAfterEffort{Section, "Entrée ou flèche bas y passe au pouls après une minute de "
                                      "récupération"};
const Said Computes{Section, "Entrée ou flèche bas dans ce dernier champ calcule les indices"};

const Rows<KeyRow> Keys(
    Ruffier, {
                 {.name = "EnterPressesDemarrer",
                  .from = "Command1",
                  .key = Qt::Key_Return,
                  .to = "Command1",
                  .andThen = metronomeRuns,
                  .help = {said::Keyboard, said::ButtonKeys}},
                 {.name = "EnterAtRestStarts",
                  .from = "Text1(0)",
                  .key = Qt::Key_Return,
                  .to = "Command1",
                  .andThen = metronomeRuns,
                  .help = StartsTheMetronome},
                 {.name = "DownAtRestStarts",
                  .from = "Text1(0)",
                  .key = Qt::Key_Down,
                  .to = "Command1",
                  .andThen = metronomeRuns,
                  .help = StartsTheMetronome},
                 {.name = "ForwardAtRestStops",
                  .before = metronomeStarted,
                  .from = "Text1(0)",
                  .key = Qt::Key_Return,
                  .to = "Text1(0)",
                  .does = WritesNothing{"Text2(0)"},
                  .andThen = metronomeStill,
                  .help = {Section, "la même touche dans ce champ, ou le bouton, l'arrête"}},
                 {.name = "EscapeStarts",
                  .from = "Text1(1)",
                  .key = Qt::Key_Escape,
                  .to = "Command1",
                  .andThen = metronomeRuns,
                  .help = {Section, "Échap, partout dans la fenêtre, fait comme ce bouton"}},
                 {.name = "EnterAfterEffortGoesOn",
                  .from = "Text1(1)",
                  .key = Qt::Key_Return,
                  .to = "Text1(2)",
                  .does = WritesNothing{"Text2(0)"},
                  .andThen = metronomeStill,
                  .help = GoesOnAfterEffort},
                 {.name = "DownAfterEffortGoesOn",
                  .from = "Text1(1)",
                  .key = Qt::Key_Down,
                  .to = "Text1(2)",
                  .does = WritesNothing{"Text2(0)"},
                  .andThen = metronomeStill,
                  .help = GoesOnAfterEffort},
                 {.name = "UpAfterEffortGoesBack",
                  .from = "Text1(1)",
                  .key = Qt::Key_Up,
                  .to = "Text1(0)",
                  .does = WritesNothing{"Text2(0)"},
                  .andThen = metronomeStill,
                  .help = {Section, said::Back}},
                 {.name = "UpAfterRecoveryGoesBack",
                  .from = "Text1(2)",
                  .key = Qt::Key_Up,
                  .to = "Text1(1)",
                  .does = WritesNothing{"Text2(0)"},
                  .andThen = metronomeStill,
                  .help = {Section, said::Back}},
                 {.name = "EnterInTheLastFieldComputes",
                  .before = countsTyped,
                  .from = "Text1(2)",
                  .key = Qt::Key_Return,
                  .to = "Text1(2)",
                  .does = Writes{"Text2(0)"},
                  .andThen = metronomeStill,
                  .help = Computes},
                 {.name = "DownInTheLastFieldComputes",
                  .before = countsTyped,
                  .from = "Text1(2)",
                  .key = Qt::Key_Down,
                  .to = "Text1(2)",
                  .does = Writes{"Text2(0)"},
                  .andThen = metronomeStill,
                  .help = Computes},
                 {.name = "TypingDoesNotCompute",
                  .before = countsTyped,
                  .from = "Text1(2)",
                  .key = Qt::Key_5,
                  .to = "Text1(2)",
                  .does = WritesNothing{"Text2(0)"},
                  .andThen = metronomeStill,
                  .help = {Section, "Ils ne sont calculés qu'à cette touche, pas à chaque frappe"}},
             });

const Rows<helprows::StartRow> Start(Ruffier,
                                     DoesNotApply{"its help names no option chosen when it opens"});

const Rows<menurows::MenuRow> Menu(Ruffier, {{.command = "mnuRuffier=Epreuve de &Ruffier",
                                              .menuPosition = 6,
                                              .closingPosition = 6}});

const WindowRow Window{.name = "Ruffier"};

const Rows<WindowRow> Windows(Ruffier, {Window});

const Rows<ButtonsRow> Buttons(Ruffier, {{.window = Window}});

const Rows<GroupRow> Groups(
    Ruffier,
    {
        {.name = "RuffierHautParleur", .window = Window, .group = "frmRuffier_client", .chosen = 0},
    });

const Rows<parityrows::ParityRow> Parity(
    Ruffier, DoesNotApply{"its options choose where the metronome sounds, not what is "
                          "computed"});

// --- Its summary copied from the menu ---

void fillRuffier(ChildWindow *w)
{
    type(w, "Text1(0)", "18");
    type(w, "Text1(1)", "30");
    type(w, "Text1(2)", "22");
    enterIn(w, "Text1(2)");
}

// The lines as a French record writes them, whatever the regional settings.
const Rows<SummaryRow> Summaries(
    Ruffier,
    {
        {.name = "ruffier",
         .fill = fillRuffier,
         .text = QStringList{"Epreuve de Ruffier - 23/12/2026",
                             "Protocole\u00a0: trois pouls comptés sur 15 secondes, 30 flexions en "
                             "45 secondes, "
                             "une minute de récupération assise\u00a0; épreuve non guidée par le "
                             "programme",
                             "Pouls sur 15 secondes\u00a0: 18 au repos, 30 après l'effort, 22 "
                             "après une minute de "
                             "récupération",
                             "Indice de Ruffier\u00a0: 8, adaptation à l'effort moyenne (barème "
                             "usuel de médecine "
                             "du sport)",
                             "Indice de Ruffier-Dickson\u00a0: 8,2, adaptation à l'effort très "
                             "faible (barème "
                             "usuel "
                             "de médecine du sport)"}
                 // Where both formulas come from and where they stop holding, as the engine gives.
                 + summary::sourceLines(ruffier::ruffierSources())},
    });

const Rows<StaleRow> Stale(Ruffier, {
                                        {.name = "ruffier_count_retyped",
                                         .fill = fillRuffier,
                                         .change = [](ChildWindow *w) { type(w, "Text1(1)", "2"); }},
                                    });

const Rows<DataFileRow> Data(Ruffier, DoesNotApply{"it reads no data file"});

const Rows<helprows::SummaryPartRow> SummaryPart(
    Ruffier,
    DoesNotApply{
        "its summary gives its values and results alone, as the help says of every summary"});

// --- Keys that repaint only what they changed ---

void fillRuffierNegative(ChildWindow *w, const char *)
{
    type(w, "Text1(0)", "18");
    type(w, "Text1(1)", "30");
    type(w, "Text1(2)", "-3");
}

void fillRuffierComputed(ChildWindow *w, const char *)
{
    fillRuffier(w);
}

// Typing computes nothing; Enter in the last count computes, or says why not, and the next key
// typed takes the message away.
const Rows<paintrows::PaintRow> Paints(Ruffier, {
                                                    {.name = "RuffierDerniereMesure",
                                                     .fill = fillRuffierNegative,
                                                     .field = "Text1(2)",
                                                     .keys = "\r\b3\r\b\b22\r"},
                                                    {.name = "RuffierRepos",
                                                     .fill = fillRuffierComputed,
                                                     .field = "Text1(0)",
                                                     .keys = "\b7",
                                                     .unchanged = "Text2(0) Text2(1)"},
                                                    {.name = "RuffierEffort",
                                                     .fill = fillRuffierComputed,
                                                     .field = "Text1(1)",
                                                     .keys = "\b5",
                                                     .unchanged = "Text2(0) Text2(1)"},
                                                });

} // namespace
