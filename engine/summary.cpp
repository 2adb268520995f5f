#include "engine/summary.h"

#include "engine/oneline.h"
#include "engine/resulttext.h"

#include <QPair>

#include <algorithm>

namespace {

QString firstLine(const Summary &summary, const QDate &date)
{
    return summary.title + QStringLiteral(" - ") + dateText(date);
}

} // namespace

QString summaryText(const Summary &summary, const QDate &date)
{
    QStringList lines{firstLine(summary, date)};
    // A report's lines are its own: a value that came with a line break stays on its line.
    for (const QString &line : summary.lines)
        lines.append(oneLine(line));
    return lines.join(QLatin1Char('\n'));
}

QString summaryHtml(const Summary &summary, const QDate &date)
{
    QString html = QStringLiteral("<p><b>") + firstLine(summary, date).toHtmlEscaped()
                   + QStringLiteral("</b>");
    for (const QString &line : summary.lines)
        html += QStringLiteral("<br>\n") + oneLine(line).toHtmlEscaped();
    html += QStringLiteral("</p>");
    return html;
}

namespace summary {

QString typography(QString text)
{
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool before = c == u':' || c == u';' || c == u'?' || c == u'!' || c == u'»';
        if (before && text.at(i - 1) == u' ')
            text[i - 1] = Space;
        if (text.at(i - 1) == u'«' && c == u' ')
            text[i] = Space;
    }
    return text;
}

QString sexe(bool homme)
{
    return homme ? QStringLiteral("Homme") : QStringLiteral("Femme");
}

QString number(Decimal value)
{
    return plainText(value, QLatin1Char(','));
}

QString number(const QString &shown)
{
    return shown.trimmed().replace(QLatin1Char('.'), QLatin1Char(','));
}

QString quantity(const QString &value, const QString &unit)
{
    const QString shown = value.trimmed();
    return unit.isEmpty() ? shown : shown + QLatin1Char(' ') + unit;
}

QString line(const QString &name, const QString &value, const QString &unit)
{
    return name + Space + QStringLiteral(": ") + quantity(value, unit);
}

QString readAs(Decimal used, Decimal typed, const QString &how)
{
    if (used == typed)
        return QString();
    return QStringLiteral(" (") + number(typed) + QStringLiteral(" saisi, ") + how
           + QLatin1Char(')');
}

QString withReading(const QString &resultLine, const std::optional<Reading> &reading)
{
    if (!reading)
        return resultLine;
    return resultLine + QStringLiteral(", ") + reading->withReference();
}

QStringList sourceLines(const QList<Source> &sources)
{
    QStringList cited;
    // Formulas that share their limits name them once: « CKD-EPI 2009, EKFC : adultes… ».
    QList<QPair<QStringList, QString>> limits;
    for (const Source &source : sources) {
        QString text = source.formula + Space + QStringLiteral(": ") + source.citation;
        // A citation that ends its sentence leaves the variant a sentence of its own.
        if (!source.variant.isEmpty())
            text += (source.citation.endsWith(QLatin1Char('.')) ? QStringLiteral(" ")
                                                                : QStringLiteral(", "))
                    + source.variant;
        cited.append(text);
        if (source.limits.isEmpty())
            continue;
        const auto same = std::find_if(limits.begin(), limits.end(),
                                       [&](const auto &l) { return l.second == source.limits; });
        if (same != limits.end())
            same->first.append(source.formula);
        else
            limits.append({{source.formula}, source.limits});
    }
    QStringList lines;
    if (!cited.isEmpty())
        lines.append(QStringLiteral("Sources") + Space + QStringLiteral(": ")
                     + cited.join(Space + QStringLiteral("; ")));
    QStringList limited;
    for (const auto &[formulas, text] : std::as_const(limits))
        limited.append(formulas.join(QStringLiteral(", ")) + Space + QStringLiteral(": ") + text);
    if (!limited.isEmpty())
        lines.append(QStringLiteral("Limites") + Space + QStringLiteral(": ")
                     + limited.join(Space + QStringLiteral("; ")));
    return lines;
}

} // namespace summary
