// The test of memory's rows in the shared suites.
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"

namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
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

} // namespace
