#include "tools/ruffier/frmruffier.h"

#include "engine/resulttext.h"
#include "explain/explanationwindows.h"
#include "forms/fieldnavigation.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/messageline.h"
#include "forms/shapes.h"
#include "tools/ruffier/engine/ruffierindices.h"
#include "tools/ruffier/engine/ruffierreadings.h"
#include "tools/ruffier/lazysoundoutput.h"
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

    m_explanations.write(ExplanationWindows::Window::Info, ruffier::StartupText);
    moveTwips(ruffierlayout::Place);
    m_pulseFields[0]->setFocus(Qt::OtherFocusReason);
}

FrmRuffier::~FrmRuffier() = default;

void FrmRuffier::closing()
{
    // The metronome stops with its window.
    m_metronome->stop();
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
    // The button is the window's cancel button: Escape anywhere in the window presses it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_startStopButton, &QPushButton::click);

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
    m_spoken = forms::announcer(c);

    forms::setTabOrder({m_pulseFields[0], m_startStopButton, m_pulseFields[1], m_pulseFields[2],
                        m_indexBoxes[0], m_indexBoxes[1], helpR, helpRD, m_soundCardOption,
                        m_speakerOption});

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
    m_computed = Computed{{counts[0], counts[1], counts[2]}, indices};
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
    QStringList lines{pulses,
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

Metronome::Output FrmRuffier::selectedOutput() const
{
    return m_soundCardOption->isChecked() ? Metronome::Output::SoundCard
                                          : Metronome::Output::Speaker;
}

void FrmRuffier::startStop()
{
    if (m_startStopButton->text() == Demarrer) {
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
    if (problem == SoundProblem::None || m_soundProblemsTold.contains(problem))
        return;
    m_soundProblemsTold.append(problem);
    m_message->setText(soundProblemText(problem));
}

void FrmRuffier::metronomeCompleted()
{
    showStartStop(Demarrer);
    m_pulseFields[1]->setFocus(Qt::OtherFocusReason);
}
