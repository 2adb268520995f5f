#include "sound/tonestream.h"
#include "tests/common/coreprinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using testing_support::PrintTo;

using namespace std::chrono_literals;
using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr int Rate = 44100;

qint64 samples(microseconds d)
{
    return d.count() * Rate / 1000000;
}

// Plays the part of an audio sink on a clock of its own: fills a queue at start-up, then reads
// what the device has played since the last read, at uneven moments.
class FakeSink
{
public:
    FakeSink()
        : stream(Rate, [this] { return now; })
    {}

    void read(qint64 count)
    {
        std::vector<qint16> chunk(std::size_t(count), 1);
        const qint64 got = stream.read(reinterpret_cast<char *>(chunk.data()),
                                       count * qint64(sizeof(qint16)));
        ASSERT_EQ(got, count * qint64(sizeof(qint16)));
        heard.insert(heard.end(), chunk.begin(), chunk.end());
    }

    // Seven 20 ms chunks at once, as a real sink does when it starts.
    void start()
    {
        for (int i = 0; i < 7; ++i)
            read(samples(20ms));
    }

    // Reads until the clock reaches the given time, at steps of 17 and 23 ms in turn, each
    // read taking what the device played meanwhile.
    void runUntil(microseconds until)
    {
        bool shortStep = true;
        while (now < until) {
            const microseconds step = shortStep ? 17ms : 23ms;
            shortStep = !shortStep;
            const qint64 before = samples(now);
            now += step;
            read(samples(now) - before);
        }
    }

    // The first sample of each run of sound.
    std::vector<qint64> onsets() const
    {
        std::vector<qint64> result;
        bool inTone = false;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            const bool sounding = heard[i] != 0;
            if (sounding && !inTone)
                result.push_back(qint64(i));
            inTone = sounding;
        }
        return result;
    }

    microseconds now{1000000};
    ToneStream stream;
    std::vector<qint16> heard;
};

TEST(ToneStream, SilenceBetweenTonesAndASquareWaveInThem)
{
    FakeSink sink;
    sink.start();
    sink.stream.toneNow(80ms);
    sink.runUntil(sink.now + 200ms);
    const std::vector<qint64> onsets = sink.onsets();
    ASSERT_EQ(onsets.size(), 1u);
    qint64 loud = 0;
    for (const qint16 v : sink.heard) {
        EXPECT_TRUE(v == 0 || v == ToneStream::Amplitude || v == -ToneStream::Amplitude) << v;
        loud += v != 0;
    }
    EXPECT_EQ(loud, samples(80ms));
}

// Beeps asked for 1.5 s apart are 1.5 s apart in the stream, however the reads fall.
TEST(ToneStream, TonesFollowTheClockNotTheReads)
{
    FakeSink sink;
    sink.start();
    const microseconds first = sink.now + 105ms;
    for (int beat = 0; beat < 5; ++beat) {
        // The beat's timer fires somewhere between two reads.
        const microseconds due = first + beat * 1500ms + beat * 3ms;
        sink.runUntil(due - 25ms);
        ASSERT_LT(sink.now, due);
        sink.now = due;
        sink.stream.toneNow(80ms);
    }
    sink.runUntil(sink.now + 200ms);
    const std::vector<qint64> onsets = sink.onsets();
    ASSERT_EQ(onsets.size(), 5u);
    for (std::size_t i = 1; i < onsets.size(); ++i) {
        // The reads come every 17 or 23 ms; the beeps keep their spacing within 1 ms.
        const qint64 spacing = onsets[i] - onsets[i - 1];
        const qint64 tolerance = samples(1ms);
        EXPECT_NEAR(double(spacing), double(samples(1503ms)), double(tolerance)) << i;
    }
}

