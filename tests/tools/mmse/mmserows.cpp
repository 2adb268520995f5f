#include "forms/childwindow.h"
#include "printing/reportprinter.h"
#include "tests/common/filling.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"
#include "tools/mmse/frmmmse.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

// The rows of the test of memory in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using namespace summaryrows;
using namespace testing_support;
using toolrows::DoesNotApply;
using toolrows::Rows;

// Its printing goes nowhere where every control is clicked: no printer, and the PDF declined.
void printingNowhere(ChildWindow *window)
{
    auto *mmse = qobject_cast<FrmMMSE *>(window);
    ASSERT_NE(mmse, nullptr);
    PrintChannel channel = PrintChannel::system();
    channel.hasDefaultPrinter = [] { return false; };
    channel.askPdfPath = [](QWidget *, const QString &) { return QString(); };
    mmse->setPrintChannel(channel);
}

const toolrows::Tool Mmse{.window = "frmMMSE", .command = "mnuMMS", .opened = printingNowhere};

constexpr const char *Section = "Mini Mental Status Evaluation";

QStringList memoryItems()
{
    QStringList options;
    for (int i = 0; i < 30; ++i)
        options.append(QStringLiteral("Option%1(%2)").arg(i % 2 ? 2 : 1).arg(i));
    options.append(QStringLiteral("Option2(0)")); // a changed answer after the score
    return options;
}

// Every item answered « Vrai » with the mouse.
void allItemsAnswered(ChildWindow *window)
{
    for (int i = 0; i < 30; ++i)
        clickThroughWindow(window->findChild<QRadioButton *>(QString("Option1(%1)").arg(i)));
}

// Then the writing hand shows the patient's identity.
void identityReached(ChildWindow *window)
{
    allItemsAnswered(window);
    clickThroughWindow(window->findChild<QPushButton *>("Command1"));
}

// The thirty items answered and the identity step opened, for the keys tried there.
void identityShown(QWidget *window, const char *)
{
    for (int i = 0; i < 30; ++i) {
        auto *vrai = window->findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(i));
        ASSERT_NE(vrai, nullptr) << i;
        QTest::mouseClick(vrai, Qt::LeftButton, {}, QPoint(6, vrai->height() / 2));
    }
    auto *identity = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    ASSERT_NE(identity, nullptr);
    ASSERT_TRUE(identity->isEnabled());
    QTest::mouseClick(identity, Qt::LeftButton);
}

const Said BackToTheName{Section, "depuis la date, Entrée et flèche bas reviennent au nom"};

const Rows<KeyRow> Keys(
    Mmse,
    {
        {.name = "TabEntersTheTitleGroupAtTheChosenOption",
         .before = identityShown,
         .from = "txtPrénom",
         .key = Qt::Key_Tab,
         .to = "Option3",
         .does = Chooses{},
         .help = {said::Keyboard, said::GroupKeys}},
        {.name = "ArrowMovesFromVraiToFauxWithoutChoosing",
         .from = "Option1(4)",
         .key = Qt::Key_Right,
         .to = "Option2(4)",
         .does = ChoosesNothing{},
         .help = {said::Keyboard, said::UnchosenArrows}},
        {.name = "SpaceMarksTheItemWithTheFocus",
         .from = "Option2(4)",
         .key = Qt::Key_Space,
         .to = "Option2(4)",
         .does = Chooses{},
         .help = {said::Keyboard, said::UnchosenSpace}},
        {.name = "TabGoesToTheNextItem",
         .from = "Option1(4)",
         .key = Qt::Key_Tab,
         .to = "Option1(5)",
         .does = ChoosesNothing{},
         .help = {Section, "Au clavier, Tab va d'un item à l'autre, les flèches de Vrai à Faux, "
                           "et Espace coche la réponse"}},
        {.name = "EnterNomPrenom",
         .before = identityShown,
         .from = "txtNom",
         .key = Qt::Key_Return,
         .to = "txtPrénom",
         .help = {Section, said::Forward}},
        {.name = "EnterPrenomDate",
         .before = identityShown,
         .from = "txtPrénom",
         .key = Qt::Key_Return,
         .to = "txtDate",
         .help = {Section, said::Forward}},
        {.name = "EnterDateNom",
         .before = identityShown,
         .from = "txtDate",
         .key = Qt::Key_Return,
         .to = "txtNom",
         .help = BackToTheName},
        {.name = "DownDateNom",
         .before = identityShown,
         .from = "txtDate",
         .key = Qt::Key_Down,
         .to = "txtNom",
         .help = BackToTheName},
        {.name = "UpPrenomNom",
         .before = identityShown,
         .from = "txtPrénom",
         .key = Qt::Key_Up,
         .to = "txtNom",
         .help = {Section, said::Back}},
        {.name = "UpNomDate",
         .before = identityShown,
         .from = "txtNom",
         .key = Qt::Key_Up,
         .to = "txtDate",
         .help = {Section, "depuis le nom, flèche haut va à la date"}},
        {.name = "EscapeGoesBackToTheTest",
         .before = identityShown,
         .from = "txtNom",
         .key = Qt::Key_Escape,
         .to = "Command1",
         .help = {Section, "Échap, comme « Cancel », revient au test tel qu'il a été laissé"}},
    });

