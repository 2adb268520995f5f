#include "tools/ruffier/frmruffier.h"

#include "engine/resulttext.h"
#include "explain/explanationwindows.h"
#include "forms/fieldnavigation.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/messageline.h"
#include "forms/shapes.h"
#include "sound/lazysoundoutput.h"
#include "tools/ruffier/engine/ruffierindices.h"
#include "tools/ruffier/engine/ruffierreadings.h"
#include "tools/ruffier/ruffierlayout.h"
#include "tools/ruffier/ruffiertexts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace {

const QString Demarrer = QStringLiteral("Démarrer");
const QString Stop = QStringLiteral("Stop");
const QString GuideName = QStringLiteral("Guider toute l'épreuve");

QString beatCountText(int compteur)
{
    return QStringLiteral("Flexions\u00a0: %1 sur %2").arg(compteur).arg(Metronome::BeatCount);
}

// What the physician can do about it, in four lines of the message: a fifth would run under the
// Ruffier-Dickson caption.
QString soundProblemText(SoundProblem problem)
{
    if (problem == SoundProblem::ModuleUnusable)
        return QStringLiteral("Son du métronome indisponible\u00a0: un fichier manque ou est "
                              "abîmé. Réinstallez Norvane.");
    return QStringLiteral("Son du métronome indisponible\u00a0: cet ordinateur n'offre aucune "
                          "sortie sonore.");
}

// What each step of the guided test asks, said to a screen reader when it starts; the eye
// has the countdown.
const QString CountNow = QStringLiteral("Comptez le pouls\u00a0: 15 secondes");
const QString CountOver = QStringLiteral("Fin du comptage\u00a0: tapez le nombre de pulsations");

QString countdownText(RuffierGuide::Step step, int seconds)
{
    using Step = RuffierGuide::Step;
    const QString left = QString::number(seconds);
    switch (step) {
    case Step::RestLeadIn:
        return QStringLiteral("Pouls au repos dans %1 s").arg(left);
    case Step::RestCount:
        return QStringLiteral("Pouls au repos\u00a0: %1 s").arg(left);
    case Step::Prepare:
        return QStringLiteral("Flexions dans %1 s").arg(left);
    case Step::Squats:
        break;
    case Step::EffortLeadIn:
        return QStringLiteral("Pouls après l'effort dans %1 s").arg(left);
    case Step::EffortCount:
        return QStringLiteral("Pouls après l'effort\u00a0: %1 s").arg(left);
    case Step::Recovery:
        return QStringLiteral("Récupération assise\u00a0: %1 s").arg(left);
    case Step::LastCount:
        return QStringLiteral("Pouls après récupération\u00a0: %1 s").arg(left);
    }
    return QString();
}

const QColor EtchGrey(128, 128, 128);
const QColor EtchWhite(255, 255, 255);

} // namespace

FrmRuffier::FrmRuffier(ExplanationWindows &explanations, MetronomeSetup setup)
    : ChildWindow(QStringLiteral("frmRuffier"), QStringLiteral("Epreuve de Ruffier"))
    , m_explanations(explanations)
{
    setClientSizeTwips(ruffierlayout::ClientSize);
    buildControls();

    if (!setup.soundCard)
        setup.soundCard = std::make_unique<LazySoundOutput>(SoundModule::besideProgram(),
                                                            SoundDevice::SoundCard);
    if (!setup.speaker)
        setup.speaker = std::make_unique<LazySoundOutput>(SoundModule::besideProgram(),
                                                          SoundDevice::Speaker);
    m_metronome = new Metronome(
        std::move(setup.soundCard), std::move(setup.speaker), [this] { return selectedOutput(); },
        setup.period, this);
    connect(m_metronome, &Metronome::completed, this, &FrmRuffier::metronomeCompleted);
    connect(m_metronome, &Metronome::beatSounded, this, [this] { heedSound(false); });

    m_guide = new RuffierGuide(*m_metronome, setup.guide, this);
    connect(m_guide, &RuffierGuide::countComing, this, [this] { announce(CountNow); });
    connect(m_guide, &RuffierGuide::stepStarted, this, &FrmRuffier::guideStep);
    connect(m_guide, &RuffierGuide::secondsLeft, this, [this](RuffierGuide::Step step, int seconds) {
        m_countdown->setText(countdownText(step, seconds));
    });
    connect(m_guide, &RuffierGuide::squatsStarted, this, [this] {
        showStartStop(Stop);
        heedSound(true);
    });
    connect(m_guide, &RuffierGuide::countEnded, this,
            [this](int field) { m_pulseFields[field]->setFocus(Qt::OtherFocusReason); });
    connect(m_guide, &RuffierGuide::finished, this, [this] { guideEnded(true); });

    m_explanations.write(ExplanationWindows::Window::Info, ruffier::StartupText);
    moveTwips(ruffierlayout::Place);
    m_pulseFields[0]->setFocus(Qt::OtherFocusReason);
}

