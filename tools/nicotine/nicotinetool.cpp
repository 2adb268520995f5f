#include "tools/nicotine/nicotinetool.h"

#include "tools/nicotine/frmdepend.h"
#include "tools/nicotine/nicotinehelp.h"

ToolDescriptor nicotineTool()
{
    return {.windowName = QStringLiteral("frmDepend"),
            .caption = QStringLiteral("&Dépendance à la nicotine"),
            .actionName = QStringLiteral("mnuDépendance"),
            .menuPlace = 4,
            .closingRank = 1,
            .factory = [](ExplanationWindows &explanations) { return new FrmDepend(explanations); },
            .help = QString::fromUtf8(NicotineHelp),
            .summaryHelp = QString::fromUtf8(NicotineSummaryHelp)};
}
