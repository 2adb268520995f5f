// Under a scale factor (this program runs with QT_SCALE_FACTOR=2), a screen reader and a
// magnifier are told where each control lies in the screen's own pixels, which they point with:
// the program's interfaces and Qt's own alike, and a point of the screen finds the control there.
#include "forms/childwindow.h"
#include "tests/common/toolwindowfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Where the control lies on the screen, as the accessibility interfaces give it to the platform's
// bridge: in the screen's pixels where the bridge leaves that to the program (AT-SPI); in Qt's
// own where the bridge turns them into the screen's pixels itself (Windows, macOS).
QRect onTheScreen(QWidget *control)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    const qreal scale = 1;
#else
    const qreal scale = control->screen()->devicePixelRatio();
#endif
    const QPoint corner = control->mapToGlobal(QPoint(0, 0));
    return QRect(QPoint(qRound(corner.x() * scale), qRound(corner.y() * scale)),
                 QSize(qRound(control->width() * scale), qRound(control->height() * scale)));
}

class ScaledExtents : public testing_support::ToolWindowFixture
{
protected:
    ScaledExtents()
        : ToolWindowFixture(QStringLiteral("mnuPoids"), QStringLiteral("frmPoids"))
    {}
};

TEST_F(ScaledExtents, EveryControlIsWhereTheScreenHasIt)
{
    ASSERT_EQ(window->screen()->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    for (const char *name : {"txtValeur(0)", "txtBMI", "cmdHelp(2)", "Option1(1)", "Frame1"}) {
        auto *control = window->findChild<QWidget *>(QString::fromUtf8(name));
        ASSERT_NE(control, nullptr) << name;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(iface, nullptr) << name;
        // An option's is its button and caption, within the widget; any other's, the widget.
        if (qobject_cast<QRadioButton *>(control)) {
            EXPECT_TRUE(onTheScreen(control).contains(iface->rect())) << name;
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
            // Scaled: wider than the widget in Qt's pixels.
            EXPECT_GT(iface->rect().width(), control->width()) << name;
#endif
        } else {
            EXPECT_EQ(iface->rect(), onTheScreen(control)) << name;
        }
    }
    QAccessibleInterface *tool = QAccessible::queryAccessibleInterface(window);
    EXPECT_EQ(tool->rect(), onTheScreen(window));
}

TEST_F(ScaledExtents, APointOfTheScreenFindsTheControlThereAndQtsInterfacesStillAct)
{
    auto *help = window->findChild<QPushButton *>(QStringLiteral("cmdHelp(2)"));
    ASSERT_NE(help, nullptr);
    QAccessibleInterface *client = QAccessible::queryAccessibleInterface(window->client());
    const QPoint centre = onTheScreen(help).center();
    QAccessibleInterface *found = client->childAt(centre.x(), centre.y());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->object(), help) << found->object()->objectName().toStdString() << " "
                                     << found->object()->metaObject()->className();
    // The button is Qt's: its name, its role, its parent and its action are Qt's own.
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(help);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name),
              QStringLiteral("Explication : indice de masse corporelle"));
    EXPECT_EQ(button->parent()->object(), window->client());
    EXPECT_GE(button->parent()->indexOfChild(button), 0);
    ASSERT_NE(button->actionInterface(), nullptr);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return explanationWindow()->windowTitle().trimmed()
               == QStringLiteral("INDICE DE MASSE CORPORELLE");
    }));
}

} // namespace
