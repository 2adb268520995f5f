#include "forms/fonts.h"

#include "engine/programdir.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>
#include <QtGlobal>

namespace fonts {

#ifdef Q_OS_WIN
namespace {

// Windows has faces of its own under the designed names, and Qt substitutes only a family that
// is missing: "MS Sans Serif" is a raster face there (under Wine a wider face of Wine's own),
// "Garamond" comes with some office suites, and neither measures as the windows were laid out;
// Wingdings has no writing hand at U+270D. The program ships the faces its layout was made with
// in its folder and asks for them by their own names.
QString shippedFamily(const QString &designed)
{
    if (designed == QLatin1String("MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    if (designed == QLatin1String("Wingdings"))
        return QStringLiteral("DejaVu Sans");
    return QStringLiteral("Liberation Serif");
}

} // namespace
#endif

void chooseRasteriser()
{
#ifdef Q_OS_WIN
    // Windows' own text engines do not draw the shipped faces as Debian does. Qt hands a face
    // hinted vertically only to DirectWrite, which under Wine sets some letters a pixel apart
    // ("Taille e n cm"), and blends the text of both Windows engines with a fixed gamma that
    // thickens light letters on a dark ground: the captions of the title bars came out bold.
    // FreeType, which Qt carries on Windows too, draws them as on Debian, with the same hinting
    // and the same grey smoothing. A platform that the user names is left as named.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

void installSubstitutes()
{
#ifdef Q_OS_WIN
    const QDir folder(QDir(programDirectory()).filePath(QStringLiteral("fonts")));
    for (const QString &file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(file));
#endif
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"),
                                QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Garamond"), {QStringLiteral("Liberation Serif"),
                                                            QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Wingdings"), {QStringLiteral("DejaVu Sans"),
                                                             QStringLiteral("Noto Sans Symbols")});
}

static QFont make(const QString &family, qreal points, bool bold)
{
#ifdef Q_OS_WIN
    QFont font(shippedFamily(family));
    // Hinted vertically only, as Debian's desktops hint them, so that each letter keeps its
    // designed width and a line measures what it measures there; full hinting rounds every
    // advance to a whole pixel, and the lines grow wider than their labels.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Drawn smoothed in grey, as on Debian, whatever the desktop's font smoothing: without it,
    // Wine draws these faces in black and white from their outlines alone, and a stem thinner
    // than a pixel that covers no pixel centre is lost (the "I" of "Insuline" at 8.25 points).
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
#else
    QFont font(family);
#endif
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont msSansSerif(qreal points, bool bold)
{
    return make(QStringLiteral("MS Sans Serif"), points, bold);
}

QFont timesNewRoman(qreal points, bool bold)
{
    return make(QStringLiteral("Times New Roman"), points, bold);
}

QFont garamond(qreal points, bool bold)
{
    return make(QStringLiteral("Garamond"), points, bold);
}

QFont symbols(qreal points)
{
    return make(QStringLiteral("Wingdings"), points, false);
}

} // namespace fonts
