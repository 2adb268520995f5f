#include "tools/ruffier/frmruffier.h"

#include "engine/resulttext.h"
#include "explain/explanationwindows.h"
#include "forms/fieldnavigation.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/messageline.h"
#include "forms/shapes.h"
#include "tools/ruffier/engine/ruffierindices.h"
#include "tools/ruffier/lazysoundoutput.h"
#include "tools/ruffier/ruffiertexts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace {

const QString Demarrer = QStringLiteral("Démarrer");
const QString Stop = QStringLiteral("Stop");

constexpr int Left = 1470;
constexpr int Top = 1590;

const QColor EtchGrey(128, 128, 128);
const QColor EtchWhite(255, 255, 255);

} // namespace

FrmRuffier::FrmRuffier(ExplanationWindows &explanations, MetronomeSetup setup)
    : ChildWindow(QStringLiteral("frmRuffier"), QStringLiteral("Epreuve de Ruffier"))
    , m_explanations(explanations)
{
    setClientSizeTwips(4935, 4605);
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

    m_explanations.write(ExplanationWindows::Window::Info, ruffier::StartupText);
    moveTwips(Left, Top);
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
    auto *shapes = new Shapes(c);
    shapes->addLine(QLine(960, 720, 3600, 720), EtchGrey, QStringLiteral("Line1(3)"));
    shapes->addLine(QLine(960, 735, 3600, 735), EtchWhite, QStringLiteral("Line1(2)"));
    shapes->addLine(QLine(3120, 3360, 4320, 3360), EtchGrey, QStringLiteral("Line1(0)"));
    shapes->addLine(QLine(3120, 3375, 4320, 3375), EtchWhite, QStringLiteral("Line1(1)"));

    forms::label(c, QStringLiteral("Label3"), QStringLiteral("Sortie Sonore :"), 960, 240, 1215,
                 255);
    m_speakerOption = forms::option(c, QStringLiteral("Option2"), QStringLiteral("Haut Parleur PC"),
                                    2160, 120, 1575, 195);
    m_soundCardOption = forms::option(c, QStringLiteral("Option1"), QStringLiteral("Carte Son "),
                                      2160, 360, 1455, 255);
    m_soundCardOption->setChecked(true);
    m_speakerOption->setAccessibleName(QStringLiteral("Sortie sonore : haut-parleur du PC"));
    m_soundCardOption->setAccessibleName(QStringLiteral("Sortie sonore : carte son"));
    // The two options form one exclusive group; the choice is read at every beat, so a click
    // needs no handler of its own.
    forms::optionGroup(c, {m_soundCardOption, m_speakerOption}, [] {});

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    const QString captions[3] = {
        QStringLiteral("Pouls radial sur 15 secondes au repos :"),
        QStringLiteral("Pouls radial sur 15 secondes après effort :"),
        QStringLiteral("Pouls radial sur 15 secondes après une minute de récupération en "
                       "position assise :"),
    };
    const int labelGeometry[3][4] = {{360, 960, 2895, 255},
                                     {120, 2160, 3135, 255},
                                     {120, 2640, 3135, 495}};
    const int fieldTops[3] = {960, 2160, 2760};
    for (int i = 0; i < 3; ++i) {
        const int *g = labelGeometry[i];
        QLabel *label = forms::label(c, QStringLiteral("Label1(%1)").arg(i), captions[i], g[0],
                                     g[1], g[2], g[3], right);
        m_pulseFields[i] = forms::entryField(c, QStringLiteral("Text1(%1)").arg(i), 3360,
                                             fieldTops[i], 735, 285, captions[i]);
        label->setBuddy(m_pulseFields[i]);
        connect(m_pulseFields[i], &QLineEdit::textEdited, this, [this] { m_message->clear(); });
        connect(m_pulseFields[i], &QLineEdit::textChanged, this, &FrmRuffier::summaryChanged);
    }

    m_startStopButton = forms::button(c, QStringLiteral("Command1"), Demarrer, 1080, 1440, 975, 495);
    showStartStop(Demarrer);
    connect(m_startStopButton, &QPushButton::clicked, this, &FrmRuffier::startStop);
    // The button is the window's cancel button: Escape anywhere in the window presses it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_startStopButton, &QPushButton::click);

    const QString results[2] = {QStringLiteral("Indice de Ruffier :"),
                                QStringLiteral("Indice de Ruffier Dickson :")};
    const int resultLabels[2][3] = {{1920, 3600, 1335}, {1200, 4080, 2055}};
    const QColor standardText = QApplication::palette().color(QPalette::Text);
    for (int i = 0; i < 2; ++i) {
        const int *g = resultLabels[i];
        QLabel *label = forms::label(c, QStringLiteral("Label2(%1)").arg(i), results[i], g[0], g[1],
                                     g[2], 255, right);
        m_indexBoxes[i] = forms::resultBox(c, QStringLiteral("Text2(%1)").arg(i), 3360, g[1], 735,
                                           285, results[i], standardText);
        label->setBuddy(m_indexBoxes[i]);
    }

    QPushButton *helpR = forms::helpButton(c, QStringLiteral("cmdHelpR"), 4440, 3600,
                                           QStringLiteral("indice de Ruffier"), 255);
    QPushButton *helpRD = forms::helpButton(c, QStringLiteral("cmdHelpRD"), 4440, 4080,
                                            QStringLiteral("indice de Ruffier-Dickson"), 255);
    for (QPushButton *help : {helpR, helpRD})
        help->setFont(fonts::msSansSerif(8.25));
    connect(helpR, &QPushButton::clicked, this, [this] {
        m_explanations.write(ExplanationWindows::Window::Info, ruffier::RuffierText);
    });
    connect(helpRD, &QPushButton::clicked, this, [this] {
        m_explanations.write(ExplanationWindows::Window::Info, ruffier::RuffierDicksonText);
    });

    // Why the indices were not computed; never a box that would interrupt the test.
    m_message = forms::messageLine(c, QStringLiteral("lblMessage"), 120, 3480, 1700, 900);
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
        for (QLineEdit *box : m_indexBoxes)
            box->clear();
        m_computedCounts.reset();
        m_message->setText(ruffier::problemText(*problem));
        emit summaryChanged();
        return;
    }
    const auto &indices = std::get<ruffier::Indices>(result);
    m_indexBoxes[0]->setText(regionalText(indices.ruffier));
    m_indexBoxes[1]->setText(regionalText(indices.ruffierDickson));
    m_message->clear();
    m_computedCounts = {counts[0], counts[1], counts[2]};
    emit summaryChanged();
}

