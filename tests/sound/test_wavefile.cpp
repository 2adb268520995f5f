#include "engine/programdir.h"
#include "sound/engine/wavefile.h"
#include "tests/common/coreprinters.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <variant>

namespace {

using testing_support::PrintTo;

constexpr int Rate = 44100;

void put16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xff)).append(char(v >> 8));
}

void put32(QByteArray &out, quint32 v)
{
    put16(out, quint16(v & 0xffff));
    put16(out, quint16(v >> 16));
}

void chunk(QByteArray &out, const char *id, const QByteArray &body, bool pad = true)
{
    out.append(id, 4);
    put32(out, quint32(body.size()));
    out.append(body);
    if (pad && body.size() % 2 == 1)
        out.append('\0');
}

// The pieces of a wave file that the cases vary; the defaults give the shipped format.
struct WaveSpec
{
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = Rate;
    quint16 bits = 16;
    std::vector<qint16> samples = {100, -200, 300, -400};
    bool oddChunkFirst = false; // an odd-sized chunk (with its pad byte) before "fmt "
    bool dataBeforeFormat = false;
    int cutData = 0; // bytes of the data chunk lost at the end of the file
};

QByteArray waveBytes(const WaveSpec &shape)
{
    QByteArray format;
    put16(format, shape.tag);
    put16(format, shape.channels);
    put32(format, shape.rate);
    put32(format, shape.rate * shape.channels * shape.bits / 8);
    put16(format, quint16(shape.channels * shape.bits / 8));
    put16(format, shape.bits);
    QByteArray data;
    for (const qint16 s : shape.samples)
        put16(data, quint16(s));

    QByteArray body("WAVE");
    if (shape.oddChunkFirst)
        chunk(body, "LIST", QByteArray("INFOabc"));
    if (shape.dataBeforeFormat)
        chunk(body, "data", data);
    chunk(body, "fmt ", format);
    if (!shape.dataBeforeFormat)
        chunk(body, "data", data);
    body.chop(shape.cutData);
    QByteArray file("RIFF");
    put32(file, quint32(body.size()));
    return file + body;
}

using Result = std::variant<wave::Samples, wave::Problem>;

std::string describe(const Result &result)
{
    if (const auto *problem = std::get_if<wave::Problem>(&result))
        return "problem " + std::to_string(int(*problem));
    return std::to_string(std::get<wave::Samples>(result).size()) + " samples";
}

struct AcceptedCase
{
    const char *name;
    WaveSpec shape;
    std::vector<qint16> expected;
};

class AcceptedWave : public ::testing::TestWithParam<AcceptedCase>
{};

TEST_P(AcceptedWave, GivesItsSamples)
{
    const Result result = wave::decode(waveBytes(GetParam().shape), Rate);
    ASSERT_TRUE(std::holds_alternative<wave::Samples>(result)) << describe(result);
    EXPECT_EQ(std::get<wave::Samples>(result), GetParam().expected);
}

WaveSpec stereo()
{
    WaveSpec shape;
    shape.channels = 2;
    shape.samples = {1000, 3000, -32768, -32768, 32767, 32767};
    return shape;
}

WaveSpec halfRate()
{
    WaveSpec shape;
    shape.rate = Rate / 2;
    shape.samples = {0, 1000, -1000};
    return shape;
}

WaveSpec oddChunk()
{
    WaveSpec shape;
    shape.oddChunkFirst = true;
    return shape;
}

WaveSpec cutShort()
{
    WaveSpec shape;
    shape.cutData = 3; // one sample and a half gone
    return shape;
}

INSTANTIATE_TEST_SUITE_P(
    Wave, AcceptedWave,
    ::testing::Values(
        AcceptedCase{"ShippedFormat", WaveSpec{}, {100, -200, 300, -400}},
        // The two channels are averaged, full scale included, without overflow.
        AcceptedCase{"StereoMixedDown", stereo(), {2000, -32768, 32767}},
        // Each file sample becomes two, the new ones halfway between.
        AcceptedCase{"HalfRateBroughtToTheStreamRate", halfRate(), {0, 500, 1000, 0, -1000, -1000}},
        AcceptedCase{"OddChunkBeforeTheFormat", oddChunk(), {100, -200, 300, -400}},
        AcceptedCase{"DataCutShortKeepsWholeSamples", cutShort(), {100, -200}}),
    [](const auto &info) { return std::string(info.param.name); });

struct RefusedCase
{
    const char *name;
    QByteArray bytes;
    wave::Problem problem;
};

class RefusedWave : public ::testing::TestWithParam<RefusedCase>
{};

TEST_P(RefusedWave, SaysWhy)
{
    const Result result = wave::decode(GetParam().bytes, Rate);
    ASSERT_TRUE(std::holds_alternative<wave::Problem>(result)) << describe(result);
    EXPECT_EQ(std::get<wave::Problem>(result), GetParam().problem);
}

QByteArray with(void (*change)(WaveSpec &))
{
    WaveSpec shape;
    change(shape);
    return waveBytes(shape);
}

