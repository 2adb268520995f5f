#include "tools/gfr/dfgtool.h"

#include "tools/gfr/dfghelp.h"
#include "tools/gfr/frmdfg.h"

ToolDescriptor filtrationTool()
{
    return {.windowName = QStringLiteral("frmDFG"),
            .caption = QStringLiteral("Débit de &filtration glomérulaire"),
            .actionName = QStringLiteral("mnuDFG"),
            .menuPlace = 8,
            .closingRank = 8,
            .factory = [](ExplanationWindows &explanations) { return new FrmDFG(explanations); },
            .help = QString::fromUtf8(FiltrationHelp)};
}
