// The one check every file the game opens goes through: a plain file, within
// the size limit of its kind, a saved file never through a symbolic link;
// and the limits read from a pointer's and a sound's header.

#include "core/game_file_check.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <chrono>
#include <future>

namespace tessolo {
namespace {

// Fixture for the tests that need files on disk. Each test gets its own temporary folder, which is
// deleted with the fixture, so names such as "at" or "pipe" cannot meet leftovers of another test.
class GameFileCheck : public testing::Test {
protected:
    // A folder that could not be made shows only through isValid(). A fatal failure here keeps the
    // test body from running at all.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Makes a file of exactly `size` bytes without writing contents. Opening with WriteOnly
    // empties an existing file first, so a name can be used again for the next kind. A failed
    // assertion leaves only this helper, not the test that called it.
    void put(const char* name, qint64 size) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Growing an empty file fills it with zero bytes, which the size test reads back.
        ASSERT_TRUE(file.resize(size));
    }

    QTemporaryDir dir;
};

TEST_F(GameFileCheck, EachKindHasItsSizeLimit)
{
    // The list is kept by hand: a new kind is tested only once it is added here.
    const GameFileKind kinds[] = {GameFileKind::Saved, GameFileKind::Settings, GameFileKind::Picture,
                                  GameFileKind::Cursor, GameFileKind::Sound,    GameFileKind::Kept};
    for (const GameFileKind kind : kinds) {
        // Taking the limit from the function makes the loop check that opening agrees with it on
        // both sides of the edge: `limit` bytes open, one more does not. The loop alone would
        // accept any limit.
        const qint64 limit = maxGameFileSize(kind);
        SCOPED_TRACE(limit);
        put("at", limit);
        put("over", limit + 1);
        QFile at;
        ASSERT_TRUE(openGameFile(at, path("at"), kind));
        EXPECT_TRUE(at.isReadable());
        EXPECT_EQ(at.size(), limit);
        // Reading shows that the handle really delivers data and stands at the start of the file.
        EXPECT_EQ(at.read(4), QByteArray(4, '\0'));
        QFile over;
        EXPECT_FALSE(openGameFile(over, path("over"), kind));
        // A refusal must also leave the QFile closed, so a caller cannot go on reading through it.
        EXPECT_FALSE(over.isOpen());
    }
    // These two limits are fixed as numbers, 65536 bytes each, so a change of either fails here
    // though the loop above would still pass.
    EXPECT_EQ(maxGameFileSize(GameFileKind::Saved), 64 * 1024);
    EXPECT_EQ(maxGameFileSize(GameFileKind::Settings), 64 * 1024);
}

// A pipe, a folder or a device in the place of a file is never opened in a
// way that waits; a link may stand for any file but a saved or kept one.
TEST_F(GameFileCheck, OnlyPlainFilesAndLinksWhereAllowed)
{
    // Ten bytes is small enough for each kind tried below, so size never decides these cases.
    put("plain", 10);
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_TRUE(QFile::link(path("plain"), path("link")));
    ASSERT_TRUE(QFile::link(path("pipe"), path("link-to-pipe")));
    // Nothing named "nowhere" is ever made, so this link has no target.
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling")));
    // `saved` is the result expected for Saved and Kept, `other` for Picture and Sound. Only the
    // link to a plain file tells the two apart.
    const struct {
        QString name;
        bool saved;
        bool other;
    } cases[] = {
        {path("plain"), true, true},
        {path("link"), false, true},
        {path("pipe"), false, false},
        {path("link-to-pipe"), false, false},
        {path("folder"), false, false},
        {path("dangling"), false, false},
        {path("missing"), false, false},
        {QStringLiteral("/dev/zero"), false, false},
        {QString(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        for (const GameFileKind kind :
             {GameFileKind::Saved, GameFileKind::Kept, GameFileKind::Picture, GameFileKind::Sound}) {
            QFile file;
            const bool expected = kind == GameFileKind::Saved || kind == GameFileKind::Kept ? c.saved : c.other;
            // The opening runs on its own thread so that a blocked open shows as a timeout. The
            // launch policy matters: a deferred call would never report ready from wait_for.
            auto opening = std::async(std::launch::async, [&] { return openGameFile(file, c.name, kind); });
            ASSERT_EQ(opening.wait_for(std::chrono::seconds(10)), std::future_status::ready)
                << "opening waited";
            EXPECT_EQ(opening.get(), expected);
            // get() has joined the result by now, so `file` can be read from this thread. It must
            // be open exactly when the call said so.
            EXPECT_EQ(file.isOpen(), expected);
        }
    }
}

// A cursor file: the header, one 16-byte entry per image, then the images.
QByteArray cursorFile(const QList<QByteArray>& images, int listedWidth = 32, int listedHeight = 32)
{
    // Appends the low byte first, as cursor files store numbers: 0x0102 becomes 02 01.
    auto le16 = [](QByteArray& b, int v) {
        b.append(static_cast<char>(v & 0xff));
        b.append(static_cast<char>((v >> 8) & 0xff));
    };
    auto le32 = [&](QByteArray& b, qint64 v) {
        le16(b, static_cast<int>(v & 0xffff));
        le16(b, static_cast<int>((v >> 16) & 0xffff));
    };
    QByteArray out;
    le16(out, 0);
    // The type word: 2 marks a cursor, 1 an icon. The icon case below changes just this byte.
    le16(out, 2);
    le16(out, static_cast<int>(images.size()));
    // Image data starts after the 6-byte header and all entries: at 22 for one image, at 38 for
    // two. With a 40-byte first image the second then starts at 78.
    qint64 offset = 6 + 16 * images.size();
    for (const QByteArray& image : images) {
        // The entry has one byte for each side, and the format writes 256 as 0, hence the 0, 0
        // passed for such images. The listed size is independent of the image's own, so a case can
        // make the two disagree.
        out.append(static_cast<char>(listedWidth & 0xff));
        out.append(static_cast<char>(listedHeight & 0xff));
        out.append(2, '\0');
        le16(out, 4);  // hotspot
        le16(out, 4);
        le32(out, image.size());
        le32(out, offset);
        offset += image.size();
    }
    for (const QByteArray& image : images)
        out += image;
    return out;
}

// Only the 40-byte header, with no pixels after it. The cases expected to pass show that the check
// needs no more than this.
QByteArray bitmapHeader(qint32 width, qint32 height)
{
    QByteArray b(40, '\0');
    // Going through quint32 gives a negative number its two's complement bytes: -600 is stored as
    // A8 FD FF FF.
    auto put32 = [&b](int at, qint32 v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<char>((static_cast<quint32>(v) >> (8 * i)) & 0xff);
    };
    put32(0, 40);
    put32(4, width);
    // A 256 high image is stored as 512, and the -300 case as -600, so a reader must halve the
    // field and drop the sign before comparing.
    put32(8, 2 * height);  // the picture and its mask
    return b;
}

// The length 16 is given because the literal holds zero bytes, at which a plain C string would
// end. Width and height follow with the high byte first, unlike the cursor's own fields: 2100
// becomes 00 00 08 34.
QByteArray pngHeader(quint32 width, quint32 height)
{
    QByteArray b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const quint32 v : {width, height})
        for (int i = 3; i >= 0; --i)
            b.append(static_cast<char>((v >> (8 * i)) & 0xff));
    return b;
}

TEST(CursorLimit, ReadFromTheHeaderOfEveryImage)
{
    // The two short files differ. left(20) shortens the image before the directory is written, so
    // the entry truthfully says 20 bytes, too few for a header. left(6 + 16 + 10) cuts the
    // finished file, so the entry promises 40 bytes where 10 remain.
    const struct {
        const char* what;
        QByteArray bytes;
        bool within;
    } cases[] = {
        {"32 x 32, as the game ships it", cursorFile({bitmapHeader(32, 32)}), true},
        {"256 x 256", cursorFile({bitmapHeader(256, 256)}, 0, 0), true},
        {"257 wide", cursorFile({bitmapHeader(257, 32)}), false},
        {"257 high", cursorFile({bitmapHeader(32, 257)}), false},
        {"2100 x 2100 behind a directory that says 52", cursorFile({bitmapHeader(2100, 2100)}, 52, 52), false},
        {"bottom-up height given negative", cursorFile({bitmapHeader(32, -300)}), false},
        {"a PNG image of 256", cursorFile({pngHeader(256, 256)}, 0, 0), true},
        {"a PNG image of 2100", cursorFile({pngHeader(2100, 2100)}, 0, 0), false},
        {"a large second image", cursorFile({bitmapHeader(32, 32), pngHeader(4000, 16)}), false},
        {"an image cut short", cursorFile({bitmapHeader(32, 32).left(20)}), false},
        {"an image past the end", cursorFile({bitmapHeader(32, 32)}).left(6 + 16 + 10), false},
        {"no image", cursorFile({}), false},
        {"an icon, not a cursor", cursorFile({bitmapHeader(32, 32)}).replace(2, 1, "\x01"), false},
        {"empty", QByteArray(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cursorWithinLimit(c.bytes), c.within) << c.what;
}

// A WAV file: "RIFF", "WAVE", a format chunk, a data chunk of `dataBytes`
// (the length as the header gives it; the bytes themselves as many as `have`).
QByteArray wavFile(int rate, int channels, int bits, qint64 dataBytes, qint64 have = -1)
{
    // The format chunk is built apart. Its fields take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes, the
    // length written before it.
    QByteArray fmt;
    auto le = [](QByteArray& b, quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            b.append(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    le(fmt, 1, 2);
    le(fmt, static_cast<quint32>(channels), 2);
    le(fmt, static_cast<quint32>(rate), 4);
    // Bytes per second, then bytes per frame: 176400 and 4 for 16-bit stereo at 44.1 kHz, 8000 and
    // 1 for 8-bit mono at 8 kHz.
    le(fmt, static_cast<quint32>(rate * channels * bits / 8), 4);
    le(fmt, static_cast<quint32>(channels * bits / 8), 2);
    le(fmt, static_cast<quint32>(bits), 2);
    QByteArray out("RIFF");
    // The overall RIFF length stays 0, so the playable cases also show that the check does not
    // rely on it.
    le(out, 0, 4);
    out += "WAVEfmt ";
    le(out, 16, 4);
    out += fmt;
    out += "data";
    le(out, static_cast<quint32>(dataBytes), 4);
    out += QByteArray(have < 0 ? dataBytes : have, '\0');
    return out;
}

TEST(SoundLimit, TenSecondsAtMostAsTheHeaderSays)
{
    // 176400 bytes, so ten seconds is 1764000. The first case over the limit adds one 4-byte
    // frame, and the mono one a single byte to 80000.
    const qint64 second = 44100 * 2 * 2;  // 16-bit stereo at 44.1 kHz
    const struct {
        const char* what;
        QByteArray bytes;
        bool playable;
    } cases[] = {
        {"a short click", wavFile(44100, 2, 16, second / 10), true},
        {"ten seconds", wavFile(44100, 2, 16, 10 * second), true},
        {"ten seconds and one frame", wavFile(44100, 2, 16, 10 * second + 4), false},
        {"ten seconds of 8-bit mono at 8 kHz", wavFile(8000, 1, 8, 80000), true},
        {"a little more of it", wavFile(8000, 1, 8, 80001), false},
        {"cut short", wavFile(44100, 2, 16, second, second - 1), false},
        {"no data", wavFile(44100, 2, 16, 0), false},
        {"only RIFF", QByteArray("RIFF"), false},
    };
    for (const auto& c : cases) {
        // QBuffer wants a byte array it may change, and the cases are const. The copy is declared
        // first so that it outlives the buffer using it.
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(isWholeWav(buffer), c.playable) << c.what;
    }
}

}  // namespace
}  // namespace tessolo
