#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"
#include "tools/ruffier/engine/ruffierreadings.h"

// The rows of the Ruffier test in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
using namespace summaryrows;
using namespace testing_support;
using toolrows::Rows;

const Rows<KeyRow> Keys(
    "frmRuffier",
    {
        {"EnterPressesDemarrer", "frmRuffier", Nothing, "Command1", Qt::Key_Return, Plain,
         "Command1", MetronomeRuns, nullptr, said::Keyboard, said::ButtonKeys},
        {"EnterAtRestStarts", "frmRuffier", Nothing, "Text1(0)", Qt::Key_Return, Plain, "Command1",
         MetronomeRuns, nullptr, "Epreuve de Ruffier",
         "Entrée ou flèche bas dans ce champ lance le métronome et met le curseur sur le bouton "
         "« Démarrer », devenu « Stop »"},
        {"DownAtRestStarts", "frmRuffier", Nothing, "Text1(0)", Qt::Key_Down, Plain, "Command1",
         MetronomeRuns, nullptr, "Epreuve de Ruffier",
         "Entrée ou flèche bas dans ce champ lance le métronome et met le curseur sur le bouton "
         "« Démarrer », devenu « Stop »"},
        {"ForwardAtRestStops", "frmRuffier", Running, "Text1(0)", Qt::Key_Return, Plain, "Text1(0)",
         WritesNothing, "Text2(0)", "Epreuve de Ruffier",
         "la même touche dans ce champ, ou le bouton, l'arrête"},
        {"EscapeStarts", "frmRuffier", Nothing, "Text1(1)", Qt::Key_Escape, Plain, "Command1",
         MetronomeRuns, nullptr, "Epreuve de Ruffier",
         "Échap, partout dans la fenêtre, fait comme ce bouton"},
        {"EnterAfterEffortGoesOn", "frmRuffier", Nothing, "Text1(1)", Qt::Key_Return, Plain,
         "Text1(2)", WritesNothing, "Text2(0)", "Epreuve de Ruffier",
         "Entrée ou flèche bas y passe au pouls après une minute de récupération"},
        {"DownAfterEffortGoesOn", "frmRuffier", Nothing, "Text1(1)", Qt::Key_Down, Plain,
         "Text1(2)", WritesNothing, "Text2(0)", "Epreuve de Ruffier",
         "Entrée ou flèche bas y passe au pouls après une minute de récupération"},
        {"UpAfterEffortGoesBack", "frmRuffier", Nothing, "Text1(1)", Qt::Key_Up, Plain, "Text1(0)",
         WritesNothing, "Text2(0)", "Epreuve de Ruffier", said::Back},
        {"UpAfterRecoveryGoesBack", "frmRuffier", Nothing, "Text1(2)", Qt::Key_Up, Plain,
         "Text1(1)", WritesNothing, "Text2(0)", "Epreuve de Ruffier", said::Back},
        {"EnterInTheLastFieldComputes", "frmRuffier", Counts, "Text1(2)", Qt::Key_Return, Plain,
         "Text1(2)", Writes, "Text2(0)", "Epreuve de Ruffier",
         "Entrée ou flèche bas dans ce dernier champ calcule les indices"},
        {"DownInTheLastFieldComputes", "frmRuffier", Counts, "Text1(2)", Qt::Key_Down, Plain,
         "Text1(2)", Writes, "Text2(0)", "Epreuve de Ruffier",
         "Entrée ou flèche bas dans ce dernier champ calcule les indices"},
        {"TypingDoesNotCompute", "frmRuffier", Counts, "Text1(2)", Qt::Key_5, Plain, "Text1(2)",
         WritesNothing, "Text2(0)", "Epreuve de Ruffier",
         "Ils ne sont calculés qu'à cette touche, pas à chaque frappe"},
    });

const Rows<helprows::StartRow> Start("frmRuffier", {});

const Rows<menurows::MenuRow> Menu("frmRuffier",
                                   {{"frmRuffier", "mnuRuffier=Epreuve de &Ruffier", 6, 6}});

const Rows<WindowRow> Windows("frmRuffier", {
                                                {"Ruffier", "mnuRuffier", "frmRuffier", Reach::Menu},
                                            });

const Rows<ButtonsRow> Buttons("frmRuffier",
                               {
                                   {{"Ruffier", "mnuRuffier", "frmRuffier", Reach::Menu}},
                               });
const WindowRow Ruffier{"Ruffier", "mnuRuffier", "frmRuffier", Reach::Menu};
const Rows<GroupRow> Groups("frmRuffier",
                            {
                                {"RuffierHautParleur", Ruffier, "frmRuffier_client", 0},
                            });

const Rows<parityrows::ParityRow> Parity("frmRuffier", {});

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
    "frmRuffier",
    {
        {"ruffier", "mnuRuffier", "frmRuffier", fillRuffier,
         QStringList{
             "Epreuve de Ruffier - 23/12/2026",
             "Protocole\u00a0: trois pouls comptés sur 15 secondes, 30 flexions en 45 secondes, "
             "une minute de récupération assise\u00a0; épreuve non guidée par le programme",
             "Pouls sur 15 secondes\u00a0: 18 au repos, 30 après l'effort, 22 après une minute de "
             "récupération",
             "Indice de Ruffier\u00a0: 8, adaptation à l'effort moyenne (barème usuel de médecine "
             "du sport)",
             "Indice de Ruffier-Dickson\u00a0: 8,2, adaptation à l'effort très faible (barème "
             "usuel "
             "de médecine du sport)"}
             // Where both formulas come from and where they stop holding, as the engine gives.
             + summary::sourceLines(ruffier::ruffierSources())},
    });

const Rows<StaleRow> Stale("frmRuffier",
                           {
                               {"ruffier_count_retyped", "mnuRuffier", "frmRuffier", fillRuffier,
                                [](ChildWindow *w) { type(w, "Text1(1)", "2"); }},
                           });

const Rows<DataFileRow> Data("frmRuffier", {});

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
const Rows<paintrows::PaintRow> Paints(
    "frmRuffier", {
                      {"RuffierDerniereMesure", "mnuRuffier", "frmRuffier", fillRuffierNegative,
                       "Text1(2)", "\r\b3\r\b\b22\r", ""},
                      {"RuffierRepos", "mnuRuffier", "frmRuffier", fillRuffierComputed, "Text1(0)",
                       "\b7", "Text2(0) Text2(1)"},
                      {"RuffierEffort", "mnuRuffier", "frmRuffier", fillRuffierComputed, "Text1(1)",
                       "\b5", "Text2(0) Text2(1)"},
                  });

} // namespace
