#pragma once

#include "tests/common/toolrows.h"

#include <Qt>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

class QWidget;

// What the keys do in each window, as one table that each tool's test folder fills with its
// rows (toolrows::Rows<keytable::KeyRow>): each window's own key tests drive its rows, and the
// help is checked to say, in so many words, what the rows it states show.
namespace keytable {

constexpr Qt::KeyboardModifiers Plain = Qt::NoModifier;

// The help's words for the keys, said once for every window.
namespace said {
inline constexpr const char *Keyboard = "Au clavier";
inline constexpr const char *ButtonKeys = "Entrée sur un bouton le presse, comme la barre "
                                          "d'espace.";
inline constexpr const char *GroupKeys = "Tab entre dans un groupe d'options sur l'option "
                                         "choisie ; les flèches y changent le choix.";
// Where nothing is chosen yet, an arrow has no choice to change.
inline constexpr const char *UnchosenArrows = "les flèches déplacent le curseur d'une option à "
                                              "l'autre sans rien choisir";
inline constexpr const char *UnchosenSpace = "la barre d'espace choisit l'option qui a le "
                                             "curseur";
// Said in the section of each window.
inline constexpr const char *Forward = "Entrée ou flèche bas passe au champ suivant";
inline constexpr const char *Back = "flèche haut revient au champ précédent";
} // namespace said

// What a key is seen to do besides moving the focus, one kind of row each.
// Nothing but where the focus goes is looked at.
struct Moves
{};
// The result box is written.
struct Writes
{
    const char *box;
};
// Nothing is computed: the result box stays empty.
struct WritesNothing
{
    const char *box;
};
// An explanation is written into the explanation window.
struct Explains
{};
// The option that gets the focus is the chosen one.
struct Chooses
{};
// The option that gets the focus is not chosen, nor any of its group.
struct ChoosesNothing
{};
// The list moves to another entry (for a letter: one that starts with it).
struct Selects
{};
using Does = std::variant<Moves, Writes, WritesNothing, Explains, Chooses, ChoosesNothing, Selects>;

// Where the help states what a row shows, and its words there.
struct Said
{
    const char *section = nullptr;
    const char *says = nullptr;
};

// A key pressed in a tool's window, as a sentence: in `from`, `key` (with `modifiers`) takes
// the focus `to` and `does` what it does; the help says so under `help`. The tool gives what
// its window must show first (`before`) and what it sees afterwards of its own (`andThen`).
struct KeyRow
{
    const char *name;
    // What the window is given before the focus goes to `from`; nothing when null.
    void (*before)(QWidget *window, const char *from) = nullptr;
    const char *from; // the control that has the focus
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Plain;
    const char *to = nullptr; // the control that has the focus afterwards; not looked at if null
    Does does = Moves{};
    // The tool's own expectations of its window after the key; none when null.
    void (*andThen)(QWidget *window) = nullptr;
    // None for a row the help says nothing of.
    Said help = {};
    toolrows::Tool tool = {};
};

void PrintTo(const KeyRow &row, std::ostream *os);

// Every row the help states, as the tools gave them.
const std::vector<KeyRow> &stated();

// The stated rows of one window followed by the window's own further rows, told the window.
std::vector<KeyRow> rowsOf(const char *window, const std::vector<KeyRow> &more = {});

// Prepares the window as the row says, gives the focus to its control and presses the key;
// then checks where the focus went and what the key did, with gtest expectations.
void drive(QWidget *window, const KeyRow &row);

// The key cases of a window's fixture: its TEST_P drives each row.
template<typename Fixture>
class KeysOf : public Fixture, public ::testing::WithParamInterface<KeyRow>
{};

// Names a key case after its row.
std::string caseName(const ::testing::TestParamInfo<KeyRow> &info);

} // namespace keytable
