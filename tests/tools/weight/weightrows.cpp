#include "engine/summary.h"
#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/guihelpers.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"
#include "tools/weight/engine/weightreadings.h"

#include <QLineEdit>
#include <QTest>

// The rows of the weight tool in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using namespace summaryrows;
using namespace testing_support;
using toolrows::DoesNotApply;
using toolrows::Rows;

const toolrows::Tool Weight{.window = "frmPoids", .command = "mnuPoids"};

constexpr const char *Section = "Poids";

// The height begun with 17: no height yet.
void heightBegun(QWidget *window, const char *)
{
    QTest::keyClicks(window->findChild<QLineEdit *>("txtValeur(0)"), "17");
}

const Rows<KeyRow> Keys(
    Weight, {
                {.name = "EnterPressesTheFocusedButton",
                 .from = "cmdHelp(0)",
                 .key = Qt::Key_Return,
                 .does = Explains{},
                 .help = {said::Keyboard, said::ButtonKeys}},
                {.name = "SpacePressesTheFocusedButton",
                 .from = "cmdHelp(1)",
                 .key = Qt::Key_Space,
                 .does = Explains{},
                 .help = {said::Keyboard, said::ButtonKeys}},
                {.name = "ArrowChangesTheChosenOption",
                 .from = "Option1(1)",
                 .key = Qt::Key_Left,
                 .to = "Option1(0)",
                 .does = Chooses{},
                 .help = {said::Keyboard, said::GroupKeys}},
                {.name = "EnterGoesForward",
                 .from = "txtValeur(0)",
                 .key = Qt::Key_Return,
                 .to = "txtValeur(1)",
                 .help = {Section, said::Forward}},
                {.name = "DownGoesForward",
                 .from = "txtValeur(3)",
                 .key = Qt::Key_Down,
                 .to = "txtValeur(4)",
                 .help = {Section, said::Forward}},
                {.name = "UpGoesBack",
                 .from = "txtValeur(2)",
                 .key = Qt::Key_Up,
                 .to = "txtValeur(1)",
                 .help = {Section, said::Back}},
                {.name = "EnterInTheAgeWrapsToTheHeight",
                 .from = "txtValeur(4)",
                 .key = Qt::Key_Return,
                 .to = "txtValeur(0)",
                 .help = {Section, "depuis l'âge, Entrée et flèche bas reviennent à la taille"}},
                {.name = "DownInTheAgeWrapsToTheHeight",
                 .from = "txtValeur(4)",
                 .key = Qt::Key_Down,
                 .to = "txtValeur(0)",
                 .help = {Section, "depuis l'âge, Entrée et flèche bas reviennent à la taille"}},
                {.name = "UpInTheHeightWrapsToTheAge",
                 .from = "txtValeur(0)",
                 .key = Qt::Key_Up,
                 .to = "txtValeur(4)",
                 .help = {Section, "depuis la taille, flèche haut va à l'âge"}},
                {.name = "TabFromTheAgeEntersTheSexAtWoman",
                 .from = "txtValeur(4)",
                 .key = Qt::Key_Tab,
                 .to = "Option1(1)",
                 .does = Chooses{},
                 .help = {Section, "Tab mène de l'âge au groupe Sexe, sur l'option choisie"}},
                {.name = "EachKeyRecomputes",
                 .before = heightBegun,
                 .from = "txtValeur(0)",
                 .key = Qt::Key_5,
                 .to = "txtValeur(0)",
                 .does = Writes{"txtLorentz"},
                 .help = {Section, "Les résultats sont recalculés à chaque frappe"}},
            });

const Rows<helprows::StartRow> Start(Weight, {
                                                 {.name = "Sex_frmPoids",
                                                  .section = Section,
                                                  .chosen = "Option1(1)",
                                                  .says = "le sexe est « Femme » à l'ouverture"},
                                             });

const Rows<menurows::MenuRow> Menu(
    Weight, {{.command = "mnuPoids=&Poids", .menuPosition = 0, .closingPosition = 5}});

