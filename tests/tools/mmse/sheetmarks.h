#pragma once

#include <QPointF>
#include <QString>

class QImage;

// The marks of a printed test read off its page, one letter per item: 'V' or 'F' for the button
// whose circle holds the dot, '?' where neither stands out.
namespace sheetmarks {

constexpr int Dpi = 150;

// From a PDF written by the program, whose words can be found.
QString read(const QString &pdf);
// From an image of the same sheet at Dpi that has no words of its own (a page that went
// through a print queue), the buttons being where the program's PDF has them, moved by an
// offset in points.
QString read(const QString &wordsPdf, const QImage &page, const QPointF &offset);

} // namespace sheetmarks
