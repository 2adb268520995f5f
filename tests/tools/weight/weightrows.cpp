#include "engine/summary.h"
#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/guihelpers.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"
#include "tools/weight/engine/weightreadings.h"

#include <QLineEdit>

// The rows of the weight tool in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
using namespace summaryrows;
using namespace testing_support;
using toolrows::Rows;

const Rows<KeyRow> Keys(
    "frmPoids",
    {
        {"EnterPressesTheFocusedButton", "frmPoids", Nothing, "cmdHelp(0)", Qt::Key_Return, Plain,
         nullptr, Explains, nullptr, said::Keyboard, said::ButtonKeys},
        {"SpacePressesTheFocusedButton", "frmPoids", Nothing, "cmdHelp(1)", Qt::Key_Space, Plain,
         nullptr, Explains, nullptr, said::Keyboard, said::ButtonKeys},
        {"ArrowChangesTheChosenOption", "frmPoids", Nothing, "Option1(1)", Qt::Key_Left, Plain,
         "Option1(0)", Chooses, nullptr, said::Keyboard, said::GroupKeys},
        {"EnterGoesForward", "frmPoids", Nothing, "txtValeur(0)", Qt::Key_Return, Plain,
         "txtValeur(1)", WritesNothing, nullptr, "Poids", said::Forward},
        {"DownGoesForward", "frmPoids", Nothing, "txtValeur(3)", Qt::Key_Down, Plain,
         "txtValeur(4)", WritesNothing, nullptr, "Poids", said::Forward},
        {"UpGoesBack", "frmPoids", Nothing, "txtValeur(2)", Qt::Key_Up, Plain, "txtValeur(1)",
         WritesNothing, nullptr, "Poids", said::Back},
        {"EnterInTheAgeWrapsToTheHeight", "frmPoids", Nothing, "txtValeur(4)", Qt::Key_Return,
         Plain, "txtValeur(0)", WritesNothing, nullptr, "Poids",
         "depuis l'âge, Entrée et flèche bas reviennent à la taille"},
        {"DownInTheAgeWrapsToTheHeight", "frmPoids", Nothing, "txtValeur(4)", Qt::Key_Down, Plain,
         "txtValeur(0)", WritesNothing, nullptr, "Poids",
         "depuis l'âge, Entrée et flèche bas reviennent à la taille"},
        {"UpInTheHeightWrapsToTheAge", "frmPoids", Nothing, "txtValeur(0)", Qt::Key_Up, Plain,
         "txtValeur(4)", WritesNothing, nullptr, "Poids",
         "depuis la taille, flèche haut va à l'âge"},
        {"TabFromTheAgeEntersTheSexAtWoman", "frmPoids", Nothing, "txtValeur(4)", Qt::Key_Tab,
         Plain, "Option1(1)", Chooses, nullptr, "Poids",
         "Tab mène de l'âge au groupe Sexe, sur l'option choisie"},
        {"EachKeyRecomputes", "frmPoids", HeightDigit, "txtValeur(0)", Qt::Key_5, Plain,
         "txtValeur(0)", Writes, "txtLorentz", "Poids",
         "Les résultats sont recalculés à chaque frappe"},
    });

const Rows<helprows::StartRow> Start("frmPoids",
                                     {
                                         {"Sex_frmPoids", "frmPoids", "Poids", "Option1(1)",
                                          "le sexe est « Femme » à l'ouverture"},
                                     });

const Rows<menurows::MenuRow> Menu("frmPoids", {{"frmPoids", "mnuPoids=&Poids", 0, 5}});

const Rows<WindowRow> Windows("frmPoids", {
                                              {"Poids", "mnuPoids", "frmPoids", Reach::Menu},
                                              {"Explication", "mnuPoids", "frmInfo", Reach::Menu},
                                          });

const Rows<ButtonsRow> Buttons("frmPoids", {
                                               {{"Poids", "mnuPoids", "frmPoids", Reach::Menu}},
                                           });
const WindowRow Poids{"Poids", "mnuPoids", "frmPoids", Reach::Menu};
const Rows<GroupRow> Groups("frmPoids", {
                                            {"PoidsSexeFemme", Poids, "Frame1", 1},
                                            {"PoidsSexeHomme", Poids, "Frame1", 0},
                                        });

