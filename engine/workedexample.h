#pragma once

#include "engine/numbers.h"

#include <QString>

// A published example or cut-off computed again by the program, for the physician to see that
// each formula gives what its source prints. Each tool's engine gives its rows; a row passes
// when the program writes the expected text exactly, at the rounding the source uses.
struct WorkedExample
{
    // Where the expected value comes from. Only a value the source itself prints is called
    // published: a value the program's own form gives, or one the published equation gives
    // when computed apart, says so.
    enum class Origin {
        PublishedExample, // an example printed in the source
        PublishedCutoff,  // a limit of a published classification, on both sides
        ProgramValue,     // a value this program has always given (its form of the formula)
        Recomputed,       // the published equation computed apart from the program
    };

    QString tool;     // « Poids et obésité »
    QString formula;  // « IMC »
    QString inputs;   // « 70 kg, 1,75 m »
    QString expected; // as the source gives it, with its rounding: « 22,9 »
    QString computed; // what the program gives, written the same way
    QString source;   // « OMS, classification de l'IMC »
    Origin origin;

    bool passes() const { return computed == expected; }
};

// « exemple publié », « seuil publié », « valeur de l'outil », « équation publiée recalculée »
QString originText(WorkedExample::Origin origin);

// How the rows write numbers: always the decimal comma, whatever the desktop's settings, as
// the French sources print them.
namespace worked {

// The value rounded to the given number of decimals, a half going away from zero: « 22,9 ».
QString rounded(double value, int decimals);
// The two-decimal text of a result box, without the space kept for the sign: « 22,85 ».
QString shown(Decimal value);
// A fixed-point value in full, trailing zeros dropped: « 8,2 », « -1,6 ».
QString plain(Decimal value);
// What a row says where the program gives no value: « pas de résultat ».
QString noResult();

} // namespace worked

// The value as a result box shows it: cut, never rounded, to hundredths (toward minus
// infinity, as the box's text is). A reading of a shown result follows this value, so that
// what the physician reads and what the reading says never disagree at a limit.
Decimal shownValue(Decimal value);
