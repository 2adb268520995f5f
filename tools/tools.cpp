#include "tools/tools.h"

#include "shell/mdiform1.h"
#include "tools/questionnaires/frmdepend.h"
#include "tools/questionnaires/frmmmse.h"
#include "tools/reference/frmconv.h"
#include "tools/reference/frmdopage.h"
#include "tools/renal/frmclear.h"
#include "tools/ruffier/frmruffier.h"
#include "tools/weight/frmpoids.h"

void registerTools(MDIForm1 &window)
{
    window.registerTool(QStringLiteral("frmPoids"),
                        [](ExplanationWindows &e) { return new FrmPoids(e); });
    window.registerTool(QStringLiteral("frmClear"),
                        [](ExplanationWindows &e) { return new FrmClear(e); });
    window.registerTool(QStringLiteral("frmConv"),
                        [](ExplanationWindows &e) { return new FrmConv(e); });
    window.registerTool(QStringLiteral("frmDopage"),
                        [](ExplanationWindows &e) { return new FrmDopage(e); });
    window.registerTool(QStringLiteral("frmDepend"),
                        [](ExplanationWindows &e) { return new FrmDepend(e); });
    window.registerTool(QStringLiteral("frmMMSE"),
                        [](ExplanationWindows &e) { return new FrmMMSE(e); });
    window.registerTool(QStringLiteral("frmRuffier"),
                        [](ExplanationWindows &e) { return new FrmRuffier(e); });
}
