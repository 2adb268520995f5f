#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"

#include <algorithm>

// The rows of the test of memory in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
using namespace summaryrows;
using namespace testing_support;
using toolrows::Rows;

QStringList memoryItems()
{
    QStringList options;
    for (int i = 0; i < 30; ++i)
        options.append(QStringLiteral("Option%1(%2)").arg(i % 2 ? 2 : 1).arg(i));
    options.append(QStringLiteral("Option2(0)")); // a changed answer after the score
    return options;
}

const Rows<KeyRow> Keys(
    "frmMMSE",
    {
        {"TabEntersTheTitleGroupAtTheChosenOption", "frmMMSE", Identity, "txtPrénom", Qt::Key_Tab,
         Plain, "Option3", Chooses, nullptr, said::Keyboard, said::GroupKeys},
        {"ArrowMovesFromVraiToFauxWithoutChoosing", "frmMMSE", Nothing, "Option1(4)", Qt::Key_Right,
         Plain, "Option2(4)", ChoosesNothing, nullptr, said::Keyboard, said::UnchosenArrows},
        {"SpaceMarksTheItemWithTheFocus", "frmMMSE", Nothing, "Option2(4)", Qt::Key_Space, Plain,
         "Option2(4)", Chooses, nullptr, said::Keyboard, said::UnchosenSpace},
        {"TabGoesToTheNextItem", "frmMMSE", Nothing, "Option1(4)", Qt::Key_Tab, Plain, "Option1(5)",
         ChoosesNothing, nullptr, "Mini Mental Status Evaluation",
         "Au clavier, Tab va d'un item à l'autre, les flèches de Vrai à Faux, et Espace coche la "
         "réponse"},
        {"EnterNomPrenom", "frmMMSE", Identity, "txtNom", Qt::Key_Return, Plain, "txtPrénom",
         WritesNothing, nullptr, "Mini Mental Status Evaluation", said::Forward},
        {"EnterPrenomDate", "frmMMSE", Identity, "txtPrénom", Qt::Key_Return, Plain, "txtDate",
         WritesNothing, nullptr, "Mini Mental Status Evaluation", said::Forward},
        {"EnterDateNom", "frmMMSE", Identity, "txtDate", Qt::Key_Return, Plain, "txtNom",
         WritesNothing, nullptr, "Mini Mental Status Evaluation",
         "depuis la date, Entrée et flèche bas reviennent au nom"},
        {"DownDateNom", "frmMMSE", Identity, "txtDate", Qt::Key_Down, Plain, "txtNom",
         WritesNothing, nullptr, "Mini Mental Status Evaluation",
         "depuis la date, Entrée et flèche bas reviennent au nom"},
        {"UpPrenomNom", "frmMMSE", Identity, "txtPrénom", Qt::Key_Up, Plain, "txtNom",
         WritesNothing, nullptr, "Mini Mental Status Evaluation", said::Back},
        {"UpNomDate", "frmMMSE", Identity, "txtNom", Qt::Key_Up, Plain, "txtDate", WritesNothing,
         nullptr, "Mini Mental Status Evaluation", "depuis le nom, flèche haut va à la date"},
        {"EscapeGoesBackToTheTest", "frmMMSE", Identity, "txtNom", Qt::Key_Escape, Plain,
         "Command1", WritesNothing, nullptr, "Mini Mental Status Evaluation",
         "Échap, comme « Cancel », revient au test tel qu'il a été laissé"},
    });

const Rows<helprows::StartRow> Start("frmMMSE", {});

const Rows<menurows::MenuRow> Menu("frmMMSE",
                                   {{"frmMMSE", "mnuMMS=Mini Mental &Status Evaluation", 5, 4}});

const Rows<WindowRow> Windows("frmMMSE",
                              {
                                  {"TestDeMemoire", "mnuMMS", "frmMMSE", Reach::Menu},
                                  {"TestDeMemoireRepondu", "mnuMMS", "frmMMSE",
                                   Reach::AllItemsAnswered},
                                  {"EtatCivil", "mnuMMS", "frmMMSE", Reach::Identity, "Frame1"},
                                  {"Explication2", "mnuMMS", "frmInfo2", Reach::Menu},
                              });

const Rows<ButtonsRow> Buttons(
    "frmMMSE", {
                   {{"TestDeMemoireRepondu", "mnuMMS", "frmMMSE", Reach::AllItemsAnswered}},
                   {{"EtatCivil", "mnuMMS", "frmMMSE", Reach::Identity, "Frame1"}},
               });
const WindowRow Memoire{"TestDeMemoire", "mnuMMS", "frmMMSE", Reach::Menu};
const WindowRow EtatCivil{"EtatCivil", "mnuMMS", "frmMMSE", Reach::Identity};
const Rows<GroupRow> Groups("frmMMSE", {
                                           {"MemoirePremierItem", Memoire, "Picture1(0)", 1},
                                           {"MemoireItem14", Memoire, "Picture1(13)", 1},
                                           {"MemoireDernierItem", Memoire, "Picture1(29)", 1},
                                           {"EtatCivilMadame", EtatCivil, "Frame1", 1},
                                       });

const Rows<parityrows::ParityRow> Parity("frmMMSE", {
                                                        {"Memory",
                                                         "mnuMMS",
                                                         "frmMMSE",
                                                         {},
                                                         memoryItems(),
                                                         {"txtResultat", "Command1"},
                                                         {" 14", "enabled"}},
                                                    });

// --- Its summary copied from the menu ---

