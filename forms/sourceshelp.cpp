#include "forms/sourceshelp.h"

QString sourcesHelp(const QString &intro, const QList<Source> &sources)
{
    QString html = QStringLiteral("<p>") + intro + QStringLiteral("&nbsp;:</p><ul>");
    for (const Source &source : sources) {
        html += QStringLiteral("<li>") + source.formula.toHtmlEscaped() + QStringLiteral("&nbsp;: ")
                + source.citation.toHtmlEscaped();
        if (!source.variant.isEmpty())
            html += QLatin1Char(' ') + source.variant.toHtmlEscaped();
        if (!source.limits.isEmpty())
            html += QStringLiteral(" Limites&nbsp;: ") + source.limits.toHtmlEscaped();
        html += QStringLiteral("</li>");
    }
    return html + QStringLiteral("</ul>");
}