const Rows<helprows::StartRow> Start(
    Mmse, DoesNotApply{"its items start unanswered: no option is chosen when it opens"});

const Rows<menurows::MenuRow> Menu(Mmse, {{.command = "mnuMMS=Mini Mental &Status Evaluation",
                                           .menuPosition = 5,
                                           .closingPosition = 4}});

const WindowRow Memoire{.name = "TestDeMemoire"};
const WindowRow Answered{.name = "TestDeMemoireRepondu", .reach = allItemsAnswered};
const WindowRow EtatCivil{.name = "EtatCivil", .reach = identityReached, .part = "Frame1"};

const Rows<WindowRow> Windows(Mmse, {
                                        Memoire,
                                        Answered,
                                        EtatCivil,
                                        {.name = "Explication2", .otherWindow = "frmInfo2"},
                                    });

const Rows<ButtonsRow> Buttons(Mmse, {{.window = Answered}, {.window = EtatCivil}});

const Rows<GroupRow> Groups(
    Mmse,
    {
        {.name = "MemoirePremierItem", .window = Memoire, .group = "Picture1(0)", .chosen = 1},
        {.name = "MemoireItem14", .window = Memoire, .group = "Picture1(13)", .chosen = 1},
        {.name = "MemoireDernierItem", .window = Memoire, .group = "Picture1(29)", .chosen = 1},
        {.name = "EtatCivilMadame", .window = EtatCivil, .group = "Frame1", .chosen = 1},
    });

const Rows<parityrows::ParityRow> Parity(Mmse, {
                                                   {.name = "Memory",
                                                    .options = memoryItems(),
                                                    .shown = {"txtResultat", "Command1"},
                                                    .atEnd = {" 14", "enabled"}},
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
    Mmse,
    {
        {.name = "memory",
         .fill = answerMemoryTest,
         .text = QStringList{"Mini Mental Status Evaluation (test de Folstein) - 23/12/2026",
                             "Score\u00a0: 27 / 30" + Reading, "Items échoués\u00a0: 3",
                             "28. Faites ce qui est écrit.",
                             "29. Ecrivez une phrase, ce que vous voulez, mais une phrase entière.",
                             "30. Voulez-vous recopier ce dessin\u00a0?"}
                 + Sources},
        {.name = "memory_identity",
         .fill = fillMemoryTestWithIdentity,
         .text = QStringList{"Mini Mental Status Evaluation (test de Folstein) - 23/12/2026",
                             "Patient\u00a0: Madame Anne-Marie <Dupont> & fils",
                             "Score\u00a0: 27 / 30" + Reading, "Items échoués\u00a0: 3",
                             "28. Faites ce qui est écrit.",
                             "29. Ecrivez une phrase, ce que vous voulez, mais une phrase entière.",
                             "30. Voulez-vous recopier ce dessin\u00a0?"}
                 + Sources},
        // Items whose caption alone does not say what was asked.
        {.name = "memory_recall_and_calculation",
         .fill = answerMemoryTestFailingRecall,
         .text = QStringList{"Mini Mental Status Evaluation (test de Folstein) - 23/12/2026",
                             "Score\u00a0: 27 / 30" + Reading, "Items échoués\u00a0: 3",
                             "14. = 93 (compter à partir de 100 en retirant 7)",
                             "20. FLEUR ou clé (rappel des 3 mots)",
                             "22. Quel est le nom de cet objet\u00a0? (un crayon)"}
                 + Sources},
        {.name = "memory_all_right",
         .fill = answerMemoryTestAllRight,
         .text = QStringList{"Mini Mental Status Evaluation (test de Folstein) - 23/12/2026",
                             "Score\u00a0: 30 / 30" + Reading, "Items échoués\u00a0: aucun"}
                 + Sources},
    });

const Rows<StaleRow> Stale(Mmse, DoesNotApply{"its score is counted again at every answer: no "
                                              "result outlives what the window shows"});

const Rows<DataFileRow> Data(Mmse, DoesNotApply{"it reads no data file"});

const Rows<helprows::SummaryPartRow> SummaryPart(
    Mmse, {{.says = "donne les items échoués, chacun avec son numéro et sa question"}});

// --- Keys that repaint only what they changed ---

void showIdentity(ChildWindow *w, const char *)
{
    answerMemoryTest(w);
    auto *identity = w->findChild<QWidget *>("Command1");
    ASSERT_NE(identity, nullptr);
    clickThroughWindow(identity);
}

const Rows<paintrows::PaintRow> Paints(
    Mmse, {
              {.name = "MMSENom", .fill = showIdentity, .field = "txtNom", .keys = "Dupont\b"},
              {.name = "MMSEPrenom", .fill = showIdentity, .field = "txtPrénom", .keys = "Anne\b"},
              {.name = "MMSEDate", .fill = showIdentity, .field = "txtDate", .keys = "\b\b26"},
          });

} // namespace
