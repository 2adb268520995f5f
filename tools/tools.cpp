#include "tools/tools.h"

#include "shell/mdiform1.h"
#include "tools/questionnaires/frmdepend.h"
#include "tools/questionnaires/frmmmse.h"

void registerTools(MDIForm1 &window)
{
    window.registerTool(QStringLiteral("frmDepend"),
                        [](ExplanationWindows &e) { return new FrmDepend(e); });
    window.registerTool(QStringLiteral("frmMMSE"),
                        [](ExplanationWindows &e) { return new FrmMMSE(e); });
}
