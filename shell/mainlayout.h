#pragma once

#include <QPoint>
#include <QSize>

// Where MDIForm1 stands when it is restored, in twips on the screen: it holds the largest tool
// whole (the memory test, with its frame and place) below the menu bar, with a few pixels to
// spare for a taller menu bar.
namespace mainlayout {

inline constexpr QPoint RestoredPlace{1470, 2175};
inline constexpr QSize RestoredSize{8940, 7710};

} // namespace mainlayout
