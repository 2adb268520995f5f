#include "forms/forms.h"

#include "forms/accessibility.h"
#include "forms/changeannouncer.h"
#include "forms/childwindow.h"
#include "forms/enterclicksbutton.h"
#include "forms/fonts.h"
#include "forms/messageline.h"
#include "forms/onelinevalidator.h"
#include "forms/optionbutton.h"
#include "forms/twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace forms {

QLabel *label(QWidget *parent, const QString &name, const QString &text, int left, int top,
              int width, int height, Qt::Alignment alignment)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(name);
    result->setTextFormat(Qt::PlainText);
    result->setAlignment(alignment);
    result->setWordWrap(true);
    result->setGeometry(twipsRect(left, top, width, height));
    return result;
}

QLineEdit *entryField(QWidget *parent, const QString &name, int left, int top, int width,
                      int height, const QString &accessibleName)
{
    // The program's accessible interface must be in place before the first field asks for one.
    accessibility::install();
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    // The field's sunken frame and its base cover every pixel of it: when its text changes,
    // nothing beneath (the window's background, its shapes, the child window's frame and title
    // bar) needs painting again.
    field->setAttribute(Qt::WA_OpaquePaintEvent);
    field->setGeometry(twipsRect(left, top, width, height));
    field->setAccessibleName(accessibleName);
    field->setValidator(new OneLineValidator(field));
    accessibility::prepareField(field);
    // What the user types puts off what the window says of its results until the typing pauses.
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [field] { ChangeAnnouncer::typedInto(field); });
    return field;
}

MessageLine *messageLine(QWidget *parent, const QString &name, int left, int top, int width,
                         int height)
{
    auto *line = new MessageLine(parent);
    line->setObjectName(name);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line->place(twipsRect(left, top, width, height));
    return line;
}

MessageLine *announcementLine(QWidget *owner, const QString &containerName)
{
    auto *announcements = new QWidget(owner);
    announcements->setObjectName(containerName);
    accessibility::markAnnouncements(announcements);
    announcements->setGeometry(0, 0, 0, 0);
    announcements->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Made once the window shows, it shows with it only if told to.
    announcements->show();
    auto *line = new MessageLine(announcements, MessageLine::Kind::Announcer);
    line->setObjectName(QStringLiteral("lblAnnonce"));
    line->setGeometry(0, 0, 0, 0);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

QLineEdit *resultBox(QWidget *parent, const QString &name, int left, int top, int width, int height,
                     const QString &accessibleName, const QColor &colour)
{
    QLineEdit *box = entryField(parent, name, left, top, width, height, accessibleName);
    box->setReadOnly(true);
    accessibility::markResult(box);
    // Its window says what changed once the typing pauses.
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [box] { ChangeAnnouncer::resultChanged(box); });
    // Results are rewritten at every keystroke: numbers need no text shaping, and skipping it
    // makes each rewrite markedly cheaper.
    QFont font = fonts::msSansSerif(9.75);
    font.setStyleStrategy(QFont::PreferNoShaping);
    box->setFont(font);
    setColour(box, QPalette::Text, colour);
    // A line edit scrolls a text wider than itself to its end, and the sign or the first digits
    // would go out of sight; a result always shows its front.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { box->setCursorPosition(0); });
    return box;
}

QPushButton *helpButton(QWidget *parent, const QString &name, int left, int top,
                        const QString &explains, int size)
{
    QPushButton *result = button(parent, name, QStringLiteral("?"), left, top, size, size);
    result->setFont(fonts::msSansSerif(9.75, true));
    result->setAccessibleName(QStringLiteral("Explication : ") + explains);
    return result;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                    int width, int height)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(name);
    result->setGeometry(twipsRect(left, top, width, height));
    result->setAutoDefault(false);
    new EnterClicksButton(result);
    return result;
}

QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, int left,
                     int top, int width, int height)
{
    auto *result = new OptionButton(caption, parent);
    result->setObjectName(name);
    result->setGeometry(twipsRect(left, top, width, height));
    return result;
}

QButtonGroup *optionGroup(QWidget *parent, const QList<QRadioButton *> &options,
                          std::function<void()> onClick)
{
    auto *group = new QButtonGroup(parent);
    for (QRadioButton *button : options)
        group->addButton(button);
    // A screen reader's "Toggle", a mnemonic or setChecked choose an option without any click;
    // only the change itself is common to all of them. It comes twice, the option left behind
    // first: the handler runs once, when the new one is selected and the state is final.
    QObject::connect(group, &QButtonGroup::buttonToggled, parent,
                     [onClick = std::move(onClick)](QAbstractButton *, bool checked) {
                         if (checked)
                             onClick();
                     });
    return group;
}

