#pragma once

#include "forms/forms.h"
#include "shell/mdiform1.h"
#include "tests/common/guihelpers.h"

#include <QRect>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

class ChildWindow;

// A layout case's parameter is told by its control's name.
inline void PrintTo(const DesignedControl &control, std::ostream *os)
{
    *os << control.name;
}

namespace testing_support {

// A control of a window as it was designed: its given name, its caption (label text, button
// text or frame title) and its place in twips; a window's layout table lists its controls so.
using ControlRow = DesignedControl;

// Checks that the control is where the design puts it, with its caption; an option button may
// be wider than designed, to show its whole caption.
void expectDesignedControl(QWidget *window, const ControlRow &row);

// The given names met along the focus chain from start, once round, in the order met; only
// the names listed are kept, each once.
QStringList focusChain(QWidget *start, const QStringList &names);

// The real main window with every tool registered, shown and active; "Quitter" confirmed ends
// nothing here.
class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Triggers a menu command by its name ("mnuPoids") and returns the window of that name.
    ChildWindow *openFromMenu(const QString &actionName, const QString &windowName);

    std::unique_ptr<MDIForm1> main;
};

} // namespace testing_support
