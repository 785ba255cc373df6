// The game folder the build wrote: every file the game names is there, in the
// format the game reads and at the size of the element that shows it.

#include "board/board_variant.h"
#include "board/picture_catalogue.h"
#include "core/file_resolver.h"
#include "core/twips.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Tests the built folder from outside: a name as the game spells it goes through gameFile to a
// path, and expectJpeg then checks the content and size of what lies there. Expected sizes come
// from the game's own board tables and twip conversion, or from the twips listed in a test. The
// cursor and the sounds are also read byte by byte, since their headers hold what a decoded
// picture or sound would not show. The tests write nothing and share only kGameDir, so they can
// run in any order once the folder has been built.
const QString kGameDir = QStringLiteral(TESSOLO_GAME_DIR);

// The length goes along because a string_view need not end in a zero byte.
QString fromView(std::string_view s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// Paths come from the game's own resolver, so a name counts as present only if the game's lookup
// leads to it.
QString gameFile(std::string_view gameName)
{
    return tessolo::resolveGameFile(fromView(gameName), kGameDir);
}

// Opens `gameName` as the game does and checks it is a JPEG of `size`.
void expectJpeg(std::string_view gameName, QSize size)
{
    SCOPED_TRACE(std::string(gameName));
    const QString path = gameFile(gameName);
    // A failed ASSERT leaves this helper only, not the test that called it: the caller goes on to
    // its next file and must not count on this one having loaded.
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    QImageReader reader(path);
    // Judged by its bytes and not its suffix, so a PNG saved under a .jpg name fails the next
    // check.
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), size);
}

QSize pixels(int widthTwips, int heightTwips)
{
    return {tessolo::toPixels(widthTwips), tessolo::toPixels(heightTwips)};
}

TEST(GameFolder, EveryPictureOfEveryCatalogueIsAJpegAtTwiceThePieceSize)
{
    int files = 0;
    for (int size = 0; size < tessolo::kBoardSizes; ++size) {
        // Doubled after the conversion to pixels, so the side is a whole multiple of the piece as
        // drawn and any rounding happens once.
        const int side = 2 * tessolo::toPixels(tessolo::boardVariant(size).cellSize);
        for (const tessolo::PictureSet& set : tessolo::pictureCatalogue(size)) {
            for (std::string_view picture : set.pictures) {
                expectJpeg(picture, QSize(side, side));
                ++files;
            }
        }
    }
    // 32 + 40 + 36 = 108 names. Without this count an empty catalogue would pass, as the loops
    // would have nothing to check.
    EXPECT_EQ(files, 8 * 4 + 8 * 5 + 6 * 6);
}

TEST(GameFolder, EveryThumbnailIsAJpegAtTwiceTheChooserSize)
{
    QSet<QString> thumbnails;
    for (int size = 0; size < tessolo::kBoardSizes; ++size)
        for (const tessolo::PictureSet& set : tessolo::pictureCatalogue(size)) {
            // A set, so a thumbnail named for several board sizes counts once.
            thumbnails.insert(fromView(set.thumbnail));
            expectJpeg(set.thumbnail, QSize(144, 144));
        }
    EXPECT_EQ(thumbnails.size(), 10);  // one per theme
}

TEST(GameFolder, FrontPicturesFitTheElementsThatShowThem)
{
    // File, and the twips of the element that shows it.
    struct Case {
        std::string_view file;
        int width;
        int height;
    };
    const std::vector<Case> cases{
        {"Images\\tessolo.jpg", 6000, 2160},   // title screen
        {"Images\\opening3.jpg", 3600, 3600},  // title screen
        {"Images\\logo4.jpg", 1005, 1425},     // title screen
        {"Images\\tessolo3.jpg", 4170, 1500},  // start screen
        {"Images\\logo2.jpg", 1500, 2085},     // start and rules screens
        {"Images\\tessolo2.jpg", 4995, 1800},  // rules screen
        {tessolo::kBannerFile, 2220, 840},     // the boards' banner
    };
    for (const Case& c : cases)
        expectJpeg(c.file, pixels(c.width, c.height));
}

TEST(GameFolder, RuleExamplesAreAsLargeAsTheRulesScreenShowsThem)
{
    // The rules screen writes its folder in lower case.
    for (std::string_view file : {"images\\4x4puzzle.jpg", "images\\4x4solution.jpg", "images\\5x5puzzle.jpg",
                                  "images\\5x5solution.jpg", "images\\6x6puzzle2.jpg", "images\\6x6solution2.jpg"})
        expectJpeg(file, pixels(5400, 5400));
}

