/*
 * Writes a titled list of lines as plain text or as HTML, and supplies the formatters for the
 * lines themselves. Both forms start from the same first line, whose date follows the default
 * locale. Lines are kept as raw text and escaped only while the HTML is built.
 */
#include "shell/summary.h"

#include <QLocale>

namespace {

QString firstLine(const Summary &summary, const QDate &date)
{
    return summary.title + QStringLiteral(" — ") + QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace

QString summaryText(const Summary &summary, const QDate &date)
{
    // With no further lines the result is this line alone, without a trailing line feed.
    QStringList lines{firstLine(summary, date)};
    lines += summary.lines;
    return lines.join(QLatin1Char('\n'));
}

QString summaryHtml(const Summary &summary, const QDate &date)
{
    QString html = QStringLiteral("<p><b>") + firstLine(summary, date).toHtmlEscaped()
                   + QStringLiteral("</b>");
    for (const QString &line : summary.lines)
        html += QStringLiteral("<br>\n") + line.toHtmlEscaped();
    html += QStringLiteral("</p>");
    return html;
}

namespace summary {

QString sexe(bool homme)
{
    return homme ? QStringLiteral("Homme") : QStringLiteral("Femme");
}

QString quantity(const QString &value, const QString &unit)
{
    // A value of " 60 " with unit "kg" gives "60 kg".
    const QString shown = value.trimmed();
    return unit.isEmpty() ? shown : shown + QLatin1Char(' ') + unit;
}

QString line(const QString &name, const QString &value, const QString &unit)
{
    return name + QStringLiteral(" : ") + quantity(value, unit);
}

} // namespace summary
