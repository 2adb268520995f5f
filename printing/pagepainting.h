#pragma once

#include <functional>

class QPaintDevice;
class QPicture;
class QRectF;
class QSize;

// Paints the page as one sheet, at its own size (laid out at 15 twips a pixel) in the top left
// corner of the printable area, made smaller only if it would not fit there. False when the
// painter could not start on the device. Shared by the PDF file and the printer module.
// beforeEnd, when given, is called once the page is painted and before the painter ends: on a
// printer, while the document is still open and its job cannot have printed yet.
bool paintPage(QPaintDevice &device, const QRectF &printable, const QPicture &page,
               const QSize &pageSize, const std::function<void()> &beforeEnd = {});
