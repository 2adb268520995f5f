#include "tools/questionnaires/mmsetool.h"

#include "tools/questionnaires/engine/questionnairereadings.h"
#include "tools/questionnaires/frmmmse.h"
#include "tools/questionnaires/mmsehelp.h"

namespace {

// The test's source, the form the window asks and its limits, in the words the summary ends
// with.
QString sourcesHelp(const QList<Source> &sources)
{
    QString html = QStringLiteral("<p>Les sources du test et ses limites, que le compte rendu "
                                  "reprend après le score&nbsp;:</p><ul>");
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

ToolDescriptor mmseTool()
{
    return {.windowName = QStringLiteral("frmMMSE"),
            .caption = QStringLiteral("Mini Mental &Status Evaluation"),
            .actionName = QStringLiteral("mnuMMS"),
            .menuPlace = 6,
            .closingRank = 5,
            .factory = [](ExplanationWindows &explanations) { return new FrmMMSE(explanations); },
            .help = QString::fromUtf8(MmseHelp) + sourcesHelp(mmseSources())};
}