// A given cell's mark is the board's corner triangle in the colour of the
// cell's region: coloured in the top-right corner, white in the bottom-left.
TEST(GameFolder, EachMarkCarriesTheColourOfItsRegion)
{
    for (int size = 0; size < tessolo::kBoardSizes; ++size) {
        const tessolo::BoardVariant& variant = tessolo::boardVariant(size);
        // Only the sizes that take their marks from files are compared.
        if (variant.markPictures == tessolo::MarkPictures::BuiltIn)
            continue;
        const int side = tessolo::toPixels(variant.markSize);
        for (int k = 0; k < variant.cellCount(); ++k) {
            // With n = 5, k = 7 gives Cell{2, 1}. The same k picks the rectangle below, so
            // markFile and cellRect have to mean the same cell by it.
            const tessolo::Cell cell{k % variant.n, k / variant.n};
            const std::string file = variant.markFile(cell);
            expectJpeg(file, QSize(side, side));
            const QImage mark(gameFile(file));
            // A picture that failed to load has been reported by expectJpeg already; going on
            // would sample pixels of a null image.
            if (mark.isNull())
                continue;
            // The region is the coloured rectangle behind the cell.
            const tessolo::TwipRect r = variant.cellRect(k);
            // A shape holds the cell when all four edges lie inside it, shared edges included. The
            // search does not stop at the first, so where shapes overlap the last one listed is
            // taken.
            const tessolo::RegionShape* region = nullptr;
            for (const tessolo::RegionShape& shape : variant.shapes)
                if (r.left >= shape.rect.left && r.top >= shape.rect.top &&
                    r.left + r.width <= shape.rect.left + shape.rect.width &&
                    r.top + r.height <= shape.rect.top + shape.rect.height)
                    region = &shape;
            ASSERT_NE(region, nullptr);
            SCOPED_TRACE(file);
            // One pixel in from both edges. JPEG does not keep colours exactly, hence the
            // tolerance: a red of 200 passes from 160 to 240.
            const QColor corner = mark.pixelColor(side - 2, 1);
            EXPECT_NEAR(corner.red(), region->colour.r, 40);
            EXPECT_NEAR(corner.green(), region->colour.g, 40);
            EXPECT_NEAR(corner.blue(), region->colour.b, 40);
            // Lightness runs from 0 to 255, so this asks for nearly white and leaves some play for
            // the compression.
            EXPECT_GT(mark.pixelColor(1, side - 2).lightness(), 215);
        }
    }
}

