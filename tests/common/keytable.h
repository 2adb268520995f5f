#pragma once

#include <Qt>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

class QWidget;

// What the keys do in each window, as one table: each window's own key tests drive its rows,
// and the help is checked to say, in so many words, what the rows it states show.
namespace keytable {

// What the window must show before the key is pressed.
enum class Before {
    Nothing,
    Counts,      // the three Ruffier counts typed: 18, 30, 22
    Running,     // the Ruffier metronome started with its button
    Measurement, // the first measurement chosen, 1 typed in the field
    Identity,    // the thirty items of the test of memory answered, the identity step opened
    AgeDigit,    // the filtration rate's age begun with 5 and its creatinine 80 typed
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

// Every row the help states, window by window.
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
