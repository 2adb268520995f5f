/*
 * Fills in one descriptor with the window's names, menu place, help texts and data file, plus a
 * factory that builds the window when it is called.
 */
#include "tools/doping/dopingtool.h"

#include "tools/doping/dopinghelp.h"
#include "tools/doping/engine/dopinglist.h"
#include "tools/doping/frmdopage.h"

ToolDescriptor dopingTool()
{
    // Designated initialisers must follow the order of the fields in ToolDescriptor.
    return {.windowName = QStringLiteral("frmDopage"),
            .caption = QStringLiteral("&Médicaments et dopage"),
            .actionName = QStringLiteral("mnuDopage"),
            .menuPlace = 5,
            .closingRank = 4,
            .factory = [](ExplanationWindows &explanations) { return new FrmDopage(explanations); },
            .help = QString::fromUtf8(DopingHelp),
            .summaryHelp = QString::fromUtf8(DopingSummaryHelp),
            .dataFile = DopingList::FileName,
            .dataFileHelp = QString::fromUtf8(DopingDataFileHelp)};
}
