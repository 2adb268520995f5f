#include "tools/weight/weighttool.h"

#include "tools/weight/engine/weightreadings.h"
#include "tools/weight/frmpoids.h"
#include "tools/weight/weighthelp.h"

namespace {

// Each formula's source, the form the tool computes and its limits, in the words the summary
// ends with.
QString sourcesHelp(const QList<Source> &sources)
{
    QString html = QStringLiteral("<p>Les sources des formules et leurs limites, que le compte "
                                  "rendu reprend pour ses résultats&nbsp;:</p><ul>");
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

} // namespace

ToolDescriptor weightTool()
{
    return {.windowName = QStringLiteral("frmPoids"),
            .caption = QStringLiteral("&Poids"),
            .actionName = QStringLiteral("mnuPoids"),
            .menuPlace = 1,
            .closingRank = 6,
            .factory = [](ExplanationWindows &explanations) { return new FrmPoids(explanations); },
            .help = QString::fromUtf8(WeightHelp) + sourcesHelp(weightSources())};
}