std::optional<Summary> FrmRuffier::summary() const
{
    // The indices in the boxes are reported only while the counts they came from are still
    // in the fields: counts typed since then have not been computed.
    const QString counts[3] = {m_pulseFields[0]->text(), m_pulseFields[1]->text(),
                               m_pulseFields[2]->text()};
    if (!m_computedCounts || !std::equal(counts, counts + 3, m_computedCounts->begin()))
        return std::nullopt;
    const auto result = ruffier::computeIndices({counts[0], counts[1], counts[2]});
    const auto *indices = std::get_if<ruffier::Indices>(&result);
    if (!indices)
        return std::nullopt;
    // Each count as the computation took it: the whole number of beats in 15 seconds.
    QString whole[3];
    for (int i = 0; i < 3; ++i) {
        const double typed = lireNombreRegional(counts[i]).value_or(0);
        const std::optional<Decimal> used = Decimal::fromDouble(std::floor(typed));
        const std::optional<Decimal> read = Decimal::fromDouble(typed);
        whole[i] = used ? summary::number(*used) : QString::number(std::floor(typed), 'f', 0);
        if (used && read)
            whole[i] += summary::readAs(*used, *read, QStringLiteral("décimale ignorée"));
    }
    const QString pulses = QStringLiteral("Pouls sur 15 secondes") + summary::Space
                           + QStringLiteral(": %1 au repos, %2 après l'effort, %3 après une "
                                            "minute de récupération")
                                 .arg(whole[0], whole[1], whole[2]);
    return Summary{QStringLiteral("Epreuve de Ruffier"),
                   {pulses,
                    summary::line(QStringLiteral("Indice de Ruffier"),
                                  summary::number(indices->ruffier)),
                    summary::line(QStringLiteral("Indice de Ruffier-Dickson"),
                                  summary::number(indices->ruffierDickson))}};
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

void FrmRuffier::metronomeCompleted()
{
    showStartStop(Demarrer);
    m_pulseFields[1]->setFocus(Qt::OtherFocusReason);
}
