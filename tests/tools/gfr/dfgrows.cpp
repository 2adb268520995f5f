#include "forms/childwindow.h"
#include "tests/common/filling.h"
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"

// The rows of the filtration rate in the suites shared by every tool.
namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
using namespace summaryrows;
using namespace testing_support;
using toolrows::Rows;

const Rows<KeyRow> Keys(
    "frmDFG",
    {
        {"EnterGoesForward", "frmDFG", Nothing, "txtValeur(0)", Qt::Key_Return, Plain,
         "txtValeur(1)", WritesNothing, "txtCKD2009", "Débit de filtration glomérulaire",
         said::Forward},
        {"DownGoesForward", "frmDFG", Nothing, "txtValeur(0)", Qt::Key_Down, Plain, "txtValeur(1)",
         WritesNothing, "txtCKD2009", "Débit de filtration glomérulaire", said::Forward},
        {"UpGoesBack", "frmDFG", Nothing, "txtValeur(1)", Qt::Key_Up, Plain, "txtValeur(0)",
         WritesNothing, "txtCKD2009", "Débit de filtration glomérulaire", said::Back},
        {"EnterInTheCreatinineWrapsToTheAge", "frmDFG", Nothing, "txtValeur(1)", Qt::Key_Return,
         Plain, "txtValeur(0)", WritesNothing, "txtCKD2009", "Débit de filtration glomérulaire",
         "depuis la créatininémie, Entrée et flèche bas reviennent à l'âge"},
        {"DownInTheCreatinineWrapsToTheAge", "frmDFG", Nothing, "txtValeur(1)", Qt::Key_Down, Plain,
         "txtValeur(0)", WritesNothing, "txtCKD2009", "Débit de filtration glomérulaire",
         "depuis la créatininémie, Entrée et flèche bas reviennent à l'âge"},
        {"UpInTheAgeWrapsToTheCreatinine", "frmDFG", Nothing, "txtValeur(0)", Qt::Key_Up, Plain,
         "txtValeur(1)", WritesNothing, "txtCKD2009", "Débit de filtration glomérulaire",
         "depuis l'âge, flèche haut va à la créatininémie"},
        {"TabFromTheCreatinineEntersTheUnitAtMicromoles", "frmDFG", Nothing, "txtValeur(1)",
         Qt::Key_Tab, Plain, "Option2(0)", Chooses, nullptr, "Débit de filtration glomérulaire",
         "Tab mène de la créatininémie au groupe Unité, puis au groupe Sexe, chacun sur l'option "
         "choisie"},
        {"TabFromTheUnitEntersTheSexAtWoman", "frmDFG", Nothing, "Option2(0)", Qt::Key_Tab, Plain,
         "Option1(1)", Chooses, nullptr, "Débit de filtration glomérulaire",
         "Tab mène de la créatininémie au groupe Unité, puis au groupe Sexe, chacun sur l'option "
         "choisie"},
        {"EachKeyRecomputes", "frmDFG", AgeDigit, "txtValeur(0)", Qt::Key_0, Plain, "txtValeur(0)",
         Writes, "txtCKD2021", "Débit de filtration glomérulaire",
         "Les deux estimations sont recalculées à chaque frappe"},
    });

const Rows<helprows::StartRow> Start(
    "frmDFG", {
                  {"Sex_frmDFG", "frmDFG", "Débit de filtration glomérulaire", "Option1(1)",
                   "le sexe est « Femme » à l'ouverture"},
                  {"Unit_frmDFG", "frmDFG", "Débit de filtration glomérulaire", "Option2(0)",
                   "dont l'unité est « µmol/l » à l'ouverture"},
              });

const Rows<menurows::MenuRow> Menu("frmDFG",
                                   {{"frmDFG", "mnuDFG=Débit de &filtration glomérulaire", 7, 7}});

const Rows<WindowRow> Windows("frmDFG", {
                                            {"DFG", "mnuDFG", "frmDFG", Reach::Menu},
                                        });

const Rows<ButtonsRow> Buttons("frmDFG", {
                                             {{"DFG", "mnuDFG", "frmDFG", Reach::Menu}},
                                         });
const WindowRow DFG{"DFG", "mnuDFG", "frmDFG", Reach::Menu};
const Rows<GroupRow> Groups("frmDFG", {
                                          {"DFGUniteMicromoles", DFG, "Frame2", 0},
                                          {"DFGUniteMilligrammes", DFG, "Frame2", 1},
                                          {"DFGSexeFemme", DFG, "Frame1", 1},
                                          {"DFGSexeHomme", DFG, "Frame1", 0},
                                      });