TEST(ToneStream, EndSignalIsTwentyDistinctBeepsAfterTheBeat)
{
    FakeSink sink;
    sink.start();
    sink.stream.toneNow(80ms);
    for (int i = 0; i < 20; ++i)
        sink.stream.toneAfter(80ms, 50ms);
    sink.runUntil(sink.now + 3s);
    const std::vector<qint64> onsets = sink.onsets();
    ASSERT_EQ(onsets.size(), 21u);
    EXPECT_EQ(onsets[1] - onsets[0], samples(80ms) + samples(80ms));
    for (std::size_t i = 2; i < onsets.size(); ++i)
        EXPECT_EQ(onsets[i] - onsets[i - 1], samples(50ms) + samples(80ms)) << i;
}

TEST(ToneStream, ClearDropsWhatIsQueued)
{
    FakeSink sink;
    sink.start();
    for (int i = 0; i < 20; ++i)
        sink.stream.toneAfter(80ms, 50ms);
    sink.stream.clear();
    EXPECT_EQ(sink.stream.queuedEnd(), sink.stream.position());
    sink.runUntil(sink.now + 3s);
    EXPECT_TRUE(sink.onsets().empty());
}

// A sink that starts taking more ahead during a run (its queue grows by 30 ms) does not push
// the beeps that follow.
TEST(ToneStream, AGrowingQueueDoesNotShiftTheBeats)
{
    FakeSink sink;
    sink.start();
    const microseconds first = sink.now + 100ms;
    for (int beat = 0; beat < 4; ++beat) {
        const microseconds due = first + beat * 1500ms;
        sink.runUntil(due - 25ms);
        if (beat == 2)
            sink.read(samples(30ms));
        sink.now = due;
        sink.stream.toneNow(80ms);
    }
    sink.runUntil(sink.now + 400ms);
    const std::vector<qint64> onsets = sink.onsets();
    ASSERT_EQ(onsets.size(), 4u);
    for (std::size_t i = 1; i < onsets.size(); ++i)
        EXPECT_NEAR(double(onsets[i] - onsets[i - 1]), double(samples(1500ms)), 2.0) << i;
}

ToneStream::Recording recording(std::size_t length, qint16 value)
{
    return std::make_shared<const std::vector<qint16>>(length, value);
}

TEST(ToneStream, ARecordingIsHeardSampleForSample)
{
    FakeSink sink;
    sink.start();
    const std::vector<qint16> sound = {5, -7, 32767, -32768, 1, 2, 3};
    sink.stream.recordingIn(0ms, std::make_shared<const std::vector<qint16>>(sound));
    sink.runUntil(sink.now + 300ms);
    const std::vector<qint64> onsets = sink.onsets();
    ASSERT_EQ(onsets.size(), 1u);
    const auto at = sink.heard.begin() + onsets[0];
    EXPECT_EQ(std::vector<qint16>(at, at + qint64(sound.size())), sound);
    EXPECT_EQ(std::count(sink.heard.begin(), sink.heard.end(), 0),
              qint64(sink.heard.size() - sound.size()));
}

// A beat's recording outlasts a short beat period (the sound file ends in silence): the next
// beat still starts on its own sample, over the end of the one before, and both are heard.
TEST(ToneStream, RecordingsKeepTheirTimesAndOverlapsAreMixed)
{
    FakeSink sink;
    sink.start();
    const std::size_t length = std::size_t(samples(340ms));
    sink.stream.recordingIn(0ms, recording(length, 20000));
    sink.stream.recordingIn(300ms, recording(length, 20000));
    // Something already queued does not hold the sound back either.
    sink.stream.toneAfter(0ms, 5s);
    sink.stream.clear();
    sink.stream.recordingIn(0ms, recording(length, 20000));
    sink.stream.recordingIn(300ms, recording(length, 20000));
    sink.stream.recordingIn(300ms, recording(length, -1000));
    sink.runUntil(sink.now + 1s);
    const std::vector<qint64> onsets = sink.onsets();
    ASSERT_EQ(onsets.size(), 1u);
    const qint64 first = onsets[0];
    const qint64 second = first + samples(300ms);
    EXPECT_EQ(sink.heard[std::size_t(second - 1)], 20000);
    // Three at once: clipped to the loudest sample rather than wrapped round.
    EXPECT_EQ(sink.heard[std::size_t(second)], 32767);
    EXPECT_EQ(sink.heard[std::size_t(first + qint64(length))], 19000);
    EXPECT_EQ(sink.heard[std::size_t(second + qint64(length) - 1)], 19000);
    EXPECT_EQ(sink.heard[std::size_t(second + qint64(length))], 0);
}

