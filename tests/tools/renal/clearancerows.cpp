#include "engine/summary.h"
#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/guihelpers.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"
#include "tools/renal/engine/clearancereadings.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

// The rows of the clearance in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
using namespace summaryrows;
using namespace testing_support;
using toolrows::Rows;

const Rows<KeyRow> Keys(
    "frmClear",
    {
        {"EnterGoesForward", "frmClear", Nothing, "TxtValeur(0)", Qt::Key_Return, Plain,
         "TxtValeur(1)", WritesNothing, nullptr, "Clearance de créatinine", said::Forward},
        {"DownGoesForward", "frmClear", Nothing, "TxtValeur(1)", Qt::Key_Down, Plain,
         "TxtValeur(2)", WritesNothing, nullptr, "Clearance de créatinine", said::Forward},
        {"UpGoesBack", "frmClear", Nothing, "TxtValeur(2)", Qt::Key_Up, Plain, "TxtValeur(1)",
         WritesNothing, nullptr, "Clearance de créatinine", said::Back},
        {"EnterInTheCreatinineWrapsToTheWeight", "frmClear", Nothing, "TxtValeur(2)",
         Qt::Key_Return, Plain, "TxtValeur(0)", WritesNothing, nullptr, "Clearance de créatinine",
         "depuis la créatinine, Entrée et flèche bas reviennent au poids"},
        {"UpInTheWeightWrapsToTheCreatinine", "frmClear", Nothing, "TxtValeur(0)", Qt::Key_Up,
         Plain, "TxtValeur(2)", WritesNothing, nullptr, "Clearance de créatinine",
         "depuis le poids, flèche haut va à la créatinine"},
        {"TabFromTheCreatinineEntersTheUnitAtMilligrams", "frmClear", Nothing, "TxtValeur(2)",
         Qt::Key_Tab, Plain, "Option2(0)", Chooses, nullptr, "Clearance de créatinine",
         "Tab mène de la créatinine au groupe Unité, puis au groupe Sexe, chacun sur l'option "
         "choisie"},
        {"TabFromTheUnitEntersTheSexAtMan", "frmClear", Nothing, "Option2(0)", Qt::Key_Tab, Plain,
         "Option1(0)", Chooses, nullptr, "Clearance de créatinine",
         "Tab mène de la créatinine au groupe Unité, puis au groupe Sexe, chacun sur l'option "
         "choisie"},
    });

const Rows<helprows::StartRow> Start("frmClear",
                                     {
                                         {"Sex_frmClear", "frmClear", "Clearance de créatinine",
                                          "Option1(0)", "Le sexe est « Homme » à l'ouverture"},
                                         {"Unit_frmClear", "frmClear", "Clearance de créatinine",
                                          "Option2(0)", "l'unité est « mg/l » à l'ouverture"},
                                     });

const Rows<menurows::MenuRow> Menu("frmClear",
                                   {{"frmClear", "MnuClearance=C&learance de créatinine", 2, 1}});

const Rows<WindowRow> Windows("frmClear", {
                                              {"Clearance", "MnuClearance", "frmClear", Reach::Menu},
                                          });

const Rows<ButtonsRow> Buttons("frmClear",
                               {
                                   {{"Clearance", "MnuClearance", "frmClear", Reach::Menu}},
                               });
const WindowRow Clearance{"Clearance", "MnuClearance", "frmClear", Reach::Menu};
const Rows<GroupRow> Groups("frmClear", {
                                            {"ClearanceSexeFemme", Clearance, "Frame1", 1},
                                            {"ClearanceUniteMilligrammes", Clearance, "Frame2", 0},
                                            {"ClearanceUniteMicromoles", Clearance, "Frame2", 1},
                                        });

const Rows<parityrows::ParityRow> Parity(
    "frmClear", {
                    {"Clearance",
                     "MnuClearance",
                     "frmClear",
                     {{"TxtValeur(0)", "70"}, {"TxtValeur(1)", "60"}, {"TxtValeur(2)", "10"}},
                     {"Option1(1)", "Option1(0)", "Option1(1)"},
                     {"TxtClear"},
                     {" 63.63"}},
                    // 88 is asked about in mg/l, computed in µmol/l.
                    {"ClearanceUnit",
                     "MnuClearance",
                     "frmClear",
                     {{"TxtValeur(0)", "70"}, {"TxtValeur(1)", "60"}, {"TxtValeur(2)", "88"}},
                     {"Option2(1)", "Option1(1)", "Option2(0)", "Option2(1)"},
                     {"TxtClear"},
                     {" 63.94"}},
                });

// --- Its summary copied from the menu ---

void fillClearance(ChildWindow *w)
{
    type(w, "TxtValeur(0)", "60");
    type(w, "TxtValeur(1)", "75");
    type(w, "TxtValeur(2)", "12");
    auto *woman = w->findChild<QRadioButton *>("Option1(1)");
    ASSERT_NE(woman, nullptr);
    clickOption(woman);
}

