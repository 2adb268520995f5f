#include "tools/questionnaires/nicotinetool.h"

#include "tools/questionnaires/frmdepend.h"

ToolDescriptor nicotineTool()
{
    return {.windowName = QStringLiteral("frmDepend"),
            .caption = QStringLiteral("&Dépendance à la nicotine"),
            .actionName = QStringLiteral("mnuDépendance"),
            .menuPlace = 4,
            .closingRank = 1,
            .factory = [](ExplanationWindows &explanations) { return new FrmDepend(explanations); }};
}
