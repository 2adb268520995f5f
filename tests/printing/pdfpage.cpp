/*
 * Reads a PDF back for the tests, mostly by running command-line tools and picking their output
 * apart with regular expressions. The text functions share one runner, which gives an empty string
 * on failure, so a missing tool shows up as empty text or an empty list. Rendering goes through a
 * temporary PNG, and the darkness measure then works on that image, given the same resolution.
 */
#include "tests/printing/pdfpage.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace pdfpage {

QString run(const QString &program, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60 s; a program that cannot start also ends up here. The exit code means
    // something only after a normal exit, so it is tested last.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        if (error)
            *error = program + QStringLiteral(": ") + process.errorString() + QLatin1Char(' ')
                     + QString::fromLocal8Bit(process.readAllStandardError());
        // A tool that succeeds without printing gives the same empty string; only error, left
        // untouched on success, tells the two apart.
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString textUnreadable()
{
#ifdef Q_OS_WIN
    return QStringLiteral("the PDF's text is read with poppler and Ghostscript, Linux tools here");
#else
    return {};
#endif
}

int pageCount(const QString &pdf)
{
#ifdef Q_OS_WIN
    // The page tree's count, as the file says it (QPdfWriter writes its objects uncompressed).
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 turns each byte into one character, so binary streams cannot upset the decoding.
    // [^>]* keeps the search for /Count from running past the end of the dictionary.
    const QRegularExpressionMatch tree = QRegularExpression(
                                             QStringLiteral(
                                                 "/Type\\s*/Pages\\b[^>]*/Count\\s+(\\d+)"))
                                             .match(QString::fromLatin1(file.readAll()));
    return tree.hasMatch() ? tree.captured(1).toInt() : -1;
#else
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // Multiline lets ^ match at the line that starts with "Pages:", which need not be the first.
    // Failed runs give no match, hence -1.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                         QRegularExpression::MultilineOption)
                                          .match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
#endif
}

QString text(const QString &pdf)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")})
        .simplified();
}

namespace {

QString unescaped(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    static const QRegularExpression numeric(QStringLiteral("&#x([0-9A-Fa-f]+);"));
    QRegularExpressionMatch m;
    while ((m = numeric.match(text)).hasMatch()) {
        const char32_t c = char32_t(m.captured(1).toUInt(nullptr, 16));
        text.replace(m.capturedStart(), m.capturedLength(), QString::fromUcs4(&c, 1));
    }
    // Must come last: "&amp;lt;" stands for the text "&lt;", and decoding the ampersand first
    // would turn it into "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

} // namespace

// Words of all pages come in one list, each box measured from the corner of its own page, so boxes
// from different pages can overlap.
QList<Word> words(const QString &pdf)
{
    const QString xml = run(QStringLiteral("pdftotext"),
                            {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "(.*?)</word>"));
    QList<Word> result;
    for (const QRegularExpressionMatch &m : word.globalMatch(xml)) {
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        result.append({unescaped(m.captured(5)), QRectF(topLeft, bottomRight)});
    }
    return result;
}

QString drawnAtSize(const QString &pdf, double points)
{
    const QString xml = run(QStringLiteral("gs"),
                            {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"),
                             QStringLiteral("-dBATCH"), QStringLiteral("-dSAFER"),
                             QStringLiteral("-sDEVICE=txtwrite"), QStringLiteral("-dTextFormat=0"),
                             QStringLiteral("-sOutputFile=-"), pdf});
    static const QRegularExpression span(
        QStringLiteral("<span [^>]*size=\"([\\d.]+)\">\\s*((?:<char [^>]*/>\\s*)+)</span>"));
    static const QRegularExpression character(QStringLiteral("<char [^>]*c=\"([^\"]*)\"/>"));
    QString result;
    for (const QRegularExpressionMatch &m : span.globalMatch(xml)) {
        // The size is read back from decimal text, so 11.995 still counts as 12, while 11.9 does
        // not.
        if (qAbs(m.captured(1).toDouble() - points) > 0.01)
            continue;
        for (const QRegularExpressionMatch &c : character.globalMatch(m.captured(2))) {
            const QString drawn = unescaped(c.captured(1));
            // A blank glyph may come back as any kind of blank.
            result += drawn.trimmed().isEmpty() ? QStringLiteral(" ") : drawn;
        }
    }
    return result;
}

QImage image(const QString &pdf, int dpi)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf, base});
    // The image is loaded into memory before dir goes and deletes the PNG. If the tool failed
    // there is no file, and the result is a null image.
    return QImage(base + QStringLiteral(".png"));
}

// Takes the dpi the page was rendered at. At 144 dpi the scale is 2, so a box from (10, 20) to
// (30, 25) covers 40 by 10 pixels; 100 dark ones give 0.25. Parts off the page are not counted,
// and a box wholly outside gives 0.
double darkness(const QImage &page, int dpi, const QRectF &points)
{
    const qreal scale = dpi / 72.0;
    // Rounds outwards, so pixels only partly inside the box count as well.
    const QRect pixels = QRectF(points.topLeft() * scale, points.bottomRight() * scale)
                             .toAlignedRect()
                             .intersected(page.rect());
    if (pixels.isEmpty())
        return 0;
    int dark = 0;
    // QRect's bottom and right are the last pixels inside, hence <=.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (qGray(page.pixel(x, y)) < 96)
                ++dark;
        }
    }
    return double(dark) / (pixels.width() * pixels.height());
}

} // namespace pdfpage
