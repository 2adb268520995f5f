/*
 * Fills in the descriptor through which the program knows the filtration tool: its names, its
 * places in the menu and at closing, a factory that builds the window, and its help texts.
 */
#include "tools/filtration/dfgtool.h"

#include "tools/filtration/dfghelp.h"
#include "tools/filtration/frmdfg.h"

ToolDescriptor filtrationTool()
{
    return {.windowName = QStringLiteral("frmDFG"),
            .caption = QStringLiteral("Débit de &filtration glomérulaire"),
            .actionName = QStringLiteral("mnuDFG"),
            .menuPlace = 8,
            .closingRank = 8,
            .factory = [](ExplanationWindows &explanations) { return new FrmDFG(explanations); },
            .help = QString::fromUtf8(FiltrationHelp),
            .summaryHelp = QString::fromUtf8(FiltrationSummaryHelp)};
}
