#include "tools/questionnaires/waitingbox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace waitingbox {

namespace {

class WaitingBox : public QDialog
{
public:
    WaitingBox(const Box &box, QWidget *parent)
        : QDialog(parent)
    {
        setObjectName(box.name);
        setWindowTitle(box.title);
        setWindowModality(Qt::ApplicationModal);
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        auto *layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        m_text = new QLabel(this);
        m_text->setObjectName(QStringLiteral("waitingText"));
        m_text->setTextFormat(Qt::PlainText); // names of printers and files are not markup
        m_text->setWordWrap(true);
        m_text->setMinimumWidth(360);
        layout->addWidget(m_text);
        auto *bar = new QProgressBar(this);
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setAccessibleName(box.bar);
        layout->addWidget(bar);
        auto *giveUp = new QPushButton(box.giveUp, this);
        giveUp->setObjectName(QStringLiteral("giveUp"));
        giveUp->setDefault(true);
        layout->addWidget(giveUp, 0, Qt::AlignRight);
        connect(giveUp, &QPushButton::clicked, this, &QDialog::reject);
    }

    void say(const QString &text)
    {
        if (m_text->text() != text)
            m_text->setText(text);
    }

private:
    QLabel *m_text = nullptr;
};

} // namespace

bool waitUntil(const std::function<bool()> &finished, const Box &box,
               const std::function<QString()> &text, QWidget *parent)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) {
        if (finished())
            return true;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    if (finished())
        return true;
    WaitingBox waiting(box, parent);
    waiting.say(text());
    bool done = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
        done = finished();
        if (done)
            waiting.accept();
        else
            waiting.say(text());
    });
    poll.start();
    waiting.exec();
    return done;
}

} // namespace waitingbox
