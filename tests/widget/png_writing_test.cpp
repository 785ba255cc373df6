// The picture cache's PNG writer: what it writes reads back through Qt as a
// file Qt wrote would (the same pixels in the same format, the header's text
// and resolution), and writing loads no image format plugin.

#include "ui/png_writing.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace tessolo {
namespace {

// A picture with every channel varying, of `format`, partly transparent
// where the format holds alpha.
QImage sample(QImage::Format format)
{
    QImage image(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 7, y * 11, (x * y) % 256, 255 - (x + y) * 4));
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(2835);
    return image.convertToFormat(format);
}

QImage readPng(const QByteArray& bytes, QString* text = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    if (text)
        *text = reader.text(QStringLiteral("Tessolo-Source"));
    return reader.read();
}

QByteArray written(const QImage& image, const QByteArray& text)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_TRUE(writePng(out, image, "Tessolo-Source", text));
    return out.data();
}

TEST(PngWriting, ReadsBackAsAFileQtWroteWithItsText)
{
    const QByteArray shortText = "short";
    const QByteArray longText = "%2Fhome%2Fplayer%2FImages%2F1-4x4.jpg 104x104 123456 1700000000 1700000000 42 2049";
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                                  QImage::Format_RGB888, QImage::Format_Grayscale8}) {
        SCOPED_TRACE(format);
        const QImage image = sample(format);
        QBuffer byQt;
        byQt.open(QIODevice::WriteOnly);
        QImageWriter writer(&byQt, "png");
        ASSERT_TRUE(writer.write(image));
        const QImage expected = readPng(byQt.data());
        for (const QByteArray& text : {shortText, longText}) {
            QString read;
            const QImage mine = readPng(written(image, text), &read);
            EXPECT_EQ(read, QString::fromLatin1(text));
            // Qt keeps a grey picture grey, the cache's pictures are colour:
            // the same pixels all the same.
            if (format == QImage::Format_Grayscale8 || format == QImage::Format_RGB888)
                EXPECT_EQ(mine.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
            else
                EXPECT_EQ(mine, expected);
            EXPECT_EQ(mine.dotsPerMeterX(), 3937);
            EXPECT_EQ(mine.dotsPerMeterY(), 2835);
        }
    }
}

// The image format plugins this process has mapped.
QStringList mappedFormatPlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("no maps")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/") && !found.contains(QString::fromLocal8Bit(line.mid(line.indexOf('/')))))
            found.append(QString::fromLocal8Bit(line.mid(line.indexOf('/'))));
    return found;
}

TEST(PngWriting, LoadsNoImageFormatPlugin)
{
    const QStringList before = mappedFormatPlugins();
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writePng(out, sample(QImage::Format_RGB32), "Tessolo-Source", "stamp"));
    EXPECT_EQ(mappedFormatPlugins(), before);
    // Qt's own writer, the one this stands in for, does load them.
    QBuffer byQt;
    byQt.open(QIODevice::WriteOnly);
    QImageWriter(&byQt, "png").write(sample(QImage::Format_RGB32));
    EXPECT_NE(mappedFormatPlugins(), before) << "no plugin to load: the check above proves nothing";
}

TEST(PngWriting, AFailingDeviceIsAFailure)
{
    QBuffer closed;  // never opened: every write fails
    EXPECT_FALSE(writePng(closed, sample(QImage::Format_RGB32), "Tessolo-Source", "stamp"));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_FALSE(writePng(out, QImage(), "Tessolo-Source", "stamp"));
}

}  // namespace
}  // namespace tessolo
