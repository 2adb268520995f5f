#include "explain/explanationwindows.h"

#include "explain/explanationlayout.h"
#include "forms/accessibility.h"
#include "forms/childwindow.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/twips.h"

#include <QLabel>
#include <QMdiArea>

namespace {

// What the layout does not say of a window: its background, and whether its text's label
// grows with the text.
struct WindowLook
{
    QColor background;
    bool labelGrows;
};

const WindowLook &look(ExplanationWindows::Window window)
{
    static const WindowLook looks[] = {
        {QColor(255, 255, 192), true},
        {QColor(255, 255, 192), true},
        {QColor(192, 255, 255), false},
    };
    return looks[static_cast<int>(window)];
}

const DesignedControl &windowLayout(ExplanationWindows::Window window)
{
    return explanationlayout::Windows[static_cast<int>(window)];
}

const DesignedControl &textLayout(ExplanationWindows::Window window)
{
    return explanationlayout::Texts[static_cast<int>(window)];
}

void fitLabel(QLabel *label, bool grows)
{
    if (grows)
        label->resize(label->width(), label->heightForWidth(label->width()));
}

} // namespace

ExplanationWindows::ExplanationWindows(QMdiArea *area)
    : QObject(area)
    , m_area(area)
{}

ChildWindow *ExplanationWindows::window(Window which) const
{
    ChildWindow *w = m_windows[static_cast<int>(which)];
    return w && !w->isClosing() ? w : nullptr;
}

bool ExplanationWindows::isOpen(Window which) const
{
    return window(which) != nullptr;
}

ChildWindow *ExplanationWindows::ensure(Window which)
{
    if (ChildWindow *existing = window(which))
        return existing;
    const WindowLook &l = look(which);
    const DesignedControl &design = windowLayout(which);
    const DesignedControl &textDesign = textLayout(which);
    auto *w = new ChildWindow(QString::fromUtf8(design.name), QString::fromUtf8(design.caption));
    w->setBackground(l.background);
    const QRect g = design.twips;
    w->setOuterSizeTwips(g.width(), g.height());

    // Readable before its first text: the accessible interface is made when a text is first set.
    auto *text = new QLabel(w->client());
    accessibility::makeReadable(text);
    text->setText(QString::fromUtf8(textDesign.caption));
    text->setObjectName(QString::fromUtf8(textDesign.name));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The texts were broken into lines for a narrower font than the ones that stand in for it
    // today; a slightly condensed face keeps their words on the lines they were written for.
    QFont font = fonts::msSansSerif(8.25);
    font.setStretch(QFont::SemiCondensed);
    text->setFont(font);
    text->setAutoFillBackground(false);
    text->setGeometry(twipsRect(textDesign.twips));
    fitLabel(text, l.labelGrows);
    // Escape closes it, as it closes the help; the focus goes back to the tool.
    w->closeOnEscape();

    connect(w, &ChildWindow::closed, this, &ExplanationWindows::windowClosed);
    m_area->addSubWindow(w);
    w->moveTwips(g.topLeft());
    m_windows[static_cast<int>(which)] = w;
    w->show();
    return w;
}

QLabel *ExplanationWindows::label(Window which)
{
    return ensure(which)->client()->findChild<QLabel *>(QString::fromUtf8(textLayout(which).name));
}

void ExplanationWindows::write(Window which, const Explanation &explanation)
{
    setTitle(which, explanation.title);
    setText(which, explanation.lines);
    if (m_quiet)
        return;
    // The explanation asked for is said where the focus stays (on its "?" button); the window
    // also takes the focus by Ctrl+Tab, to be read again line by line.
    QStringList said{explanation.title.trimmed() + QLatin1Char('.')};
    for (const QString &line : explanation.lines) {
        if (!line.trimmed().isEmpty())
            said.append(line.trimmed());
    }
    ensure(which)->announce(said.join(QLatin1Char(' ')));
}

void ExplanationWindows::setTitle(Window which, const QString &title)
{
    ensure(which)->setWindowTitle(title);
}

void ExplanationWindows::setText(Window which, const QStringList &lines)
{
    QLabel *text = label(which);
    accessibility::setReadableText(text, lines.join(QLatin1Char('\n')));
    fitLabel(text, look(which).labelGrows);
}

void ExplanationWindows::show(Window which)
{
    ChildWindow *w = ensure(which);
    w->show();
    w->raise();
}

void ExplanationWindows::close(Window which)
{
    if (ChildWindow *w = window(which))
        w->close();
}
