// The nicotine test's rows in the shared suites.
#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"

namespace {

using namespace keytable;
using namespace realinputrows;
using enum Before;
using enum Effect;
using toolrows::Rows;

const Rows<KeyRow> Keys(
    "frmDepend",
    {
        {"ArrowMovesToAnAnswerWithoutChoosingIt", "frmDepend", Nothing, "Option1(0)", Qt::Key_Down,
         Plain, "Option1(1)", ChoosesNothing, nullptr, said::Keyboard, said::UnchosenArrows},
        {"SpaceChoosesTheAnswerWithTheFocus", "frmDepend", Nothing, "Option3(1)", Qt::Key_Space,
         Plain, "Option3(1)", Chooses, nullptr, said::Keyboard, said::UnchosenSpace},
    });

const Rows<helprows::StartRow> Start("frmDepend", {});

const Rows<menurows::MenuRow> Menu("frmDepend",
                                   {{"frmDepend", "mnuDépendance=&Dépendance à la nicotine", 3, 0}});

const Rows<WindowRow> Windows("frmDepend",
                              {
                                  {"Nicotine", "mnuDépendance", "frmDepend", Reach::Menu},
                              });

const Rows<ButtonsRow> Buttons("frmDepend",
                               {
                                   {{"Nicotine", "mnuDépendance", "frmDepend", Reach::Menu}},
                               });
const WindowRow Nicotine{"Nicotine", "mnuDépendance", "frmDepend", Reach::Menu};
const Rows<GroupRow> Groups("frmDepend", {
                                             {"NicotineCigarettes", Nicotine, "Frame1", 1},
                                             {"NicotineTaux", Nicotine, "Frame2", 2},
                                             {"NicotineFumee", Nicotine, "Frame3", 1},
                                             {"NicotineMatin", Nicotine, "Frame4", 1},
                                             {"NicotineDemiHeure", Nicotine, "Frame5", 1},
                                             {"NicotineMeilleure", Nicotine, "Frame6", 1},
                                             {"NicotineLit", Nicotine, "Frame7", 1},
                                             {"NicotineInterdit", Nicotine, "Frame8", 1},
                                         });

const Rows<parityrows::ParityRow> Parity(
    "frmDepend", {
                     {"Nicotine",
                      "mnuDépendance",
                      "frmDepend",
                      {},
                      {"Option1(2)", "Option2(1)", "Option3(0)", "Option4(1)", "Option5(1)",
                       "Option6(0)", "Option7(1)", "Option8(1)", "Option1(0)"},
                      {"txtResultat"},
                      {" 5"}},
                 });

} // namespace
