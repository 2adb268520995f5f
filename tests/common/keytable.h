#pragma once

#include "tests/common/toolrows.h"

#include <Qt>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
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

// What the window must show before the key is pressed.
enum class Before {
    Nothing,
    Counts,      // the three Ruffier counts typed: 18, 30, 22
    Running,     // the Ruffier metronome started with its button
    Measurement, // the first measurement chosen, 1 typed in the field
    Identity,    // the thirty items of the test of memory answered, the identity step opened
    AgeDigit,    // the filtration rate's age begun with 5 and its creatinine 80 typed
    HeightDigit, // the weight's height begun with 17, no height yet
};

// What the key is seen to do, besides where the focus goes.
enum class Effect {
    WritesNothing,  // nothing is computed: the result box named, if any, stays empty
    Writes,         // the result box named is written
    MetronomeRuns,  // the metronome runs: "Démarrer" reads "Stop"
    Explains,       // an explanation is written into the explanation window
    Chooses,        // the option that gets the focus is the chosen one
    ChoosesNothing, // the option that gets the focus is not chosen, nor any of its group
    Selects,        // the list moves to another entry (for a letter: one that starts with it)
};

struct KeyRow
{
    const char *name;
    const char *window; // the window's given name
    Before before;
    const char *from; // the control that has the focus
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *to; // the control that has the focus afterwards
    Effect effect;
    const char *result; // the result box of WritesNothing and Writes
    // Where the help states it, and its words there; none for a row the help says nothing of.
    const char *helpSection = nullptr;
    const char *helpSays = nullptr;
};

void PrintTo(const KeyRow &row, std::ostream *os);

// Every row the help states, as the tools gave them.
const std::vector<KeyRow> &stated();

// The stated rows of one window followed by the window's own further rows.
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
