// A picture shown once in a run is shown again from memory, without reading
// its file, while the file is unchanged; a changed or removed file is read
// again, and the pictures kept stay within their limit, the longest unused
// going first.

#include "core/twips.h"
#include "design/element_names.h"
#include "design/screen_layout.h"
#include "ui/elements.h"
#include "ui/kept_pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace tessolo {
namespace {

class KeptPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        before = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Images")));
        forgetKeptPictures();
    }
    void TearDown() override
    {
        setKeptPictureLimit(kKeptPictureLimit);
        forgetKeptPictures();
        QDir::setCurrent(before);
    }

    void writePicture(const char* name, QColor colour, QSize size = {80, 80})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("Images/") + QString::fromLatin1(name)), "JPEG", 95));
    }
    static QString gameName(const char* name) { return QStringLiteral("Images\\") + QString::fromLatin1(name); }
    static QPixmap shown(const char* name) { return loadScaledPicture(gameName(name), {40, 40}, 1.0); }
    static int red(const QPixmap& picture) { return qRed(picture.toImage().pixel(20, 20)); }

    QTemporaryDir dir;
    QString before;
};

TEST_F(KeptPictures, ShownAgainFromMemoryUntilTheFileChangesOrGoes)
{
    writePicture("red.jpg", QColor(230, 20, 20));
    const QPixmap first = shown("red.jpg");
    ASSERT_FALSE(first.isNull());
    // The very same pixels, not a second decoding of the file.
    EXPECT_EQ(shown("red.jpg").cacheKey(), first.cacheKey());
    const std::vector<QPixmap> together = loadScaledPictures({gameName("red.jpg")}, {40, 40}, 1.0);
    EXPECT_EQ(together.at(0).cacheKey(), first.cacheKey());
    // Another size, or another ratio, is a picture of its own.
    EXPECT_NE(loadScaledPicture(gameName("red.jpg"), {30, 30}, 1.0).cacheKey(), first.cacheKey());
    EXPECT_EQ(loadScaledPicture(gameName("red.jpg"), {40, 40}, 2.0).size(), QSize(80, 80));

    writePicture("red.jpg", QColor(20, 20, 230));
    const QPixmap changed = shown("red.jpg");
    EXPECT_NE(changed.cacheKey(), first.cacheKey());
    EXPECT_LT(red(changed), 100);
    EXPECT_EQ(loadScaledPictures({gameName("red.jpg")}, {40, 40}, 1.0).at(0).cacheKey(), changed.cacheKey());

    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("Images/red.jpg"))));
    EXPECT_TRUE(shown("red.jpg").isNull());
    EXPECT_TRUE(loadScaledPictures({gameName("red.jpg")}, {40, 40}, 1.0).at(0).isNull());
}

TEST_F(KeptPictures, StayWithinTheirLimitTheLongestUnusedGoingFirst)
{
    const qint64 one = 40 * 40 * 4;
    setKeptPictureLimit(2 * one);
    writePicture("a.jpg", Qt::red);
    writePicture("b.jpg", Qt::green);
    writePicture("c.jpg", Qt::blue);
    const qint64 a = shown("a.jpg").cacheKey();
    const qint64 b = shown("b.jpg").cacheKey();
    shown("c.jpg");
    EXPECT_EQ(keptPictureBytes(), 2 * one);  // a, the longest unused, went
    EXPECT_EQ(shown("b.jpg").cacheKey(), b);
    EXPECT_NE(shown("a.jpg").cacheKey(), a);
    {
        // Pictures an element still shows cost nothing more for being kept.
        const QPixmap shownA = shown("a.jpg");
        const QPixmap shownB = shown("b.jpg");
        const QPixmap shownC = shown("c.jpg");
        EXPECT_EQ(keptPictureBytes(), 0);
    }
    EXPECT_EQ(keptPictureBytes(), 2 * one);
    // A picture larger than the whole limit is shown and not kept.
    setKeptPictureLimit(one / 2);
    EXPECT_EQ(keptPictureBytes(), 0);
    const qint64 again = shown("a.jpg").cacheKey();
    EXPECT_NE(shown("a.jpg").cacheKey(), again);
}

// Every board's Exit shows the start screen again: its two pictures, drawn
// at their places' sizes from art made at twice that, outlast a board's visit
// within the limit the game keeps pictures to, and are not decoded again.
TEST_F(KeptPictures, TheStartScreensPicturesOutlastABoardsVisit)
{
    const ScreenLayout& start = startLayout();
    std::vector<std::pair<QString, QSize>> startPictures;
    for (std::string_view name : {names::start::kNamePicture, names::start::kLogo}) {
        const ElementPlace& place = start.at(name);
        const QSize size(toPixels(place.rect.width), toPixels(place.rect.height));
        const QString file = QString::fromStdString(place.text).section(QLatin1Char('\\'), -1);
        writePicture(file.toLatin1().constData(), Qt::red, size * 2);
        startPictures.emplace_back(QString::fromStdString(place.text), size);
    }
    std::vector<qint64> first;
    for (const auto& [name, size] : startPictures)
        first.push_back(loadScaledPicture(name, size, 1.0).cacheKey());
    // The start screen goes; a board shows its own pictures, then goes in turn.
    {
        std::vector<QPixmap> board;
        for (const char* name : {"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg", "p5.jpg", "p6.jpg"}) {
            writePicture(name, Qt::green);
            board.push_back(loadScaledPicture(gameName(name), {70, 70}, 1.0));
            ASSERT_FALSE(board.back().isNull());
        }
    }
    for (std::size_t i = 0; i < startPictures.size(); ++i)
        EXPECT_EQ(loadScaledPicture(startPictures[i].first, startPictures[i].second, 1.0).cacheKey(), first[i]) << i;
    EXPECT_LE(keptPictureBytes(), kKeptPictureLimit);
}

}  // namespace
}  // namespace tessolo
