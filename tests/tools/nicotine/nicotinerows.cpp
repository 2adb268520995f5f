/*
 * Feeds the suites shared by every tool with the nicotine window's own data: keyboard moves, menu
 * entry, option groups, shown score and copied summary. Each table is a Rows object built from the
 * same Nicotine tool, holding either a list of rows or a DoesNotApply with the reason there are
 * none. The summary rows pair a fill function, which answers the questions in a ChildWindow, with
 * the lines expected afterwards, and both end with the shared Sources lines. Definition order
 * matters, since objects in one source file are initialised from top to bottom: Nicotine, Window
 * and Sources have to stand above the tables that copy them.
 */
#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"

// The rows of the nicotine test in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using namespace summaryrows;
using namespace testing_support;
using toolrows::DoesNotApply;
using toolrows::Rows;

const toolrows::Tool Nicotine{.window = "frmDepend", .command = "mnuDépendance"};

// Focus and choice are separate here. Down takes the focus from Option1(0) to Option1(1) and must
// leave the question unanswered, while Space chooses the option that already has the focus, so its
// from and to are the same.
const Rows<KeyRow> Keys(Nicotine, {
                                      {.name = "ArrowMovesToAnAnswerWithoutChoosingIt",
                                       .from = "Option1(0)",
                                       .key = Qt::Key_Down,
                                       .to = "Option1(1)",
                                       .does = ChoosesNothing{},
                                       .help = {said::Keyboard, said::UnchosenArrows}},
                                      {.name = "SpaceChoosesTheAnswerWithTheFocus",
                                       .from = "Option3(1)",
                                       .key = Qt::Key_Space,
                                       .to = "Option3(1)",
                                       .does = Chooses{},
                                       .help = {said::Keyboard, said::UnchosenSpace}},
                                  });

// The reason matches the two keyboard rows above, which also start from questions without a chosen
// option.
const Rows<helprows::StartRow> Start(
    Nicotine, DoesNotApply{"its questions start unanswered: no option is chosen when it "
                           "opens"});

// The command text joins the menu item's name and its caption with an equals sign. The name part
// has to stay equal to Nicotine.command, and the ampersand belongs to the caption as the mark of
// its access key.
const Rows<menurows::MenuRow> Menu(Nicotine, {{.command = "mnuDépendance=&Dépendance à la nicotine",
                                               .menuPosition = 3,
                                               .closingPosition = 0}});

// Held once and copied into the window, buttons and group tables, so that they all speak of the
// same window.
const WindowRow Window{.name = "Nicotine"};

const Rows<WindowRow> Windows(Nicotine, {Window});

const Rows<ButtonsRow> Buttons(Nicotine, {{.window = Window}});

// One row for each of the eight questions, Frame1 to Frame8, in the order of the summary's
// numbered answers. Only the Frame2 row has a chosen value of 2. A question added to the window
// would need a row here and a higher bound in both fill functions below.
const Rows<GroupRow> Groups(
    Nicotine, {
                  {.name = "NicotineCigarettes", .window = Window, .group = "Frame1", .chosen = 1},
                  {.name = "NicotineTaux", .window = Window, .group = "Frame2", .chosen = 2},
                  {.name = "NicotineFumee", .window = Window, .group = "Frame3", .chosen = 1},
                  {.name = "NicotineMatin", .window = Window, .group = "Frame4", .chosen = 1},
                  {.name = "NicotineDemiHeure", .window = Window, .group = "Frame5", .chosen = 1},
                  {.name = "NicotineMeilleure", .window = Window, .group = "Frame6", .chosen = 1},
                  {.name = "NicotineLit", .window = Window, .group = "Frame7", .chosen = 1},
                  {.name = "NicotineInterdit", .window = Window, .group = "Frame8", .chosen = 1},
              });

// Question 1 is answered twice on purpose: the last choice, Option1(0), must replace Option1(2).
// An option's index is also its points in the summaries below, so the end state is 0+1+0+1+1+0+1+1
// = 5. If the first answer still counted, the result would be 7. The expected text includes the
// space before the digit.
const Rows<parityrows::ParityRow> Parity(
    Nicotine, {
                  {.name = "Nicotine",
                   .options = {"Option1(2)", "Option2(1)", "Option3(0)", "Option4(1)", "Option5(1)",
                               "Option6(0)", "Option7(1)", "Option8(1)", "Option1(0)"},
                   .shown = {"txtResultat"},
                   .atEnd = {" 5"}},
              });

// --- Its summary copied from the menu ---

void fillNicotine(ChildWindow *w)
{
    // Index 1 is worth one point in every question, so the total is 8, the upper end of the band
    // "7 ou 8". The option names count from 1, as the questions do. The temporary byte array
    // behind constData() lives until the call to choose ends, so the pointer must not be kept
    // longer.
    for (int k = 1; k <= 8; ++k)
        choose(w, QStringLiteral("Option%1(1)").arg(k).toUtf8().constData());
}

