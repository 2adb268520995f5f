/*
 * Describes the MMSE window to the application: its names, its menu position, its help and how to
 * create it.
 */
#include "tools/mmse/mmsetool.h"

#include "forms/sourceshelp.h"
#include "tools/mmse/engine/mmsereadings.h"
#include "tools/mmse/frmmmse.h"
#include "tools/mmse/mmsehelp.h"

ToolDescriptor mmseTool()
{
    // The designated initializers must follow the declaration order of the fields. Each call of
    // the factory creates a new window, and the help text ends with the list of sources.
    return {.windowName = QStringLiteral("frmMMSE"),
            .caption = QStringLiteral("Mini Mental &Status Evaluation"),
            .actionName = QStringLiteral("mnuMMS"),
            .menuPlace = 6,
            .closingRank = 5,
            .factory = [](ExplanationWindows &explanations) { return new FrmMMSE(explanations); },
            .help = QString::fromUtf8(MmseHelp)
                    + sourcesHelp(QStringLiteral("Les sources du test et ses limites, que le "
                                                 "compte rendu reprend après le score"),
                                  mmseSources()),
            .summaryHelp = QString::fromUtf8(MmseSummaryHelp)};
}
