#include "shell/frmabout.h"

#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace {

QFrame *pictureBox(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(twipsRect(left, top, width, height));
    return frame;
}

} // namespace

FrmAbout::FrmAbout(const QIcon &icon, QWidget *parent)
    : ChildWindow(QStringLiteral("frmAbout"), QStringLiteral("A propos de ..."), parent)
    , m_timer(new QTimer(this))
{
    QWidget *c = client();
    setClientSizeTwips(4995, 2640);

    QFrame *picture1 = pictureBox(c, QStringLiteral("Picture1"), 480, 240, 735, 735);
    auto *image = new QLabel(picture1);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(twipsRect(120, 120, 480, 480));
    image->setPixmap(icon.pixmap(twipsSize(480, 480)));

    QFrame *picture2 = pictureBox(c, QStringLiteral("Picture2"), 1440, 240, 3015, 735);
    QLabel *name = forms::label(picture2, QStringLiteral("Label1"), QStringLiteral("Kelmora"), 120,
                                120, 2655, 255, Qt::AlignCenter);
    name->setFont(fonts::msSansSerif(8.25, true));
    QLabel *version = forms::label(picture2, QStringLiteral("Label2"),
                                   QStringLiteral("(Norvane pour Windows 95)"), 120, 360, 2775, 255,
                                   Qt::AlignCenter);
    forms::label(c, QStringLiteral("Label3"), QString(), 480, 1080, 3975, 615, Qt::AlignCenter);

    QPushButton *ok = forms::button(c, QStringLiteral("Command1"), QStringLiteral("C'est génial"),
                                    1560, 1920, 1815, 495);
    ok->setCursor(QCursor(QPixmap(QStringLiteral(":/norvane/cursor.png")), 16, 16));
    ok->setFocus();
    // The box's texts are no Tab stops: they are said with the button that has the focus.
    ok->setAccessibleDescription(name->text() + QLatin1Char(' ') + version->text());
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close,
                                 Qt::WidgetWithChildrenShortcut);
    escape->setObjectName(QStringLiteral("keyEscape"));

    m_screen = [this] {
        const QScreen *screen = this->screen();
        const QSize size = screen ? screen->size() : QSize(640, 480);
        return QSize(toTwips(size.width()), toTwips(size.height()));
    };
    moveTwips(m_motion.left, m_motion.top);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(30);
    connect(m_timer, &QTimer::timeout, this, &FrmAbout::step);
    m_timer->start();
}

void FrmAbout::step()
{
    m_motion.step(m_screen());
    moveTwips(m_motion.left, m_motion.top);
}