void fillClearanceWithCommas(ChildWindow *w)
{
    type(w, "TxtValeur(0)", "82,4");
    type(w, "TxtValeur(1)", "47,5");
    type(w, "TxtValeur(2)", "9");
}

void fillClearanceMicromoles(ChildWindow *w)
{
    type(w, "TxtValeur(0)", "70");
    type(w, "TxtValeur(1)", "60");
    type(w, "TxtValeur(2)", "88");
    choose(w, "Option2(1)");
}

// The lines as a French record writes them, whatever the regional settings: the values, the
// clearance with its reading, then where the formula and the reading come from and their
// limits.
QStringList clearanceLines(const QStringList &lines)
{
    return QStringList{"Clearance de la créatinine (Cockcroft et Gault) - 23/12/2026"} + lines
           + summary::sourceLines(clearanceSources());
}

const QString Dosing = QStringLiteral("estimation pour l'adaptation des doses\u00a0: ");

const Rows<SummaryRow> Summaries(
    "frmClear",
    {
        {"clearance", "MnuClearance", "frmClear", fillClearance,
         clearanceLines({"Femme, âge 75 ans, poids 60 kg, créatininémie 12 mg/l",
                         "Clearance\u00a0: 36,93 ml/min, " + Dosing
                             + "diminution modérée (30 à 59 ml/min) (FDA 2024)"})},
        // 82.4 kg is taken as 82, the age keeps its half year: (140 - 47.5) × 82 / (7.2 × 9).
        {"clearance_commas", "MnuClearance", "frmClear", fillClearanceWithCommas,
         clearanceLines({"Homme, âge 47,5 ans, poids 82 kg (82,4 saisi, arrondi à l'entier), "
                         "créatininémie 9 mg/l",
                         "Clearance\u00a0: 117,05 ml/min, " + Dosing
                             + "fonction rénale normale (90 ml/min ou plus) (FDA 2024)"})},
        // The unit named, the value as typed: 88 µmol/l is 9.95 mg/l, not rounded.
        {"clearance_micromoles", "MnuClearance", "frmClear", fillClearanceMicromoles,
         clearanceLines({"Homme, âge 60 ans, poids 70 kg, créatininémie 88 µmol/l",
                         "Clearance\u00a0: 78,14 ml/min, " + Dosing
                             + "diminution légère (60 à 89 ml/min) (FDA 2024)"})},
    });

const Rows<StaleRow> Stale(
    "frmClear",
    {
        {"clearance_weight_erased", "MnuClearance", "frmClear", fillClearance,
         [](ChildWindow *w) {
             QLineEdit *weight = field(w, "TxtValeur(0)");
             weight->selectAll();
             QTest::keyClick(weight, Qt::Key_Backspace);
         }},
        // A weight typed on past an adult's: 60000 kg gives none, nor does the 60 kg before it.
        {"clearance_weight_beyond_range", "MnuClearance", "frmClear", fillClearance,
         [](ChildWindow *w) { type(w, "TxtValeur(0)", "000"); }},
        // 12 mg/l is a clearance; 12 µmol/l is asked about.
        {"clearance_unit_changed", "MnuClearance", "frmClear", fillClearance,
         [](ChildWindow *w) { choose(w, "Option2(1)"); }},
    });

const Rows<DataFileRow> Data("frmClear", {});

// --- Keys that repaint only what they changed ---

void fillClearanceBut(ChildWindow *w, const char *typedIn)
{
    const char *const values[] = {"60", "75", "12"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = QStringLiteral("TxtValeur(%1)").arg(i).toUtf8();
        if (name != typedIn)
            type(w, name.constData(), QString::fromUtf8(values[i]));
    }
}

void fillClearanceAll(ChildWindow *w, const char *)
{
    fillClearanceBut(w, "");
}

// The weight and the creatinine count whole: decimals typed after them leave the clearance as
// it is.
const Rows<paintrows::PaintRow> Paints(
    "frmClear",
    {
        {"ClearPoids", "MnuClearance", "frmClear", fillClearanceBut, "TxtValeur(0)", "60\b5", ""},
        {"ClearPoidsDecimales", "MnuClearance", "frmClear", fillClearanceAll, "TxtValeur(0)",
         ",4\b\b", "TxtClear"},
        {"ClearAge", "MnuClearance", "frmClear", fillClearanceBut, "TxtValeur(1)", "75,5\b", ""},
        {"ClearCreatinine", "MnuClearance", "frmClear", fillClearanceBut, "TxtValeur(2)", "12\b",
         ""},
        {"ClearCreatinineDecimales", "MnuClearance", "frmClear", fillClearanceAll, "TxtValeur(2)",
         ",3\b\b", "TxtClear"},
        // 8 mg/l is computed, 88 asked about, and the question goes with its second digit.
        {"ClearUniteQuestion", "MnuClearance", "frmClear", fillClearanceBut, "TxtValeur(2)",
         "88\b\b", ""},
    });

} // namespace
