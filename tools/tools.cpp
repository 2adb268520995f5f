#include "tools/tools.h"

#include "shell/mdiform1.h"
#include "tools/ruffier/frmruffier.h"

void registerTools(MDIForm1 &window)
{
    window.registerTool(QStringLiteral("frmRuffier"),
                        [](ExplanationWindows &e) { return new FrmRuffier(e); });
}
