#include "tools/renal/clearancetool.h"

#include "tools/renal/clearancehelp.h"
#include "tools/renal/engine/clearancereadings.h"
#include "tools/renal/frmclear.h"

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

ToolDescriptor clearanceTool()
{
    return {.windowName = QStringLiteral("frmClear"),
            .caption = QStringLiteral("C&learance de créatinine"),
            .actionName = QStringLiteral("MnuClearance"),
            .menuPlace = 3,
            .closingRank = 2,
            .factory = [](ExplanationWindows &explanations) { return new FrmClear(explanations); },
            .help = QString::fromUtf8(ClearanceHelp) + sourcesHelp(clearanceSources())};
}