const Rows<parityrows::ParityRow> Parity("frmPoids",
                                         {
                                             {"Weight",
                                              "mnuPoids",
                                              "frmPoids",
                                              {{"txtValeur(0)", "175"},
                                               {"txtValeur(1)", "70"},
                                               {"txtValeur(2)", "80"},
                                               {"txtValeur(3)", "100"},
                                               {"txtValeur(4)", "40"}},
                                              {"Option1(0)", "Option1(1)", "Option1(0)"},
                                              {"txtLorentz", "txtCreff", "txtBMI", "txtRTH"},
                                              {" 68.75", " 78.21", " 22.85", " 0.8"}},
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
    "frmPoids",
    {
        {"weight", "mnuPoids", "frmPoids", fillWeight,
         QStringList{"Poids et obésité - 23/12/2026",
                     "Femme, âge 40 ans, taille 165 cm, poids 60 kg, tour de taille 70 cm, tour "
                     "de hanches 95 cm",
                     "Poids idéal (Lorentz)\u00a0: 57,5 kg", "Poids idéal (Creff)\u00a0: 55,89 kg",
                     "Indice de masse corporelle\u00a0: 22,03 kg/m², poids normal (OMS 2000)",
                     "Rapport taille / hanches\u00a0: 0,73, sous le seuil de risque métabolique "
                     "(0,85 chez la femme) (OMS 2008)"}
             + sourcesOf({0, 1, 2, 3})},
        // Only the results that the values typed give, and their sources; the weight with its
        // decimal.
        {"weight_height_only", "mnuPoids", "frmPoids", fillWeightHeightOnly,
         QStringList{"Poids et obésité - 23/12/2026", "Homme, taille 180 cm, poids 72,5 kg",
                     "Poids idéal (Lorentz)\u00a0: 72,5 kg",
                     "Indice de masse corporelle\u00a0: 22,37 kg/m², poids normal (OMS 2000)"}
             + sourcesOf({0, 2})},
        // An age retyped into a text the whole numbers do not read gives no Creff weight, and
        // the age before it is not reported as if it had been used.
        {"weight_age_retyped", "mnuPoids", "frmPoids", fillWeightAgeRetyped,
         QStringList{"Poids et obésité - 23/12/2026", "Femme, taille 165 cm",
                     "Poids idéal (Lorentz)\u00a0: 57,5 kg"}
             + sourcesOf({0})},
        // The height's decimal, which the whole numbers ignore, said beside it.
        {"weight_height_decimal", "mnuPoids", "frmPoids", fillWeightHeightDecimal,
         QStringList{"Poids et obésité - 23/12/2026",
                     "Femme, taille 175 cm (175,9 saisi, décimale ignorée), poids 70 kg",
                     "Poids idéal (Lorentz)\u00a0: 62,5 kg",
                     "Indice de masse corporelle\u00a0: 22,85 kg/m², poids normal (OMS 2000)"}
             + sourcesOf({0, 2})},
    });

// The height typed in metres gives none of the results of the height typed before it.
const Rows<StaleRow> Stale("frmPoids", {
                                           {"weight_height_in_metres", "mnuPoids", "frmPoids",
                                            fillWeightHeightAndWeight,
                                            [](ChildWindow *w) {
                                                QLineEdit *height = field(w, "txtValeur(0)");
                                                height->selectAll();
                                                typeText(height, "1,75");
                                            }},
                                       });

const Rows<DataFileRow> Data("frmPoids", {});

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
    "frmPoids",
    {
        {"PoidsTaille", "mnuPoids", "frmPoids", fillWeightBut, "txtValeur(0)", "175\b", "txtRTH"},
        {"PoidsPoids", "mnuPoids", "frmPoids", fillWeightBut, "txtValeur(1)", "72,5\b\b",
         "txtLorentz txtCreff txtRTH"},
        {"PoidsTourDeTaille", "mnuPoids", "frmPoids", fillWeightBut, "txtValeur(2)", "85\b",
         "txtLorentz txtCreff txtBMI"},
        {"PoidsTourDeHanches", "mnuPoids", "frmPoids", fillWeightBut, "txtValeur(3)", "105\b",
         "txtLorentz txtCreff txtBMI"},
        {"PoidsAge", "mnuPoids", "frmPoids", fillWeightBut, "txtValeur(4)", "45\b",
         "txtLorentz txtBMI txtRTH"},
        // The height in metres: one message, then another, then none.
        {"PoidsTailleEnMetres", "mnuPoids", "frmPoids", fillWeightBut, "txtValeur(0)",
         "1,75\b\b\b\b", "txtRTH"},
    });

} // namespace
