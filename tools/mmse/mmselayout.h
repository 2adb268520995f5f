#pragma once

#include "forms/forms.h"
#include "tools/mmse/engine/mmse.h"
#include "tools/mmse/mmseitem.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where frmMMSE puts its controls, in twips inside their parent: the thirty items and the
// instructions between them, the score, and the patient's identity in the frame that covers the
// test once it is done.
namespace mmselayout {

// Item i: its caption Label1(i) and its box Picture1(i).
inline constexpr mmseitem::Place ItemPlaces[mmse::ItemCount] = {
    {{-120, 0, 2655, 255}, {2640, 0}},       {{-120, 240, 2655, 255}, {2640, 240}},
    {{-120, 480, 2655, 255}, {2640, 480}},   {{-120, 720, 2655, 255}, {2640, 720}},
    {{-120, 960, 2655, 255}, {2640, 960}},   {{-120, 1200, 2655, 255}, {2640, 1200}},
    {{-120, 1440, 2655, 255}, {2640, 1440}}, {{-120, 1680, 2655, 255}, {2640, 1680}},
    {{-120, 1920, 2655, 255}, {2640, 1920}}, {{-120, 2160, 2655, 255}, {2640, 2160}},
    {{720, 3120, 1695, 255}, {2640, 3120}},  {{600, 3360, 1815, 255}, {2640, 3360}},
    {{600, 3600, 1815, 255}, {2640, 3600}},  {{1680, 4080, 735, 255}, {2640, 4080}},
    {{1680, 4320, 735, 255}, {2640, 4320}},  {{1680, 4560, 735, 255}, {2640, 4560}},
    {{1680, 4800, 735, 255}, {2640, 4800}},  {{1680, 5040, 735, 255}, {2640, 5040}},
    {{480, 6000, 1995, 255}, {2640, 6000}},  {{480, 6240, 1995, 255}, {2640, 6240}},
    {{480, 6480, 1995, 255}, {2640, 6480}},  {{4440, 240, 2535, 255}, {7080, 240}},
    {{4440, 720, 2535, 255}, {7080, 720}},   {{4560, 1200, 2415, 255}, {7080, 1200}},
    {{4800, 1920, 2175, 375}, {7080, 2040}}, {{4920, 2400, 2055, 255}, {7080, 2400}},
    {{4320, 2640, 2655, 255}, {7080, 2640}}, {{4440, 3360, 2535, 255}, {7080, 3360}},
    {{4200, 3840, 2775, 495}, {7080, 3960}}, {{4200, 4560, 2775, 255}, {7080, 4560}},
};

// Instruction Label2(index), which shows mmsetexts::Instructions[index]; the screen has no
// Label2(8).
struct InstructionPlace
{
    int index;
    QRect geometry; // twips
};

inline constexpr InstructionPlace InstructionPlaces[] = {
    {0, {120, 2520, 3975, 615}},   {1, {120, 3840, 3975, 495}},   {2, {120, 5280, 4095, 255}},
    {3, {120, 5520, 4095, 375}},   {4, {4320, 0, 3255, 255}},     {5, {4320, 480, 3255, 255}},
    {6, {4320, 960, 3255, 255}},   {7, {4320, 1440, 4095, 495}},  {9, {4320, 2880, 4215, 255}},
    {10, {4320, 3120, 3255, 255}}, {11, {4320, 3600, 3255, 255}}, {12, {4320, 4320, 3255, 255}},
};

// The panel around the score (outline::addScorePanel) and the score's caption; the box lies
// below the caption (outline::addScoreBox).
inline constexpr QRect ScorePanel{5760, 5160, 1695, 1575};
inline constexpr DesignedControl ScoreCaption{"Label1(30)",
                                              "Résultat du test :",
                                              {6240, 5400, 735, 495}};

inline constexpr DesignedControl HelpButton{"cmdHelp", "?", {8160, 5880, 375, 375}};
// The writing hand, which leads on to the identity and the printing.
inline constexpr DesignedControl IdentityButton{"Command1", "\u270d", {8160, 6480, 375, 390}};

// The identity frame and what it holds, in twips inside the frame.
inline constexpr DesignedControl IdentityFrame{"Frame1",
                                               "Etat Civil du Patient",
                                               {1920, 2160, 4575, 2775}};
inline constexpr QLine SeparatorLight{480, 2160, 3960, 2160}; // Line11(0)
inline constexpr QLine SeparatorShade{480, 2175, 3960, 2175}; // Line11(1)
inline constexpr DesignedControl SurnameCaption{"Label3", "Nom :", {360, 360, 495, 255}};
inline constexpr DesignedControl SurnameField{"txtNom", "", {960, 360, 3375, 285}};
inline constexpr DesignedControl FirstNameCaption{"Label4", "Prénom :", {120, 720, 735, 255}};
inline constexpr DesignedControl FirstNameField{"txtPrénom", "", {960, 720, 3375, 285}};
// Monsieur, Madame, Mademoiselle.
inline constexpr DesignedControl TitleOptions[] = {
    {"Option3", "&Monsieur", {960, 1200, 975, 255}},
    {"Option4", "M&adame", {960, 1440, 1215, 255}},
    {"Option5", "Mad&emoiselle", {960, 1680, 1335, 255}},
};
inline constexpr DesignedControl BackButton{"Command2", "Cancel", {3480, 1440, 735, 255}};
inline constexpr DesignedControl PrintButton{"cmdPrint", "&Imprime", {3480, 1800, 735, 255}};
inline constexpr DesignedControl DateCaption{"Label5", "Date du Jour :", {720, 2280, 1335, 255}};
inline constexpr DesignedControl DateField{"txtDate", "", {2160, 2280, 975, 285}};

// The window's place in the main window and its client area.
inline constexpr QPoint Place{75, 90};
inline constexpr QSize ClientSize{8655, 6915};

} // namespace mmselayout
