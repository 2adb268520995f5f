#include "tools/tools.h"

#include "shell/mdiform1.h"
#include "tools/reference/frmconv.h"
#include "tools/reference/frmdopage.h"

void registerTools(MDIForm1 &window)
{
    window.registerTool(QStringLiteral("frmConv"),
                        [](ExplanationWindows &e) { return new FrmConv(e); });
    window.registerTool(QStringLiteral("frmDopage"),
                        [](ExplanationWindows &e) { return new FrmDopage(e); });
}
