// The clearance's rows in the shared suites.
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"

namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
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
        {"TabFromTheCreatinineEntersTheSexAtMan", "frmClear", Nothing, "TxtValeur(2)", Qt::Key_Tab,
         Plain, "Option1(0)", Chooses, nullptr, "Clearance de créatinine",
         "Tab mène de la créatinine au groupe Sexe, sur l'option choisie"},
    });

const Rows<helprows::StartRow> Start("frmClear",
                                     {
                                         {"Sex_frmClear", "frmClear", "Clearance de créatinine",
                                          "Option1(0)", "Le sexe est « Homme » à l'ouverture"},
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
                });

} // namespace
