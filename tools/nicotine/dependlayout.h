#pragma once

#include "forms/forms.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>

// Where frmDepend puts its controls, in twips inside their parent. Question k is the frame
// FrameK; its answers OptionK(p), inside the frame, from top to bottom, are worth p points.
namespace dependlayout {

inline constexpr DesignedControl Frames[] = {
    {"Frame1", "Nombre de cigarettes :", {120, 120, 2175, 1095}},
    {"Frame2", "Taux de nicotine en mg :", {120, 1320, 2175, 1095}},
    {"Frame3", "Avalez-vous la fumée ?", {120, 2520, 2175, 1095}},
    {"Frame4", "Fumez-vous le matin ?", {120, 3720, 2175, 855}},
    {"Frame5", "qui suit le lever ?", {120, 4800, 2175, 855}},
    {"Frame6", "Laquelle est la meilleure ?", {2640, 120, 2175, 1095}},
    {"Frame7", "Malade, fumez-vous au lit ?", {2640, 1320, 2175, 1095}},
    {"Frame8", "fumer si c'est interdit ?", {2640, 2685, 2175, 930}},
};

// A round button needs 15 pixels: the lower 13-pixel (195 twips) options of the first question
// would cut its circle. Their tops do not move.
inline constexpr DesignedControl Answers1[] = {
    {"Option1(0)", "- de 15", {360, 240, 1695, 225}},
    {"Option1(1)", "de 15 à 25", {360, 480, 1695, 225}},
    {"Option1(2)", "plus de 25", {360, 720, 1695, 225}},
};
inline constexpr DesignedControl Answers2[] = {
    {"Option2(0)", "- de 0.8 mg", {360, 240, 1695, 255}},
    {"Option2(1)", "de 0.8 à 1.5 mg", {360, 480, 1695, 255}},
    {"Option2(2)", "+ de 1.5 mg", {360, 720, 1695, 255}},
};
inline constexpr DesignedControl Answers3[] = {
    {"Option3(0)", "jamais", {360, 240, 1695, 255}},
    {"Option3(1)", "parfois", {360, 480, 1695, 255}},
    {"Option3(2)", "toujours", {360, 720, 1695, 255}},
};
inline constexpr DesignedControl Answers4[] = {
    {"Option4(0)", "non", {360, 240, 1695, 255}},
    {"Option4(1)", "oui", {360, 480, 1695, 255}},
};
inline constexpr DesignedControl Answers5[] = {
    {"Option5(0)", "non", {360, 240, 1695, 255}},
    {"Option5(1)", "oui", {360, 480, 1695, 255}},
};
// The answer worth a point is on top here.
inline constexpr DesignedControl Answers6[] = {
    {"Option6(1)", "la première", {360, 360, 1695, 255}},
    {"Option6(0)", "une autre", {360, 600, 1695, 255}},
};
inline constexpr DesignedControl Answers7[] = {
    {"Option7(0)", "non", {360, 360, 1695, 255}},
    {"Option7(1)", "oui", {360, 600, 1695, 255}},
};
inline constexpr DesignedControl Answers8[] = {
    {"Option8(0)", "non", {360, 240, 1695, 255}},
    {"Option8(1)", "oui", {360, 480, 1695, 255}},
};
// Row k - 1 holds the answers of question k.
inline constexpr std::span<const DesignedControl> Answers[] = {
    Answers1, Answers2, Answers3, Answers4, Answers5, Answers6, Answers7, Answers8,
};

// The first half of the questions of Frame5 and Frame8, above their frames.
inline constexpr DesignedControl LeadIn5{"Label2", "... dans la demi-heure", {240, 4635, 1695, 255}};
inline constexpr DesignedControl LeadIn8{"Label3",
                                         "Est-ce difficile de ne pas",
                                         {2760, 2520, 1935, 255}};

// The etched line between the two columns: Line2 grey, Line1 white beside it.
inline constexpr QLine EtchShade{2460, 240, 2460, 3600};
inline constexpr QLine EtchLight{2470, 240, 2470, 3600};

// The panel around the score (outline::addScorePanel) and the score's caption; the box lies
// below the caption (outline::addScoreBox).
inline constexpr QRect ScorePanel{2760, 3840, 1695, 1575};
inline constexpr DesignedControl ScoreCaption{"Label1",
                                              "Résultat du test :",
                                              {3240, 4200, 735, 495}};

inline constexpr DesignedControl HelpButton{"cmdHelp(0)", "?", {4440, 5280, 375, 375}};

// The window's place in the main window and its client area.
inline constexpr QPoint Place{1500, 480};
inline constexpr QSize ClientSize{5040, 5790};

} // namespace dependlayout