// Recordings asked for 1.5 s apart, between reads that fall anywhere, are heard 1.5 s apart to
// the sample.
TEST(ToneStream, RecordingsFollowTheClockNotTheReads)
{
    FakeSink sink;
    sink.start();
    const microseconds first = sink.now + 105ms;
    for (int beat = 0; beat < 5; ++beat) {
        const microseconds due = first + beat * 1500ms;
        sink.runUntil(due - 25ms);
        sink.now = due;
        sink.stream.recordingIn(0ms, recording(std::size_t(samples(90ms)), 3000));
    }
    sink.runUntil(sink.now + 200ms);
    const std::vector<qint64> onsets = sink.onsets();
    ASSERT_EQ(onsets.size(), 5u);
    for (std::size_t i = 1; i < onsets.size(); ++i)
        EXPECT_NEAR(double(onsets[i] - onsets[i - 1]), double(samples(1500ms)), 1.0) << i;
}

// A sound asked for its due moment by a timer woken late keeps its place: what is heard is as
// even as the due moments, not as the calls.
struct LateCallCase
{
    const char *name;
    void (*place)(ToneStream &stream, microseconds due);
};

class LateCall : public ::testing::TestWithParam<LateCallCase>
{};

TEST_P(LateCall, KeepsTheDueMomentsSpacing)
{
    FakeSink sink;
    sink.start();
    const microseconds first = sink.now + 105ms;
    const milliseconds lateness[] = {0ms, 12ms, 3ms, 25ms, 7ms};
    for (int beat = 0; beat < 5; ++beat) {
        const microseconds due = first + beat * 1500ms;
        sink.runUntil(due - 25ms);
        sink.now = due + lateness[beat];
        GetParam().place(sink.stream, due);
    }
    sink.runUntil(sink.now + 200ms);
    const std::vector<qint64> onsets = sink.onsets();
    ASSERT_EQ(onsets.size(), 5u);
    for (std::size_t i = 1; i < onsets.size(); ++i)
        EXPECT_NEAR(double(onsets[i] - onsets[i - 1]), double(samples(1500ms)), 1.0) << i;
}

INSTANTIATE_TEST_SUITE_P(
    ToneStream, LateCall,
    ::testing::Values(LateCallCase{"Tone", [](ToneStream &stream,
                                              microseconds due) { stream.toneAt(due, 80ms); }},
                      LateCallCase{"Recording",
                                   [](ToneStream &stream, microseconds due) {
                                       stream.recordingAt(due, recording(std::size_t(samples(90ms)),
                                                                         3000));
                                   }}),
    [](const auto &info) { return std::string(info.param.name); });

// When the reads stop for a while (the device ran dry), a beep asked for afterwards is neither
// lost in the past of the stream nor put off beyond the usual delay (the 140 ms the sink takes
// ahead, and some room).
TEST(ToneStream, AfterAStallTheNextBeepIsStillHeard)
{
    FakeSink sink;
    sink.start();
    sink.runUntil(sink.now + 500ms);
    sink.now += 1s; // no read for a second
    sink.runUntil(sink.now + 40ms);
    const qint64 askedAt = qint64(sink.heard.size());
    sink.stream.toneNow(80ms);
    sink.runUntil(sink.now + 400ms);
    const std::vector<qint64> onsets = sink.onsets();
    ASSERT_EQ(onsets.size(), 1u);
    EXPECT_GE(onsets[0], askedAt);
    EXPECT_LE(onsets[0] - askedAt, samples(250ms));
}

} // namespace
