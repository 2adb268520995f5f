#include "shell/frmabout.h"

#include "engine/programdir.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/twips.h"
#include "shell/aboutlayout.h"
#include "shell/licencenotice.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QUrl>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

QFrame *pictureBox(QWidget *parent, const DesignedControl &design)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    forms::place(frame, design);
    return frame;
}

} // namespace

FrmAbout::FrmAbout(const QIcon &icon, QWidget *parent, const QString &programFolder)
    : ChildWindow(QStringLiteral("frmAbout"), QStringLiteral("A propos de ..."), parent)
    , m_timer(new QTimer(this))
{
    QWidget *c = client();
    namespace layout = aboutlayout;
    setClientSizeTwips(layout::ClientSize);

    QFrame *picture1 = pictureBox(c, layout::IconBox);
    auto *image = new QLabel(picture1);
    forms::place(image, layout::Icon);
    image->setPixmap(icon.pixmap(twipsSize(layout::Icon.twips.size())));

    QFrame *picture2 = pictureBox(c, layout::NameBox);
    QLabel *name = forms::label(picture2, layout::Name, Qt::AlignCenter);
    name->setFont(fonts::msSansSerif(8.25, true));
    QLabel *version = forms::label(picture2, layout::Version, Qt::AlignCenter);
    forms::label(c, layout::Notice, Qt::AlignCenter);

    QPushButton *ok = forms::button(c, layout::OkButton);
    ok->setCursor(QCursor(QPixmap(QStringLiteral(":/norvane/cursor.png")), 16, 16));
    ok->setFocus();
    // The box's texts are no Tab stops: they are said with the button that has the focus.
    ok->setAccessibleDescription(name->text() + QLatin1Char(' ') + version->text());
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    if (const std::optional<QString> notice = licenceNotice(
            programFolder.isEmpty() ? programDirectory() : programFolder)) {
        QPushButton *licences = forms::button(c, layout::LicencesButton);
        licences->setAccessibleDescription(
            QStringLiteral("Ouvre le texte des licences de Norvane et des bibliothèques livrées "
                           "avec lui"));
        setTabOrder(ok, licences);
        connect(licences, &QPushButton::clicked, this, [this, path = *notice] {
            if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
                return;
            QMessageBox box(QMessageBox::Information, QStringLiteral("Licences"),
                            QStringLiteral("Le texte des licences n'a pas pu être ouvert. Il se "
                                           "trouve dans le fichier\u00a0:\n%1")
                                .arg(QDir::toNativeSeparators(path)),
                            QMessageBox::Ok, this);
            box.setObjectName(QStringLiteral("licencesNotOpened"));
            box.setTextFormat(Qt::PlainText);
            box.exec();
        });
    }
    closeOnEscape();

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
