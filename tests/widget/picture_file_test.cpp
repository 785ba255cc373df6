// Pictures go through the one check of every file the game opens, and are
// held to 4096 x 4096 pixels read from the header before they are decoded:
// past it, or in the place of anything but a plain file, a picture is empty.

#include "ui/elements.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <sys/stat.h>

namespace tessolo {
namespace {

TEST(PictureFile, EmptyPastTheLimitOrForAnythingButAPlainFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Images")));
    const auto jpeg = [&](const char* name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(200, 40, 40));
        ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("Images/") + QString::fromLatin1(name)), "JPEG"));
    };
    jpeg("wide.jpg", 4096, 8);
    jpeg("tall.jpg", 8, 4096);
    jpeg("wider.jpg", 4097, 8);
    jpeg("taller.jpg", 8, 4097);
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("Images/pipe.jpg"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("Images/wide.jpg")), dir.filePath(QStringLiteral("Images/link.jpg"))));
    const struct {
        const char* name;
        bool shown;
    } cases[] = {
        {"Images\\wide.jpg", true},   {"Images\\tall.jpg", true}, {"Images\\wider.jpg", false},
        {"Images\\taller.jpg", false}, {"Images\\pipe.jpg", false}, {"Images\\link.jpg", true},
        {"Images\\missing.jpg", false}, {"Images", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A pixmap is made on the window thread only: a pipe that made the
        // reading wait would hold the test up until its time runs out.
        const QPixmap picture = loadScaledPicture(QString::fromLatin1(c.name), {20, 20});
        EXPECT_EQ(!picture.isNull(), c.shown);
        if (c.shown) {
            EXPECT_EQ(picture.size(), QSize(20, 20));
        }
    }
    QDir::setCurrent(before);
}

// An element given a file shows what that name meant when it was given, at
// the size the element had then, however late the file is first read; a
// picture given afterwards replaces the file.
TEST(PictureFile, AnElementShowsTheFileItWasGivenAtItsSizeThen)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Images")));
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(QColor(220, 20, 20));
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("Images/red.jpg")), "JPEG"));

    PictureElement element(nullptr, QStringLiteral("Image1"), TwipRect{0, 0, 300, 300});
    const QSize given = element.size();
    element.setPictureFile(QStringLiteral("Images\\red.jpg"));
    element.resize(given * 2);
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));  // the name finds nothing here
    ASSERT_TRUE(element.hasPicture());
    EXPECT_EQ(element.picture().size(), given);
    const QColor shown = element.picture().toImage().pixelColor(given.width() / 2, given.height() / 2);
    EXPECT_GT(shown.red(), 180);
    EXPECT_LT(shown.green(), 60);

    element.setPictureFile(QStringLiteral("Images\\red.jpg"));  // not found from here
    EXPECT_FALSE(element.hasPicture());

    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    element.setPictureFile(QStringLiteral("Images\\red.jpg"));
    QPixmap blue(given);
    blue.fill(Qt::blue);
    element.setPicture(blue);
    EXPECT_EQ(element.picture().toImage().pixelColor(1, 1), QColor(Qt::blue));
    QDir::setCurrent(before);
}

// The game's own art, made at twice its size, is scaled smoothly from the
// whole picture, exactly as it has always been drawn; a picture far larger
// than its place is decoded straight to that size, and still shows the same
// picture within JPEG noise.
TEST(PictureFile, ArtAtTwiceItsSizeIsScaledWholeAndALargerPictureDecodedToItsPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Images")));
    const auto gradient = [](int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb(255 * x / width, 255 * y / height, (x / 7 + y / 5) % 2 ? 200 : 40));
        return image;
    };
    const struct {
        const char* name;
        QSize stored;
        QSize shown;
        int largest;  // the largest difference a channel from the whole picture scaled smoothly
    } cases[] = {
        {"twice.jpg", {208, 208}, {104, 104}, 0},
        {"same.jpg", {104, 104}, {104, 104}, 0},
        {"large.jpg", {4000, 3000}, {104, 104}, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QStringLiteral("Images/") + QString::fromLatin1(c.name));
        ASSERT_TRUE(gradient(c.stored.width(), c.stored.height()).save(file, "JPEG", 90));
        const QImage shown = loadScaledPicture(QStringLiteral("Images\\") + QString::fromLatin1(c.name), c.shown, 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), c.shown);
        const QImage whole = QImage(file).convertToFormat(QImage::Format_RGB32).scaled(
            c.shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int largest = 0;
        double sum = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = whole.pixel(x, y);
                for (int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                    largest = std::max(largest, std::abs(d));
                    sum += std::abs(d);
                }
            }
        EXPECT_LE(largest, c.largest);
        EXPECT_LT(sum / (3.0 * shown.width() * shown.height()), 4.0);
    }
    QDir::setCurrent(before);
}

// A framed element draws a one-pixel black line on its edge and nothing
// more, over its picture or over nothing.
TEST(PictureFile, TheFrameIsOnePixelOnTheEdge)
{
    for (bool withPicture : {true, false}) {
        SCOPED_TRACE(withPicture ? "over a picture" : "over nothing");
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        window.resize(100, 100);
        PictureElement element(&window, QStringLiteral("Image2_0"), TwipRect{150, 150, 31 * 15, 17 * 15}, true);
        if (withPicture) {
            QPixmap blue(element.size());
            blue.fill(Qt::blue);
            element.setPicture(blue);
        }
        const QImage shot = window.grab(element.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), QSize(31, 17));
        const QColor inside = withPicture ? QColor(Qt::blue) : QColor(Qt::white);
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const bool edge = x == 0 || y == 0 || x == shot.width() - 1 || y == shot.height() - 1;
                ASSERT_EQ(shot.pixelColor(x, y), edge ? QColor(Qt::black) : inside) << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace tessolo