TEST(GameFolder, HandCursorIsAWindowsCursorWithItsHotspotOnTheHand)
{
    QFile file(gameFile("Images\\H_POINT.cur"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The 6-byte header and one 16-byte directory entry, which is as far as the fixed offsets
    // below reach.
    ASSERT_GE(bytes.size(), 22);
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    EXPECT_EQ(qFromLittleEndian<quint16>(b + 0), 0);
    EXPECT_EQ(qFromLittleEndian<quint16>(b + 2), 2) << "type 2 is a cursor, 1 an icon";
    EXPECT_EQ(qFromLittleEndian<quint16>(b + 4), 1);
    // The entry starts at byte 6. In a cursor its bytes 4 to 7 hold the hotspot, x before y, where
    // an icon keeps other values.
    const int hotX = qFromLittleEndian<quint16>(b + 6 + 4);
    const int hotY = qFromLittleEndian<quint16>(b + 6 + 6);

    QImageReader reader(file.fileName());
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(32, 32));
    ASSERT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corners show what lies below";
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
    // The fingertip is the topmost drawn pixel; the hotspot lies on or at it.
    ASSERT_LT(hotX, 32);
    // Both are read as unsigned, so an upper bound is enough to keep the hotspot inside the
    // picture.
    ASSERT_LT(hotY, 32);
    // Rows are searched from the top, and the first with a pixel that is not fully transparent
    // ends both loops. A wholly transparent picture leaves -1 and fails at handNear.
    int top = -1;
    for (int y = 0; y < 32 && top < 0; ++y)
        for (int x = 0; x < 32; ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                top = y;
                break;
            }
    EXPECT_LE(std::abs(hotY - top), 1);
    bool handNear = false;
    // The hotspot and its eight neighbours; valid() keeps the search inside the picture when the
    // hotspot lies on an edge. More than half opaque counts as hand, so a faint fringe does not.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(hotX + dx, hotY + dy) && qAlpha(image.pixel(hotX + dx, hotY + dy)) > 128)
                handNear = true;
    EXPECT_TRUE(handNear);
}

// Sounds: 16-bit PCM, no clipping, and a tail of silence long enough that a
// player's cut at the end (Qt's QSoundEffect takes about 170 ms) never takes
// any of the sound itself.
TEST(GameFolder, SoundsArePcmWithASilentTailAndNoClipping)
{
    for (const char* name : {"click.wav", "click1.wav", "space.wav", "METAL2.wav", "fanf3.wav", "boink.wav"}) {
        SCOPED_TRACE(name);
        QFile file(gameFile(std::string("wav\\") + name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        // The smallest usual layout: 12 bytes of RIFF head, 24 of format chunk and 8 of data chunk
        // head.
        ASSERT_GE(bytes.size(), 44);
        const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
        ASSERT_EQ(bytes.left(4), QByteArray("RIFF"));
        ASSERT_EQ(bytes.mid(8, 4), QByteArray("WAVE"));
        // The RIFF length leaves out its own four bytes and the four of the tag before it.
        EXPECT_EQ(qFromLittleEndian<quint32>(b + 4), static_cast<quint32>(bytes.size() - 8));
        int channels = 0, rate = 0, bits = 0, format = 0;
        QByteArray data;
        // Walks the chunks in whatever order they stand, passing over unknown ones. The condition
        // makes sure that the 8 bytes of id and length can be read.
        for (qsizetype at = 12; at + 8 <= bytes.size();) {
            const QByteArray id = bytes.mid(at, 4);
            const qsizetype length = qFromLittleEndian<quint32>(b + at + 4);
            // Checked before the body is used, so a wrong length cannot lead the walk past the
            // end.
            ASSERT_LE(at + 8 + length, bytes.size()) << "chunk " << id.toStdString() << " runs past the end";
            if (id == "fmt ") {
                format = qFromLittleEndian<quint16>(b + at + 8);
                channels = qFromLittleEndian<quint16>(b + at + 10);
                rate = static_cast<int>(qFromLittleEndian<quint32>(b + at + 12));
                bits = qFromLittleEndian<quint16>(b + at + 22);
            } else if (id == "data") {
                data = bytes.mid(at + 8, length);
            }
            // Chunks start on even offsets: a body of 5 bytes is followed by one of padding, so
            // the step is 8 + 5 + 1 = 14.
            at += 8 + length + (length & 1);
        }
        // The fields start at 0, so a file without a format chunk stops here, before channels and
        // rate are divided by.
        ASSERT_EQ(format, 1) << "PCM";
        ASSERT_EQ(bits, 16);
        ASSERT_GE(channels, 1);
        ASSERT_GT(rate, 0);
        ASSERT_FALSE(data.isEmpty());
        // A frame is one 16-bit sample for each channel: 400 bytes of stereo make 100 frames.
        const qsizetype frames = data.size() / (2 * channels);
        const auto* s = reinterpret_cast<const uchar*>(data.constData());
        qsizetype lastSound = -1;
        int peak = 0;
        for (qsizetype i = 0; i < frames * channels; ++i) {
            // Widened to int first, so the lowest sample, -32768, has an absolute value that fits.
            const int v = qFromLittleEndian<qint16>(s + 2 * i);
            peak = std::max(peak, std::abs(v));
            // Samples up to 8 either way count as silence. The index is turned into a frame, so in
            // stereo sample 7 belongs to frame 3.
            if (std::abs(v) > 8)
                lastSound = i / channels;
        }
        // Fails on a sample at either end of the range, 32767 or -32768.
        EXPECT_LT(peak, 32767) << "clipped";
        ASSERT_GE(lastSound, 0) << "silent throughout";
        // At 8000 frames a second, 10000 frames with the last sound in frame 7999 leave 2000
        // frames, just 250 ms. One frame later gives 249 after the division and fails.
        EXPECT_GE((frames - 1 - lastSound) * 1000 / rate, 250) << "ms of silence at the end";
    }
}

}  // namespace
