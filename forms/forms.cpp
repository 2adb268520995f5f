#include "forms/forms.h"

#include "forms/accessibility.h"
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
    return field;
}

MessageLine *messageLine(QWidget *parent, const QString &name, int left, int top, int width,
                         int height)
{
    auto *line = new MessageLine(parent);
    line->setObjectName(name);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line->setGeometry(twipsRect(left, top, width, height));
    return line;
}

MessageLine *announcer(QWidget *parent)
{
    auto *line = new MessageLine(parent);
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
    // Results are rewritten at every keystroke: numbers need no text shaping, and skipping it
    // makes each rewrite markedly cheaper.
    QFont font = fonts::msSansSerif(9.75);
    font.setStyleStrategy(QFont::PreferNoShaping);
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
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
    sex.frame = new QGroupBox(QString::fromUtf8(frame.caption), parent);
    sex.frame->setObjectName(QString::fromUtf8(frame.name));
    sex.frame->setGeometry(twipsRect(frame.twips));
    const auto designed = [&sex](const DesignedControl &design) {
        const QRect &place = design.twips;
        return option(sex.frame, QString::fromUtf8(design.name), QString::fromUtf8(design.caption),
                      place.x(), place.y(), place.width(), place.height());
    };
    sex.man = designed(ManOption);
    sex.woman = designed(WomanOption);
    (manSelected ? sex.man : sex.woman)->setChecked(true);
    // The substituted font and today's option indicator are wider than the originals: an
    // option whose caption would be cut grows to the right to show it whole.
    for (QRadioButton *o : {sex.man, sex.woman}) {
        const int needed = o->sizeHint().width();
        if (needed > o->width())
            o->resize(needed, o->height());
    }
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

QPushButton *helpButton(QWidget *parent, const DesignedControl &design, const QString &explains)
{
    const QRect &t = design.twips;
    return helpButton(parent, QString::fromUtf8(design.name), t.x(), t.y(), explains, t.width());
}

} // namespace forms
