#include "forms/childwindow.h"
#include "forms/messageline.h"
#include "tests/common/coreprinters.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/paintedwidgets.h"
#include "tests/common/sharedrows.h"

#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>

// Each key typed into a tool's entry field repaints only what it changed: the field, the boxes
// whose text changed, the message line whose message came, went or changed, and a picture of
// results whose picture changed. The child window's frame and title bar, its background, its
// shapes, its captions (but one laid over a message's place) and the explanation windows beside
// it are left as they are.
namespace {

using paintrows::PaintRow;
using testing_support::PaintedWidgets;

// What a key may change, by the widget's name: the text of every box and field, what each
// message line says (nothing while it is hidden), and what a picture of results shows, which
// its accessible description says (the filtration rate's risk grid).
QMap<QString, QString> shownTexts(ChildWindow *window)
{
    QMap<QString, QString> texts;
    for (const QWidget *picture : window->findChildren<QWidget *>()) {
        if (!qobject_cast<const QLineEdit *>(picture) && !qobject_cast<const QLabel *>(picture)
            && !picture->objectName().isEmpty())
            texts.insert(picture->objectName(), picture->accessibleDescription());
    }
    for (const QLineEdit *box : window->findChildren<QLineEdit *>())
        texts.insert(box->objectName(), box->text());
    for (const MessageLine *line : window->findChildren<MessageLine *>())
        texts.insert(line->objectName(), line->isVisible() ? line->text() : QString());
    return texts;
}

// What repaints for what changed: a box, or a message line whose message came or changed, paints
// itself; a message that went leaves its backdrop to paint its place. A caption the design lays
// over a message's place is drawn again over it.
QStringList toBePainted(ChildWindow *window, const QMap<QString, QString> &before,
                        const QMap<QString, QString> &after)
{
    QStringList painted;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) == it.value())
            continue;
        auto *line = window->findChild<MessageLine *>(it.key());
        if (!line) {
            painted.append(it.key());
            continue;
        }
        painted.append(line->isVisible() ? line->objectName() : line->backdrop()->objectName());
        for (const QLabel *caption :
             line->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (caption != line && !qobject_cast<const MessageLine *>(caption)
                && caption->isVisible() && caption->geometry().intersects(line->geometry()))
                painted.append(caption->objectName());
        }
    }
    return painted;
}

// The smallest rectangle that holds every pixel in which two pictures of one size differ.
QRect differingPixels(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    QRect differing;
    for (int y = 0; y < first.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            if (p[x] != q[x])
                differing |= QRect(x, y, 1, 1);
        }
    }
    return differing;
}

// The pixels the window system was given to show for a window, in device pixels. (The offscreen
// platform's grab of a window takes its logical size alone when the screen scales.)
QImage shownPixels(QWidget *window)
{
    QPaintDevice *device = window->backingStore()->paintDevice();
    if (device->devType() != QInternal::Image)
        return window->screen()->grabWindow(window->winId()).toImage();
    return static_cast<QImage *>(device)->copy();
}

// A key struck on the keyboard, as the window system hands it to the window.
void strike(QWindow *window, char key)
{
    if (key == '\b')
        QTest::keyClick(window, Qt::Key_Backspace);
    else if (key == '\r')
        QTest::keyClick(window, Qt::Key_Return);
    else
        QTest::keyClick(window, key);
}

std::string keyName(char key)
{
    switch (key) {
    case '\b':
        return "Backspace";
    case '\r':
        return "Enter";
    default:
        return std::string(1, key);
    }
}

class KeyPaints : public testing_support::MainWindowFixture,
                  public ::testing::WithParamInterface<PaintRow>
{};

TEST_P(KeyPaints, AKeyRepaintsTheFieldAndWhatItChangedOnly)
{
    const PaintRow &row = GetParam();
    ChildWindow *window = openFromMenu(QString::fromUtf8(row.tool.command),
                                       QString::fromUtf8(row.tool.window));
    ASSERT_NE(window, nullptr);
    if (row.fill)
        row.fill(window, row.field);
    auto *field = window->findChild<QLineEdit *>(QString::fromUtf8(row.field));
    ASSERT_NE(field, nullptr) << row.field;
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(testing_support::waitForFocus(field));
    field->end(false);
    QWindow *top = main->windowHandle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
    QTest::qWait(50); // what opening and filling the window left to paint
    const QMap<QString, QString> first = shownTexts(window);

    for (const char *key = row.keys; *key; ++key) {
        const std::string at = std::to_string(key - row.keys + 1) + " (" + keyName(*key) + ")";
        const QMap<QString, QString> before = shownTexts(window);
        const PaintedWidgets painted;
        strike(top, *key);
        // Whatever a key made dirty is painted in one pass; a little more time shows anything
        // painted later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !painted.names().isEmpty(); }, 1000))
            << "nothing painted after key " << at;
        QTest::qWait(20);
        QStringList expected = toBePainted(window, before, shownTexts(window));
        // The field typed in may repaint for its caret alone (Enter).
        if (!expected.contains(field->objectName()) && painted.painted(field->objectName()))
            expected.append(field->objectName());
        expected.sort();
        EXPECT_EQ(painted.names(), expected) << "after key " << at;
    }
    // What the screen shows after the keys is what the window shows painted afresh: nothing
    // that should have been painted again was left as it was, at every scale, to the device
    // pixel.
    const QImage shown = shownPixels(main.get());
    const QImage afresh = main->grab().toImage();
    ASSERT_EQ(shown.size(), afresh.size());
    EXPECT_EQ(differingPixels(shown, afresh), QRect()) << "pixels left from before the keys";
    const QMap<QString, QString> last = shownTexts(window);
    for (const QString &box : QString::fromUtf8(row.unchanged).split(' ', Qt::SkipEmptyParts)) {
        EXPECT_TRUE(last.contains(box)) << box.toStdString();
        EXPECT_EQ(last.value(box), first.value(box)) << box.toStdString() << " changed";
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, KeyPaints, ::testing::ValuesIn(toolrows::Table<PaintRow>::rows()),
                         testing_support::rowName<PaintRow>);

} // namespace
