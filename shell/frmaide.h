#pragma once

#include "forms/childwindow.h"

// The program's help: what each tool computes and how to walk through it with the keyboard,
// and how the data files are kept up to date.
class FrmAide : public ChildWindow
{
    Q_OBJECT
public:
    // What each tool gives the help, in the help's markup (see ToolDescriptor): its section,
    // between the general part and the data files; its part of the paragraph on what the
    // summaries give; the data file it reads and that file's paragraph.
    struct ToolHelp
    {
        QString section;
        QString summary;
        QString dataFile;
        QString dataFileHelp;
    };

    // The tools' parts come in the order given.
    explicit FrmAide(const QList<ToolHelp> &tools = {}, QWidget *parent = nullptr);

    // Opens beside the tool in use rather than over it: right of the tool and of the windows
    // beside it (its explanations) when the area is wide enough, else right of the tool alone,
    // else at its own place near the top left, from where its title bar drags it away. Never
    // taller than the area.
    void placeBeside(const QRect &tool, const QList<QRect> &besideTool, const QSize &area);
};
