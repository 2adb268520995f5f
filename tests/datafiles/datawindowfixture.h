#pragma once

#include "tests/common/toolwindowfixture.h"
#include "tests/datafiles/datadir.h"

#include <QListView>
#include <QString>
#include <QStringList>

#include <utility>

namespace reference_test {

// A window of the reference lists opened from its menu command on a data file the test writes,
// or on a folder it names; the window is registered with that folder first.
template<typename ToolWindow>
class DataWindowFixture : public testing_support::ToolWindowFixture
{
protected:
    DataWindowFixture(const QString &actionName, const QString &windowName, QString fileName)
        : ToolWindowFixture(actionName, windowName, Opening::ByTheTest)
        , m_windowName(windowName)
        , m_fileName(std::move(fileName))
    {}

    // Opens the window on its data file holding these lines, saved so.
    void open(const QStringList &lines, Saved saved = Saved::Windows1252)
    {
        dir.write(m_fileName, fileBytes(lines, saved));
        openOn(dir.path());
    }
    void openOn(const QString &folder)
    {
        main->registerTool(m_windowName, [folder](ExplanationWindows &explanations) {
            return new ToolWindow(explanations, folder);
        });
        ASSERT_NO_FATAL_FAILURE(ToolWindowFixture::open());
        list = window->findChild<QListView *>("List1(0)");
        ASSERT_NE(list, nullptr);
        ASSERT_NO_FATAL_FAILURE(findControls());
    }
    // The window's own controls the tests use, found once it is open.
    virtual void findControls() = 0;

    DataDir dir;
    QListView *list = nullptr;

private:
    QString m_windowName;
    QString m_fileName;
};

} // namespace reference_test
