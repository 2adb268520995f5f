#pragma once

#include "engine/workedexample.h"

#include <QString>

#include <functional>
#include <vector>

class ChildWindow;
class ExplanationWindows;

// All the main window knows of a tool: each tool folder describes its own, so that the frame
// names no tool and a new tool needs no change to it.
struct ToolDescriptor
{
    using Factory = std::function<ChildWindow *(ExplanationWindows &explanations)>;
    // The tool's formulas computed again on their worked examples, at each call.
    using WorkedExamples = std::vector<WorkedExample> (*)();

    QString windowName;  // the window's objectName, "frmPoids"
    QString caption;     // its command in "&Choisir", "&Poids"
    QString actionName;  // that command's objectName, "mnuPoids"
    int menuPlace = 0;   // the commands are listed by increasing place
    int closingRank = 0; // FermerOutils closes the tools by increasing rank
    Factory factory;     // makes the window afresh each time the command is chosen
    // Its section of the program's help, in the help's markup from its <h4> heading on; the
    // help lists the sections in menu order between its general part and the data files.
    QString help;
    // What its summary gives beyond what the help says of every summary: its part of the help's
    // paragraph on them, from a lower-case word on ("le test ... donne le score ..."), joined to
    // the other tools' parts in menu order; none when the help's general words say all of it.
    QString summaryHelp;
    // The data file it reads beside the program, as the help names it, and that file's
    // paragraph under « Les fichiers de données »; none for a tool that reads none.
    QString dataFile;
    QString dataFileHelp;
    // The rows « ? > Vérifier les calculs » shows for this tool; none for a tool without a
    // formula.
    WorkedExamples workedExamples = nullptr;
};
