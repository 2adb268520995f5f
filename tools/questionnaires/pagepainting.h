#pragma once

class QPaintDevice;
class QPicture;
class QRectF;
class QSize;

// Paints the page as one sheet, at its own size (laid out at 15 twips a pixel) in the top left
// corner of the printable area, made smaller only if it would not fit there. False when the
// painter could not start on the device. Shared by the PDF file and the printer module.
bool paintPage(QPaintDevice &device, const QRectF &printable, const QPicture &page,
               const QSize &pageSize);
