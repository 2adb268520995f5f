#include "tools/tools.h"

#include "shell/mdiform1.h"

void registerTools(MDIForm1 &window)
{
    Q_UNUSED(window);
}
