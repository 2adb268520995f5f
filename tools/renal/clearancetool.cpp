#include "tools/renal/clearancetool.h"

#include "tools/renal/clearancehelp.h"
#include "tools/renal/frmclear.h"

ToolDescriptor clearanceTool()
{
    return {.windowName = QStringLiteral("frmClear"),
            .caption = QStringLiteral("C&learance de créatinine"),
            .actionName = QStringLiteral("MnuClearance"),
            .menuPlace = 3,
            .closingRank = 2,
            .factory = [](ExplanationWindows &explanations) { return new FrmClear(explanations); },
            .help = QString::fromUtf8(ClearanceHelp)};
}
