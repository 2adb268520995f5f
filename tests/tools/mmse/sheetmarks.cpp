/*
 * Tells which button of each printed item holds the dot by comparing the ink in its two circles.
 * The words of a PDF give the places and an image gives the ink, so the two may come from
 * different sheets as long as the offset lines them up. The words are sorted into item order
 * before a letter is written for each.
 */
#include "tests/tools/mmse/sheetmarks.h"

#include "tests/printing/pdfpage.h"

#include <QImage>

#include <algorithm>

namespace sheetmarks {

QString read(const QString &pdf)
{
    return read(pdf, pdfpage::image(pdf, Dpi), {});
}

QString read(const QString &wordsPdf, const QImage &page, const QPointF &offset)
{
    QList<pdfpage::Word> vrai;
    QList<pdfpage::Word> faux;
    for (pdfpage::Word w : pdfpage::words(wordsPdf)) {
        w.box.translate(offset);
        if (w.text == "Vrai")
            vrai.append(w);
        else if (w.text == "Faux")
            faux.append(w);
    }
    // With too few words or no image, the counts come back in place of marks, such as "29 Vrai, 30
    // Faux".
    if (vrai.size() != 30 || faux.size() != 30 || page.isNull())
        return QStringLiteral("%1 Vrai, %2 Faux").arg(vrai.size()).arg(faux.size());

    // Left column from top to bottom, then the right one.
    const auto [minX, maxX] = std::minmax_element(vrai.cbegin(), vrai.cend(),
                                                  [](const auto &a, const auto &b) {
                                                      return a.box.left() < b.box.left();
                                                  });
    const qreal middle = (minX->box.left() + maxX->box.left()) / 2;
    std::sort(vrai.begin(), vrai.end(), [middle](const auto &a, const auto &b) {
        const bool aLeft = a.box.left() < middle;
        const bool bLeft = b.box.left() < middle;
        if (aLeft != bLeft)
            return aLeft;
        return a.box.top() < b.box.top();
    });

    // The round button stands just left of its word.
    const auto circle = [](const pdfpage::Word &w) {
        return QRectF(w.box.left() - 11, w.box.top(), 9, w.box.height());
    };
    QString marks;
    for (const pdfpage::Word &v : std::as_const(vrai)) {
        // Same row within 2 points, and near enough not to take a word from the other column.
        const auto f = std::find_if(faux.cbegin(), faux.cend(), [&v](const auto &w) {
            return qAbs(w.box.center().y() - v.box.center().y()) < 2 && w.box.left() > v.box.left()
                   && w.box.left() - v.box.left() < 60;
        });
        if (f == faux.cend()) {
            marks += '?';
            continue;
        }
        const double dv = pdfpage::darkness(page, Dpi, circle(v));
        const double df = pdfpage::darkness(page, Dpi, circle(*f));
        // With 0.05 in the Faux circle, Vrai needs more than 0.13; two equally dark circles give
        // '?'.
        if (dv > 2 * df + 0.03)
            marks += 'V';
        else if (df > 2 * dv + 0.03)
            marks += 'F';
        else
            marks += '?';
    }
    return marks;
}

} // namespace sheetmarks