SexOptions sexGroup(QWidget *parent, const DesignedControl &frame, bool manSelected,
                    std::function<void()> onClick)
{
    SexOptions sex;
    sex.frame = forms::frame(parent, frame);
    sex.man = option(sex.frame, ManOption);
    sex.woman = option(sex.frame, WomanOption);
    (manSelected ? sex.man : sex.woman)->setChecked(true);
    for (QRadioButton *o : {sex.man, sex.woman})
        showWholeCaption(o);
    optionGroup(parent, {sex.man, sex.woman}, std::move(onClick));
    return sex;
}

void setTabOrder(const QList<QWidget *> &widgets)
{
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

QLabel *label(QWidget *parent, const DesignedControl &design, Qt::Alignment alignment)
{
    const QRect &t = design.twips;
    return label(parent, QString::fromUtf8(design.name), QString::fromUtf8(design.caption), t.x(),
                 t.y(), t.width(), t.height(), alignment);
}

QLineEdit *entryField(QWidget *parent, const DesignedControl &design, const QString &accessibleName)
{
    const QRect &t = design.twips;
    return entryField(parent, QString::fromUtf8(design.name), t.x(), t.y(), t.width(), t.height(),
                      accessibleName);
}

MessageLine *messageLine(QWidget *parent, const DesignedControl &design)
{
    const QRect &t = design.twips;
    return messageLine(parent, QString::fromUtf8(design.name), t.x(), t.y(), t.width(), t.height());
}

QLineEdit *resultBox(QWidget *parent, const DesignedControl &design, const QString &accessibleName,
                     const QColor &colour)
{
    const QRect &t = design.twips;
    return resultBox(parent, QString::fromUtf8(design.name), t.x(), t.y(), t.width(), t.height(),
                     accessibleName, colour);
}

QLabel *resultCaption(QWidget *parent, const DesignedControl &design)
{
    QLabel *caption = label(parent, design, Qt::AlignRight | Qt::AlignTop);
    caption->setFont(fonts::msSansSerif(9.75));
    setColour(caption, QPalette::WindowText, NavyBlue);
    return caption;
}

QPushButton *helpButton(QWidget *parent, const DesignedControl &design, const QString &explains)
{
    const QRect &t = design.twips;
    return helpButton(parent, QString::fromUtf8(design.name), t.x(), t.y(), explains, t.width());
}

QPushButton *button(QWidget *parent, const DesignedControl &design)
{
    const QRect &t = design.twips;
    return button(parent, QString::fromUtf8(design.name), QString::fromUtf8(design.caption), t.x(),
                  t.y(), t.width(), t.height());
}

QRadioButton *option(QWidget *parent, const DesignedControl &design)
{
    const QRect &t = design.twips;
    return option(parent, QString::fromUtf8(design.name), QString::fromUtf8(design.caption), t.x(),
                  t.y(), t.width(), t.height());
}

void showWholeCaption(QRadioButton *option)
{
    const int needed = option->sizeHint().width();
    if (needed > option->width())
        option->resize(needed, option->height());
}

QGroupBox *frame(QWidget *parent, const DesignedControl &design)
{
    auto *result = new QGroupBox(QString::fromUtf8(design.caption), parent);
    place(result, design);
    return result;
}

void place(QWidget *widget, const DesignedControl &design)
{
    widget->setObjectName(QString::fromUtf8(design.name));
    widget->setGeometry(twipsRect(design.twips));
}

QString withoutColon(const char *caption)
{
    QString text = QString::fromUtf8(caption);
    if (text.endsWith(QLatin1String(" :")) || text.endsWith(QStringLiteral("\u00a0:")))
        text.chop(2);
    return text;
}

void writeIfChanged(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

void writeIfChanged(QLineEdit *box, const std::optional<QString> &text)
{
    if (text)
        writeIfChanged(box, *text);
}

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void showReading(QWidget *box, const std::optional<Reading> &reading)
{
    const QString text = reading ? reading->withReference() : QString();
    if (box->accessibleDescription() == text)
        return;
    box->setAccessibleDescription(text);
    box->setToolTip(text);
}

} // namespace forms
