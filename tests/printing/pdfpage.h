#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// What a PDF file shows, read back with the programs a person would use (poppler's pdfinfo,
// pdftotext and pdftoppm, and Ghostscript for the text as drawn, spaces included).
namespace pdfpage {

struct Word
{
    QString text;
    QRectF box; // points, from the top left corner of the page
};

// Empty when the tool is missing or fails; the message says why.
QString run(const QString &program, const QStringList &arguments, QString *error = nullptr);

// Why the text of a PDF cannot be read back on this system; empty where it can. Poppler and
// Ghostscript are Linux tools here: on Windows only the page count is read, from the file.
QString textUnreadable();

int pageCount(const QString &pdf);
// The text in the order it was drawn, every run of blanks and line breaks made one space.
QString text(const QString &pdf);
QList<Word> words(const QString &pdf);
// The characters drawn at that font size, in order, blanks included.
QString drawnAtSize(const QString &pdf, double points);
// The first page as an image at that resolution.
QImage image(const QString &pdf, int dpi);

// How dark the image is inside a rectangle given in points (the share of dark pixels).
double darkness(const QImage &page, int dpi, const QRectF &points);

} // namespace pdfpage