const Rows<parityrows::ParityRow> Parity(
    "frmDFG", {
                  {"FiltrationRate",
                   "mnuDFG",
                   "frmDFG",
                   {{"txtValeur(0)", "50"}, {"txtValeur(1)", "80"}},
                   {"Option1(0)", "Option2(1)", "Option1(1)", "Option2(0)"},
                   {"txtCKD2009", "txtStade2009", "txtCKD2021", "txtStade2021"},
                   {"74 ml/min/1,73 m²", "G2", "77 ml/min/1,73 m²", "G2"}},
              });

// --- Its summary copied from the menu ---

void fillFiltration(ChildWindow *w)
{
    type(w, "txtValeur(0)", "50");
    type(w, "txtValeur(1)", "80");
}

// The age in completed years, the creatinine in mg/l for a man.
void fillFiltrationMilligrams(ChildWindow *w)
{
    type(w, "txtValeur(0)", "70,9");
    type(w, "txtValeur(1)", "12");
    choose(w, "Option2(1)");
    choose(w, "Option1(0)");
}

// The lines as a French record writes them, whatever the regional settings.
const Rows<SummaryRow> Summaries(
    "frmDFG", {
                  // 74.08 and 77.39 by the published equations, 80 µmol/l being 0.9048 mg/dl.
                  {"filtration",
                   "mnuDFG",
                   "frmDFG",
                   fillFiltration,
                   {"Débit de filtration glomérulaire (CKD-EPI) - 23/12/2026",
                    "Femme, âge 50 ans, créatininémie 80 µmol/l",
                    "CKD-EPI 2009\u00a0: 74 ml/min/1,73 m², stade G2",
                    "CKD-EPI 2021\u00a0: 77 ml/min/1,73 m², stade G2"}},
                  // 60.90 and 65.06.
                  {"filtration_milligrams",
                   "mnuDFG",
                   "frmDFG",
                   fillFiltrationMilligrams,
                   {"Débit de filtration glomérulaire (CKD-EPI) - 23/12/2026",
                    "Homme, âge 70 ans (70,9 saisi, en années révolues), créatininémie 12 mg/l",
                    "CKD-EPI 2009\u00a0: 61 ml/min/1,73 m², stade G2",
                    "CKD-EPI 2021\u00a0: 65 ml/min/1,73 m², stade G2"}},
              });

const Rows<StaleRow> Stale("frmDFG",
                           {
                               {"filtration_age_out_of_range", "mnuDFG", "frmDFG", fillFiltration,
                                [](ChildWindow *w) { type(w, "txtValeur(0)", "0"); }},
                           });

const Rows<DataFileRow> Data("frmDFG", {});

// --- Keys that repaint only what they changed ---

void fillFiltrationBut(ChildWindow *w, const char *typedIn)
{
    if (qstrcmp(typedIn, "txtValeur(0)") != 0)
        type(w, "txtValeur(0)", "50");
    if (qstrcmp(typedIn, "txtValeur(1)") != 0)
        type(w, "txtValeur(1)", "80");
}

// A creatinine too low to be an estimate's: its message shows in place of the results.
void fillFiltrationTooLow(ChildWindow *w, const char *)
{
    type(w, "txtValeur(0)", "50");
    type(w, "txtValeur(1)", "8");
}

// Values typed digit by digit: a message comes while a value is out of range, goes once it can
// be estimated, and gives way to another.
const Rows<paintrows::PaintRow> Paints(
    "frmDFG",
    {
        {"DFGCreatinine", "mnuDFG", "frmDFG", fillFiltrationBut, "txtValeur(1)", "80\b\b", ""},
        {"DFGAge", "mnuDFG", "frmDFG", fillFiltrationBut, "txtValeur(0)", "150\b\b", ""},
        {"DFGMessageRemplace", "mnuDFG", "frmDFG", fillFiltrationTooLow, "txtValeur(0)", "\b0\b\b",
         ""},
        // Decimals change the rate but not the stage.
        {"DFGStadeGarde", "mnuDFG", "frmDFG",
         [](ChildWindow *w, const char *) { fillFiltration(w); }, "txtValeur(1)", ".5\b\b",
         "txtStade2009 txtStade2021"},
    });

} // namespace