const WindowRow Poids{.name = "Poids"};

const Rows<WindowRow> Windows(Weight, {
                                          Poids,
                                          {.name = "Explication", .otherWindow = "frmInfo"},
                                      });

const Rows<ButtonsRow> Buttons(Weight, {{.window = Poids}});

const Rows<GroupRow> Groups(
    Weight, {
                {.name = "PoidsSexeFemme", .window = Poids, .group = "Frame1", .chosen = 1},
                {.name = "PoidsSexeHomme", .window = Poids, .group = "Frame1", .chosen = 0},
            });

const Rows<parityrows::ParityRow> Parity(
    Weight, {
                {.name = "Weight",
                 .typed = {{"txtValeur(0)", "175"},
                           {"txtValeur(1)", "70"},
                           {"txtValeur(2)", "80"},
                           {"txtValeur(3)", "100"},
                           {"txtValeur(4)", "40"}},
                 .options = {"Option1(0)", "Option1(1)", "Option1(0)"},
                 .shown = {"txtLorentz", "txtCreff", "txtBMI", "txtRTH"},
                 .atEnd = {" 68.75", " 78.21", " 22.85", " 0.8"}},
            });

// --- Its summary copied from the menu ---

void fillWeight(ChildWindow *w)
{
    type(w, "txtValeur(0)", "165");
    type(w, "txtValeur(1)", "60");
    type(w, "txtValeur(2)", "70");
    type(w, "txtValeur(3)", "95");
    type(w, "txtValeur(4)", "40");
}

void fillWeightHeightOnly(ChildWindow *w)
{
    choose(w, "Option1(0)");
    type(w, "txtValeur(0)", "180");
    type(w, "txtValeur(1)", "72,5");
}

void fillWeightAgeRetyped(ChildWindow *w)
{
    type(w, "txtValeur(0)", "165");
    type(w, "txtValeur(4)", "40");
    QLineEdit *age = field(w, "txtValeur(4)");
    ASSERT_NE(age, nullptr);
    age->selectAll();
    typeText(age, "quarante");
}

void fillWeightHeightDecimal(ChildWindow *w)
{
    type(w, "txtValeur(0)", "175,9");
    type(w, "txtValeur(1)", "70");
}

void fillWeightHeightAndWeight(ChildWindow *w)
{
    type(w, "txtValeur(0)", "175");
    type(w, "txtValeur(1)", "70");
}

// The sources of the formulas whose results the summary gives, in the window's order: 0 Lorentz,
// 1 Creff, 2 body mass index, 3 waist-to-hip ratio.
QStringList sourcesOf(std::initializer_list<int> formulas)
{
    const QList<Source> all = weightSources();
    QList<Source> given;
    for (const int f : formulas)
        given.append(all.at(f));
    return summary::sourceLines(given);
}

