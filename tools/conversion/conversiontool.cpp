/*
 * Describes the conversions tool to the program: its menu entry, window factory, help texts and
 * data file.
 */
#include "tools/conversion/conversiontool.h"

#include "tools/conversion/conversionhelp.h"
#include "tools/conversion/engine/conversionlist.h"
#include "tools/conversion/frmconv.h"

ToolDescriptor conversionTool()
{
    // Designated initialisers must keep the order in which ToolDescriptor declares its members.
    // The factory makes a new window at each call, without a parent.
    return {.windowName = QStringLiteral("frmConv"),
            .caption = QStringLiteral("&Conversions"),
            .actionName = QStringLiteral("mnuConversions"),
            .menuPlace = 2,
            .closingRank = 3,
            .factory = [](ExplanationWindows &explanations) { return new FrmConv(explanations); },
            .help = QString::fromUtf8(ConversionHelp),
            .summaryHelp = QString::fromUtf8(ConversionSummaryHelp),
            .dataFile = ConversionList::FileName,
            .dataFileHelp = QString::fromUtf8(ConversionDataFileHelp)};
}
