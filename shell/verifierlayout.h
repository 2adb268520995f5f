#pragma once

#include <QPoint>
#include <QSize>

// Where frmVerifier opens, in twips. The reader may drag its frame down to the smallest size
// that still shows a few rows. Its table's columns wrap their texts at their widest, in the
// table's order, so that a row reads without scrolling sideways on a screen of 1024 pixels;
// the last one, the source, is never narrower than its width here and takes what is left.
namespace verifierlayout {

inline constexpr QPoint Place{240, 120};
inline constexpr QSize ClientSize{14700, 8400};
inline constexpr QSize SmallestClientSize{4500, 3000};
inline constexpr int WidestColumns[] = {1650, 2250, 2400, 1950, 1950, 900, 2250};
// Between the frame's edge and the texts.
inline constexpr int Margin = 90;

} // namespace verifierlayout
