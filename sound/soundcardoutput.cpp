#include "sound/soundcardoutput.h"

#include "engine/programdir.h"
#include "sound/engine/wavefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>

#include <variant>

namespace {

// Where there is no sound device an effect reports itself playing for ever: it goes after this
// time in any case.
constexpr std::chrono::seconds LongestSound{60};

QUrl soundFile(const QString &directory, const char *name)
{
    const std::optional<QString> path = findFileNoCase(directory, QString::fromLatin1(name));
    // Only a plain file is a sound, as for the data files: the sound is loaded by a thread of
    // its own that would wait for ever on a pipe or a device in its place, and quitting the
    // program waits for that thread. Anything else is silence, as a missing file is.
    if (!path || !QFileInfo(*path).isFile())
        return {};
    return QUrl::fromLocalFile(*path);
}

// The decoded sound for the stream; none for a file that gives no sound.
ToneStream::Recording recording(const QUrl &source)
{
    if (source.isEmpty())
        return {};
    auto samples = wave::readFile(source.toLocalFile(), AudioChannel::SampleRate);
    if (auto *decoded = std::get_if<wave::Samples>(&samples))
        return std::make_shared<const wave::Samples>(std::move(*decoded));
    return {};
}

// An effect that holds the decoded sound for the effects that play it.
void keepReady(QPointer<QSoundEffect> &effect, const QUrl &source, QObject *parent)
{
    if (source.isEmpty()) {
        delete effect;
        return;
    }
    if (!effect)
        effect = new QSoundEffect(parent);
    effect->setSource(source);
}

} // namespace

SoundCardOutput::SoundCardOutput(QString directory, QObject *parent)
    : QObject(parent)
    , m_directory(directory.isEmpty() ? programDirectory() : std::move(directory))
    , m_countStart(
          ToneStream::sine(AudioChannel::SampleRate, CueFrequency, CountStartLength, CueAmplitude))
    , m_countEndPip(
          ToneStream::sine(AudioChannel::SampleRate, CueFrequency, CountEndPip, CueAmplitude))
{
    m_bellTimer.setSingleShot(true);
    m_bellTimer.setInterval(BellAfterBeat);
    connect(&m_bellTimer, &QTimer::timeout, this, [this] {
        if (QSoundEffect *bell = play(m_end))
            m_bells.append(bell);
    });
    // Every effect goes while the event loop still runs (see AudioChannel).
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SoundCardOutput::dropEffects);
}

SoundCardOutput::~SoundCardOutput() = default;

void SoundCardOutput::dropEffects()
{
    m_bellTimer.stop();
    m_bells.clear();
    qDeleteAll(findChildren<QSoundEffect *>(Qt::FindDirectChildrenOnly));
}

void SoundCardOutput::prepare()
{
    m_bellTimer.stop();
    stopBells();
    // The files are looked up at every start: a sound put in place meanwhile is heard.
    m_beat = soundFile(m_directory, BeatFile);
    m_end = soundFile(m_directory, EndFile);
    // Both ways are made ready: the stream may fail to open now and open later in the run, or
    // the device may go away during it.
    m_beatSound = recording(m_beat);
    m_endSound = recording(m_end);
    if (ToneStream *stream = m_channel.open()) {
        stream->clear();
        dropEffects();
        return;
    }
    keepReady(m_beatReady, m_beat, this);
    keepReady(m_endReady, m_end, this);
}

QSoundEffect *SoundCardOutput::play(const QUrl &source)
{
    if (source.isEmpty())
        return nullptr;
    auto *effect = new QSoundEffect(this);
    effect->setSource(source);
    effect->play();
    connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    QTimer::singleShot(LongestSound, effect, &QObject::deleteLater);
    return effect;
}

void SoundCardOutput::stopBells()
{
    for (const QPointer<QSoundEffect> &bell : std::as_const(m_bells)) {
        if (bell)
            bell->stop();
    }
    m_bells.clear();
}

void SoundCardOutput::beat()
{
    beatDue(Clock::now());
}

void SoundCardOutput::beatDue(Clock::time_point due)
{
    if (ToneStream *stream = m_channel.open())
        stream->recordingAt(AudioChannel::streamTime(due), m_beatSound);
    else
        play(m_beat);
}

void SoundCardOutput::endSignal()
{
    if (ToneStream *stream = m_channel.stream())
        stream->recordingIn(BellAfterBeat, m_endSound);
    else
        m_bellTimer.start();
}

void SoundCardOutput::cueDue(Cue cue, Clock::time_point due)
{
    ToneStream *stream = m_channel.open();
    if (!stream) {
        // Without a stream only the wave files can be played: the beat stands in for a cue.
        play(m_beat);
        return;
    }
    const std::chrono::microseconds at = AudioChannel::streamTime(due);
    if (cue == Cue::CountStart) {
        stream->recordingAt(at, m_countStart);
        return;
    }
    stream->recordingAt(at, m_countEndPip);
    stream->recordingAt(at + CountEndSecondPip, m_countEndPip);
}

void SoundCardOutput::release()
{
    m_channel.closeWhenHeard();
}

void SoundCardOutput::silence()
{
    m_channel.close();
    dropEffects();
}

// Without a stream a sound effect stands in, which may still be heard on a device there is.
SoundProblem SoundCardOutput::problem() const
{
    return m_channel.stream() || AudioChannel::outputExists() ? SoundProblem::None
                                                              : SoundProblem::NoAudioOutput;
}
