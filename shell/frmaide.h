#pragma once

#include "forms/childwindow.h"

// The program's help: what each tool computes and how to walk through it with the keyboard,
// and how the two data files are kept up to date.
class FrmAide : public ChildWindow
{
    Q_OBJECT
public:
    // Each tool's section (the help's markup) comes between the general part and the data
    // files, in the order given.
    explicit FrmAide(const QStringList &toolSections = {}, QWidget *parent = nullptr);

    // Opens beside the tool in use rather than over it: right of the tool and of the windows
    // beside it (its explanations) when the area is wide enough, else right of the tool alone,
    // else at its own place near the top left, from where its title bar drags it away. Never
    // taller than the area.
    void placeBeside(const QRect &tool, const QList<QRect> &besideTool, const QSize &area);
};
