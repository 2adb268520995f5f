#include "tools/ruffier/ruffiertool.h"

#include "tools/ruffier/frmruffier.h"
#include "tools/ruffier/ruffierhelp.h"

ToolDescriptor ruffierTool()
{
    return {.windowName = QStringLiteral("frmRuffier"),
            .caption = QStringLiteral("Epreuve de &Ruffier"),
            .actionName = QStringLiteral("mnuRuffier"),
            .menuPlace = 7,
            .closingRank = 7,
            .factory = [](ExplanationWindows &explanations) { return new FrmRuffier(explanations); },
            .help = ruffierHelp()};
}
