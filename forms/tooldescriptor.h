#pragma once

#include <QString>

#include <functional>

class ChildWindow;
class ExplanationWindows;

// All the main window knows of a tool: each tool folder describes its own, so that the frame
// names no tool and a new tool needs no change to it.
struct ToolDescriptor
{
    using Factory = std::function<ChildWindow *(ExplanationWindows &explanations)>;

    QString windowName;  // the window's objectName, "frmPoids"
    QString caption;     // its command in "&Choisir", "&Poids"
    QString actionName;  // that command's objectName, "mnuPoids"
    int menuPlace = 0;   // the commands are listed by increasing place
    int closingRank = 0; // FermerOutils closes the tools by increasing rank
    Factory factory;     // makes the window afresh each time the command is chosen
    // Its section of the program's help, in the help's markup from its <h4> heading on; the
    // help lists the sections in menu order between its general part and the data files.
    QString help;
};
