#include "tools/weight/weighttool.h"

#include "forms/sourceshelp.h"
#include "tools/weight/engine/weightreadings.h"
#include "tools/weight/frmpoids.h"
#include "tools/weight/weighthelp.h"

ToolDescriptor weightTool()
{
    return {.windowName = QStringLiteral("frmPoids"),
            .caption = QStringLiteral("&Poids"),
            .actionName = QStringLiteral("mnuPoids"),
            .menuPlace = 1,
            .closingRank = 6,
            .factory = [](ExplanationWindows &explanations) { return new FrmPoids(explanations); },
            .help = QString::fromUtf8(WeightHelp)
                    + sourcesHelp(QStringLiteral("Les sources des formules et leurs limites, que "
                                                 "le compte rendu reprend pour ses résultats"),
                                  weightSources())};
}
