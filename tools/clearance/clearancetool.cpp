/*
 * Describes the clearance tool to the rest of the program: its names, its place in the menu, its
 * help and how to make its window.
 */
#include "tools/clearance/clearancetool.h"

#include "forms/sourceshelp.h"
#include "tools/clearance/clearancehelp.h"
#include "tools/clearance/engine/clearancereadings.h"
#include "tools/clearance/frmclear.h"

ToolDescriptor clearanceTool()
{
    // No window exists until the factory is called; each call makes a new one. The help joins this
    // tool's own text to the lines built from clearanceSources().
    return {.windowName = QStringLiteral("frmClear"),
            .caption = QStringLiteral("C&learance de créatinine"),
            .actionName = QStringLiteral("MnuClearance"),
            .menuPlace = 3,
            .closingRank = 2,
            .factory = [](ExplanationWindows &explanations) { return new FrmClear(explanations); },
            .help = QString::fromUtf8(ClearanceHelp)
                    + sourcesHelp(QStringLiteral("Les sources des formules et leurs limites, que "
                                                 "le compte rendu reprend pour ses résultats"),
                                  clearanceSources())};
}
