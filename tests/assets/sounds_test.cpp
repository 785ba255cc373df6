// The synthesised sounds, straight from the synthesiser: their shape (length,
// level, fades) and the writer that puts them into the game folder.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "sounds.h"

namespace {

constexpr int rate = 44100;

struct Wav {
    bool ok = false;
    std::vector<int> samples;
};

// Reads the one layout the synthesiser writes: a 44-byte header of 16-bit mono
// PCM at 44100 Hz, then the samples. Anything else fails the test.
Wav parse(const QByteArray& b)
{
    Wav w;
    if (b.size() < 44) {
        ADD_FAILURE() << "only " << b.size() << " bytes";
        return w;
    }
    auto le32 = [&](int at) {
        return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8
             | std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
    };
    auto le16 = [&](int at) { return int(std::int16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8)); };
    const struct {
        bool holds;
        const char* what;
    } checks[] = {
        {b.left(4) == "RIFF", "RIFF"},
        {le32(4) == std::uint32_t(b.size() - 8), "RIFF size"},
        {b.mid(8, 8) == "WAVEfmt ", "WAVE and fmt"},
        {le32(16) == 16, "fmt size"},
        {le16(20) == 1, "PCM"},
        {le16(22) == 1, "mono"},
        {le32(24) == std::uint32_t(rate), "sample rate"},
        {le32(28) == std::uint32_t(rate * 2), "byte rate"},
        {le16(32) == 2, "block align"},
        {le16(34) == 16, "16 bits"},
        {b.mid(36, 4) == "data", "data"},
        {le32(40) == std::uint32_t(b.size() - 44), "data size"},
    };
    w.ok = true;
    for (const auto& c : checks) {
        if (!c.holds) {
            ADD_FAILURE() << "wrong header field: " << c.what;
            w.ok = false;
        }
    }
    for (int at = 44; at + 1 < b.size(); at += 2)
        w.samples.push_back(le16(at));
    return w;
}

double ms(std::size_t frames)
{
    return 1000.0 * static_cast<double>(frames) / rate;
}

struct Shape {
    double soundMs;    // from the start to the last non-zero sample
    double silenceMs;  // digital silence after it
    int peak;
    int startLevel;    // loudest of the first 0.1 ms
    int endLevel;      // loudest of the last 2 ms of sound
};

Shape shapeOf(const std::vector<int>& s)
{
    Shape shape{};
    std::size_t last = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        shape.peak = std::max(shape.peak, std::abs(s[i]));
        if (s[i] != 0)
            last = i + 1;
    }
    shape.soundMs = ms(last);
    shape.silenceMs = ms(s.size() - last);
    for (std::size_t i = 0; i < std::min<std::size_t>(last, 4); ++i)
        shape.startLevel = std::max(shape.startLevel, std::abs(s[i]));
    for (std::size_t i = last > 88 ? last - 88 : 0; i < last; ++i)
        shape.endLevel = std::max(shape.endLevel, std::abs(s[i]));
    return shape;
}

struct SoundCase {
    const char* name;
    double shortestMs, longestMs;
};

// Long enough to survive a player that drops short sounds (Qt's QSoundEffect
// plays nothing of 150 ms or less, counting the silence) and short enough not
// to hold up the game's rhythm.
const SoundCase soundCases[] = {
    {"click.wav", 20, 120},  {"click1.wav", 10, 80},  {"space.wav", 300, 900},
    {"METAL2.wav", 600, 1600}, {"fanf3.wav", 1000, 1400}, {"boink.wav", 250, 900},
};

TEST(Sounds, EachIsCleanPcmOfASaneLengthWithFadesAndASilentTail)
{
    ASSERT_EQ(art::soundNames(),
              QStringList({"click.wav", "click1.wav", "space.wav", "METAL2.wav", "fanf3.wav", "boink.wav"}));
    for (const SoundCase& c : soundCases) {
        SCOPED_TRACE(c.name);
        const Wav wav = parse(art::synthesiseSound(QString::fromLatin1(c.name)));
        ASSERT_TRUE(wav.ok);
        const Shape s = shapeOf(wav.samples);
        EXPECT_GE(s.soundMs, c.shortestMs);
        EXPECT_LE(s.soundMs, c.longestMs);
        EXPECT_GE(s.silenceMs, 250.0);
        EXPECT_LE(s.silenceMs, 400.0);
        EXPECT_LT(s.peak, 29205) << "above -1 dBFS";
        EXPECT_GT(s.peak, 8000) << "too quiet to hear over the game";
        // No step at either end: the sound fades in and out.
        EXPECT_LT(s.startLevel, s.peak / 10);
        EXPECT_LT(s.endLevel, s.peak / 10);
    }
}

TEST(Sounds, TheTickIsLighterThanTheClickAndAllSixDiffer)
{
    std::vector<QByteArray> files;
    for (const QString& name : art::soundNames()) {
        files.push_back(art::synthesiseSound(name));
        EXPECT_EQ(files.back(), art::synthesiseSound(name)) << "not the same bytes twice: " << name.toStdString();
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j)
            EXPECT_NE(files[i], files[j]) << i << " and " << j;

    const Shape click = shapeOf(parse(art::synthesiseSound("click.wav")).samples);
    const Shape tick = shapeOf(parse(art::synthesiseSound("click1.wav")).samples);
    EXPECT_LT(tick.peak, click.peak);
    EXPECT_LT(tick.soundMs, click.soundMs);
    EXPECT_TRUE(art::synthesiseSound("ding.wav").isEmpty());
}

TEST(Sounds, WriterPutsSixFilesInAFolderAndRepairsOnlyWhatIsWrong)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = temp.filePath("game/wav");  // does not exist yet
    ASSERT_TRUE(art::writeSounds(folder));
    const QDir dir(folder);
    EXPECT_EQ(dir.entryList(QDir::Files, QDir::Name),
              QStringList({"METAL2.wav", "boink.wav", "click.wav", "click1.wav", "fanf3.wav", "space.wav"}));

    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    for (const QString& name : art::soundNames()) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_EQ(f.readAll(), art::synthesiseSound(name));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    {
        QFile damaged(dir.filePath("fanf3.wav"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("RIFF");
    }

    ASSERT_TRUE(art::writeSounds(folder));
    for (const QString& name : art::soundNames()) {
        SCOPED_TRACE(name.toStdString());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), art::synthesiseSound(name));
        if (name != "fanf3.wav") {
            EXPECT_EQ(QFileInfo(f).lastModified().toUTC(), old) << "rewritten though right";
        }
    }

    // A file where the folder should be: the writer says it failed.
    QFile blocker(temp.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(art::writeSounds(temp.filePath("blocked")));
}

}  // namespace
