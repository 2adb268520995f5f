#include "printing/waitingbox.h"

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
    WaitingBox(const Box &box, const Waiting &waiting, QWidget *parent)
        : QDialog(parent)
        , m_waiting(waiting)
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
        m_giveUp = new QPushButton(box.giveUp, this);
        m_giveUp->setObjectName(QStringLiteral("giveUp"));
        m_giveUp->setDefault(true);
        layout->addWidget(m_giveUp, 0, Qt::AlignRight);
        connect(m_giveUp, &QPushButton::clicked, this, &QDialog::reject);
        bringUpToDate();
    }

    // The box closes when what is awaited is done, or when giving up may close it.
    void reject() override
    {
        if (!m_waiting.giveUp || m_waiting.giveUp())
            QDialog::reject();
        else
            bringUpToDate();
    }

    void bringUpToDate()
    {
        const QString text = m_waiting.text();
        if (m_text->text() != text)
            m_text->setText(text);
        m_giveUp->setEnabled(!m_waiting.canGiveUp || m_waiting.canGiveUp());
    }

private:
    const Waiting &m_waiting;
    QLabel *m_text = nullptr;
    QPushButton *m_giveUp = nullptr;
};

} // namespace

bool waitUntil(const Waiting &waiting, const Box &box, QWidget *parent)
{
    const std::function<bool()> &finished = waiting.finished;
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
    WaitingBox shown(box, waiting, parent);
    bool done = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &shown, [&] {
        done = finished();
        if (done)
            shown.accept();
        else
            shown.bringUpToDate();
    });
    poll.start();
    shown.exec();
    return done;
}

} // namespace waitingbox