// The lines as a French record writes them, whatever the regional settings: the values, each
// result with its reading, then where their formulas come from and their limits.
const Rows<SummaryRow> Summaries(
    Weight,
    {
        {.name = "weight",
         .fill = fillWeight,
         .text
         = QStringList{"Poids et obésité - 23/12/2026",
                       "Femme, âge 40 ans, taille 165 cm, poids 60 kg, tour de taille 70 cm, tour "
                       "de hanches 95 cm",
                       "Poids idéal (Lorentz)\u00a0: 57,5 kg", "Poids idéal (Creff)\u00a0: 55,89 kg",
                       "Indice de masse corporelle\u00a0: 22,03 kg/m², poids normal (OMS 2000)",
                       "Rapport taille / hanches\u00a0: 0,73, sous le seuil de risque métabolique "
                       "(0,85 chez la femme) (OMS 2008)"}
           + sourcesOf({0, 1, 2, 3})},
        // Only the results that the values typed give, and their sources; the weight with its
        // decimal.
        {.name = "weight_height_only",
         .fill = fillWeightHeightOnly,
         .text
         = QStringList{"Poids et obésité - 23/12/2026", "Homme, taille 180 cm, poids 72,5 kg",
                       "Poids idéal (Lorentz)\u00a0: 72,5 kg",
                       "Indice de masse corporelle\u00a0: 22,37 kg/m², poids normal (OMS 2000)"}
           + sourcesOf({0, 2})},
        // An age retyped into a text the whole numbers do not read gives no Creff weight, and
        // the age before it is not reported as if it had been used.
        {.name = "weight_age_retyped",
         .fill = fillWeightAgeRetyped,
         .text = QStringList{"Poids et obésité - 23/12/2026", "Femme, taille 165 cm",
                             "Poids idéal (Lorentz)\u00a0: 57,5 kg"}
                 + sourcesOf({0})},
        // The height's decimal, which the whole numbers ignore, said beside it.
        {.name = "weight_height_decimal",
         .fill = fillWeightHeightDecimal,
         .text
         = QStringList{"Poids et obésité - 23/12/2026",
                       "Femme, taille 175 cm (175,9 saisi, décimale ignorée), poids 70 kg",
                       "Poids idéal (Lorentz)\u00a0: 62,5 kg",
                       "Indice de masse corporelle\u00a0: 22,85 kg/m², poids normal (OMS 2000)"}
           + sourcesOf({0, 2})},
    });

// The height typed in metres gives none of the results of the height typed before it.
const Rows<StaleRow> Stale(Weight, {
                                       {.name = "weight_height_in_metres",
                                        .fill = fillWeightHeightAndWeight,
                                        .change =
                                            [](ChildWindow *w) {
                                                QLineEdit *height = field(w, "txtValeur(0)");
                                                height->selectAll();
                                                typeText(height, "1,75");
                                            }},
                                   });

const Rows<DataFileRow> Data(Weight, DoesNotApply{"it reads no data file"});

const Rows<helprows::SummaryPartRow> SummaryPart(
    Weight,
    DoesNotApply{
        "its summary gives its values and results alone, as the help says of every summary"});

// --- Keys that repaint only what they changed ---

// Every field filled but the one typed in, so that each key changes some results and not others.
void fillWeightBut(ChildWindow *w, const char *typedIn)
{
    const char *const values[] = {"175", "70", "80", "100", "40"};
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = QStringLiteral("txtValeur(%1)").arg(i).toUtf8();
        if (name != typedIn)
            type(w, name.constData(), QString::fromUtf8(values[i]));
    }
}

const Rows<paintrows::PaintRow> Paints(
    Weight, {
                {.name = "PoidsTaille",
                 .fill = fillWeightBut,
                 .field = "txtValeur(0)",
                 .keys = "175\b",
                 .unchanged = "txtRTH"},
                {.name = "PoidsPoids",
                 .fill = fillWeightBut,
                 .field = "txtValeur(1)",
                 .keys = "72,5\b\b",
                 .unchanged = "txtLorentz txtCreff txtRTH"},
                {.name = "PoidsTourDeTaille",
                 .fill = fillWeightBut,
                 .field = "txtValeur(2)",
                 .keys = "85\b",
                 .unchanged = "txtLorentz txtCreff txtBMI"},
                {.name = "PoidsTourDeHanches",
                 .fill = fillWeightBut,
                 .field = "txtValeur(3)",
                 .keys = "105\b",
                 .unchanged = "txtLorentz txtCreff txtBMI"},
                {.name = "PoidsAge",
                 .fill = fillWeightBut,
                 .field = "txtValeur(4)",
                 .keys = "45\b",
                 .unchanged = "txtLorentz txtBMI txtRTH"},
                // The height in metres: one message, then another, then none.
                {.name = "PoidsTailleEnMetres",
                 .fill = fillWeightBut,
                 .field = "txtValeur(0)",
                 .keys = "1,75\b\b\b\b",
                 .unchanged = "txtRTH"},
            });

} // namespace
