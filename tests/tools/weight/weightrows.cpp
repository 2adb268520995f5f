// The weight tool's rows in the shared suites.
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"

namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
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
        {"EachKeyRecomputes", "frmPoids", Nothing, "txtValeur(0)", Qt::Key_5, Plain, "txtValeur(0)",
         Writes, "txtLorentz", "Poids", "Les résultats sont recalculés à chaque frappe"},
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

} // namespace
