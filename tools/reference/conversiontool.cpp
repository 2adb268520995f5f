#include "tools/reference/conversiontool.h"

#include "tools/reference/conversionhelp.h"
#include "tools/reference/frmconv.h"

ToolDescriptor conversionTool()
{
    return {.windowName = QStringLiteral("frmConv"),
            .caption = QStringLiteral("&Conversions"),
            .actionName = QStringLiteral("mnuConversions"),
            .menuPlace = 2,
            .closingRank = 3,
            .factory = [](ExplanationWindows &explanations) { return new FrmConv(explanations); },
            .help = QString::fromUtf8(ConversionHelp)};
}
