// The filtration rate's rows in the shared suites.
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"

namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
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

} // namespace
