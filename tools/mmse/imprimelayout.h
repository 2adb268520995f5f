#pragma once

#include "forms/forms.h"
#include "tools/mmse/engine/mmse.h"
#include "tools/mmse/mmseitem.h"
#include "tools/mmse/mmselayout.h"

#include <QLine>
#include <QPoint>
#include <QSize>

// Where the printed sheet of the memory test puts what it shows, in twips on the page: the same
// items, instructions and score as the screen, moved down for the heading and the patient.
namespace imprimelayout {

inline constexpr QSize PageSize{10710, 8535};

// The heading: the title, then the patient and the day, centred.
inline constexpr DesignedControl Title{"Label3",
                                       "Test de Foltein (MMSE) de :",
                                       {1320, 240, 9015, 255}};
inline constexpr DesignedControl Patient{"lblNom", "", {1320, 600, 8895, 375}};
inline constexpr DesignedControl Day{"lblDate", "", {1200, 960, 9135, 255}};

// The rule under the heading and the one between the two columns of items.
inline constexpr QLine HeadingRule{1320, 1440, 10200, 1440}; // Line12
inline constexpr QLine ColumnRule{5640, 1680, 5640, 8400};   // Line11

// The figure of item 30 is the screen's, moved by this much.
inline constexpr QPoint FigureOffset{1680, 1680};

inline constexpr mmseitem::Place ItemPlaces[mmse::ItemCount] = {
    {{1200, 1680, 2655, 255}, {3960, 1680}}, {{1200, 1920, 2655, 255}, {3960, 1920}},
    {{1200, 2160, 2655, 255}, {3960, 2160}}, {{1200, 2400, 2655, 255}, {3960, 2400}},
    {{1200, 2640, 2655, 255}, {3960, 2640}}, {{1200, 2880, 2655, 255}, {3960, 2880}},
    {{1200, 3120, 2655, 255}, {3960, 3120}}, {{1200, 3360, 2655, 255}, {3960, 3360}},
    {{1200, 3600, 2655, 255}, {3960, 3600}}, {{1200, 3840, 2655, 255}, {3960, 3840}},
    {{2040, 4800, 1695, 255}, {3960, 4800}}, {{1920, 5040, 1815, 255}, {3960, 5040}},
    {{1920, 5280, 1815, 255}, {3960, 5280}}, {{3000, 5760, 735, 255}, {3960, 5760}},
    {{3000, 6000, 735, 255}, {3960, 6000}},  {{3000, 6240, 735, 255}, {3960, 6240}},
    {{3000, 6480, 735, 255}, {3960, 6480}},  {{3000, 6720, 735, 255}, {3960, 6720}},
    {{1800, 7680, 1995, 255}, {3960, 7680}}, {{1800, 7920, 1995, 255}, {3960, 7920}},
    {{1800, 8160, 1995, 255}, {3960, 8160}}, {{6120, 1920, 2535, 255}, {8760, 1920}},
    {{6120, 2400, 2535, 255}, {8760, 2400}}, {{6240, 2880, 2415, 255}, {8760, 2880}},
    {{6480, 3600, 2175, 375}, {8760, 3720}}, {{6600, 4080, 2055, 255}, {8760, 4080}},
    {{6000, 4320, 2655, 255}, {8760, 4320}}, {{6120, 5040, 2535, 255}, {8760, 5040}},
    {{5880, 5520, 2775, 495}, {8760, 5640}}, {{5880, 6240, 2775, 255}, {8760, 6240}},
};

// The box before items 11 to 13 carries the instruction about the three words, as on the
// screen: the sheet is the record of the test as it was given.
inline constexpr mmselayout::InstructionPlace InstructionPlaces[] = {
    {0, {1440, 4200, 3975, 615}},  {1, {1440, 5520, 3975, 495}},  {2, {1440, 6960, 4095, 255}},
    {3, {1440, 7200, 4095, 375}},  {4, {6000, 1680, 3255, 255}},  {5, {6000, 2160, 3255, 255}},
    {6, {6000, 2640, 3255, 255}},  {7, {6000, 3120, 4095, 495}},  {9, {6000, 4560, 4215, 255}},
    {10, {6000, 4800, 3255, 255}}, {11, {6000, 5280, 3255, 255}}, {12, {6000, 6000, 3255, 255}},
};

inline constexpr DesignedControl ScoreCaption{"Label1(30)",
                                              "Résultat du test :",
                                              {7920, 7560, 735, 495}};

} // namespace imprimelayout
