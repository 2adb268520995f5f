#pragma once

#include "explain/explanation.h"
#include "explain/explanationwindows.h"
#include "tests/common/coreprinters.h"
#include "tests/common/mainwindowfixture.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

class ChildWindow;
class QLineEdit;
class QWidget;

namespace testing_support {

// Names a layout case after its control, in the letters a test name takes: "txtValeur(0)" gives
// "txtValeur_0", "lblAnnées" gives "lblAnnees".
std::string controlName(const ::testing::TestParamInfo<ControlRow> &info);

// One tool's window opened from its menu command in the real main window, and the explanation
// windows it writes to.
class ToolWindowFixture : public MainWindowFixture
{
protected:
    using Window = ExplanationWindows::Window;

    // A tool that needs a factory of its own (a data folder, recording sound outputs) is opened
    // by the test with open() once it is registered.
    enum class Opening { InSetUp, ByTheTest };

    ToolWindowFixture(QString actionName, QString windowName, Opening opening = Opening::InSetUp);

    void SetUp() override;

    // Chooses the tool's menu command: the window it opens is the window under test from then on.
    void open();

    QLineEdit *lineEdit(const QString &name) const;
    // Empties a field as a person does: all of it selected, then Backspace.
    static void erase(QLineEdit *field);

    // Activates the main window and checks that the focus is then in this control.
    void expectFocusOnActivation(QWidget *control) const;

    // Types each text into each field, emptied first, and checks that every result box then
    // shows a number in Arrondi's form (a sign or a space, at most two decimals) or nothing.
    static void expectOnlyNumbersShown(const std::vector<QLineEdit *> &fields,
                                       const std::vector<QLineEdit *> &results,
                                       std::initializer_list<const char *> texts);

    ChildWindow *explanationWindow(Window which = Window::Info) const;
    // The text of an explanation window, empty when it is not open.
    QString explanationText(Window which = Window::Info) const;
    // Checks that the explanation window shows this explanation, title and text.
    void expectExplanation(const Explanation &shown, Window which = Window::Info) const;

    ChildWindow *window = nullptr;

private:
    QString m_actionName;
    QString m_windowName;
    Opening m_opening;
};

} // namespace testing_support