INSTANTIATE_TEST_SUITE_P(
    Wave, RefusedWave,
    ::testing::Values(
        RefusedCase{"Empty", QByteArray(), wave::Problem::NotWave},
        RefusedCase{"Text", QByteArray("RIFF is not the start of this text"),
                    wave::Problem::NotWave},
        RefusedCase{"HeaderOnly", waveBytes(WaveSpec{}).first(12), wave::Problem::NotWave},
        RefusedCase{"FormatCutShort", waveBytes(WaveSpec{}).first(30), wave::Problem::NotWave},
        RefusedCase{"DataBeforeFormat", with([](WaveSpec &s) { s.dataBeforeFormat = true; }),
                    wave::Problem::NotWave},
        RefusedCase{"ThirtyTwoBit", with([](WaveSpec &s) { s.bits = 32; }),
                    wave::Problem::Unsupported},
        RefusedCase{"EightBit", with([](WaveSpec &s) { s.bits = 8; }), wave::Problem::Unsupported},
        RefusedCase{"Float", with([](WaveSpec &s) { s.tag = 3; }), wave::Problem::Unsupported},
        RefusedCase{"Extensible", with([](WaveSpec &s) { s.tag = 0xfffe; }),
                    wave::Problem::Unsupported},
        RefusedCase{"SixChannels", with([](WaveSpec &s) { s.channels = 6; }),
                    wave::Problem::Unsupported},
        RefusedCase{"RateZero", with([](WaveSpec &s) { s.rate = 0; }), wave::Problem::Unsupported},
        RefusedCase{"EmptyData", with([](WaveSpec &s) { s.samples.clear(); }),
                    wave::Problem::NoSound},
        RefusedCase{"NoDataChunk", waveBytes(WaveSpec{}).first(12 + 8 + 16),
                    wave::Problem::NoSound}),
    [](const auto &info) { return std::string(info.param.name); });

// The sound files shipped beside the program are in the format the stream plays.
TEST(WaveFile, ShippedSoundsAreRead)
{
    for (const char *name : {"Ding.wav", "bell.wav"}) {
        const std::optional<QString> path = findProgramFile(QString::fromLatin1(name));
        ASSERT_TRUE(path) << name;
        const Result result = wave::readFile(*path, Rate);
        ASSERT_TRUE(std::holds_alternative<wave::Samples>(result)) << name << describe(result);
        const wave::Samples &samples = std::get<wave::Samples>(result);
        EXPECT_GT(samples.size(), std::size_t(Rate / 10)) << name;
        EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](qint16 s) { return s > 1000; }))
            << name;
    }
}

// Only a plain file is read: a folder or a pipe in its place is refused without a wait.
TEST(WaveFile, OnlyAPlainFileIsRead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("pipe.wav"));
#ifndef Q_OS_WIN
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
#endif
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.wav")));
    for (const QString &path : {pipe, folder.filePath(QStringLiteral("folder.wav")),
                                folder.filePath(QStringLiteral("missing.wav"))}) {
        const Result result = wave::readFile(path, Rate);
        ASSERT_TRUE(std::holds_alternative<wave::Problem>(result)) << path.toStdString();
        EXPECT_EQ(std::get<wave::Problem>(result), wave::Problem::Unreadable);
    }
}

// A beat or a bell that lasts longer than a few seconds: its first seconds are the sound, the
// rest is left undecoded, and said.
struct LongCase
{
    const char *name;
    quint16 channels;
    quint32 rate;
    int seconds;
    double ignored;
};

class LongWave : public ::testing::TestWithParam<LongCase>
{};

TEST_P(LongWave, GivesItsFirstSecondsOnly)
{
    const LongCase &c = GetParam();
    constexpr int Kept = int(wave::LongestSound.count());
    WaveSpec shape;
    shape.channels = c.channels;
    shape.rate = c.rate;
    // The kept seconds at one level, what follows them at another.
    shape.samples.assign(std::size_t(c.rate) * c.channels * std::min(c.seconds, Kept), 1234);
    shape.samples.resize(std::size_t(c.rate) * c.channels * c.seconds, -1234);
    double ignored = -1;
    const Result result = wave::decode(waveBytes(shape), Rate, &ignored);
    ASSERT_TRUE(std::holds_alternative<wave::Samples>(result)) << describe(result);
    const wave::Samples &samples = std::get<wave::Samples>(result);
    EXPECT_EQ(samples.size(), std::size_t(Rate) * std::min(c.seconds, Kept));
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](qint16 s) { return s == 1234; }));
    EXPECT_DOUBLE_EQ(ignored, c.ignored);
}

INSTANTIATE_TEST_SUITE_P(Wave, LongWave,
                         ::testing::Values(LongCase{"EightSecondsAtTheLowestRate", 1, 1000, 8, 3.0},
                                           LongCase{"SixSecondsOfStereoAtTheStreamRate", 2, Rate, 6,
                                                    1.0},
                                           LongCase{"FiveSecondsAtHalfTheRate", 1, Rate / 2, 5, 0.0},
                                           LongCase{"ALongBellAtAHighRate", 1, 96000, 12, 7.0}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