FrmRuffier::~FrmRuffier() = default;

void FrmRuffier::closing()
{
    // The sounds stop with their window, at once, whatever is still queued.
    if (m_guide->isRunning())
        m_guide->stop();
    else
        m_metronome->silence();
}

void FrmRuffier::buildControls()
{
    QWidget *c = client();
    namespace layout = ruffierlayout;
    auto *shapes = new Shapes(c);
    shapes->addLine(layout::UpperEtchShade, EtchGrey, QStringLiteral("Line1(3)"));
    shapes->addLine(layout::UpperEtchLight, EtchWhite, QStringLiteral("Line1(2)"));
    shapes->addLine(layout::LowerEtchShade, EtchGrey, QStringLiteral("Line1(0)"));
    shapes->addLine(layout::LowerEtchLight, EtchWhite, QStringLiteral("Line1(1)"));

    forms::label(c, layout::OutputCaption);
    m_speakerOption = forms::option(c, layout::SpeakerOption);
    m_soundCardOption = forms::option(c, layout::SoundCardOption);
    m_soundCardOption->setChecked(true);
    m_speakerOption->setAccessibleName(QStringLiteral("Sortie sonore : haut-parleur du PC"));
    m_soundCardOption->setAccessibleName(QStringLiteral("Sortie sonore : carte son"));
    // The two options form one exclusive group; the choice is read at every beat, so a click
    // needs no handler of its own.
    forms::optionGroup(c, {m_soundCardOption, m_speakerOption}, [] {});

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    static_assert(std::size(layout::PulseFields) == std::tuple_size_v<decltype(m_pulseFields)>);
    for (int i = 0; i < int(m_pulseFields.size()); ++i) {
        const DesignedControl &caption = layout::PulseCaptions[i];
        QLabel *label = forms::label(c, caption, right);
        m_pulseFields[i] = forms::entryField(c, layout::PulseFields[i],
                                             QString::fromUtf8(caption.caption));
        label->setBuddy(m_pulseFields[i]);
        connect(m_pulseFields[i], &QLineEdit::textEdited, this, [this] { m_message->clear(); });
        connect(m_pulseFields[i], &QLineEdit::textChanged, this, &FrmRuffier::summaryChanged);
    }

    m_startStopButton = forms::button(c, layout::StartStopButton);
    // Read by a screen reader when asked for, never announced at each beat.
    m_beatCount = forms::label(c, layout::BeatCount);
    m_beatCount->hide();
    showStartStop(Demarrer);
    connect(m_startStopButton, &QPushButton::clicked, this, &FrmRuffier::startStop);
    // The button is the window's cancel button: Escape anywhere in the window presses it; while
    // the guided test runs, Escape stops that.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_guide->isRunning())
            startStopGuide();
        else
            m_startStopButton->click();
    });

    m_guideButton = forms::button(c, layout::GuideButton);
    m_guideButton->setAccessibleName(GuideName);
    connect(m_guideButton, &QPushButton::clicked, this, &FrmRuffier::startStopGuide);
    // Where the beats counted show: the guide shows its countdown there but for the squats.
    m_countdown = forms::label(c, layout::Countdown);
    m_countdown->hide();

    const QColor standardText = QApplication::palette().color(QPalette::Text);
    static_assert(std::size(layout::IndexBoxes) == std::tuple_size_v<decltype(m_indexBoxes)>);
    for (int i = 0; i < int(m_indexBoxes.size()); ++i) {
        const DesignedControl &caption = layout::IndexCaptions[i];
        QLabel *label = forms::label(c, caption, right);
        m_indexBoxes[i] = forms::resultBox(c, layout::IndexBoxes[i],
                                           QString::fromUtf8(caption.caption), standardText);
        label->setBuddy(m_indexBoxes[i]);
    }

    QPushButton *helpR = forms::helpButton(c, layout::HelpButtons[0],
                                           QStringLiteral("indice de Ruffier"));
    QPushButton *helpRD = forms::helpButton(c, layout::HelpButtons[1],
                                            QStringLiteral("indice de Ruffier-Dickson"));
    for (QPushButton *help : {helpR, helpRD})
        help->setFont(fonts::msSansSerif(8.25));
    connect(helpR, &QPushButton::clicked, this, [this] {
        m_explanations.write(ExplanationWindows::Window::Info, ruffier::RuffierText);
    });
    connect(helpRD, &QPushButton::clicked, this, [this] {
        m_explanations.write(ExplanationWindows::Window::Info, ruffier::RuffierDicksonText);
    });

    // Why the indices were not computed; never a box that would interrupt the test.
    m_message = forms::messageLine(c, layout::Message);
    m_spoken = announcer();

    forms::setTabOrder({m_pulseFields[0], m_startStopButton, m_pulseFields[1], m_pulseFields[2],
                        m_indexBoxes[0], m_indexBoxes[1], helpR, helpRD, m_soundCardOption,
                        m_speakerOption, m_guideButton});

    new FieldNavigation(
        {m_pulseFields[0], m_pulseFields[1], m_pulseFields[2]},
        [this](int index, FieldNavigation::Direction direction) {
            fieldKey(index, direction == FieldNavigation::Direction::Forward);
        },
        this);
}