// Every item true but those given (1 to 30).
void answerMemoryTestFailing(ChildWindow *w, std::initializer_list<int> failed)
{
    for (int i = 0; i < 30; ++i) {
        const bool fails = std::find(failed.begin(), failed.end(), i + 1) != failed.end();
        const QString option = QString(fails ? "Option2(%1)" : "Option1(%1)").arg(i);
        choose(w, option.toUtf8().constData());
    }
}

void answerMemoryTest(ChildWindow *w)
{
    answerMemoryTestFailing(w, {28, 29, 30});
}

void answerMemoryTestFailingRecall(ChildWindow *w)
{
    answerMemoryTestFailing(w, {14, 20, 22});
}

void answerMemoryTestAllRight(ChildWindow *w)
{
    answerMemoryTestFailing(w, {});
}

void fillMemoryTestWithIdentity(ChildWindow *w)
{
    answerMemoryTest(w);
    auto *identity = w->findChild<QWidget *>("Command1");
    ASSERT_NE(identity, nullptr);
    clickThroughWindow(identity);
    type(w, "txtNom", "<Dupont> & fils");
    type(w, "txtPrénom", "Anne-Marie");
    choose(w, "Option4");
}

// What the score alone supports, after the score.
const QString Reading = ", à interpréter selon l'âge et le niveau d'études (GRECO)";

// The test's papers, the French form the window asks, and its limits, which end every summary.
const QStringList Sources{
    "Sources\u00a0: Mini Mental State Examination\u00a0: Folstein MF, Folstein SE, McHugh PR. "
    "«\u00a0Mini-mental state\u00a0»\u00a0: a practical method for grading the cognitive state "
    "of patients for the clinician. J Psychiatr Res 1975;12:189-198. "
    "doi:10.1016/0022-3956(75)90026-6. Version française consensuelle du GRECO\u00a0: Derouesné "
    "C et al. Presse Méd 1999;28(21):1141-1148\u00a0; étalonnage\u00a0: Kalafat M, "
    "Hugonot-Diener L, Poitrenaud J. Rev Neuropsychol 2003;13:209-236.",
    "Limites\u00a0: Mini Mental State Examination\u00a0: Le score dépend de l'âge et surtout du "
    "niveau d'études\u00a0; il ne pose à lui seul aucun diagnostic. Les seuils de l'explication "
    "de l'outil (25 et 20) ne tiennent pas compte du niveau d'études."};

// The lines as a French record writes them, whatever the regional settings.
const Rows<SummaryRow> Summaries(
    "frmMMSE",
    {
        {"memory", "mnuMMS", "frmMMSE", answerMemoryTest,
         QStringList{"Mini Mental Status Evaluation (test de Folstein) - 23/12/2026",
                     "Score\u00a0: 27 / 30" + Reading, "Items échoués\u00a0: 3",
                     "28. Faites ce qui est écrit.",
                     "29. Ecrivez une phrase, ce que vous voulez, mais une phrase entière.",
                     "30. Voulez-vous recopier ce dessin\u00a0?"}
             + Sources},
        {"memory_identity", "mnuMMS", "frmMMSE", fillMemoryTestWithIdentity,
         QStringList{"Mini Mental Status Evaluation (test de Folstein) - 23/12/2026",
                     "Patient\u00a0: Madame Anne-Marie <Dupont> & fils",
                     "Score\u00a0: 27 / 30" + Reading, "Items échoués\u00a0: 3",
                     "28. Faites ce qui est écrit.",
                     "29. Ecrivez une phrase, ce que vous voulez, mais une phrase entière.",
                     "30. Voulez-vous recopier ce dessin\u00a0?"}
             + Sources},
        // Items whose caption alone does not say what was asked.
        {"memory_recall_and_calculation", "mnuMMS", "frmMMSE", answerMemoryTestFailingRecall,
         QStringList{"Mini Mental Status Evaluation (test de Folstein) - 23/12/2026",
                     "Score\u00a0: 27 / 30" + Reading, "Items échoués\u00a0: 3",
                     "14. = 93 (compter à partir de 100 en retirant 7)",
                     "20. FLEUR ou clé (rappel des 3 mots)",
                     "22. Quel est le nom de cet objet\u00a0? (un crayon)"}
             + Sources},
        {"memory_all_right", "mnuMMS", "frmMMSE", answerMemoryTestAllRight,
         QStringList{"Mini Mental Status Evaluation (test de Folstein) - 23/12/2026",
                     "Score\u00a0: 30 / 30" + Reading, "Items échoués\u00a0: aucun"}
             + Sources},
    });

const Rows<StaleRow> Stale("frmMMSE", {});

const Rows<DataFileRow> Data("frmMMSE", {});

// --- Keys that repaint only what they changed ---

void showIdentity(ChildWindow *w, const char *)
{
    answerMemoryTest(w);
    auto *identity = w->findChild<QWidget *>("Command1");
    ASSERT_NE(identity, nullptr);
    clickThroughWindow(identity);
}

const Rows<paintrows::PaintRow> Paints(
    "frmMMSE", {
                   {"MMSENom", "mnuMMS", "frmMMSE", showIdentity, "txtNom", "Dupont\b", ""},
                   {"MMSEPrenom", "mnuMMS", "frmMMSE", showIdentity, "txtPrénom", "Anne\b", ""},
                   {"MMSEDate", "mnuMMS", "frmMMSE", showIdentity, "txtDate", "\b\b26", ""},
               });

} // namespace
