#pragma once

#include "forms/childwindow.h"
#include "shell/aboutmotion.h"

#include <functional>

class QTimer;

// The About box: the program's name and icon, drifting slowly over the main window and
// bouncing off margins taken from the size of the whole screen.
class FrmAbout : public ChildWindow
{
    Q_OBJECT
public:
    // The licences' notice is looked for from the program's folder, or from the one given.
    explicit FrmAbout(const QIcon &icon, QWidget *parent = nullptr,
                      const QString &programFolder = {});

    const AboutMotion &motion() const { return m_motion; }
    // The screen size in twips; tests give a small screen.
    void setScreenSize(std::function<QSize()> screenTwips) { m_screen = std::move(screenTwips); }
    // One animation step, as on every tick of the timer.
    void step();

private:
    AboutMotion m_motion;
    QTimer *m_timer;
    std::function<QSize()> m_screen;
};