void FrmRuffier::fieldKey(int index, bool forward)
{
    if (!forward) {
        if (index > 0)
            m_pulseFields[index - 1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    switch (index) {
    case 0:
        // The guided test starts the squats on its own time: startStop does nothing then.
        startStop();
        break;
    case 1:
        m_pulseFields[2]->setFocus(Qt::OtherFocusReason);
        break;
    case 2:
        if (ruffier::countsPresent(
                {m_pulseFields[0]->text(), m_pulseFields[1]->text(), m_pulseFields[2]->text()}))
            CalculerIndices();
        break;
    default:
        break;
    }
}

void FrmRuffier::CalculerIndices()
{
    const QString counts[3] = {m_pulseFields[0]->text(), m_pulseFields[1]->text(),
                               m_pulseFields[2]->text()};
    const auto result = ruffier::computeIndices({counts[0], counts[1], counts[2]});
    if (const auto *problem = std::get_if<ruffier::CountProblem>(&result)) {
        // Indices left beside the message would read as those of the counts now typed.
        for (QLineEdit *box : m_indexBoxes) {
            forms::writeIfChanged(box, QString());
            forms::showReading(box, std::nullopt);
        }
        m_computed.reset();
        m_message->setText(ruffier::problemText(*problem));
        emit summaryChanged();
        return;
    }
    const auto &indices = std::get<ruffier::Indices>(result);
    forms::writeIfChanged(m_indexBoxes[0], commaText(indices.ruffier));
    forms::writeIfChanged(m_indexBoxes[1], commaText(indices.ruffierDickson));
    forms::showReading(m_indexBoxes[0], ruffier::ruffierReading(indices.ruffier));
    forms::showReading(m_indexBoxes[1], ruffier::dicksonReading(indices.ruffierDickson));
    m_message->clear();
    m_computed = Computed{{counts[0], counts[1], counts[2]}, indices, m_lastRun};
    emit summaryChanged();
}

std::optional<Summary> FrmRuffier::summary() const
{
    // The indices in the boxes are reported only while the counts they came from are still
    // in the fields: counts typed since then have not been computed.
    if (!m_computed)
        return std::nullopt;
    for (int i = 0; i < 3; ++i) {
        if (m_pulseFields[i]->text() != m_computed->counts[i])
            return std::nullopt;
    }
    const ruffier::Indices &indices = m_computed->indices;
    // Each count as the computation took it: the whole number of beats in 15 seconds.
    QString whole[3];
    for (int i = 0; i < 3; ++i) {
        const double wholeCount = indices.wholeCounts[i];
        const std::optional<Decimal> used = Decimal::fromDouble(wholeCount);
        const std::optional<Decimal> read = Decimal::fromDouble(indices.readCounts[i]);
        whole[i] = used ? summary::number(*used) : QString::number(wholeCount, 'f', 0);
        if (used && read)
            whole[i] += summary::readAs(*used, *read, QStringLiteral("décimale ignorée"));
    }
    const QString pulses = QStringLiteral("Pouls sur 15 secondes") + summary::Space
                           + QStringLiteral(": %1 au repos, %2 après l'effort, %3 après une "
                                            "minute de récupération")
                                 .arg(whole[0], whole[1], whole[2]);
    QStringList lines{protocolLine(), pulses,
                      summary::withReading(summary::line(QStringLiteral("Indice de Ruffier"),
                                                         summary::number(indices.ruffier)),
                                           ruffier::ruffierReading(indices.ruffier)),
                      summary::withReading(summary::line(QStringLiteral(
                                                             "Indice de Ruffier-Dickson"),
                                                         summary::number(indices.ruffierDickson)),
                                           ruffier::dicksonReading(indices.ruffierDickson))};
    lines += summary::sourceLines(ruffier::ruffierSources());
    return Summary{QStringLiteral("Epreuve de Ruffier"), lines};
}

QString FrmRuffier::protocolLine() const
{
    // A run still going when the indices were computed is told as it went on.
    const Protocol protocol = m_computed->protocol == Protocol::Guiding ? m_lastRun
                                                                        : m_computed->protocol;
    QString how;
    switch (protocol) {
    case Protocol::Unguided:
        how = QStringLiteral("épreuve non guidée par le programme");
        break;
    case Protocol::Guiding:
        how = QStringLiteral("épreuve guidée par le programme, indices calculés avant sa fin");
        break;
    case Protocol::Guided:
        how = QStringLiteral("épreuve guidée par le programme (décomptes et signaux sonores)");
        break;
    case Protocol::GuideStopped:
        how = QStringLiteral("épreuve guidée par le programme, arrêtée avant la fin");
        break;
    }
    return QStringLiteral("Protocole") + summary::Space
           + QStringLiteral(": trois pouls comptés sur 15 secondes, 30 "
                            "flexions en 45 secondes, une minute de récupération assise")
           + summary::Space + QStringLiteral("; ") + how;
}

Metronome::Output FrmRuffier::selectedOutput() const
{
    return m_soundCardOption->isChecked() ? Metronome::Output::SoundCard
                                          : Metronome::Output::Speaker;
}

void FrmRuffier::startStop()
{
    if (m_guide->isRunning())
        return;
    if (m_startStopButton->text() == Demarrer) {
        settleLastRun();
        m_lastRun = Protocol::Unguided;
        showStartStop(Stop);
        m_startStopButton->setFocus(Qt::OtherFocusReason);
        m_metronome->start();
        heedSound(true);
    } else {
        m_metronome->stop();
        showStartStop(Demarrer);
    }
}

void FrmRuffier::showStartStop(const QString &caption)
{
    // Said as what pressing the button does now, as its caption shows it.
    m_startStopButton->setText(caption);
    const QString name = caption == Demarrer ? QStringLiteral("Démarrer le métronome")
                                             : QStringLiteral("Arrêter le métronome");
    m_startStopButton->setAccessibleName(name);
    // Qt reports a new name with no text Orca can speak: the button pressed says it itself.
    if (m_spoken && m_startStopButton->hasFocus())
        m_spoken->setText(name);
}

void FrmRuffier::startStopGuide()
{
    if (m_guide->isRunning()) {
        m_guide->stop();
        guideEnded(false);
        return;
    }
    settleLastRun();
    m_lastRun = Protocol::Guiding;
    m_guideButton->setText(QStringLiteral("Arrêter"));
    m_guideButton->setAccessibleName(QStringLiteral("Arrêter l'épreuve guidée"));
    // The guide starts the metronome on its own time.
    m_startStopButton->setEnabled(false);
    showStartStop(Demarrer);
    m_beatCount->hide();
    m_guide->start();
    tellSoundProblem();
}

// A new run starts: the indices computed under the last one keep how it ended.
void FrmRuffier::settleLastRun()
{
    if (m_computed && m_computed->protocol == Protocol::Guiding)
        m_computed->protocol = m_lastRun;
}

void FrmRuffier::guideStep(RuffierGuide::Step step)
{
    using Step = RuffierGuide::Step;
    // During the squats the beats are heard, or counted where the countdown shows otherwise.
    m_countdown->setVisible(step != Step::Squats);
    if (step != Step::Squats)
        m_beatCount->hide();
    switch (step) {
    case Step::Prepare:
        announce(CountOver + QStringLiteral(". Flexions dans 10 secondes"));
        break;
    case Step::Squats:
        announce(QStringLiteral("30 flexions en 45 secondes"));
        break;
    case Step::Recovery:
        announce(CountOver + QStringLiteral(". Récupération assise\u00a0: une minute"));
        break;
    default:
        break;
    }
}

void FrmRuffier::guideEnded(bool completed)
{
    m_lastRun = completed ? Protocol::Guided : Protocol::GuideStopped;
    m_guideButton->setText(QString::fromUtf8(ruffierlayout::GuideButton.caption));
    m_guideButton->setAccessibleName(GuideName);
    m_startStopButton->setEnabled(true);
    showStartStop(Demarrer);
    m_countdown->hide();
    m_beatCount->hide();
    announce(completed ? CountOver + QStringLiteral(", puis Entrée pour les indices")
                       : QStringLiteral("Épreuve guidée arrêtée"));
}

void FrmRuffier::announce(const QString &text)
{
    // Said afresh even when the same words come again.
    m_spoken->clear();
    m_spoken->setText(text);
}

void FrmRuffier::tellSoundProblem()
{
    const SoundProblem problem = m_metronome->problem();
    if (problem == SoundProblem::None || m_soundProblemsTold.contains(problem))
        return;
    m_soundProblemsTold.append(problem);
    m_message->setText(soundProblemText(problem));
}

void FrmRuffier::heedSound(bool runStarts)
{
    const SoundProblem problem = m_metronome->problem();
    // Once shown, the count stays to the end of the run, whatever output is chosen meanwhile.
    if (runStarts)
        m_beatCount->setVisible(problem != SoundProblem::None);
    else if (problem != SoundProblem::None)
        m_beatCount->show();
    if (!m_beatCount->isHidden())
        m_beatCount->setText(beatCountText(m_metronome->Compteur()));
    tellSoundProblem();
}

void FrmRuffier::metronomeCompleted()
{
    showStartStop(Demarrer);
    m_pulseFields[1]->setFocus(Qt::OtherFocusReason);
}