// Two points for the cigarettes, none for the rest.
void fillNicotineLow(ChildWindow *w)
{
    // Only the first three questions have an answer worth two points, and this is one of them. The
    // total of 2 falls in the band "de 0 à 4".
    choose(w, "Option1(2)");
    // Starts at 2 because Option1(0) would replace the choice just made. The zero answers still
    // have to be chosen: a question left alone is unanswered, not worth 0, and the total needs all
    // eight.
    for (int k = 2; k <= 8; ++k)
        choose(w, QStringLiteral("Option%1(0)").arg(k).toUtf8().constData());
}

// The questionnaire's paper and the form this window asks, which end every summary.
const QStringList Sources{
    "Sources\u00a0: Questionnaire de Fagerström (8 questions, 0 à 11)\u00a0: Fagerström KO. "
    "Measuring degree of physical dependence to tobacco smoking with reference to "
    "individualization of treatment. Addict Behav 1978;3:235-241. "
    "doi:10.1016/0306-4603(78)90024-2. L'outil pose les 8 questions du questionnaire de 1978 et "
    "lit le total par le barème de son explication. Le test de Fagerström d'aujourd'hui en "
    "compte 6 (0 à 10)\u00a0: Heatherton TF et al. Br J Addict 1991;86:1119-1127.",
    "Limites\u00a0: Questionnaire de Fagerström (8 questions, 0 à 11)\u00a0: Ses bandes ne "
    "valent pas pour le test en 6 questions, ni le total de l'un pour l'autre."};

// The lines as a French record writes them, whatever the regional settings.
const Rows<SummaryRow> Summaries(
    Nicotine,
    {
        {.name = "nicotine",
         .fill = fillNicotine,
         .text
         = QStringList{"Test de dépendance à la nicotine (Fagerström) - 23/12/2026",
                       "Score\u00a0: 8 / 11, fortement dépendant (7 ou 8) (barème de "
                       "l'explication du test, 8 questions)",
                       "Réponses\u00a0:", "1. Nombre de cigarettes\u00a0: de 15 à 25 (1 point)",
                       "2. Taux de nicotine en mg\u00a0: de 0,8 à 1,5 mg (1 point)",
                       "3. Avalez-vous la fumée\u00a0? parfois (1 point)",
                       "4. Fumez-vous le matin\u00a0? oui (1 point)",
                       "5. Fumez-vous dans la demi-heure qui suit le lever\u00a0? oui (1 point)",
                       "6. Laquelle est la meilleure\u00a0? la première (1 point)",
                       "7. Malade, fumez-vous au lit\u00a0? oui (1 point)",
                       "8. Est-ce difficile de ne pas fumer si c'est interdit\u00a0? oui (1 point)"}
           + Sources},
        {.name = "nicotine_low",
         .fill = fillNicotineLow,
         .text
         = QStringList{"Test de dépendance à la nicotine (Fagerström) - 23/12/2026",
                       "Score\u00a0: 2 / 11, non ou peu dépendant (de 0 à 4) (barème de "
                       "l'explication du test, 8 questions)",
                       "Réponses\u00a0:", "1. Nombre de cigarettes\u00a0: plus de 25 (2 points)",
                       "2. Taux de nicotine en mg\u00a0: - de 0,8 mg (0 point)",
                       "3. Avalez-vous la fumée\u00a0? jamais (0 point)",
                       "4. Fumez-vous le matin\u00a0? non (0 point)",
                       "5. Fumez-vous dans la demi-heure qui suit le lever\u00a0? non (0 point)",
                       "6. Laquelle est la meilleure\u00a0? une autre (0 point)",
                       "7. Malade, fumez-vous au lit\u00a0? non (0 point)",
                       "8. Est-ce difficile de ne pas fumer si c'est interdit\u00a0? non (0 point)"}
           + Sources},
    });

// This reason holds only while the score is recounted at each answer. A result computed on request
// could outlive a changed answer and would need real rows.
const Rows<StaleRow> Stale(Nicotine, DoesNotApply{"its score is counted again at every answer: "
                                                  "no result outlives what the window shows"});

const Rows<DataFileRow> Data(Nicotine, DoesNotApply{"it reads no data file"});

// The phrase promises eight answers, which the summaries above bear out with their lines numbered
// 1 to 8.
const Rows<helprows::SummaryPartRow> SummaryPart(Nicotine, {{.says = "et les huit réponses"}});

// The typing table of this tool is left without rows for the same reason, so an entry field added
// to the window would call for rows in both.
const Rows<paintrows::PaintRow> Paints(Nicotine, DoesNotApply{"it has no entry field"});

} // namespace
